#include "platform/AppPictures.h"

// The application object registers the program's resources (App.cpp).

namespace Platform {

QImage OpenPictureFromApp(const QStringList& fileNames)
{
    for (const QString& name : fileNames) {
        // Only plain file names: nothing outside the picture folder is reached.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
            continue;
        QImage image(QStringLiteral(":/pictures/") + name);
        if (!image.isNull())
            return image;
    }
    return QImage();
}

} // namespace Platform
