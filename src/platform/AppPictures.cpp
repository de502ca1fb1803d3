#include "platform/AppPictures.h"

// The program's resources are compiled into a static library, whose registration
// the linker would drop unless something refers to it: register them at start-up.
static void registerAppResources()
{
    Q_INIT_RESOURCE(tavrel);
}

namespace {
const bool kResourcesRegistered = (registerAppResources(), true);
} // namespace

namespace Platform {

QImage OpenPictureFromApp(const QStringList& fileNames)
{
    Q_UNUSED(kResourcesRegistered);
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
