// Menu dispatch and the caller's menu actions: the bindings, the call styles, the
// help documents, the caller instructions, Exit and the menu-item accessors.
#include "TestSupport.h"

#include "app/MainMenuBar.h"
#include "caller/BingoWindow.h"
#include "dialogs/winAbout.h"
#include "platform/DesktopCustomButton.h"
#include "platform/DesktopListBox.h"
#include "platform/RuntimeException.h"
#include "platform/WindowRegister.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

namespace {

// The five menu items that show another window, and that window's class.
void addWindowActionRows()
{
        // The item column is a menu entry name; windowClass is the key WindowRegister::Find takes
        // for the window it shows.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("windowClass");
        QTest::newRow("PrintCards") << "FilePrintCards" << "BingoCards.BingoCards";
        QTest::newRow("About") << "HelpAbout" << "winAbout.winAbout";
        QTest::newRow("License") << "HelpLicense" << "winLicense.winLicense";
        QTest::newRow("Speech On/Off") << "SpeechOnOff" << "winSpeech.winSpeech";
        // Hidden in the menu, but still reachable through HandleMenu and its own menu action.
        QTest::newRow("Linux Info (hidden item)") << "HelpLinuxInfo" << "winLinuxInfo.winLinuxInfo";
}

// The thirteen choosable items, in the order the main window binds them.
const QStringList kBoundItems{
    QStringLiteral("FilePrintCards"),           QStringLiteral("HelpAbout"),
    QStringLiteral("HelpLicense"),              QStringLiteral("FileQuit"),
    QStringLiteral("SpeechOnOff"),              QStringLiteral("HelpGamesBritishModified"),
    QStringLiteral("HelpLinuxInfo"),            QStringLiteral("CallStyleAmerican"),
    QStringLiteral("CallStyleBritish"),         QStringLiteral("CallStyleBritishModified"),
    QStringLiteral("HelpGamesBritish"),         QStringLiteral("HelpGamesAmerican"),
    QStringLiteral("HelpCallerInstructions"),
};

// The four menus and four separators; with the thirteen bound items they make the 21 entries of
// the bar.
const QStringList kUnboundEntries{
    QStringLiteral("FileMenu"),           QStringLiteral("CallStyleMenu"),      QStringLiteral("SpeechMenu"),
    QStringLiteral("HelpMenu"),           QStringLiteral("UntitledSeparator"),  QStringLiteral("UntitledSeparator0"),
    QStringLiteral("UntitledSeparator1"), QStringLiteral("UntitledSeparator2"),
};

// In the order of the three help items in helpDocuments_data: American, British, then British
// Modified, which opens the variations reference.
const QString kDocs[] = {QStringLiteral("American-Style-Bingo.html"), QStringLiteral("British-Style-90-Ball-Bingo.html"),
                         QStringLiteral("Bingo_Game_Variations_Reference.html")};

// qFatal ends the whole test program, not just the current test, so a renamed entry stops the run
// at once.
QAction* barItem(const QString& name)
{
    QAction* item = MainMenuBar::Instance()->Lookup(name);
    if (!item)
        qFatal("no menu entry %s", qPrintable(name));
    return item;
}

// Runs the application's event loop, does `chosen` once it runs, and returns the
// loop's exit status. The 99 after a minute is only a safety net, so that a
// fault cannot hang the test.
template <class F>
int exitStatusOfLoopRunning(F chosen)
{
    // Local, so it is destroyed when the function returns and cannot fire during a later test.
    QTimer safetyNet;
    safetyNet.setSingleShot(true);
    // Exit status 99 tells a timeout apart from the 0 that a proper Exit must give.
    QObject::connect(&safetyNet, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    safetyNet.start(kEventWaitMs);
    // Zero-delay single shot: chosen runs only once exec() below has started the loop, so it has a
    // running loop to end.
    QTimer::singleShot(0, qApp, chosen);
    // exec() returns the code passed to QCoreApplication::exit().
    return QCoreApplication::exec();
}

// Plays a game of the current style to its end, so "Next Number" is disabled.
void playToTheEnd(BingoWindow* w)
{
    // Ninety presses are enough for the largest style, which has 90 numbers; the Enabled check
    // stops earlier in the 75-number style.
    for (int i = 0; i < 90 && w->NextNumberButton()->Enabled(); ++i)
        w->NextNumberButton_Pressed(w->NextNumberButton());
}

} // namespace

using AccessorFn = QAction* (BingoWindow::*)() const;
// Lets a pointer to a BingoWindow accessor be a QTest data column and be read back with QFETCH in
// accessors().
Q_DECLARE_METATYPE(AccessorFn)

class MenuTest : public QObject {
    Q_OBJECT

