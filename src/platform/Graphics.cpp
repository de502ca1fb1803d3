/*
 * Fills rectangles through the painter it was given, in the surface's current drawing colour.
 */
#include "platform/Graphics.h"

#include <QPainter>

Graphics::Graphics(QPainter& painter, double width, double height)
    : m_painter(painter), m_width(width), m_height(height)
{
}

void Graphics::FillRectangle(double x, double y, double width, double height)
{
    m_painter.fillRect(QRectF(x, y, width, height), m_color);
}
