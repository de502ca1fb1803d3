#pragma once

#include <QAbstractButton>
#include <QColor>

// A push button with a bevelled face in its own background colour and caption
// colour. It takes the focus when clicked but is never reached with the Tab key.
class DesktopBevelButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit DesktopBevelButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    // The face colour is the palette's button colour unless HasBackgroundColor is on.
    QColor BackgroundColor() const { return m_background; }
    void SetBackgroundColor(const QColor& color);
    bool HasBackgroundColor() const { return m_hasBackground; }
    void SetHasBackgroundColor(bool on);
    QColor TextColor() const { return m_textColor; }
    void SetTextColor(const QColor& color);

    QSize sizeHint() const override;

signals:
    void Pressed(DesktopBevelButton* button);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background{255, 255, 255};
    bool m_hasBackground = false;
    QColor m_textColor{0, 0, 0};
};