    BingoWindow* w = nullptr;

private slots:
    // Empties every record the doubles keep: opened URLs, shown dialogs, message boxes and queued
    // answers. The counts each test checks therefore start at zero, and the window is taken only
    // after all windows are closed.
    void init()
    {
        CloseAllWindows();
        Doubles().urls.opened.clear();
        Doubles().dialogs.dialogs.clear();
        Doubles().dialogs.messageBoxes.clear();
        Doubles().dialogs.answers.clear();
        w = BingoWindow::Instance();
    }

    // Runs once, after the last test function.
    void cleanupTestCase() { CloseAllWindows(); }

    // ---- Binding ----------------------------------------------------------------

    void bindingTableHasTheThirteenItemsInOrder()
    {
        // Names and order must both match kBoundItems.
        QCOMPARE(w->MenuHandlerNames(), kBoundItems);
        // Every entry of the bar is either bound or one of the menus and separators.
        const auto entries = MainMenuBar::Instance()->Entries();
        // 13 bound + 8 unbound = 21 entries.
        QCOMPARE(entries.size(), kBoundItems.size() + kUnboundEntries.size());
        // The != works as an exclusive or: an entry in neither list, or in both, fails and is
        // reported by its name.
        for (QAction* entry : entries)
            QVERIFY2(kBoundItems.contains(entry->objectName()) != kUnboundEntries.contains(entry->objectName()),
                     qPrintable(entry->objectName()));
    }

