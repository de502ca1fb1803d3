/*
 * Implements the bevelled push button. Each setter stores its value and calls update(), and
 * paintEvent draws the whole face from that state. The face colour is the button's own background
 * when HasBackgroundColor is on, otherwise the palette's button colour. It is darkened while held
 * down and lightened while disabled. While the button is down the bevel edges swap and the caption
 * moves one pixel down and right.
 */
#include "platform/DesktopBevelButton.h"

#include <QPainter>

DesktopBevelButton::DesktopBevelButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    // Qt's clicked is re-emitted as Pressed with the button itself, so one handler can tell
    // several buttons apart.
    connect(this, &QAbstractButton::clicked, this, [this] { emit Pressed(this); });
}

void DesktopBevelButton::SetBackgroundColor(const QColor& color)
{
    m_background = color;
    update();
}

void DesktopBevelButton::SetHasBackgroundColor(bool on)
{
    m_hasBackground = on;
    update();
}

void DesktopBevelButton::SetTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

QSize DesktopBevelButton::sizeHint() const
{
    const QFontMetrics fm(font());
    // The size is the caption width plus 16 and the line height plus 8; for example a 40-pixel
    // caption in a 15-pixel-high font gives 56 by 23.
    return QSize(fm.horizontalAdvance(text()) + 16, fm.height() + 8);
}

void DesktopBevelButton::paintEvent(QPaintEvent*)
{
    const bool down = isDown();
    QColor face = m_hasBackground ? m_background : palette().color(QPalette::Button);
    // darker(115) divides the brightness by 1.15, so a value of 230 becomes 200.
    if (down)
        face = face.darker(115);
    if (!isEnabled())
        face = face.lighter(110);

    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, face);

    // The bevel: light on the top and left edges, dark on the bottom and right, and
    // the other way round while the button is held down.
    const QColor light = face.lighter(135);
    const QColor dark = face.darker(160);
    const QColor& topLeft = down ? dark : light;
    const QColor& bottomRight = down ? light : dark;
    p.setPen(topLeft);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(bottomRight);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.setPen(QColor(0, 0, 0, 90));
    // The rectangle is shrunk by one pixel because a one-pixel outline of the full rect would fall
    // off the right and bottom edges.
    p.drawRect(r.adjusted(0, 0, -1, -1));

    QRect textRect = r;
    if (down)
        textRect.translate(1, 1);
    // A disabled caption ignores the button's own text colour and takes the palette's disabled
    // button-text colour.
    p.setPen(isEnabled() ? m_textColor : palette().color(QPalette::Disabled, QPalette::ButtonText));
    p.setFont(font());
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text());

    if (hasFocus()) {
        QPen focus(QColor(0, 0, 0, 140));
        focus.setStyle(Qt::DotLine);
        p.setPen(focus);
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}
