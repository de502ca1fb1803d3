/*
 * Implements the self-drawn rounded button. paintEvent uses the DM colours only when
 * SeparateDarkModeStyle is on and the palette's window colour has a lightness below 128. It then
 * picks face, text and border colours by state. Disabled beats everything else; when enabled, held
 * down beats hover, and hover counts only if HasHoverColor is set. enterEvent and leaveEvent keep
 * m_hover up to date and repaint.
 */
#include "platform/DesktopCustomButton.h"

#include <QPainter>
#include <QPainterPath>

DesktopCustomButton::DesktopCustomButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, [this] { emit Pressed(this); });
}

QSize DesktopCustomButton::sizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(text()) + 16, fm.height() + 10);
}

void DesktopCustomButton::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    update();
    // The base class still gets the event after the hover flag is set.
    QAbstractButton::enterEvent(event);
}

void DesktopCustomButton::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void DesktopCustomButton::paintEvent(QPaintEvent*)
{
    // For example, a window colour of (30, 30, 30) has lightness 30, which counts as dark.
    const bool dark = SeparateDarkModeStyle && palette().color(QPalette::Window).lightness() < 128;
    const bool enabled = isEnabled();
    QColor face, text, border;
    if (!enabled) {
        face = dark ? DMDisabledButtonColor : DisabledButtonColor;
        text = dark ? DMDisabledTextColor : DisabledTextColor;
        border = dark ? DMDisabledBorderColor : DisabledBorderColor;
    } else {
        if (isDown())
            face = dark ? DMButtonDownColor : ButtonDownColor;
        else if (HasHoverColor && m_hover)
            face = dark ? DMButtonHoverColor : ButtonHoverColor;
        else
            face = dark ? DMButtonColor : ButtonColor;
        text = dark ? DMTextColor : TextColor;
        border = dark ? DMBorderColor : BorderColor;
    }

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A half-pixel inset lets the one-pixel antialiased border sit on whole pixels inside the
    // widget instead of being smeared across two.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    // ArcSize is the diameter of the corner arc.
    path.addRoundedRect(r, ArcSize / 2.0, ArcSize / 2.0);
    p.fillPath(path, face);
    if (HasBorder) {
        p.setPen(QPen(border, 1.0));
        p.drawPath(path);
    }
    p.setPen(text);
    p.setFont(font());
    // The caption is centred in the full widget rect, not the inset path.
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, this->text());
}
