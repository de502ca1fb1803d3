#pragma once

#include <QImage>
#include <QStringList>

#include <functional>

// The donation picture "DonatePayPal.png" that ships with the program. It is loaded
// the first time it is asked for and then kept for the rest of the process; a load
// that yields no picture is tried again at the next call.
QImage DonatePayPal();

namespace DonatePayPalSource {
// Where the picture comes from: given the list of file names, returns the first
// picture that loads or a null image.
using Loader = std::function<QImage(const QStringList& fileNames)>;
// Replaces the loader (an empty one restores the program's own files) and empties
// the cache, so the next call loads afresh. For tests.
void SetLoader(Loader loader);
} // namespace DonatePayPalSource
