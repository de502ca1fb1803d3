#pragma once

#include <QAbstractButton>
#include <QColor>

// A push button that draws itself: a rounded face in its own colours, a border and
// a centred caption. It never takes the focus.
class DesktopCustomButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit DesktopCustomButton(QWidget* parent = nullptr);

    QColor ButtonColor{255, 255, 255};
    QColor ButtonDownColor{255, 255, 255};
    QColor ButtonHoverColor{255, 255, 255};
    QColor FocusColor{255, 255, 255};
    QColor DisabledButtonColor{162, 162, 162};
    QColor TextColor{0, 0, 0};
    QColor DisabledTextColor{0, 0, 0};
    QColor BorderColor{0, 0, 0};
    QColor DisabledBorderColor{0, 0, 0};
    QColor SplitLineColor{255, 0, 0};
    // The dark-mode set, used while the system's palette is dark and a separate
    // dark-mode style is asked for.
    QColor DMButtonColor, DMButtonDownColor, DMButtonHoverColor, DMFocusColor, DMSplitLineColor;
    QColor DMDisabledButtonColor{176, 176, 176};
    QColor DMTextColor{255, 255, 255};
    QColor DMDisabledTextColor{224, 224, 224};
    QColor DMBorderColor{0, 0, 0};
    QColor DMDisabledBorderColor{0, 0, 0};
    bool SeparateDarkModeStyle = false;
    bool HasBorder = true;
    bool HasHoverColor = false;
    double ArcSize = 8.0;

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on) { setEnabled(on); }

    QSize sizeHint() const override;

signals:
    void Pressed(DesktopCustomButton* button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_hover = false;
};
