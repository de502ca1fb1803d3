#pragma once

#include <QLabel>

#include <functional>

// A label that reports mouse presses, e.g. a web link.
class DesktopLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit DesktopLinkLabel(QWidget* parent = nullptr);

    // A mouse button went down on the label, at x, y in the label's coordinates.
    std::function<bool(DesktopLinkLabel*, int x, int y)> MouseDown;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
