#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace Platform {
// The named font family at a size in the program's font unit (see Fonts.h). When the
// family is not installed, the platform's font of the given kind stands in, e.g. its
// fixed-width font for a monospace family.
QFont FontByName(const QString& family, double size, bool bold,
                 QFontDatabase::SystemFont fallback = QFontDatabase::GeneralFont);
} // namespace Platform
