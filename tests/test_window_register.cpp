/*
 * Qt tests for a window's implicit-instance accessor. They check that at most one window is built
 * per full class name and that it is registered under that name. A call made from inside the
 * window's own Opening gets back the window being opened. Closing unregisters the window, so the
 * next call builds a fresh one, and an Opening that throws leaves nothing registered. The globals
 * count constructions and openings and switch on the failure, and init resets them before each
 * test.
 */
#include "TestSupport.h"

#include "caller/BingoWindow.h"
#include "platform/WindowRegister.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>

#include <stdexcept>

namespace {
// Counters bumped by ProbeWindow's constructor and Opening; the tests compare them to prove how
// often each ran.
int g_constructed = 0;
int g_openings = 0;
bool g_failOpening = false;

// A window that, like the main window, uses its own accessor while it opens.
class ProbeWindow : public DesktopWindow {
public:
    // Registry key; the tests pass the same literal to WindowRegister::Find.
    static constexpr const char* kFullClassName = "ProbeWindow.ProbeWindow";
    QString FullClassName() const override { return QString::fromLatin1(kFullClassName); }
    static ProbeWindow* Instance() { return ImplicitInstance<ProbeWindow>(); }

    ProbeWindow() { ++g_constructed; }
    ProbeWindow* seenDuringOpening = nullptr;
    QString text = QStringLiteral("designed");

protected:
    void Layout() override { SetContentSize(200, 100); }
    void Opening() override
    {
        ++g_openings;
        // Calling the accessor mid-opening must return this window rather than construct a second
        // one.
        seenDuringOpening = Instance();
        if (g_failOpening)
            throw std::runtime_error("opening failed");
    }
};
} // namespace

class WindowRegisterTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Closing every window first means no window left from an earlier test can satisfy
        // Instance.
        CloseAllWindows();
        g_constructed = g_openings = 0;
        g_failOpening = false;
    }

    void accessorReturnsOneWindow()
    {
        ProbeWindow* a = ProbeWindow::Instance();
        ProbeWindow* b = ProbeWindow::Instance();
        QCOMPARE(a, b);
        QCOMPARE(g_constructed, 1);
        // Opening ran once even though the accessor was called twice.
        QCOMPARE(g_openings, 1);
        QVERIFY(a->isVisible());
        QCOMPARE(WindowRegister::Find(QStringLiteral("ProbeWindow.ProbeWindow")), a);
    }

    void accessorDuringConstructionReturnsTheWindowUnderConstruction()
    {
        ProbeWindow* w = ProbeWindow::Instance();
        QCOMPARE(w->seenDuringOpening, w);
        QCOMPARE(g_constructed, 1);
    }

    void closedWindowIsDestroyedAndRebuiltFresh()
    {
        QPointer<ProbeWindow> first = ProbeWindow::Instance();
        first->text = QStringLiteral("changed");
        first->close();
        // The window leaves the register at close, before it is actually destroyed.
        QVERIFY(!WindowRegister::Find(QStringLiteral("ProbeWindow.ProbeWindow")));
        // Destruction is deferred, so flushing DeferredDelete events is needed before the QPointer
        // can read null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        ProbeWindow* second = ProbeWindow::Instance();
        // Text is back to its initial value, so nothing carried over from the closed window.
        QCOMPARE(second->text, QStringLiteral("designed"));
        QCOMPARE(g_constructed, 2);
        QCOMPARE(g_openings, 2);
    }

    void hiddenWindowIsStillFound()
    {
        ProbeWindow* w = ProbeWindow::Instance();
        w->hide();
        QCOMPARE(ProbeWindow::Instance(), w);
        QVERIFY(!w->isVisible());  // the accessor neither shows nor hides
    }

    void failedConstructionDeliversNoWindow()
    {
        g_failOpening = true;
        // The exception from Opening propagates out of Instance.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ProbeWindow::Instance());
        QVERIFY(!WindowRegister::Find(QStringLiteral("ProbeWindow.ProbeWindow")));
        g_failOpening = false;
        QVERIFY(ProbeWindow::Instance());
        // The failed attempt still counted a construction, so the retry brings the count to 2.
        QCOMPARE(g_constructed, 2);
    }

    // A menu bar that its owner deletes (the application's bar at the end of the
    // run) is no longer the window's bar, and the window closes cleanly after it.
    void menuBarDeletedByItsOwnerIsForgotten()
    {
        QPointer<ProbeWindow> window = ProbeWindow::Instance();
        auto* bar = new QMenuBar;
        bar->addMenu(QStringLiteral("File"));
        window->SetMenuBar(bar);
        QCOMPARE(window->MenuBar(), bar);
        // Deleting the bar behind the window's back; MenuBar must then report null rather than the
        // freed pointer.
        delete bar;
        QCOMPARE(window->MenuBar(), nullptr);
        window->SetHeight(120);  // sizes the window without the bar
        QCOMPARE(window->Height(), 120);
        window->Close();
        // Close also defers deletion, hence the same flush before checking the pointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    void mainWindowOpensOnceThoughItsOpeningUsesTheAccessor()
    {
        BingoWindow* w = BingoWindow::Instance();
        QCOMPARE(BingoWindow::Instance(), w);
        QCOMPARE(VisibleWindowsOf<BingoWindow>(), 1);
        // The opening event recorded the design size through the accessor.
        QCOMPARE(w->BingoWidth, 514);
        QCOMPARE(w->BingoHeight, 400);
    }
};

TAVREL_TEST_MAIN(WindowRegisterTest)
#include "test_window_register.moc"
