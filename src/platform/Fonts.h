#pragma once

#include <QFont>

namespace Platform {
// One unit of the program's font sizes in device-independent pixels. Chosen so that
// the designed boxes hold their texts in the platform's standard font: "Number
// Called" at size 20 bold fits its 150-wide label.
constexpr double kFontUnitPixels = 0.85;

// The platform's standard user-interface font ("System") at a size given in the
// program's font unit.
QFont SystemFont(double size, bool bold = false);
} // namespace Platform
