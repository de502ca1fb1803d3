/*
 * Passes each mouse press to MouseDown, if one is set, and accepts it whatever the callback
 * returns.
 */
#include "platform/DesktopLinkLabel.h"

#include <QMouseEvent>

DesktopLinkLabel::DesktopLinkLabel(QWidget* parent)
    : QLabel(parent)
{
}

void DesktopLinkLabel::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (MouseDown)
        MouseDown(this, pos.x(), pos.y());
    event->accept();
}
