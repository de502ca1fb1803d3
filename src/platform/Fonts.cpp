/*
 * Builds the application's standard font, bold or not, at a size given in the program's font unit.
 */
#include "platform/Fonts.h"

#include <QApplication>

#include <cmath>

namespace Platform {

QFont SystemFont(double size, bool bold)
{
    QFont font = QApplication::font();
    // Size 20 gives 17 pixels, never less than 1; zero or less keeps the standard font's own size.
    if (size > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * kFontUnitPixels))));
    font.setBold(bold);
    return font;
}

} // namespace Platform
