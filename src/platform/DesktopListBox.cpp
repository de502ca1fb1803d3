/*
 * Implements a painted multi-column list. Rows are string lists held in m_rows, columns divide the
 * inner rect evenly, and an optional header sits above the rows. Each setter stores its value and
 * schedules a repaint. paintEvent draws the header, every row slot that fits (empty ones too),
 * then the grid lines and the border. Before the default drawing, it gives the optional
 * PaintHeaderContent, PaintCellBackground and PaintCellText callbacks a Graphics clipped to the
 * cell. A left click selects the row under it unless MouseDown handles it, and SelectionChanged
 * fires only on a real change.
 */
#include "platform/DesktopListBox.h"

#include "platform/Fonts.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor kGridLineColor(200, 200, 200);
const QColor kHeaderColor(230, 230, 230);
const QColor kSelectionColor(0, 120, 215);
} // namespace

DesktopListBox::DesktopListBox(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // paintEvent fills the whole widget white first, so Qt need not clear the background before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DesktopListBox::RaiseOpening()
{
    // Owners call this to run the Opening callback; nothing happens if none is set.
    if (Opening)
        Opening(this);
}

void DesktopListBox::RemoveAllRows()
{
    m_rows.clear();
    // SetSelectedRowIndex reports the change, so SelectionChanged runs here only if a row was
    // selected.
    if (m_selectedRow != -1)
        SetSelectedRowIndex(-1);
    update();
}

void DesktopListBox::AddRow(const QStringList& cells)
{
    // Rows may hold fewer cells than there are columns; missing cells read as empty through
    // CellTextAt.
    m_rows.append(cells);
    update();
}

QString DesktopListBox::CellTextAt(int row, int column) const
{
    // An index out of range gives an empty string. For example, a row with two cells in a
    // three-column list shows an empty third column.
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows[row].size())
        return QString();
    return m_rows[row][column];
}

void DesktopListBox::SetColumnCount(int count)
{
    // Kept at least 1 so that columnLeft never divides by zero.
    m_columnCount = std::max(1, count);
    update();
}

void DesktopListBox::SetHasHeader(bool on)
{
    m_hasHeader = on;
    update();
}

QString DesktopListBox::HeaderAt(int column) const
{
    return column >= 0 && column < m_headers.size() ? m_headers[column] : QString();
}

void DesktopListBox::SetHeaderAt(int column, const QString& text)
{
    if (column < 0)
        return;
    // Missing headers are padded with empty strings: SetHeaderAt(3) on a list with no headers
    // creates four entries.
    while (m_headers.size() <= column)
        m_headers.append(QString());
    m_headers[column] = text;
    update();
}

int DesktopListBox::ColumnAlignmentAt(int column) const
{
    // Columns with no alignment set read 0, which alignmentOf treats as left.
    return column >= 0 && column < m_alignments.size() ? m_alignments[column] : 0;
}

void DesktopListBox::SetColumnAlignmentAt(int column, int alignment)
{
    if (column < 0)
        return;
    while (m_alignments.size() <= column)
        m_alignments.append(0);
    m_alignments[column] = alignment;
    update();
}

void DesktopListBox::SetDefaultRowHeight(int height)
{
    m_defaultRowHeight = height;
    update();
}

int DesktopListBox::RowHeight() const
{
    // A positive height wins; zero or less means automatic, the font's line height plus 4, so a
    // 16-pixel line gives 20.
    if (m_defaultRowHeight > 0)
        return m_defaultRowHeight;
    return QFontMetrics(cellFont()).height() + 4;
}

void DesktopListBox::SetHeaderHeight(int height)
{
    m_headerHeight = std::max(0, height);
    update();
}

void DesktopListBox::SetFontSize(double size)
{
    m_fontSize = size;
    update();
}

void DesktopListBox::SetBold(bool bold)
{
    m_bold = bold;
    update();
}