    void menusAndSeparatorsHaveNoHandler_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : kUnboundEntries)
            QTest::newRow(qPrintable(name)) << name;
    }
    void menusAndSeparatorsHaveNoHandler()
    {
        QFETCH(QString, name);
        // Unbound names are neither listed as handled nor accepted by HandleMenu, which returns
        // false.
        QVERIFY(!w->HasMenuHandler(name));
        QVERIFY(!w->HandleMenu(name));
        // Choosing one (a menu's own action, a separator) does nothing either.
        const QString title = w->Title();
        // Triggers the entry's action in the bar; the title and the doubles' records are the
        // evidence that no handler ran.
        barItem(name)->trigger();
        QCOMPARE(w->Title(), title);
        QVERIFY(Doubles().urls.opened.isEmpty());
        QVERIFY(Doubles().dialogs.dialogs.isEmpty());
    }

    // The five actions that show another window: its one instance, visible,
    // modeless and without a parent; a second choice shows the same window.
    void windowActions_data()
    {
        addWindowActionRows();
    }
    void windowActions()
    {
        QFETCH(QString, item);
        QFETCH(QString, windowClass);
        // Precondition: no window of that class is registered yet.
        QVERIFY(!WindowRegister::Find(windowClass));

        QVERIFY(w->HandleMenu(item));
        // QPointer becomes null if the window is deleted, so later uses of shown do not touch a
        // freed widget.
        QPointer<DesktopWindow> shown = WindowRegister::Find(windowClass);
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QVERIFY(shown->isWindow());
        QVERIFY(!shown->parentWidget());
        QVERIFY(!shown->isModal());

        // A second choice must find and show the same registered instance, not create another.
        QVERIFY(w->HandleMenu(item));
        QCOMPARE(WindowRegister::Find(windowClass), shown.data());

        shown->Close();
        // Delivers pending deferred deletions; the register is expected to be empty only after the
        // closed window has been deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!WindowRegister::Find(windowClass));
        // Closing the shown window leaves the main window open.
        QVERIFY(w->isVisible());
    }

    // Where each window first appears: the print, speech and Linux information
    // windows centred over the main window they are opened from, the About and
    // licence windows, like the main window itself, centred on the screen.
    void windowPlacement_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<bool>("overMainWindow");
        QTest::newRow("PrintCards") << "FilePrintCards" << "BingoCards.BingoCards" << true;
        QTest::newRow("Speech On/Off") << "SpeechOnOff" << "winSpeech.winSpeech" << true;
        QTest::newRow("Linux Info") << "HelpLinuxInfo" << "winLinuxInfo.winLinuxInfo" << true;
        QTest::newRow("About") << "HelpAbout" << "winAbout.winAbout" << false;
        QTest::newRow("License") << "HelpLicense" << "winLicense.winLicense" << false;
    }
    void windowPlacement()
    {
        QFETCH(QString, item);
        QFETCH(QString, windowClass);
        QFETCH(bool, overMainWindow);
        // Within a few pixels: a window is placed before its frame is known.
        const auto near = [](const QPoint& a, const QPoint& b) { return (a - b).manhattanLength() <= 8; };
        // The available geometry leaves out areas the system reserves, such as panels.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Waits for exposure so frameGeometry() includes the window frame before the centre is
        // measured.
        QVERIFY(QTest::qWaitForWindowExposed(w, kEventWaitMs));
        QVERIFY2(near(w->frameGeometry().center(), screen.center()), "the main window is centred on the screen");

        // The main window moved away from the centre, and active, as when its menu is used.
        w->move(20, 30);
        w->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(w->isActiveWindow(), kEventWaitMs);
        const QPoint mainCentre = w->frameGeometry().center();
        // Proves the move took effect, so the two expected centres differ and the check below can
        // tell them apart.
        QVERIFY(!near(mainCentre, screen.center()));

        QVERIFY(w->HandleMenu(item));
        DesktopWindow* shown = WindowRegister::Find(windowClass);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown, kEventWaitMs));
        const QPoint expected = overMainWindow ? mainCentre : screen.center();
        // On failure the message gives the centre the window actually has.
        QVERIFY2(near(shown->frameGeometry().center(), expected),
                 qPrintable(QStringLiteral("%1,%2").arg(shown->frameGeometry().center().x())
                                .arg(shown->frameGeometry().center().y())));
        shown->Close();
    }

    // Choosing the item again while its window is minimised brings that same window
    // back: restored, visible and active. The About window's "License Agreement"
    // (which sets the licence window visible rather than showing it) does the same.
    void windowActionsBringBackAMinimisedWindow_data()
    {
        addWindowActionRows();
        // Not a menu item: for this row, choose() clicks the About window's licence button instead
        // of calling HandleMenu.
        QTest::newRow("License Agreement button") << "btnLicense" << "winLicense.winLicense";
    }
    void windowActionsBringBackAMinimisedWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, windowClass);
        // A QVERIFY failure inside the lambda returns from the lambda alone; the failure is still
        // recorded for the test.
        const auto choose = [this, &item] {
            if (item == QLatin1String("btnLicense"))
                winAbout::Instance()->btnLicense()->click();
            else
                QVERIFY(w->HandleMenu(item));
        };

        choose();
        QPointer<DesktopWindow> shown = WindowRegister::Find(windowClass);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown, kEventWaitMs));
        // Minimised as a window manager does it, on the platform's window.
        shown->windowHandle()->setWindowStates(Qt::WindowMinimized);
        // The state change reaches the widget asynchronously, hence the retrying checks.
        QTRY_VERIFY_WITH_TIMEOUT(shown->isMinimized(), kEventWaitMs);
        // A minimised window still counts as visible.
        QVERIFY(shown->isVisible());
        // Activating the main window first means the final active-window check proves that the
        // second choice raised the window.
        w->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!shown->isActiveWindow(), kEventWaitMs);

        choose();
        QCOMPARE(WindowRegister::Find(windowClass), shown.data());
        QVERIFY(!shown->isMinimized());
        // Both the widget and the platform window must have left the minimised state.
        QVERIFY(!(shown->windowHandle()->windowStates() & Qt::WindowMinimized));
        QVERIFY(shown->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(shown->isActiveWindow(), kEventWaitMs);
        shown->Close();
    }

    // A choice in the real menu bar reaches the bound action; with the bar taken
    // off the window (full screen) nothing is dispatched.
    void choiceInTheMenuBarRunsTheAction_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("attached");
        // Each item runs twice, once with the bar attached and once without.
        for (const char* item : {"CallStyleBritish", "HelpGamesAmerican", "HelpCallerInstructions", "HelpAbout"}) {
            QTest::addRow("%s", item) << QString::fromLatin1(item) << true;
            QTest::addRow("%s, no menu bar", item) << QString::fromLatin1(item) << false;
        }
    }
    void choiceInTheMenuBarRunsTheAction()
    {
        QFETCH(QString, item);
        QFETCH(bool, attached);
        if (!attached) {
            // Detaches the bar from the window, as full screen does.
            w->SetMenuBar(nullptr);
            QVERIFY(!w->MenuBar());
        }
        // Triggers the shared bar's action directly; whether it dispatches depends on the bar
        // being attached.
        barItem(item)->trigger();
        // Reattached before the outcome is measured, so the window is left as init() made it.
        if (!attached)
            w->SetMenuBar(MainMenuBar::Instance());

        // Evidence per item: CallStyle 1 for British, one opened URL, one shown dialog, or a
        // registered About window.
        const bool ran = item == QLatin1String("CallStyleBritish") ? w->CallStyle == 1
                         : item == QLatin1String("HelpGamesAmerican")
                             ? Doubles().urls.opened.size() == 1
                         : item == QLatin1String("HelpCallerInstructions")
                             ? Doubles().dialogs.dialogs.size() == 1
                             : WindowRegister::Find(QStringLiteral("winAbout.winAbout")) != nullptr;
        // The action must have run exactly when the bar was attached.
        QCOMPARE(ran, attached);
        if (attached && item == QLatin1String("CallStyleBritish"))
            QCOMPARE(w->Title(), QStringLiteral("Tavrel Bingo - British Style"));
    }

    // ---- Call styles -------------------------------------------------------------

    void callStyles_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("item");
        // qint64 to match the type that CallStyle is compared as.
        QTest::addColumn<qint64>("style");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("numbers");

        const QString am = QStringLiteral("CallStyleAmerican"), br = QStringLiteral("CallStyleBritish"),
                      mo = QStringLiteral("CallStyleBritishModified");
        const QString amTitle = QStringLiteral("Tavrel Bingo - American Style");
        const QString brTitle = QStringLiteral("Tavrel Bingo - British Style");
        const QString moTitle = QStringLiteral("Tavrel Bingo - British Style (Modified)");
        // American has a 5 x 15 grid of 75 numbers; both British styles have a 10 x 9 grid of 90.
        QTest::newRow("American after British") << br << am << qint64(0) << amTitle << 5 << 15 << 75;
        QTest::newRow("American again") << am << am << qint64(0) << amTitle << 5 << 15 << 75;
        QTest::newRow("British after American") << am << br << qint64(1) << brTitle << 10 << 9 << 90;
        QTest::newRow("British again") << br << br << qint64(1) << brTitle << 10 << 9 << 90;
        QTest::newRow("Modified after American") << am << mo << qint64(2) << moTitle << 10 << 9 << 90;
        QTest::newRow("Modified after British") << br << mo << qint64(2) << moTitle << 10 << 9 << 90;
        QTest::newRow("Modified again") << mo << mo << qint64(2) << moTitle << 10 << 9 << 90;
    }
    void callStyles()
    {
        QFETCH(QString, before);
        QFETCH(QString, item);
        QFETCH(qint64, style);
        QFETCH(QString, title);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, numbers);

        // Sets the earlier style and plays its game to the end, so the switch is shown to reset
        // even a finished game.
        QVERIFY(w->HandleMenu(before));
        // A game that has run to its end: "Next Number" is disabled.
        playToTheEnd(w);
        QVERIFY(w->TotalNumbers > 0);
        QVERIFY(!w->NextNumberButton()->Enabled());
        // Clears any dialogs recorded while playing, so only those caused by the style choice are
        // counted.
        Doubles().dialogs.dialogs.clear();

        QVERIFY(w->HandleMenu(item));

        QCOMPARE(w->CallStyle, style);
        QCOMPARE(w->Title(), title);
        // The window is changed in place, not rebuilt.
        QCOMPARE(BingoWindow::Instance(), w);
        // No confirmation is asked for.
        QVERIFY(Doubles().dialogs.dialogs.isEmpty());

        // The grid of the style.
        DesktopListBox* grid = w->GameGridListBox();
        QCOMPARE(grid->ColumnCount(), columns);
        QCOMPARE(grid->RowCount(), rows);
        // Only the American style shows the column header.
        QCOMPARE(grid->HasHeader(), style == 0);
        if (style == 0) {
            const QStringList letters{"B", "I", "N", "G", "O"};
            for (int c = 0; c < 5; ++c) {
                QCOMPARE(grid->HeaderAt(c), letters[c]);
                // Column c runs from 1 + 15c in row 0 to 15 + 15c in row 14; for example, column N
                // (c = 2) holds 31 to 45.
                QCOMPARE(grid->CellTextAt(0, c), QString::number(1 + 15 * c));
                QCOMPARE(grid->CellTextAt(14, c), QString::number(15 + 15 * c));
            }
        } else {
            // The British grid runs row by row, ten to a row: row 0 holds 1 to 10, and row 8 ends
            // with 90.
            QCOMPARE(grid->CellTextAt(0, 0), QStringLiteral("1"));
            QCOMPARE(grid->CellTextAt(0, 9), QStringLiteral("10"));
            QCOMPARE(grid->CellTextAt(8, 9), QStringLiteral("90"));
        }

        // A fresh game of the style: the draw order was made after the style was
        // stored.
        QCOMPARE(w->BingoGameInstance()->BingoNumbers.size(), numbers);
        QCOMPARE(w->NumberCalledLabel()->text(), QStringLiteral("-"));
        QCOMPARE(w->TotalNumbersLabel()->text(), QStringLiteral("-"));
        QCOMPARE(w->NextNumber, QStringLiteral("-"));
        QCOMPARE(w->TotalNumbers, qint64(0));
        QVERIFY(w->NextNumberButton()->Enabled());

        // The first call of the new game is in the new style.
        w->NextNumberButton_Pressed(w->NextNumberButton());
        const QString called = w->NumberCalledLabel()->text();
        // An American call is a letter, a space and a number; the other styles give the number
        // alone.
        QCOMPARE(called.contains(QRegularExpression(QStringLiteral("^[BINGO] \\d+$"))), style == 0);
        QCOMPARE(called.contains(QRegularExpression(QStringLiteral("^\\d+$"))), style != 0);
    }

    // ---- Help documents ------------------------------------------------------------

    // Each help item opens its document in "Docs" beside the running executable,
    // here the test program, whose folder has none: a missing document is left
    // to the system's handler, without a message.
    void helpDocuments_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        const char* items[] = {"HelpGamesAmerican", "HelpGamesBritish", "HelpGamesBritishModified"};
        for (int i = 0; i < 3; ++i)
            QTest::newRow(items[i]) << items[i] << kDocs[i];
    }
    void helpDocuments()
    {
        QFETCH(QString, item);
        QFETCH(QString, file);
        // Each help document opens one URL in the doubles and shows neither a dialog nor a message
        // box.
        QVERIFY(w->HandleMenu(item));
        QCOMPARE(Doubles().urls.opened.size(), 1);
        const QUrl url = Doubles().urls.opened.first();
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.scheme(), QStringLiteral("file"));
        // The test program's own folder, with Docs/ and the file name appended.
        QCOMPARE(url.toLocalFile(), QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Docs/") + file));
        QVERIFY(Doubles().dialogs.messageBoxes.isEmpty());
        QVERIFY(Doubles().dialogs.dialogs.isEmpty());
    }

    // Where a document is found, in a program folder of the test's own making.
    void helpDocumentUrl_data()
    {
        QTest::addColumn<QString>("docs");  // what "Docs" and the document are
        for (const char* docs : {"missing", "folder", "folder is a link", "document is a link"})
            QTest::newRow(docs) << docs;
    }
    void helpDocumentUrl()
    {
        QFETCH(QString, docs);
        const QString file = kDocs[0];
        // Both temporary folders are removed when they go out of scope at the end of the row.
        QTemporaryDir program;
        QTemporaryDir elsewhere;
        QVERIFY(program.isValid() && elsewhere.isValid());
        const QString docsPath = program.filePath(QStringLiteral("Docs"));
        // Canonical form resolves any links in the temporary path itself, so expectations compare
        // with resolved paths.
        const QString elsewhereCanonical = QFileInfo(elsewhere.path()).canonicalFilePath();
        // For the "missing" row nothing is created, and the expected URL is still the plain path
        // under Docs.
        QString expected = QDir(docsPath).filePath(file);
        if (docs == QLatin1String("folder")) {
            QVERIFY(QDir(program.path()).mkdir(QStringLiteral("Docs")));
            QVERIFY(QFile(expected).open(QIODevice::WriteOnly));
        } else if (docs == QLatin1String("folder is a link")) {
            // Docs is a link to the other folder; the URL must name the file in that folder's
            // canonical path.
            QVERIFY(QFile::link(elsewhere.path(), docsPath));
            QVERIFY(QFile(QDir(elsewhere.path()).filePath(file)).open(QIODevice::WriteOnly));
            expected = QDir(elsewhereCanonical).filePath(file);
        } else if (docs == QLatin1String("document is a link")) {
            QVERIFY(QDir(program.path()).mkdir(QStringLiteral("Docs")));
            const QString target = QDir(elsewhere.path()).filePath(QStringLiteral("renamed.html"));
            QVERIFY(QFile(target).open(QIODevice::WriteOnly));
            // The document is a link to renamed.html; the URL must point at the link's target, not
            // at the link's name.
            QVERIFY(QFile::link(target, expected));
            expected = QDir(elsewhereCanonical).filePath(QStringLiteral("renamed.html"));
        }
        // Static: takes the program folder and the document's file name.
        const QUrl url = BingoWindow::HelpDocumentUrl(program.path(), file);
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), expected);
    }

    // The documents themselves: beside the built program, self-contained pages.
    void helpDocumentsShipWithTheProgram_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : kDocs)
            QTest::newRow(qPrintable(file)) << file;
    }
    void helpDocumentsShipWithTheProgram()
    {
        QFETCH(QString, file);
        QFile source(QStringLiteral(TAVREL_SOURCE_DIR "/resources/Docs/") + file);
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
        const QString html = QString::fromUtf8(source.readAll());
        // Each page must be a complete HTML document with a language, a character set, a non-empty
        // title and a heading. It must have no script and no absolute or protocol-relative src or
        // href.
        QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
        QVERIFY(html.contains(QStringLiteral("<html lang=\"en\">")));
        QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        QVERIFY(html.contains(QRegularExpression(QStringLiteral("<title>[^<]+</title>"))));
        QVERIFY(html.contains(QStringLiteral("<h1>")));
        QVERIFY(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
        QVERIFY(!html.contains(QRegularExpression(QStringLiteral("(src|href)\\s*=\\s*\"(https?:)?//"),
                                                  QRegularExpression::CaseInsensitiveOption)));
        // Links between the documents point at documents that exist.
        const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)"));
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            // Targets are resolved relative to the source Docs folder.
            QVERIFY2(QFileInfo::exists(QStringLiteral(TAVREL_SOURCE_DIR "/resources/Docs/") + target),
                     qPrintable(target));
        }

        // The folder of the built program comes from the environment; without it the comparison
        // with the built copy is skipped.
        const QString exeDir = qEnvironmentVariable("TAVREL_EXE_DIR");
        if (exeDir.isEmpty())
            QSKIP("TAVREL_EXE_DIR is not set; run through ctest");
        QFile built(exeDir + QStringLiteral("/Docs/") + file);
        QVERIFY2(built.open(QIODevice::ReadOnly), qPrintable(built.fileName()));
        // The copy beside the built program must have the same text as the source page.
        QCOMPARE(QString::fromUtf8(built.readAll()), html);
    }

    // ---- Caller instructions -------------------------------------------------------

    void callerInstructions_data()
    {
        QTest::addColumn<int>("answer");
        // The dialog answer is stored as an int in the data table and cast back when enqueued.
        QTest::newRow("OK") << int(Platform::DialogButton::Action);
        QTest::newRow("closed") << int(Platform::DialogButton::Cancel);
    }
    void callerInstructions()
    {
        QFETCH(int, answer);
        // One number is called first, so the state compared afterwards is not just the initial
        // state.
        w->NextNumberButton_Pressed(w->NextNumberButton());
        const QString title = w->Title();
        const QString called = w->NumberCalledLabel()->text();
        const qint64 total = w->TotalNumbers;
        const qint64 style = w->CallStyle;
        // The scripted dialogs return this queued answer for the next dialog they show.
        Doubles().dialogs.answers.enqueue(static_cast<Platform::DialogButton>(answer));

        QVERIFY(w->HandleMenu(QStringLiteral("HelpCallerInstructions")));

        QCOMPARE(Doubles().dialogs.dialogs.size(), 1);
        const ScriptedDialogs::Shown& d = Doubles().dialogs.dialogs.first();
        // On platforms other than Windows the line ending must be a single newline.
        const QString eol = Platform::EndOfLine();
#ifndef Q_OS_WIN
        QCOMPARE(eol, QStringLiteral("\n"));
#endif
        const QString expected =
            QStringLiteral("\u2022 If you click on the Number Grid the display goes full screen.") + eol +
            QStringLiteral("Warning: This will also reset the game!") + eol + eol +
            QStringLiteral("\u2022 If you click on the Number Grid the display again the display goes back to "
                           "normal.") +
            eol + QStringLiteral("Warning: This will also reset the game!") + eol + eol +
            QStringLiteral("\u2022 You can find the function for printing Bingo cards in the different styles in "
                           "the File menu.") +
            eol + eol + QStringLiteral("\u2022 You can turn the speech function on and off in the Speech menu.") +
            eol + eol +
            QStringLiteral("\u2022 You can switch between the different calling styles in the Call Style menu.");
        QCOMPARE(d.Message, expected);
        // Ten line endings give eleven pieces: five bullet lines, two warnings, and four empty
        // lines between the groups.
        QCOMPARE(d.Message.count(eol), 10);
        QCOMPARE(d.Message.split(eol).size(), 11);
        QCOMPARE(d.Message.count(QChar(0x2022)), 5);
        QVERIFY(!d.Message.endsWith(eol));

        QCOMPARE(d.Title, QStringLiteral("Caller Instructions"));
        // IconType -1, and only the action button, captioned "OK", is visible.
        QCOMPARE(d.IconType, -1);
        QCOMPARE(d.ActionButton.Caption, QStringLiteral("OK"));
        QVERIFY(d.ActionButton.Visible);
        QVERIFY(!d.CancelButton.Visible);
        QVERIFY(!d.AlternateActionButton.Visible);
        // The alternate button is hidden but still carries the caption "Cancel".
        QCOMPARE(d.AlternateActionButton.Caption, QStringLiteral("Cancel"));

        // Closing it changes nothing.
        QCOMPARE(w->Title(), title);
        QCOMPARE(w->NumberCalledLabel()->text(), called);
        QCOMPARE(w->TotalNumbers, total);
        QCOMPARE(w->CallStyle, style);
        QVERIFY(Doubles().urls.opened.isEmpty());
    }

    // The real message box shows the instructions as eleven lines: none of them
    // wraps in the default font.
    void callerInstructionsLinesStandWhole()
    {
        // With no doubles installed the real message box is shown; the returned doubles are put
        // back by the scope guard on every way out of the test.
        Platform::Dialogs* doubles = Platform::SetMessageDialogs(nullptr);
        const auto restore = qScopeGuard([doubles] { Platform::SetMessageDialogs(doubles); });
        QString text;
        int labelWidth = 0;
        int widestLine = 0;
        int wrappedHeight = 0;
        int unwrappedHeight = 0;
        // HandleMenu blocks in the box's modal loop, so this zero-delay timer fires while the box
        // is open and can inspect it.
        QTimer::singleShot(0, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* box = qobject_cast<QMessageBox*>(modal);
            // qt_msgbox_label is the object name of QMessageBox's text label.
            auto* label = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
            if (label) {
                text = label->text();
                const QFontMetrics metrics(label->font());
                for (const QString& line : text.split(QLatin1Char('\n')))
                    widestLine = std::max(widestLine, metrics.horizontalAdvance(line));
                // The width the text can use: the contents width less the label's indent.
                labelWidth = label->contentsRect().width() - label->indent();
                // The height for the label's width equals the single-line-per-line height only
                // when no line wraps.
                wrappedHeight = label->heightForWidth(label->width());
                unwrappedHeight = metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, text).height();
            }
            if (box)
                box->buttons().constFirst()->click();  // "OK", the one button
            else if (modal)
                modal->close();
        });
        QVERIFY(w->HandleMenu(QStringLiteral("HelpCallerInstructions")));
        QCOMPARE(text.split(QLatin1Char('\n')).size(), 11);
        // The longest line is wider than the 500 pixels at which the box would wrap.
        QVERIFY2(widestLine > 500, qPrintable(QString::number(widestLine)));
        QVERIFY2(labelWidth >= widestLine, qPrintable(QStringLiteral("%1 < %2").arg(labelWidth).arg(widestLine)));
        QCOMPARE(wrappedHeight, unwrappedHeight);
    }

    // ---- Exit ------------------------------------------------------------------------

    void exitEndsTheEventLoopWithZero_data()
    {
        QTest::addColumn<bool>("throughMenuBar");
        QTest::newRow("bound action") << false;
        QTest::newRow("chosen in the menu bar") << true;
    }
    void exitEndsTheEventLoopWithZero()
    {
        QFETCH(bool, throughMenuBar);
        bool answered = false;
        // FileQuit is chosen from inside the running loop, through the bar's action or through
        // HandleMenu.
        const int status = exitStatusOfLoopRunning([this, throughMenuBar, &answered] {
            if (throughMenuBar)
                barItem(QStringLiteral("FileQuit"))->trigger();
            else
                answered = w->HandleMenu(QStringLiteral("FileQuit"));
        });
        // Zero is the Exit status; 99 would mean the safety net ended the loop instead.
        QCOMPARE(status, 0);
        // HandleMenu must also report the item as handled.
        if (!throughMenuBar)
            QVERIFY(answered);
    }

    // ---- Menu-item accessors ---------------------------------------------------------

    void accessors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<AccessorFn>("accessor");
