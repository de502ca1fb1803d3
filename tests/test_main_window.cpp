/*
 * Checks the bingo caller's main window against its designed form. It covers the title, size and
 * frame hints, then each control's geometry, font and text, and the button colours both as set and
 * as drawn. It also covers the number grid, how controls keep their anchored distances when the
 * window is resized, and the limits on resizing. Every test runs after CloseAllWindows(), and each
 * expects BingoWindow::Instance() to give it the window in its designed state. Controls are found
 * by object name among the direct children of the window's content widget only.
 */
#include "TestSupport.h"

#include "app/MainMenuBar.h"
#include "caller/BingoWindow.h"
#include "platform/DesktopCustomButton.h"
#include "platform/DesktopListBox.h"

#include <QApplication>
#include <QLabel>

class MainWindowTest : public QObject {
    Q_OBJECT

    static QWidget* control(BingoWindow* w, const QString& name)
    {
        // Returns nullptr when no direct child has that name; a control nested one level deeper is
        // not found either.
        return w->Content()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    }

private slots:
    // Runs before every test function, so no test sees the window as an earlier one resized or
    // changed it.
    void init() { CloseAllWindows(); }

    void designedWindow()
    {
        BingoWindow* w = BingoWindow::Instance();
        QCOMPARE(w->Title(), QStringLiteral("Tavrel Bingo - American Style"));
        QCOMPARE(w->Width(), 514);
        QCOMPARE(w->Height(), 400);
        QVERIFY(w->isVisible());
        // A title bar is shown, yet the next three checks require the close, minimise and maximise
        // hints all to be off.
        QVERIFY(w->HasTitleBar());
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w->palette().color(QPalette::Window), QColor(240, 240, 240));
        // The content may shrink to 64 x 64 but not grow past the 514 x 400 design size;
        // cannotGrowBeyondTheDesignSize depends on both limits.
        QCOMPARE(w->Content()->minimumSize(), QSize(64, 64));
        QCOMPARE(w->Content()->maximumSize(), QSize(514, 400));
        // The window carries the one shared MainMenuBar instance, not a menu bar of its own.
        QCOMPARE(w->MenuBar(), static_cast<QMenuBar*>(MainMenuBar::Instance()));
        QVERIFY(!w->Speech);
        // Style 0 is the style the title names; TotalNumbers 0 means no number has been called
        // yet.
        QCOMPARE(w->CallStyle, 0);
        QCOMPARE(w->TotalNumbers, 0);
        QVERIFY(w->BingoGameInstance());
    }

    void designedControls_data()
    {
        // Each row names a control, its designed rectangle, its text and its expected font pixel
        // size; designedControls runs once per row.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // The designed size in the program's font unit of 0.85 pixels, rounded:
        // 50 -> 43 pixels, 20 -> 17, 12 -> 10.
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("NumberCalledLabel") << "NumberCalledLabel" << QRect(20, 317, 150, 63) << "-" << 43;
        QTest::newRow("NumberCalledTitleLabel")
            << "NumberCalledTitleLabel" << QRect(20, 284, 150, 24) << "Number Called" << 17;
        QTest::newRow("TotalNumbersTitleLabel")
            << "TotalNumbersTitleLabel" << QRect(344, 284, 150, 24) << "Total Numbers" << 17;
        QTest::newRow("TotalNumbersLabel") << "TotalNumbersLabel" << QRect(344, 317, 150, 66) << "-" << 43;
        QTest::newRow("NextNumberButton") << "NextNumberButton" << QRect(182, 284, 150, 75) << "Next Number" << 17;
        QTest::newRow("ResetGameButton") << "ResetGameButton" << QRect(182, 369, 150, 20) << "Reset Game" << 10;
    }
    void designedControls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        BingoWindow* w = BingoWindow::Instance();
        QWidget* c = control(w, name);
        QVERIFY(c);
        // Checked at the design size 514 x 400; anchoringKeepsDistancesOnResize covers other
        // sizes.
        QCOMPARE(c->geometry(), geometry);
        // "System": the platform's standard user-interface font, bold.
        QCOMPARE(c->font().family(), QApplication::font().family());
        QCOMPARE(c->font().pixelSize(), pixelSize);
        QVERIFY(c->font().bold());
        QVERIFY(!c->font().italic());
        QVERIFY(!c->font().underline());
        QCOMPARE(c->focusPolicy(), Qt::NoFocus);
        // Anything that is not a QLabel must be a DesktopCustomButton, or the QVERIFY below fails
        // the row.
        if (auto* label = qobject_cast<QLabel*>(c)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->alignment(), Qt::AlignCenter);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
            // The designed box holds its text.
            QVERIFY(QFontMetrics(label->font()).horizontalAdvance(text) <= geometry.width());
            QVERIFY(QFontMetrics(label->font()).height() <= geometry.height());
        } else {
            auto* button = qobject_cast<DesktopCustomButton*>(c);
            QVERIFY(button);
            QCOMPARE(button->Caption(), text);
            QVERIFY(button->isEnabled());
            // A button's caption must be strictly narrower than its box, while a label may fill
            // its box exactly.
            QVERIFY(QFontMetrics(button->font()).horizontalAdvance(text) < geometry.width());
        }
    }

    void buttonColours()
    {
        BingoWindow* w = BingoWindow::Instance();
        DesktopCustomButton* next = w->NextNumberButton();
        DesktopCustomButton* reset = w->ResetGameButton();
        QCOMPARE(next->ButtonColor, QColor(255, 255, 128));
        // Only Next Number's down colour is checked, and it equals its face colour.
        QCOMPARE(next->ButtonDownColor, QColor(255, 255, 128));
        QCOMPARE(reset->ButtonColor, QColor(128, 255, 255));
        // The remaining colours, the corner arc and the border are the same on both buttons.
        for (DesktopCustomButton* b : {next, reset}) {
            QCOMPARE(b->DisabledButtonColor, QColor(162, 162, 162));
            QCOMPARE(b->TextColor, QColor(0, 0, 0));
            QCOMPARE(b->BorderColor, QColor(0, 0, 0));
            QCOMPARE(b->SplitLineColor, QColor(255, 0, 0));
            QCOMPARE(b->DMButtonColor, QColor(58, 107, 242));
            QCOMPARE(b->DMSplitLineColor, QColor(32, 101, 220));
            QCOMPARE(b->ArcSize, 8.0);
            QVERIFY(b->HasBorder);
        }
        // The face is drawn in the button's colour, grey when disabled.
        const QImage enabled = next->grab().toImage();
        // Samples the horizontal middle, six pixels below the top edge, a point on the face inside
        // the border.
        QCOMPARE(enabled.pixelColor(next->width() / 2, 6), QColor(255, 255, 128));
        next->SetEnabled(false);
        const QImage disabled = next->grab().toImage();
        QCOMPARE(disabled.pixelColor(next->width() / 2, 6), QColor(162, 162, 162));
        // Re-enabled so the window is left as it was designed.
        next->SetEnabled(true);
    }

    void designedGrid()
    {
        BingoWindow* w = BingoWindow::Instance();
        DesktopListBox* grid = w->GameGridListBox();
        QVERIFY(grid);
        QCOMPARE(grid->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(grid->width(), 514);
        QCOMPARE(grid->height(), 272);  // the button's top edge less 12
        // The grid is disabled, has a border and takes no focus.
        QVERIFY(!grid->Enabled());
        QVERIFY(grid->HasBorder);
        QCOMPARE(grid->GridLineStyle, 3);
        QCOMPARE(grid->focusPolicy(), Qt::NoFocus);
        QVERIFY(grid->Bold());
    }

    void anchoringKeepsDistancesOnResize()
    {
        BingoWindow* w = BingoWindow::Instance();
        w->SetWidth(300);
        w->SetHeight(200);
        QCOMPARE(w->Width(), 300);
        QCOMPARE(w->Height(), 200);
        // dw = -214 and dh = -200; for example NumberCalledLabel moves from y 317 to 117 and keeps
        // its size.
        const int dw = 300 - 514, dh = 200 - 400;
        // Left and bottom.
        QCOMPARE(control(w, "NumberCalledLabel")->geometry(), QRect(20, 317 + dh, 150, 63));
        QCOMPARE(control(w, "NumberCalledTitleLabel")->geometry(), QRect(20, 284 + dh, 150, 24));
        // Right and bottom.
        QCOMPARE(control(w, "TotalNumbersTitleLabel")->geometry(), QRect(344 + dw, 284 + dh, 150, 24));
        QCOMPARE(control(w, "TotalNumbersLabel")->geometry(), QRect(344 + dw, 317 + dh, 150, 66));
        // The buttons keep their distance to the bottom and are centred across.
        QCOMPARE(control(w, "NextNumberButton")->geometry(), QRect((300 - 150) / 2, 284 + dh, 150, 75));
        QCOMPARE(control(w, "ResetGameButton")->geometry(), QRect((300 - 150) / 2, 369 + dh, 150, 20));
        // The grid follows all four edges.
        QCOMPARE(control(w, "GameGridListBox")->geometry(), QRect(0, 0, 300, 284 + dh - 12));

        // Going back to the design size must put the controls back at their designed places; three
        // of them are checked.
        w->SetWidth(514);
        w->SetHeight(400);
        QCOMPARE(control(w, "TotalNumbersLabel")->geometry(), QRect(344, 317, 150, 66));
        QCOMPARE(control(w, "NextNumberButton")->geometry(), QRect(182, 284, 150, 75));
        QCOMPARE(control(w, "GameGridListBox")->geometry(), QRect(0, 0, 514, 272));
    }

    void cannotGrowBeyondTheDesignSize()
    {
        BingoWindow* w = BingoWindow::Instance();
        // A request beyond the maximum is clamped to the design size 514 x 400.
        w->resize(900, 900);
        QCOMPARE(w->Width(), 514);
        QCOMPARE(w->Height(), 400);
        // A request below the minimum leaves at least 64 pixels each way.
        w->resize(10, 10);
        QVERIFY(w->Width() >= 64);
        QVERIFY(w->Height() >= 64);
    }
};

TAVREL_TEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
