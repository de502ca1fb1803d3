/*
 * Paints the stored image centred at its logical size, draws the style's focus frame while the
 * view has the focus, and passes each mouse press to the MouseDown callback.
 */
#include "platform/DesktopImageViewer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

DesktopImageViewer::DesktopImageViewer(QWidget* parent)
    : QWidget(parent)
{
}

void DesktopImageViewer::SetImage(const QImage& image)
{
    m_image = image;
    update();
}

void DesktopImageViewer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_image.isNull()) {
        // Dividing by the pixel ratio gives the logical size: 200 by 100 at ratio 2 is 100 by 50,
        // centred at x 100 in a 300-wide view.
        const QSize own = m_image.size() / m_image.devicePixelRatio();
        p.drawImage(QPoint((width() - own.width()) / 2, (height() - own.height()) / 2), m_image);
    }
    // A view reached with Tab shows that it has the focus.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

void DesktopImageViewer::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // The callback's result is ignored; the press is accepted either way.
    if (MouseDown)
        MouseDown(this, pos.x(), pos.y());
    event->accept();
}
