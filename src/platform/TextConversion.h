#pragma once

#include <QString>
#include <QtGlobal>

namespace Platform {
// The value of a plain decimal integer: an optional sign and ASCII digits, nothing
// else, within the 64-bit range. Any other text (empty, spaces, letters, "12abc",
// too many digits) gives 0.
qint64 ToInteger(const QString& text);
} // namespace Platform
