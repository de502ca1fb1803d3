#pragma once

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace Platform {

// A real value as a 64-bit integer, truncated toward zero, as the layout arithmetic
// of the grid and the printed pages wants it. Values beyond the 64-bit range give
// its nearer end and NaN gives 0, where a plain conversion would be undefined.
inline qint64 Truncate(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 9223372036854775808.0)  // 2^63
        return std::numeric_limits<qint64>::max();
    if (value < -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

} // namespace Platform
