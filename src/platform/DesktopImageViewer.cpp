#include "platform/DesktopImageViewer.h"

#include <QMouseEvent>
#include <QPainter>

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
    if (m_image.isNull())
        return;
    QPainter p(this);
    const QSize own = m_image.size() / m_image.devicePixelRatio();
    p.drawImage(QPoint((width() - own.width()) / 2, (height() - own.height()) / 2), m_image);
}

void DesktopImageViewer::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (MouseDown)
        MouseDown(this, pos.x(), pos.y());
    event->accept();
}
