// The number grid: filling, sizing, painting, and the full-screen toggle.
#include "caller/BingoWindow.h"

#include "app/MainMenuBar.h"
#include "platform/Arithmetic.h"
#include "platform/DesktopCustomButton.h"
#include "platform/DesktopListBox.h"
#include "platform/Graphics.h"
#include "platform/Services.h"

#include <QMenuBar>

#include <algorithm>

namespace {
// The cell text is parsed as a double and truncated; text that is not a number parses as 0.
qint64 cellNumber(const DesktopListBox* list, int row, int column)
{
    return Platform::Truncate(list->CellTextAt(row, column).toDouble());
}

const QColor kOnDisplay(0xFF, 0x00, 0x00);
const QColor kCalled(0x00, 0xFF, 0x00);
const QColor kNotCalled(0xFF, 0xFF, 0xFF);
const QColor kHeader(0xFF, 0xFF, 0x80);
} // namespace

void BingoWindow::PrepareGameGrid()
{
    DesktopListBox* grid = GameGridListBox();
    grid->RemoveAllRows();
    // Any style other than 0 gets 9 rows of 10; a row is added after each multiple of 10.
    if (CallStyle != 0) {
        grid->SetHasHeader(false);
        grid->SetColumnCount(10);
        QStringList row;
        for (int j = 1; j <= 90; ++j) {
            row.append(QString::number(j));
            if (j % 10 == 0) {
                grid->AddRow(row);
                row.clear();
            }
        }
        grid->SetHeaderHeight(0);
    } else {
        grid->SetColumnCount(5);
        grid->SetHasHeader(true);
        const QStringList letters{QStringLiteral("B"), QStringLiteral("I"), QStringLiteral("N"), QStringLiteral("G"),
                                  QStringLiteral("O")};
        for (int c = 0; c < 5; ++c)
            grid->SetHeaderAt(c, letters[c]);
        for (int r = 0; r < 15; ++r) {
            // Row r holds one number from each column range; for example, row 0 is 1, 16, 31, 46,
            // 61.
            grid->AddRow({QString::number(r + 1), QString::number(r + 16), QString::number(r + 31),
                          QString::number(r + 46), QString::number(r + 61)});
        }
        const int rowHeight = grid->RowHeight();
        // The header is one and a half rows tall; for example, a row height of 20 gives a header
        // of 30.
        grid->SetHeaderHeight(static_cast<int>(Platform::Truncate(rowHeight / 2.0 + rowHeight)));
    }
    for (int c = 0; c < grid->ColumnCount(); ++c)
        grid->SetColumnAlignmentAt(c, 2);
    grid->Refresh(false);
}

void BingoWindow::WindowResize()
{
    DesktopListBox* grid = GameGridListBox();
    const qint64 rows = CallStyle == 0 ? 15 : 9;
    const qint64 w = Instance()->Width();
    // The grid fills the space from the top down to 12 pixels above the Next Number button.
    const qint64 gridHeight = NextNumberButton()->y() - 12;
    const qint64 header = grid->HasHeader() ? grid->HeaderHeight() : 0;
    // Integer divisions truncate toward zero, as the real divisions truncated do;
    // 7 / 10 keeps 0.7 exact.
    const qint64 rowHeight = std::max<qint64>((gridHeight - header - 4) / rows, 16);
    const qint64 fontSize = rowHeight * 7 / 10;

    grid->SetFontSize(static_cast<double>(fontSize));
    grid->SetDefaultRowHeight(static_cast<int>(rowHeight));
    grid->resize(static_cast<int>(w), grid->height());
    grid->resize(grid->width(), static_cast<int>(std::max<qint64>(0, gridHeight)));
    // w is the shared window's width, so when this is that window the grid's x becomes 0.
    grid->move(static_cast<int>((Width() - w) / 2), grid->y());

    // Both buttons are centred horizontally at their current heights.
    for (DesktopCustomButton* button : {NextNumberButton(), ResetGameButton()})
        button->move((Width() - button->width()) / 2, button->y());

    Instance()->Refresh(false);
}

void BingoWindow::GameGridListBox_Opening(DesktopListBox*)
{
    PrepareGameGrid();
}

bool BingoWindow::GameGridListBox_PaintCellBackground(DesktopListBox* list, Graphics& g, int row, int column)
{
    // Cells below the last row are left to the list's own drawing.
    if (row > list->LastRowIndex())
        return false;
    const qint64 n = cellNumber(list, row, column);
    // The number on display is checked first, because it also passes HasBeenCalled. On display is
    // red, called is green and all others white. Cell numbers start at 1, so the 0 returned when
    // nothing is on display matches no cell.
    if (n == m_game->GetPreviousNumber())
        g.SetDrawingColor(kOnDisplay);
    else if (m_game->HasBeenCalled(n))
        g.SetDrawingColor(kCalled);
    else
        g.SetDrawingColor(kNotCalled);
    g.FillRectangle(0, 0, g.Width(), g.Height());
    return true;
}

bool BingoWindow::GameGridListBox_PaintCellText(DesktopListBox* list, Graphics& g, int row, int column, int, int)
{
    if (row > list->LastRowIndex())
        return false;
    const qint64 n = cellNumber(list, row, column);
    // Text is white on red and black on green; other cells keep the current colour. Returning
    // false leaves the text drawing to the list.
    if (n == m_game->GetPreviousNumber())
        g.SetDrawingColor(QColor(0xFF, 0xFF, 0xFF));
    else if (m_game->HasBeenCalled(n))
        g.SetDrawingColor(QColor(0x00, 0x00, 0x00));
    return false;
}

bool BingoWindow::GameGridListBox_PaintHeaderContent(DesktopListBox*, Graphics& g, int)
{
    g.SetBold(true);
    g.SetDrawingColor(kHeader);
    g.FillRectangle(0, 0, g.Width(), g.Height());
    return false;
}

void BingoWindow::GameGridListBox_SelectionChanged(DesktopListBox* list)
{
    // Any selection is cleared as soon as it is made.
    list->SetSelectedRowIndex(-1);
}

bool BingoWindow::GameGridListBox_MouseDown(DesktopListBox*, int, int)
{
    BingoWindow* window = Instance();
    // A click on the grid toggles full screen. Going in hides the title bar and menu bar and
    // maximises the window. Coming back restores both, the size recorded in Event_Opening, and the
    // window's position. PrepareGameGrid rebuilds the grid's cells but keeps the game.
    if (window->HasTitleBar()) {
        window->SetHasTitleBar(false);
        window->SetMenuBar(nullptr);
        window->Maximize();
        window->Refresh(true);
        PrepareGameGrid();
    } else {
        window->SetHasTitleBar(true);
        window->SetMenuBar(MainMenuBar::Instance());
        window->Restore();
        window->Refresh(true);
        PrepareGameGrid();
        window->SetHeight(static_cast<int>(BingoHeight));
        window->SetWidth(static_cast<int>(BingoWidth));
        const QList<QRect> screens = Platform::ScreenList().AvailableAreas();
        if (!screens.isEmpty()) {
            const QRect s = screens.last();
            // The window is centred on the last available screen area; for example, a 514-wide
            // window on a 1920-wide area at left 0 gets left 703.
            window->SetLeft(static_cast<int>(Platform::Truncate((s.width() - window->Width()) / 2.0 + s.left())));
            window->SetTop(static_cast<int>(Platform::Truncate((s.height() - window->Height()) / 2.0 + s.top())));
        }
        if (QMenuBar* bar = window->MenuBar())
            bar->setVisible(true);
    }
    return false;
}
