/*
 * A QLineEdit that filters its own key presses through an event filter on itself. KeyText turns
 * each key into the single-character text the KeyDown handler compares against.
 */
#include "platform/DesktopTextField.h"

#include <QKeyEvent>

DesktopTextField::DesktopTextField(QWidget* parent)
    : QLineEdit(parent)
{
    // Filtering before QWidget::event() sees the key also catches Tab, which would
    // otherwise move the focus before any key handler runs.
    installEventFilter(this);
}

QString DesktopTextField::KeyText(const QKeyEvent& event)
{
    auto code = [](char16_t c) { return QString(QChar(c)); };
    switch (event.key()) {
    case Qt::Key_Backspace: return code(kBackspace);
    case Qt::Key_Delete: return code(kDelete);
    case Qt::Key_Left: return code(kLeftArrow);
    case Qt::Key_Right: return code(kRightArrow);
    case Qt::Key_Up: return code(kUpArrow);
    case Qt::Key_Down: return code(kDownArrow);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return code(9);
    case Qt::Key_Return: return code(13);
    case Qt::Key_Enter: return code(3);
    case Qt::Key_Escape: return code(27);
    case Qt::Key_Home: return code(1);
    case Qt::Key_End: return code(4);
    case Qt::Key_PageUp: return code(11);
    case Qt::Key_PageDown: return code(12);
    default: break;
    }
    const QString text = event.text();
    if (text.isEmpty())
        return text;
    // One character: a surrogate pair stays whole.
    return text.left(text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1);
}

bool DesktopTextField::eventFilter(QObject* watched, QEvent* event)
{
    // With no handler set, every key goes through unchanged. Keys with empty text, such as a lone
    // modifier, still reach the handler.
    if (watched == this && event->type() == QEvent::KeyPress && KeyDown) {
        if (KeyDown(this, KeyText(*static_cast<QKeyEvent*>(event))))
            return true;
    }
    return QLineEdit::eventFilter(watched, event);
}
