// The number grid: its two layouts, the sizes of rows, header and font, the cell
// colours on real pixels, selection, and the full-screen toggle.
#include "CallerFixture.h"
#include "TestSupport.h"

#include "app/MainMenuBar.h"
#include "caller/BingoWindow.h"
#include "platform/DesktopCustomButton.h"
#include "platform/DesktopListBox.h"
#include "platform/WindowRegister.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScreen>

namespace {

// Each click on the Next Number button calls one number.
void press(BingoWindow* w, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(w->NextNumberButton(), Qt::LeftButton);
}

QColor pixel(const QImage& image, const QPoint& p)
{
    return QColor(image.pixel(p));
}

// Whether some pixel of the rectangle, away from its edges, has about this colour.
bool hasPixelLike(const QImage& image, const QRect& r, const QColor& colour)
{
    // Skips a 2-pixel margin on each side so that cell borders and grid lines are not counted. A
    // tolerance under 40 on each channel still matches anti-aliased glyph pixels.
    for (int y = r.top() + 2; y < r.bottom() - 2; ++y) {
        for (int x = r.left() + 2; x < r.right() - 2; ++x) {
            const QColor c(image.pixel(x, y));
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                return true;
        }
    }
    return false;
}

// The cell colours checked below: red for the number on display, green for the other called
// numbers and white for numbers not yet called. Yellow is the header colour.
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kGreen(0x00, 0xFF, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x80);

} // namespace

// A main window that notes the grid's state right after the grid's own opening
// event has filled it, before the window's opening lays it out.
class GridOpeningObserver : public BingoWindow {
public:
    // Filled in by the wrapped Opening handler, which runs while the grid is being shown for the
    // first time.
    bool seen = false;
    int defaultRowHeightAtGridOpening = 0;
    int rowHeightAtGridOpening = 0;
    int headerAtGridOpening = 0;

protected:
    // Wraps the grid's existing Opening handler: a copy is captured and runs first, so the values
    // recorded are those right after the grid has been filled.
    void CreateControls() override
    {
        BingoWindow::CreateControls();
        DesktopListBox* grid = GameGridListBox();
        grid->Opening = [this, opening = grid->Opening](DesktopListBox* list) {
            opening(list);
            seen = true;
            defaultRowHeightAtGridOpening = list->DefaultRowHeight();
            rowHeightAtGridOpening = list->RowHeight();
            headerAtGridOpening = list->HeaderHeight();
        };
    }
};

class GridTest : public QObject {
    Q_OBJECT
private slots:
    // Clears the spoken text and dialogs recorded by the doubles, and removes any screen list,
    // because the fake screen lists in these tests live on a test's stack.
    void init()
    {
        Doubles().speech.spoken.clear();
        Doubles().dialogs.dialogs.clear();
        Platform::SetScreenList(nullptr);
    }
    void cleanupTestCase() { CloseAllWindows(); }

