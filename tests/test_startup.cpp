/*
 * Tests the application object and start-up inside one running test application: the version
 * fields, the executable's location, the single shared menu bar, both orders of the opening event
 * and default-window creation, quitting with status 0 when the main window closes, and carrying on
 * after an event handler throws. init closes every window before each test so the window count
 * starts at zero. cleanup turns auto-quit off again so that one test's setting does not carry into
 * the next.
 */
#include "TestSupport.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "caller/BingoWindow.h"

#include <QApplication>
#include <QTimer>

#include <stdexcept>

namespace {
// Throws from its event handler, like a handler with a fault would.
class Thrower : public QObject {
public:
    // Counts the events that reached the throw, so the test can confirm that both posted events
    // were delivered.
    int seen = 0;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            ++seen;
            // The exception leaves event(); the test expects the application's event dispatch to
            // catch it and report it in a message box.
            throw std::runtime_error("handler failed");
        }
        return QObject::event(e);
    }
};
} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void init() { CloseAllWindows(); }
    void cleanup() { App::Instance()->SetAllowAutoQuit(false); }

    void versionRecord()
    {
        App* app = App::Instance();
        QVERIFY(app);
        QCOMPARE(app->MajorVersion, 1);
        QCOMPARE(app->MinorVersion, 2);
        QCOMPARE(app->BugVersion, 0);
        QCOMPARE(app->NonReleaseVersion, 0);
        QCOMPARE(app->StageCode, 3);
        QCOMPARE(app->LongVersion, QStringLiteral("Tavrel Software"));
        QCOMPARE(app->ShortVersion, QStringLiteral("1.2.0.0"));
        QVERIFY(app->PackageInfo.isEmpty());
    }

    void executableFile()
    {
        const ExecutableFileItem exe = App::Instance()->ExecutableFile();
        // The display name is that of the running test binary, because ExecutableFile describes
        // the current executable.
        QCOMPARE(exe.DisplayName, QStringLiteral("test_startup"));
        QCOMPARE(QFileInfo(exe.ParentPath), QFileInfo(QCoreApplication::applicationDirPath()));
    }

    void oneMenuBarForApplicationAndWindow()
    {
        QVERIFY(App::Instance()->MenuBar());
        // The application and the window must return the very same menu-bar object, not two
        // copies.
        QCOMPARE(App::Instance()->MenuBar(), static_cast<QMenuBar*>(MainMenuBar::Instance()));
        QCOMPARE(BingoWindow::Instance()->MenuBar(), static_cast<QMenuBar*>(MainMenuBar::Instance()));
    }

    // The application's opening event and the default window come in either order.
    void eitherStartupOrderGivesOneWindowWithSpeechOn_data()
    {
        QTest::addColumn<bool>("openingFirst");
        QTest::newRow("opening event first") << true;
        QTest::newRow("default window first") << false;
    }
    void eitherStartupOrderGivesOneWindowWithSpeechOn()
    {
        QFETCH(bool, openingFirst);
        // Because init closed all windows, each data row starts from none.
        QCOMPARE(VisibleWindowsOf<BingoWindow>(), 0);
        if (openingFirst) {
            App::Instance()->Event_Opening();
            MakeDefaultView();
        } else {
            MakeDefaultView();
            // In this order Speech stays off until Event_Opening runs, so the opening event must
            // turn speech on in a window that already exists.
            QVERIFY(!BingoWindow::Instance()->Speech);  // the window's own initial value
            App::Instance()->Event_Opening();
        }
        QCOMPARE(VisibleWindowsOf<BingoWindow>(), 1);
        BingoWindow* w = BingoWindow::Instance();
        QVERIFY(w->Speech);
        QVERIFY(App::Instance()->AllowAutoQuit());
        // Call style 0 goes with the American-style title and 75 bingo numbers, and "-" shows as
        // the next number until one is called.
        QCOMPARE(w->CallStyle, 0);
        QCOMPARE(w->Title(), QStringLiteral("Tavrel Bingo - American Style"));
        QCOMPARE(w->NextNumber, QStringLiteral("-"));
        QCOMPARE(w->BingoGameInstance()->BingoNumbers.size(), 75);
    }

    void closingTheMainWindowQuitsWithZero()
    {
        BingoWindow* w = BingoWindow::Instance();
        // A zero-delay timer defers the close until the exec() call below is running its event
        // loop.
        QTimer::singleShot(0, w, [w] { w->close(); });
        // Only a safety net, so that a fault cannot hang the test.
        QTimer safetyNet;
        safetyNet.setSingleShot(true);
        // Exiting with 99 turns a hang into a failed comparison.
        QObject::connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        safetyNet.start(kEventWaitMs);
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void failureInAnEventHandlerIsReportedAndTheProgramCarriesOn()
    {
        // The shared test doubles keep message boxes from earlier tests, so the list is cleared
        // first.
        Doubles().dialogs.messageBoxes.clear();
        Thrower thrower;
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        // Both events are handled in this one pass; the second is still delivered after the first
        // has thrown.
        QCoreApplication::processEvents();
        QCOMPARE(thrower.seen, 2);
        // One identical report is expected per throw, each ending in the exception's what() text.
        QCOMPARE(Doubles().dialogs.messageBoxes,
                 QStringList(2, QStringLiteral("An unexpected error occurred: handler failed")));
        // The event loop still works afterwards.
        bool ran = false;
        QTimer::singleShot(0, [&ran] { ran = true; });
        // Waits up to kEventWaitMs for the timer to fire, which proves that the event loop still
        // runs.
        QTRY_VERIFY_WITH_TIMEOUT(ran, kEventWaitMs);
    }
};

TAVREL_TEST_MAIN(StartupTest)
#include "test_startup.moc"