void DesktopListBox::SetSelectedRowIndex(int row)
{
    // Any index outside -1 to LastRowIndex() means no selection; with five rows, 7 becomes -1.
    if (row < -1 || row > LastRowIndex())
        row = -1;
    if (row == m_selectedRow)
        return;
    m_selectedRow = row;
    update();
    if (SelectionChanged)
        SelectionChanged(this);
}

void DesktopListBox::SetEnabled(bool on)
{
    m_enabled = on;
    update();
}

void DesktopListBox::Refresh(bool immediately)
{
    // repaint() paints at once, while update() only schedules a paint.
    if (immediately)
        repaint();
    else
        update();
}

QFont DesktopListBox::cellFont() const
{
    return Platform::SystemFont(m_fontSize, m_bold);
}

Qt::Alignment DesktopListBox::alignmentOf(int column) const
{
    // Code 2 centres, 3 right-aligns, and every other value, 0 included, left-aligns; all are
    // vertically centred.
    switch (ColumnAlignmentAt(column)) {
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 3: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QRect DesktopListBox::InnerRect() const
{
    // With a border, one pixel on each side is kept for the frame drawn at the end of paintEvent.
    return HasBorder ? rect().adjusted(1, 1, -1, -1) : rect();
}

int DesktopListBox::columnLeft(int column) const
{
    const QRect inner = InnerRect();
    // The product is computed in 64 bits so a wide list times a high column index cannot overflow
    // int. With a width of 301 and three columns the lefts are 0, 100, 200 and 301, so the last
    // column gets the spare pixel.
    return inner.left() + static_cast<int>(static_cast<qint64>(inner.width()) * column / m_columnCount);
}

QRect DesktopListBox::HeaderRect(int column) const
{
    const QRect inner = InnerRect();
    const int left = columnLeft(column);
    // The width runs to the next column's left edge, so columns tile with no gaps or overlaps.
    return QRect(left, inner.top(), columnLeft(column + 1) - left, HeaderHeight());
}

QRect DesktopListBox::CellRect(int row, int column) const
{
    const QRect inner = InnerRect();
    const int left = columnLeft(column);
    const int rh = RowHeight();
    // Row 0 starts directly below the header, and each later row is one RowHeight further down.
    return QRect(left, inner.top() + HeaderHeight() + row * rh, columnLeft(column + 1) - left, rh);
}

void DesktopListBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect inner = InnerRect();
    // The border ring is painted white as well; clipping to the inner rect then keeps cells and
    // grid inside it.
    p.fillRect(rect(), Qt::white);
    p.setClipRect(inner);

    const QColor textColor = palette().color(QPalette::Active, QPalette::Text);
    const QFont font = cellFont();
    QFont boldFont = font;
    boldFont.setBold(true);

    // Header.
    if (m_hasHeader && HeaderHeight() > 0) {
        for (int c = 0; c < m_columnCount; ++c) {
            const QRect r = HeaderRect(c);
            p.fillRect(r, kHeaderColor);
            p.save();
            // The painter is moved and clipped to the cell, so callbacks draw from 0, 0 and cannot
            // spill into neighbours.
            p.translate(r.topLeft());
            p.setClipRect(QRect(QPoint(0, 0), r.size()));
            Graphics g(p, r.width(), r.height());
            g.SetDrawingColor(textColor);
            // A callback that returns true replaces the centred header text. One that returns
            // false may still switch Bold on g, which the default text then uses.
            const bool handled = PaintHeaderContent && PaintHeaderContent(this, g, c);
            if (!handled) {
                QFont hf = font;
                hf.setBold(g.Bold());
                p.setFont(hf);
                p.setPen(textColor);
                p.drawText(QRect(QPoint(0, 0), r.size()), Qt::AlignCenter, HeaderAt(c));
            }
            // The state is restored first, so the header's grid lines are drawn in widget
            // coordinates.
            p.restore();
            p.setPen(kGridLineColor);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            // There is no separator before column 0, so nothing is drawn on the list's left edge.
            if (c > 0)
                p.drawLine(r.topLeft(), r.bottomLeft());
        }
    }

    // Style 0, 2 or 3 draws horizontal lines; 3 or 4 draws vertical ones; so 3 draws both, and any
    // other value draws none.
    const bool horizontalLines = GridLineStyle == 0 || GridLineStyle == 2 || GridLineStyle == 3;
    const bool verticalLines = GridLineStyle == 3 || GridLineStyle == 4;

    // Rows: every row slot that shows in the list, filled or not.
    const int rh = std::max(1, RowHeight());
    const int top = inner.top() + HeaderHeight();
    // Partly visible slots count too. With the header ending at y 21, an inner bottom of 198 and
    // rows 20 high, (198 - 21) / 20 + 1 gives 9 slots, the last one clipped.
    const int rowSlots = inner.bottom() < top ? 0 : (inner.bottom() - top) / rh + 1;
    for (int r = 0; r < rowSlots; ++r) {
        for (int c = 0; c < m_columnCount; ++c) {
            const QRect cell = CellRect(r, c);
            p.save();
            p.translate(cell.topLeft());
            p.setClipRect(QRect(QPoint(0, 0), cell.size()));
            Graphics g(p, cell.width(), cell.height());
            const bool selected = r == m_selectedRow;
            // The selection highlight is drawn only if the background callback did not paint.
            // Callbacks also run for empty slots beyond the last row.
            const bool painted = PaintCellBackground && PaintCellBackground(this, g, r, c);
            if (!painted && selected)
                p.fillRect(QRect(QPoint(0, 0), cell.size()), kSelectionColor);
            g.SetDrawingColor(selected ? Qt::white : textColor);
            g.SetBold(m_bold);
            const int textX = 0;
            const int textY = cell.height() - p.fontMetrics().descent();
            const bool drawn = PaintCellText && PaintCellText(this, g, r, c, textX, textY);
            // Default text is drawn only for rows that exist; empty slots stay blank unless
            // PaintCellText draws in them.
            if (!drawn && r <= LastRowIndex()) {
                QFont cf = font;
                cf.setBold(g.Bold());
                p.setFont(cf);
                p.setPen(g.DrawingColor());
                // A vertical grid line takes the cell's last column of pixels: the
                // text is aligned in what is left. (Digits sit a little high in
                // their line box, so the full height centres them best.)
                const QRect textArea(2, 0, cell.width() - 4 - (verticalLines ? 1 : 0), cell.height());
                p.drawText(textArea, alignmentOf(c) | Qt::TextSingleLine, CellTextAt(r, c));
            }
            p.restore();
        }
    }

    // Grid lines.
    p.setPen(kGridLineColor);
    if (horizontalLines) {
        for (int r = 1; r <= rowSlots; ++r) {
            // Each line takes the last pixel row of its slot: with a top of 21 and rows 20 high,
            // the lines fall at y 40, 60 and so on.
            const int y = top + r * rh - 1;
            p.drawLine(inner.left(), y, inner.right(), y);
        }
    }
    if (verticalLines) {
        for (int c = 1; c < m_columnCount; ++c) {
            // Each line takes the last pixel column of the column before, the one the cell text
            // leaves free.
            const int x = columnLeft(c) - 1;
            p.drawLine(x, top, x, inner.bottom());
        }
    }

    // Clipping is turned off so the frame can be drawn on the outer pixel ring that InnerRect
    // excludes.
    p.setClipping(false);
    if (HasBorder) {
        p.setPen(QColor(130, 135, 144));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void DesktopListBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // A MouseDown callback that returns true stops the built-in selection.
    const bool handled = MouseDown && MouseDown(this, pos.x(), pos.y());
    if (!handled && m_enabled && event->button() == Qt::LeftButton) {
        const int y = pos.y() - InnerRect().top() - HeaderHeight();
        // Clicks on the header or the top border give a negative y and select nothing.
        if (y >= 0) {
            // For example, y 45 with rows 20 high gives row 2; clicks on empty slots past the last
            // row are ignored.
            const int row = y / std::max(1, RowHeight());
            if (row <= LastRowIndex())
                SetSelectedRowIndex(row);
        }
    }
    event->accept();
}