    void americanLayout()
    {
        // The main window starts in the American style: 5 lettered columns of 15 rows. Column c
        // holds 15c + 1 to 15c + 15, so column 2 runs from 31 to 45.
        BingoWindow* w = FreshMainWindow(false);
        DesktopListBox* grid = w->GameGridListBox();
        QCOMPARE(grid->ColumnCount(), 5);
        QVERIFY(grid->HasHeader());
        QCOMPARE(grid->RowCount(), 15);
        const QStringList letters{"B", "I", "N", "G", "O"};
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(grid->HeaderAt(c), letters[c]);
            QCOMPARE(grid->ColumnAlignmentAt(c), 2);
            for (int r = 0; r < 15; ++r)
                QCOMPARE(grid->CellTextAt(r, c), QString::number(r + 1 + 15 * c));
        }
    }

    void britishLayout_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("British") << 1;
        QTest::newRow("British (Modified)") << 2;
    }
    // Ten columns with no header, where row r, column c holds 10r + c + 1. For example, row 4,
    // column 7 holds 48.
    void britishLayout()
    {
        QFETCH(int, style);
        BingoWindow* w = FreshMainWindow(false);
        SwitchCallStyle(w, style);
        DesktopListBox* grid = w->GameGridListBox();
        QCOMPARE(grid->ColumnCount(), 10);
        QVERIFY(!grid->HasHeader());
        QCOMPARE(grid->HeaderHeight(), 0);
        QCOMPARE(grid->RowCount(), 9);
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 10; ++c)
                QCOMPARE(grid->CellTextAt(r, c), QString::number(10 * r + c + 1));
        }
        for (int c = 0; c < 10; ++c)
            QCOMPARE(grid->ColumnAlignmentAt(c), 2);
    }

    // Row height, header height and font size for a call style reached by a path of
    // style switches, at a window size.
    void layoutNumbers_data()
    {
        QTest::addColumn<QList<int>>("styles");  // chosen from the menu in this order
        QTest::addColumn<int>("resetInto");      // then, unless -1, this style stored and Reset run
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("gridHeight");
        QTest::addColumn<int>("header");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("fontSize");

        // At the design size the grid is 272 high. The grid height is the window height less 128
        // (button top at height - 116, grid 12 above it), so 400 gives 284 and 272.
        const QSize design(514, 400);
        // (272 - 4) / 9 = 29.78 -> 29; 29 * 0.7 = 20.3 -> 20.
        QTest::newRow("British at the design size") << QList<int>{1} << -1 << design << 272 << 0 << 29 << 20;
        QTest::newRow("British (Modified) at the design size") << QList<int>{2} << -1 << design << 272 << 0 << 29 << 20;
        // Header 16 * 1.5 = 24; (272 - 24 - 4) / 15 = 16.27 -> 16; font 11.
        QTest::newRow("American, steady") << QList<int>{0} << -1 << design << 272 << 24 << 16 << 11;
        // Reset alone, right after British rows of 29: header 29 * 1.5 = 43.5 -> 43;
        // (272 - 43 - 4) / 15 = 15 raised to 16.
        QTest::newRow("Reset into American right after British") << QList<int>{1} << 0 << design << 272 << 43 << 16 << 11;
        QTest::newRow("Reset after the switch to American") << QList<int>{1, 0} << 0 << design << 272 << 24 << 16 << 11;
        // A small window: never below 16 rows, font 11.
        QTest::newRow("British in a small window") << QList<int>{1} << -1 << QSize(200, 200) << 72 << 0 << 16 << 11;
        QTest::newRow("American in a small window") << QList<int>{0} << -1 << QSize(200, 200) << 72 << 24 << 16 << 11;
        // Larger rows: 584 high -> button top 468, grid 456; (456 - 4) / 9 = 50.2 -> 50, font 35.
        QTest::newRow("British, taller") << QList<int>{1} << -1 << QSize(514, 584) << 456 << 0 << 50 << 35;
        // 1000 high: grid 872; (872 - 4) / 9 = 96.4 -> 96; font 67.
        QTest::newRow("British, 1000 high") << QList<int>{1} << -1 << QSize(800, 1000) << 872 << 0 << 96 << 67;
        // 944 high: grid 816; (816 - 4) / 9 = 90.2 -> 90; font 63 (0.7 times 90 is 63,
        // not the 62.99... of binary floating point).
        QTest::newRow("British, rows of 90") << QList<int>{1} << -1 << QSize(800, 944) << 816 << 0 << 90 << 63;
    }
    void layoutNumbers()
    {
        QFETCH(QList<int>, styles);
        QFETCH(int, resetInto);
        QFETCH(QSize, size);
        QFETCH(int, gridHeight);
        QFETCH(int, header);
        QFETCH(int, rowHeight);
        QFETCH(int, fontSize);

        BingoWindow* w = FreshMainWindow(false);
        // The design size is also the window's maximum, so a larger size needs the maximum raised
        // first or the setters would clamp it.
        if (size.width() > 514 || size.height() > 400)
            w->SetMaximumContentSize(size.width(), size.height());
        w->SetWidth(size.width());
        w->SetHeight(size.height());
        QCOMPARE(w->Width(), size.width());
        QCOMPARE(w->Height(), size.height());
        for (int style : styles)
            SwitchCallStyle(w, style);
        // Storing the style and calling Reset skips the menu action. Reset then lays out with the
        // row height left by the previous style, which gives the header of 43 in the data.
        if (resetInto >= 0) {
            w->CallStyle = resetInto;
            w->Reset();
        }

        DesktopListBox* grid = w->GameGridListBox();
        QCOMPARE(grid->height(), gridHeight);
        QCOMPARE(grid->width(), size.width());
        QCOMPARE(grid->x(), 0);
        QCOMPARE(grid->y(), 0);
        QCOMPARE(grid->HeaderHeight(), header);
        QCOMPARE(grid->RowHeight(), rowHeight);
        // Once the window has laid out the grid, the default row height matches the row height. At
        // the grid's own opening it is still -1.
        QCOMPARE(grid->DefaultRowHeight(), rowHeight);
        QCOMPARE(grid->FontSize(), double(fontSize));
    }

    // Whatever style came before, the grid is settled once a call-style action has
    // run: at the design size the American header is 24 and its rows 16, the British
    // rows 29, and every row lies whole inside the grid.
    void callStyleSwitchSettlesTheGrid_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("header");
        QTest::addColumn<int>("rowHeight");
        const char* names[] = {"American", "British", "British (Modified)"};
        for (int from = 0; from < 3; ++from) {
            for (int to = 0; to < 3; ++to) {
                // Every pair of styles, the same one twice included. The header is 24 only when
                // switching to American, and the rows are 16 for American and 29 for either
                // British style.
                QTest::addRow("%s to %s", names[from], names[to]) << from << to << (to == 0 ? 24 : 0)
                                                                  << (to == 0 ? 16 : 29);
            }
        }
    }
    void callStyleSwitchSettlesTheGrid()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, header);
        QFETCH(int, rowHeight);
        BingoWindow* w = FreshMainWindow(false);
        SwitchCallStyle(w, from);
        SwitchCallStyle(w, to);

        DesktopListBox* grid = w->GameGridListBox();
        QCOMPARE(grid->height(), 272);
        QCOMPARE(grid->HeaderHeight(), header);
        QCOMPARE(grid->RowHeight(), rowHeight);
        QCOMPARE(grid->RowCount(), to == 0 ? 15 : 9);
        // Checks the last row of each column lies whole inside the list's inner area, so no row is
        // cut off at the bottom.
        const QRect inner = grid->InnerRect();
        for (int c = 0; c < grid->ColumnCount(); ++c) {
            const QRect last = grid->CellRect(grid->LastRowIndex(), c);
            QVERIFY2(inner.contains(last), qPrintable(QStringLiteral("column %1").arg(c)));
        }
        // A second layout changes nothing: the grid was settled.
        w->PrepareGameGrid();
        w->WindowResize();
        QCOMPARE(grid->HeaderHeight(), header);
        QCOMPARE(grid->RowHeight(), rowHeight);
    }

    void buttonsCentred_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("left");
        // The buttons are 150 wide, so left = (width - 150) / 2 with integer division: (514 - 150)
        // / 2 = 182. Below 150 the result is negative and is truncated toward zero.
        QTest::newRow("design width") << 514 << 182;
        QTest::newRow("odd width") << 301 << 75;      // 151 / 2 = 75.5 -> 75
        QTest::newRow("narrower than a button") << 65 << -42;  // -85 / 2 = -42.5 -> -42
        QTest::newRow("minimum width") << 64 << -43;
    }
    void buttonsCentred()
    {
        QFETCH(int, width);
        QFETCH(int, left);
        BingoWindow* w = FreshMainWindow(false);
        w->SetWidth(width);
        QCOMPARE(w->Width(), width);
        QCOMPARE(w->NextNumberButton()->x(), left);
        QCOMPARE(w->ResetGameButton()->x(), left);
        QCOMPARE(w->GameGridListBox()->width(), width);
    }

    void firstHeaderUsesTheListsOwnRowHeight()
    {
        // The grid's own opening event fills it before anything has sized its rows:
        // the list then uses its own row height for its font, "System" 12 bold (10
        // pixels of DejaVu Sans, 11 high, plus 4), and the first American header is
        // one and a half times that. The window's opening then settles the grid.
        CloseAllWindows();
        // CloseAllWindows just before ensures a new observer window is created, so its grid goes
        // through its opening event again.
        auto* w = ImplicitInstance<GridOpeningObserver>();
        QVERIFY(w->seen);
        // -1: no default row height has been set by the time the grid's own opening runs.
        QCOMPARE(w->defaultRowHeightAtGridOpening, -1);
        QCOMPARE(w->rowHeightAtGridOpening, 15);
        QCOMPARE(w->headerAtGridOpening, 22);  // 15 * 1.5 = 22.5 -> 22
        QCOMPARE(w->GameGridListBox()->HeaderHeight(), 24);
        QCOMPARE(w->GameGridListBox()->RowHeight(), 16);
        CloseAllWindows();
    }

    // Cell colours on the rendered grid after k calls.
    void cellColours_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("calls");
        QTest::newRow("American, none") << 0 << 0;
        QTest::newRow("American, 1") << 0 << 1;
        QTest::newRow("American, 12") << 0 << 12;
        QTest::newRow("American, all 75") << 0 << 75;
        QTest::newRow("British, 37") << 1 << 37;
        QTest::newRow("British (Modified), all 90") << 2 << 90;
    }
    void cellColours()
    {
        QFETCH(int, style);
        QFETCH(int, calls);
        BingoWindow* w = FreshMainWindow(false);
        SwitchCallStyle(w, style);
        // After k calls Position is k - 1. The number shown is the previous one, the last number
        // called, and the current one is prepared but not yet marked.
        press(w, calls);
        DesktopListBox* grid = w->GameGridListBox();
        BingoGame* game = w->BingoGameInstance();
        const QImage image = grid->grab().toImage();
        QCOMPARE(image.size(), grid->size());

        const qint64 onDisplay = game->GetPreviousNumber();
        QCOMPARE(onDisplay, calls == 0 ? 0 : game->BingoNumbers[calls - 1]);
        int red = 0, green = 0, white = 0;
        for (int r = 0; r <= grid->LastRowIndex(); ++r) {
            for (int c = 0; c < grid->ColumnCount(); ++c) {
                const QRect cell = grid->CellRect(r, c);
                const qint64 n = grid->CellTextAt(r, c).toLongLong();
                // Sampled 2 pixels inside the cell's corner, away from the grid lines and the
                // text.
                const QColor background = pixel(image, cell.topLeft() + QPoint(2, 2));
                if (n == onDisplay) {
                    QCOMPARE(background, kRed);
                    QVERIFY2(hasPixelLike(image, cell, kWhite), qPrintable(QString::number(n)));
                    ++red;
                } else if (game->HasBeenCalled(n)) {
                    QCOMPARE(background, kGreen);
                    QVERIFY2(hasPixelLike(image, cell, kBlack), qPrintable(QString::number(n)));
                    ++green;
                } else {
                    QCOMPARE(background, kWhite);
                    QVERIFY2(hasPixelLike(image, cell, kBlack), qPrintable(QString::number(n)));
                    ++white;
                }
            }
        }
        const int total = style == 0 ? 75 : 90;
        // For example, 12 American calls give 1 red cell, 11 green cells and 63 white cells.
        QCOMPARE(red, calls == 0 ? 0 : 1);
        QCOMPARE(green, calls == 0 ? 0 : calls - 1);
        QCOMPARE(white, total - calls);
        // The prepared next number is not marked.
        if (calls > 0 && calls < total) {
            const qint64 next = game->GetCurrentNumber();
            QCOMPARE(next, game->BingoNumbers[calls]);
            QVERIFY(!game->HasBeenCalled(next));
        }

        if (grid->HasHeader()) {
            for (int c = 0; c < grid->ColumnCount(); ++c) {
                const QRect h = grid->HeaderRect(c);
                // Each header cell is yellow, with its letter in black.
                QCOMPARE(pixel(image, h.topLeft() + QPoint(2, 2)), kYellow);
                QVERIFY(hasPixelLike(image, h, kBlack));  // the letter
            }
        }

        // Below the last row the list shows its own background: no cell colour.
        const QRect last = grid->CellRect(grid->LastRowIndex(), 0);
        const QRect inner = grid->InnerRect();
        // Only checked where at least 3 pixels of the list show below the last row.
        if (last.bottom() + 3 < inner.bottom()) {
            const QColor below = pixel(image, QPoint(last.left() + 2, last.bottom() + 3));
            QVERIFY(below != kRed && below != kGreen && below != kYellow);
        }
    }

    void numberOnDisplayIsCentredInItsCell_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<qint64>("number");
        for (qint64 n : {1, 11, 48, 80, 90}) {
            QTest::addRow("design size, %lld", n) << false << n;
            QTest::addRow("full screen, %lld", n) << true << n;
        }
    }
    void numberOnDisplayIsCentredInItsCell()
    {
        QFETCH(bool, fullScreen);
        QFETCH(qint64, number);
        BingoWindow* w = FreshMainWindow(false);
        SwitchCallStyle(w, 1);
        DesktopListBox* grid = w->GameGridListBox();
        if (fullScreen) {
            // A click on the disabled grid toggles full screen.
            QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(40, 40));
            QTRY_VERIFY_WITH_TIMEOUT(w->Width() > 514, kEventWaitMs);
            QVERIFY(grid->FontSize() > 20);
        }
        BingoGame* game = w->BingoGameInstance();
        // Moves the chosen number to the front of the draw order, so one press puts it on display.
        std::swap(game->BingoNumbers[0], game->BingoNumbers[game->BingoNumbers.indexOf(number)]);
        press(w, 1);
        QCOMPARE(game->GetPreviousNumber(), number);
        // British layout: 48 is row 4, column 7, and 90 is row 8, column 9.
        const int r = int((number - 1) / 10), c = int((number - 1) % 10);
        const QRect cell = grid->CellRect(r, c);
        const QImage image = grid->grab().toImage();
        // The white text's bounding box within the red cell.
        QRect text;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor p(image.pixel(x, y));
                if (p.red() > 200 && p.green() > 200 && p.blue() > 200)
                    text |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!text.isEmpty());
        QVERIFY(text.height() >= grid->FontSize() * 0.6);  // readable: digits of the font's size
        // The cell without its grid lines (its last row and column of pixels).
        const QRect visible = cell.adjusted(0, 0, -1, -1);
        // The left margin minus the right margin: 0 when centred. A positive value means the text
        // sits to the right.
        const int dx = (text.left() - visible.left()) - (visible.right() - text.right());
        const int dy = (text.top() - visible.top()) - (visible.bottom() - text.bottom());
        // Glyphs sit in their advance boxes a little off centre: a few pixels.
        const int slack = 2 + int(grid->FontSize()) / 20;
        QVERIFY2(std::abs(dx) <= slack, qPrintable(QStringLiteral("dx %1").arg(dx)));
        QVERIFY2(std::abs(dy) <= slack, qPrintable(QStringLiteral("dy %1").arg(dy)));
    }

    void noRowStaysSelected()
    {
        BingoWindow* w = FreshMainWindow(false);
        DesktopListBox* grid = w->GameGridListBox();
        // The grid is disabled, and setting a selected row is undone at once.
        QVERIFY(!grid->Enabled());
        for (int row : {0, 3, 14}) {
            grid->SetSelectedRowIndex(row);
            QCOMPARE(grid->SelectedRowIndex(), -1);
        }
        // Even a list that takes selections is cleared by the handler.
        grid->SetEnabled(true);
        QTest::mousePress(grid, Qt::LeftButton, {}, grid->CellRect(2, 1).center());
        QCOMPARE(grid->SelectedRowIndex(), -1);
        QTest::mouseRelease(grid, Qt::LeftButton, {}, grid->CellRect(2, 1).center());
        grid->SetEnabled(false);
    }

    void pressOnTheDisabledGridReachesTheToggle()
    {
        BingoWindow* w = FreshMainWindow(false);
        DesktopListBox* grid = w->GameGridListBox();
        QVERIFY(!grid->Enabled());
        QVERIFY(w->HasTitleBar());
        // A click inside a cell of the disabled grid still reaches the full-screen toggle, which
        // removes the title bar. A second click brings it back.
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(5, 2).center());
        QVERIFY(!w->HasTitleBar());
        QCOMPARE(grid->SelectedRowIndex(), -1);
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(w->HasTitleBar());
        QCOMPARE(grid->SelectedRowIndex(), -1);
    }

    void fullScreenRoundTrip_data()
    {
        QTest::addColumn<QList<QRect>>("areas");
        QTest::addColumn<QPoint>("place");  // expected Left, Top after the way back
        // The window's way back is placed at ((area width - 514) / 2 + area left, (area height -
        // 400) / 2 + area top), using the last area of the screen list: (1920 - 514) / 2 = 703 and
        // (1080 - 400) / 2 = 340.
        QTest::newRow("one screen") << QList<QRect>{QRect(0, 0, 1920, 1080)} << QPoint(703, 340);
        // (1279 - 514) / 2 - 100 = 282.5 -> 282; (901 - 400) / 2 + 23 = 273.5 -> 273.
        QTest::newRow("odd area with a task bar") << QList<QRect>{QRect(-100, 23, 1279, 901)} << QPoint(282, 273);
        // The last screen of the list counts: (1280 - 514) / 2 + 800 = 1183.
        QTest::newRow("two screens") << QList<QRect>{QRect(0, 0, 800, 600), QRect(800, 0, 1280, 1000)}
                                     << QPoint(1183, 300);
        // -1 / 2 + 0 = -0.5 -> 0 (toward zero, not down).
        QTest::newRow("area one short of the window") << QList<QRect>{QRect(0, 0, 513, 399)} << QPoint(0, 0);
    }
    void fullScreenRoundTrip()
    {
        QFETCH(QList<QRect>, areas);
        QFETCH(QPoint, place);
        // The fake areas only decide where the window goes back to. The full-screen size comes
        // from the offscreen platform's 800 x 800 screen.
        FakeScreens screens;
        screens.areas = areas;
        Platform::SetScreenList(&screens);

        BingoWindow* w = FreshMainWindow(false);
        QVERIFY(QTest::qWaitForWindowExposed(w, kEventWaitMs));
        // QPointer turns null if the menu bar is deleted, so the test can tell whether the bar was
        // removed or destroyed.
        QPointer<QMenuBar> bar = w->MenuBar();
        QVERIFY(bar);
        QCOMPARE(bar.data(), static_cast<QMenuBar*>(MainMenuBar::Instance()));
        press(w, 3);
        QCOMPARE(w->TotalNumbersLabel()->text(), QStringLiteral("3"));

        // Into full screen.
        DesktopListBox* grid = w->GameGridListBox();
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(!w->HasTitleBar());
        QVERIFY(w->MenuBar() == nullptr);
        QVERIFY(bar);  // taken off, not deleted
        QVERIFY(w->IsMaximized());
        // The offscreen platform's one screen, 800 x 800, all of it available.
        const QRect available = w->screen()->availableGeometry();
        QCOMPARE(available, QRect(0, 0, 800, 800));
        QTRY_COMPARE_WITH_TIMEOUT(w->geometry(), available, kEventWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(w->Width(), 800, kEventWaitMs);
        QCOMPARE(w->Height(), 800);
        // The grid and the buttons follow the new size: button top 284 + 400, grid
        // 684 - 12 high, buttons at (800 - 150) / 2. The resize started a new game.
        QCOMPARE(w->NextNumberButton()->y(), 684);
        QCOMPARE(grid->width(), 800);
        QCOMPARE(grid->height(), 672);
        QCOMPARE(w->NextNumberButton()->x(), 325);
        QCOMPARE(w->ResetGameButton()->x(), 325);
        // The resize started a new game, which shows up as "-" labels and Position -1.
        QCOMPARE(w->TotalNumbersLabel()->text(), QStringLiteral("-"));
        QCOMPARE(w->NumberCalledLabel()->text(), QStringLiteral("-"));
        QCOMPARE(w->BingoGameInstance()->Position, qint64(-1));
        press(w, 2);
        QCOMPARE(w->TotalNumbersLabel()->text(), QStringLiteral("2"));

        // And back.
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(w->HasTitleBar());
        QVERIFY(!w->IsMaximized());
        QCOMPARE(w->MenuBar(), bar.data());
        QVERIFY(bar->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(w->Width(), 514, kEventWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(w->Height(), 400, kEventWaitMs);
        // The stored window size is the design size again after the way back.
        QCOMPARE(w->BingoWidth, qint64(514));
        QCOMPARE(w->BingoHeight, qint64(400));
        QTRY_COMPARE_WITH_TIMEOUT(w->Left(), place.x(), kEventWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(w->Top(), place.y(), kEventWaitMs);
        QCOMPARE(w->TotalNumbersLabel()->text(), QStringLiteral("-"));
        QCOMPARE(grid->height(), 272);
        QCOMPARE(grid->width(), 514);
        QCOMPARE(w->NextNumberButton()->geometry(), QRect(182, 284, 150, 75));
        QCOMPARE(w->ResetGameButton()->geometry(), QRect(182, 369, 150, 20));
        // The designed maximum holds again.
        w->SetWidth(700);
        QCOMPARE(w->Width(), 514);
    }

    void noScreenKeepsThePlace()
    {
        // With an empty screen list there is no area to centre in, so the window keeps its earlier
        // position after the round trip.
        FakeScreens none;
        Platform::SetScreenList(&none);
        BingoWindow* w = FreshMainWindow(false);
        QVERIFY(QTest::qWaitForWindowExposed(w, kEventWaitMs));
        const QPoint before(w->Left(), w->Top());
        DesktopListBox* grid = w->GameGridListBox();
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(40, 40));
        QTRY_VERIFY_WITH_TIMEOUT(w->Width() > 514, kEventWaitMs);
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(40, 40));
        QTRY_COMPARE_WITH_TIMEOUT(w->Width(), 514, kEventWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(QPoint(w->Left(), w->Top()), before, kEventWaitMs);
        QCOMPARE(w->Height(), 400);
    }

    void fullScreenInBritishStyle()
    {
        FakeScreens screens;
        screens.areas = {QRect(0, 0, 1920, 1080)};
        Platform::SetScreenList(&screens);
        BingoWindow* w = FreshMainWindow(false);
        // The British style survives both toggles. At 800 high the rows are 74 and the font 51,
        // and back at the design size the rows are 29 again.
        SwitchCallStyle(w, 1);
        DesktopListBox* grid = w->GameGridListBox();
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(40, 40));
        // The offscreen platform's screen, 800 x 800: grid 672 high, rows
        // (672 - 4) / 9 = 74.2 -> 74, font 74 * 0.7 = 51.8 -> 51.
        QTRY_COMPARE_WITH_TIMEOUT(w->Width(), 800, kEventWaitMs);
        QCOMPARE(w->Height(), 800);
        QCOMPARE(grid->ColumnCount(), 10);
        QCOMPARE(grid->RowCount(), 9);
        QCOMPARE(grid->height(), 672);
        QCOMPARE(grid->RowHeight(), 74);
        QCOMPARE(grid->FontSize(), 51.0);
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(40, 40));
        QTRY_COMPARE_WITH_TIMEOUT(w->Width(), 514, kEventWaitMs);
        QCOMPARE(grid->RowHeight(), 29);
        QCOMPARE(w->CallStyle, qint64(1));
    }
};

TAVREL_TEST_MAIN(GridTest)
#include "test_grid.moc"
