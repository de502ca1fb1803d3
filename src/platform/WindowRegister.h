#pragma once

#include "platform/DesktopWindow.h"

#include <QString>

// The register of open windows by full class name. A window is found from the
// moment it is created (also while its own construction runs) until it is closed.
// The register holds windows weakly; an open window is kept alive by the platform.
namespace WindowRegister {
DesktopWindow* Find(const QString& fullClassName);
void Add(const QString& fullClassName, DesktopWindow* window);
void Remove(DesktopWindow* window);
} // namespace WindowRegister

// The single-instance accessor every window class uses: returns the open window of
// class T, creating and constructing it when there is none.
template <class T>
T* ImplicitInstance()
{
    if (DesktopWindow* found = WindowRegister::Find(QString::fromLatin1(T::kFullClassName)))
        return static_cast<T*>(found);
    T* window = new T;
    WindowRegister::Add(QString::fromLatin1(T::kFullClassName), window);
    try {
        window->Construct();
    } catch (...) {
        // A failed construction delivers no window.
        WindowRegister::Remove(window);
        window->hide();
        window->deleteLater();
        throw;
    }
    return window;
}
