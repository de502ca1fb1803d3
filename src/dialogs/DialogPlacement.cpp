/*
 * Centres a window inside an area chosen from its placement value: with value 1 it uses the
 * visible main window's frame, and otherwise the primary screen's available area.
 */
#include "dialogs/DialogPlacement.h"

#include "caller/BingoWindow.h"
#include "platform/WindowRegister.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace DialogPlacement {

void Place(QWidget* window, int defaultLocation)
{
    QRect area;
    // For value 1, the main window is used only when it is registered and visible; any other value
    // goes straight to the screen.
    if (defaultLocation == 1) {
        if (const DesktopWindow* main = WindowRegister::Find(QString::fromLatin1(BingoWindow::kFullClassName));
            main && main->isVisible())
            area = main->frameGeometry();
    }
    if (area.isEmpty()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
    }
    // When no area could be found, the window stays where it is.
    if (area.isEmpty())
        return;
    // Uses whichever of the frame size and the widget size is larger in each axis; for example, an
    // area of 0,0 1920x1040 with a 234x420 frame moves the window to 843,310.
    const QSize frame = window->frameGeometry().size().expandedTo(window->size());
    window->move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

} // namespace DialogPlacement
