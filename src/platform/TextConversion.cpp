/*
 * Parses a plain signed decimal integer, giving 0 for any other text.
 */
#include "platform/TextConversion.h"

namespace Platform {

qint64 ToInteger(const QString& text)
{
    qsizetype i = 0;
    if (!text.isEmpty() && (text.at(0) == u'+' || text.at(0) == u'-'))
        i = 1;
    // A lone sign leaves no digits and gives 0.
    if (i == text.size())
        return 0;
    for (qsizetype k = i; k < text.size(); ++k) {
        if (text.at(k) < u'0' || text.at(k) > u'9')
            return 0;
    }
    bool ok = false;
    // Digits beyond the 64-bit range make ok false, so "9223372036854775808" gives 0.
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

} // namespace Platform
