#pragma once

#include "platform/Graphics.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

// A multi-column list whose cells and header cells the program may paint itself.
// It draws its own rows, grid lines and header; paint handlers that answer true
// have painted the part themselves.
//
// Enabled is the list's own flag: a list that is not enabled takes no selection
// and no focus, but still reports presses through MouseDown.
class DesktopListBox : public QWidget {
    Q_OBJECT
public:
    explicit DesktopListBox(QWidget* parent = nullptr);

    // Events.
    std::function<void(DesktopListBox*)> Opening;
    std::function<bool(DesktopListBox*, Graphics&, int row, int column)> PaintCellBackground;
    std::function<void(DesktopListBox*)> SelectionChanged;
    std::function<bool(DesktopListBox*, Graphics&, int row, int column, int x, int y)> PaintCellText;
    std::function<bool(DesktopListBox*, int x, int y)> MouseDown;
    std::function<bool(DesktopListBox*, Graphics&, int column)> PaintHeaderContent;

    void RaiseOpening();

    // Rows and columns.
    void RemoveAllRows();
    void AddRow(const QStringList& cells);
    int RowCount() const { return m_rows.size(); }
    int LastRowIndex() const { return m_rows.size() - 1; }
    QString CellTextAt(int row, int column) const;
    int ColumnCount() const { return m_columnCount; }
    void SetColumnCount(int count);
    bool HasHeader() const { return m_hasHeader; }
    void SetHasHeader(bool on);
    QString HeaderAt(int column) const;
    void SetHeaderAt(int column, const QString& text);
    // 0 default, 1 left, 2 centre, 3 right.
    int ColumnAlignmentAt(int column) const;
    void SetColumnAlignmentAt(int column, int alignment);

    // Geometry. DefaultRowHeight -1 means the list's own height for its font.
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultRowHeight(int height);
    int RowHeight() const;
    int HeaderHeight() const { return m_hasHeader ? m_headerHeight : 0; }
    void SetHeaderHeight(int height);
    double FontSize() const { return m_fontSize; }
    void SetFontSize(double size);
    bool Bold() const { return m_bold; }
    void SetBold(bool bold);

    // Selection.
    int SelectedRowIndex() const { return m_selectedRow; }
    void SetSelectedRowIndex(int row);

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool on);
    bool HasBorder = true;
    int GridLineStyle = 3;  // 0 default, 1 none, 2 horizontal, 3 both, 4 vertical
    bool RequiresSelection = false;

    void Refresh(bool immediately = false);

    // Column left edges and widths: the columns share the inner width equally.
    QRect CellRect(int row, int column) const;
    QRect HeaderRect(int column) const;
    QRect InnerRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QFont cellFont() const;
    Qt::Alignment alignmentOf(int column) const;
    int columnLeft(int column) const;

    QVector<QStringList> m_rows;
    QStringList m_headers;
    QVector<int> m_alignments;
    int m_columnCount = 1;
    bool m_hasHeader = false;
    int m_headerHeight = 0;
    int m_defaultRowHeight = -1;
    double m_fontSize = 12;
    bool m_bold = false;
    int m_selectedRow = -1;
    bool m_enabled = true;
};
