/*
 * Uses SystemFont's size and boldness and replaces only the family, with the fallback kind's
 * family when the named one is missing.
 */
#include "platform/FontByName.h"

#include "platform/Fonts.h"

namespace Platform {

QFont FontByName(const QString& family, double size, bool bold, QFontDatabase::SystemFont fallback)
{
    QFont font = SystemFont(size, bold);
    if (QFontDatabase::hasFamily(family))
        font.setFamily(family);
    else
        font.setFamily(QFontDatabase::systemFont(fallback).family());
    return font;
}

} // namespace Platform
