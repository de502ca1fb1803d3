#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// Shows a picture at its own size, centred in the view, and reports mouse presses.
class DesktopImageViewer : public QWidget {
    Q_OBJECT
public:
    explicit DesktopImageViewer(QWidget* parent = nullptr);

    // The picture on show; a null image shows nothing.
    QImage Image() const { return m_image; }
    void SetImage(const QImage& image);

    // A mouse button went down on the view, at x, y in the view's coordinates.
    std::function<bool(DesktopImageViewer*, int x, int y)> MouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage m_image;
};
