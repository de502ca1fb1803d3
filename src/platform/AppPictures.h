#pragma once

#include <QImage>
#include <QStringList>

namespace Platform {
// Loads a picture that ships with the program (among its compiled-in resources,
// under ":/pictures/"): the first of the named files that loads, or a null image
// when none does.
QImage OpenPictureFromApp(const QStringList& fileNames);
} // namespace Platform
