#include "platform/QtPageSurface.h"

#include "platform/RuntimeException.h"

#include <QFontMetricsF>
#include <QPen>
#include <QPrinter>

#include <cmath>

QtPageSurface::QtPageSurface(std::shared_ptr<QPrinter> printer)
    : m_printer(std::move(printer))
{
    m_font.setPixelSize(static_cast<int>(m_textSize));
}

QtPageSurface::~QtPageSurface()
{
    // Pages drawn so far form the job, also after a failure.
    if (m_painter.isActive())
        m_painter.end();
}

void QtPageSurface::start()
{
    if (m_painter.isActive())
        return;
    if (m_finished)
        throw RuntimeException(QStringLiteral("The print job has already ended."));
    if (m_started)
        throw RuntimeException(QStringLiteral("The printer could not be started."));
    m_started = true;
    if (!m_painter.begin(m_printer.get()))
        throw RuntimeException(QStringLiteral("The printer could not be started."));
    m_fontDirty = true;
}

void QtPageSurface::checkPrinter(const QString& what)
{
    if (!m_painter.isActive() || m_printer->printerState() == QPrinter::Error)
        throw RuntimeException(what);
}

double QtPageSurface::Width() const
{
    return m_printer->width();
}

double QtPageSurface::Height() const
{
    return m_printer->height();
}

void QtPageSurface::SetTextSize(double size)
{
    if (size != m_textSize) {
        m_textSize = size;
        m_fontDirty = true;
    }
}

void QtPageSurface::SetBold(bool bold)
{
    if (bold != m_bold) {
        m_bold = bold;
        m_fontDirty = true;
    }
}

void QtPageSurface::applyFont()
{
    start();
    if (!m_fontDirty)
        return;
    // A font needs at least one pixel; sizes are whole numbers in practice.
    const double rounded = std::round(m_textSize);
    m_font.setPixelSize(rounded >= 1 && rounded < 1e6 ? static_cast<int>(rounded) : 1);
    m_font.setBold(m_bold);
    m_painter.setFont(m_font);
    m_fontDirty = false;
}

double QtPageSurface::StringWidth(const QString& text)
{
    applyFont();
    return m_painter.fontMetrics().horizontalAdvance(text);
}

double QtPageSurface::TextHeight()
{
    applyFont();
    return m_painter.fontMetrics().height();
}

void QtPageSurface::DrawRect(double x, double y, double width, double height)
{
    start();
    QPen pen(Qt::black);
    pen.setWidthF(m_penWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRectF(x, y, width, height));
    checkPrinter(QStringLiteral("A rectangle could not be drawn."));
}

void QtPageSurface::DrawString(const QString& text, double x, double y, double, bool)
{
    applyFont();
    m_painter.setPen(QPen(Qt::black));
    m_painter.drawText(QPointF(x, y), text);
    checkPrinter(QStringLiteral("A text could not be drawn."));
}

void QtPageSurface::NextPage()
{
    start();
    if (!m_printer->newPage())
        throw RuntimeException(QStringLiteral("A new page could not be started."));
    checkPrinter(QStringLiteral("A new page could not be started."));
}

void QtPageSurface::Finish()
{
    if (m_finished)
        return;
    m_finished = true;
    if (!m_started)
        return;  // nothing was drawn: no job at all
    const bool ended = m_painter.end();
    if (!ended || m_printer->printerState() == QPrinter::Error)
        throw RuntimeException(QStringLiteral("The print job could not be completed."));
}
