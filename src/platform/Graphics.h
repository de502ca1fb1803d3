#pragma once

#include <QColor>
#include <QFont>

class QPainter;

// The drawing surface handed to paint handlers: one list-box cell, header cell or
// picture, with its origin at the top left of the area it covers.
class Graphics {
public:
    Graphics(QPainter& painter, double width, double height);

    double Width() const { return m_width; }
    double Height() const { return m_height; }

    QColor DrawingColor() const { return m_color; }
    void SetDrawingColor(const QColor& color) { m_color = color; }
    bool Bold() const { return m_bold; }
    void SetBold(bool bold) { m_bold = bold; }

    void FillRectangle(double x, double y, double width, double height);

private:
    QPainter& m_painter;
    double m_width;
    double m_height;
    QColor m_color{0, 0, 0};
    bool m_bold = false;
};
