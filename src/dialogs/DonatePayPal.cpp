/*
 * Keeps the donation picture in a function-local static cache, filled through the loader set by
 * SetLoader or from the program's picture files, and emptied whenever the loader changes.
 */
#include "dialogs/DonatePayPal.h"

#include "platform/AppPictures.h"

namespace {
QImage& cache()
{
    static QImage picture;
    return picture;
}

DonatePayPalSource::Loader& loader()
{
    static DonatePayPalSource::Loader current;
    return current;
}
} // namespace

QImage DonatePayPal()
{
    if (!cache().isNull())
        return cache();
    const QStringList names = {QStringLiteral("DonatePayPal.png")};
    cache() = loader() ? loader()(names) : Platform::OpenPictureFromApp(names);
    return cache();
}

namespace DonatePayPalSource {
void SetLoader(Loader newLoader)
{
    loader() = std::move(newLoader);
    cache() = QImage();
}
} // namespace DonatePayPalSource
