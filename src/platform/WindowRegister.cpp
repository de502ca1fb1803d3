/*
 * Keeps windows by name as guarded pointers, so a deleted window reads as null and its entry is
 * dropped on the next lookup or removal.
 */
#include "platform/WindowRegister.h"

#include <QHash>
#include <QPointer>

namespace WindowRegister {
namespace {
QHash<QString, QPointer<DesktopWindow>>& windows()
{
    static QHash<QString, QPointer<DesktopWindow>> map;
    return map;
}
} // namespace

DesktopWindow* Find(const QString& fullClassName)
{
    auto it = windows().find(fullClassName);
    if (it == windows().end())
        return nullptr;
    // A window deleted without Remove leaves a null entry; erasing it lets the caller make a new
    // window.
    if (it->isNull()) {
        windows().erase(it);
        return nullptr;
    }
    return it->data();
}

void Add(const QString& fullClassName, DesktopWindow* window)
{
    windows().insert(fullClassName, window);
}

void Remove(DesktopWindow* window)
{
    for (auto it = windows().begin(); it != windows().end();) {
        // Each removal also sweeps out entries whose windows are already gone.
        if (it->isNull() || it->data() == window)
            it = windows().erase(it);
        else
            ++it;
    }
}

} // namespace WindowRegister