// Stringizes the name for the row label and the expected object name, and takes the matching
// accessor as a member pointer.
#define ACCESSOR(n) QTest::newRow(#n) << QStringLiteral(#n) << static_cast<AccessorFn>(&BingoWindow::n)
        ACCESSOR(HelpMenu);
        ACCESSOR(HelpLicense);
        ACCESSOR(HelpAbout);
        ACCESSOR(UntitledSeparator0);
        ACCESSOR(HelpLinuxInfo);
        ACCESSOR(UntitledSeparator1);
        ACCESSOR(HelpGamesBritishModified);
        ACCESSOR(HelpGamesBritish);
        ACCESSOR(HelpGamesAmerican);
        ACCESSOR(UntitledSeparator2);
        ACCESSOR(HelpCallerInstructions);
        ACCESSOR(SpeechMenu);
        ACCESSOR(SpeechOnOff);
        ACCESSOR(CallStyleMenu);
        ACCESSOR(CallStyleBritishModified);
        ACCESSOR(CallStyleBritish);
        ACCESSOR(CallStyleAmerican);
        ACCESSOR(FileMenu);
        ACCESSOR(FileQuit);
        ACCESSOR(UntitledSeparator);
        ACCESSOR(FilePrintCards);
#undef ACCESSOR
    }
    void accessors()
    {
        QFETCH(QString, name);
        QFETCH(AccessorFn, accessor);

        // Calls the accessor through the member pointer on the current window.
        QAction* entry = (w->*accessor)();
        QVERIFY(entry);
        QCOMPARE(entry->objectName(), name);
        QCOMPARE(entry, MainMenuBar::Instance()->Lookup(name));
        // Only the FileQuit entry counts as the quit item.
        QCOMPARE(MainMenuBar::IsQuitItem(entry), name == QLatin1String("FileQuit"));

        // Full screen: the window shows no menu bar, so there is nothing to search.
        DesktopListBox* grid = w->GameGridListBox();
        // A mouse-down on the grid switches to full screen, which takes the menu bar off the
        // window.
        w->GameGridListBox_MouseDown(grid, 10, 10);
        QVERIFY(!w->MenuBar());
        // With no bar the accessor throws NilObjectException instead of returning an entry.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, (w->*accessor)());

        // Back to normal: the same entry again.
        w->GameGridListBox_MouseDown(grid, 10, 10);
        QVERIFY(w->MenuBar());
        // The accessor then returns the same QAction as before.
        QCOMPARE((w->*accessor)(), entry);
    }
};

TAVREL_TEST_MAIN(MenuTest)
#include "test_menu.moc"
