// Benchmark, not a test: the time from one press of "Next Number" until the number
// grid has been painted again, at the design size and full screen, against a bare
// repaint of the same grid without the program's paint handlers.
//
// Run from the build folder:  ./tests/bench_next_number [presses]
// Without QT_QPA_PLATFORM it runs offscreen on one 1920 x 1080 screen; with
// QT_QPA_PLATFORM=xcb (and DISPLAY) it runs on that X server.
#include "TestSupport.h"

#include "caller/BingoWindow.h"
#include "platform/DesktopCustomButton.h"
#include "platform/DesktopListBox.h"
#include "platform/QtSpeaker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Notes each paint event of one widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintWatch() override { m_widget->removeEventFilter(this); }
    bool painted = false;

    // Runs the event loop until the widget has been painted; false after a second
    // without a paint.
    bool waitForPaint()
    {
        QElapsedTimer guard;
        guard.start();
        while (!painted) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (guard.elapsed() > 1000)
                return false;
        }
        // The paint event has been handled once processEvents returns.
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            painted = true;
        return false;
    }

private:
    QWidget* m_widget;
};

struct Stats {
    double median = 0, p90 = 0, max = 0;
};

Stats stats(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    Stats s;
    if (ms.empty())
        return s;
    s.median = ms[ms.size() / 2];
    s.p90 = ms[std::min(ms.size() - 1, ms.size() * 9 / 10)];
    s.max = ms.back();
    return s;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// One press of "Next Number" until the grid is painted, presses times; a game that
// has ended is reset between two presses, outside the timing.
std::vector<double> timePresses(BingoWindow* w, int presses)
{
    DesktopListBox* grid = w->GameGridListBox();
    DesktopCustomButton* next = w->NextNumberButton();
    std::vector<double> ms;
    ms.reserve(presses);
    PaintWatch watch(grid);
    for (int i = 0; i < presses; ++i) {
        if (!next->Enabled())
            w->Reset();
        settle();
        watch.painted = false;
        QElapsedTimer t;
        t.start();
        next->click();
        if (!watch.waitForPaint()) {
            std::fprintf(stderr, "the grid was not painted after a press\n");
            break;
        }
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return ms;
}

// A repaint of the same grid with none of the program's handlers: the list's own
// drawing of the same rows, columns, font and size.
std::vector<double> timeBareRepaints(BingoWindow* w, int repaints)
{
    DesktopListBox* grid = w->GameGridListBox();
    const auto background = grid->PaintCellBackground;
    const auto text = grid->PaintCellText;
    const auto header = grid->PaintHeaderContent;
    grid->PaintCellBackground = nullptr;
    grid->PaintCellText = nullptr;
    grid->PaintHeaderContent = nullptr;
    std::vector<double> ms;
    ms.reserve(repaints);
    PaintWatch watch(grid);
    for (int i = 0; i < repaints; ++i) {
        settle();
        watch.painted = false;
        QElapsedTimer t;
        t.start();
        grid->update();
        if (!watch.waitForPaint()) {
            std::fprintf(stderr, "the grid was not painted after an update\n");
            break;
        }
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    grid->PaintCellBackground = background;
    grid->PaintCellText = text;
    grid->PaintHeaderContent = header;
    return ms;
}

bool enterFullScreen(BingoWindow* w)
{
    QTest::mouseClick(w->GameGridListBox(), Qt::LeftButton, {}, QPoint(20, 20));
    QElapsedTimer guard;
    guard.start();
    const QSize available = w->screen()->availableGeometry().size();
    while (w->size() != available && guard.elapsed() < 3000)
        QCoreApplication::processEvents();
    settle();
    return w->size() == available;
}

void report(const char* scenario, const QSize& size, int style, const std::vector<double>& press,
            const std::vector<double>& bare)
{
    const Stats p = stats(press);
    const Stats b = stats(bare);
    std::printf("%-34s %4dx%-4d %-8s  press+paint median %7.3f ms (p90 %7.3f, max %7.3f)   bare repaint median %7.3f ms"
                "   ratio %5.2f\n",
                scenario, size.width(), size.height(), style == 0 ? "American" : "British", p.median, p.p90, p.max,
                b.median, b.median > 0 ? p.median / b.median : 0.0);
}

void runStyle(BingoWindow* w, int style, int presses, const char* scenario)
{
    if (style == 0)
        w->_CallStyleAmerican_Action();
    else
        w->_CallStyleBritish_Action();
    settle();
    // Warm-up: fonts, glyph caches, the backing store.
    timePresses(w, 5);
    timeBareRepaints(w, 5);
    const auto press = timePresses(w, presses);
    const auto bare = timeBareRepaints(w, presses);
    report(scenario, QSize(w->Width(), w->Height()), style, press, bare);
}

} // namespace

int main(int argc, char** argv)
{
    const int presses = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    QTemporaryDir configDir;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString path = QDir(configDir.path()).filePath(QStringLiteral("screens.json"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                       R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            file.close();
        }
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(path));
    }
    Doubles();  // silent speech, no dialogs
    App app(argc, argv);
    app.SetAllowAutoQuit(false);
    std::printf("platform %s, screen %dx%d, %d presses per row\n", qPrintable(QGuiApplication::platformName()),
                QGuiApplication::primaryScreen()->availableGeometry().width(),
                QGuiApplication::primaryScreen()->availableGeometry().height(), presses);

    BingoWindow* w = BingoWindow::Instance();
    w->Speech = true;
    if (!QTest::qWaitForWindowExposed(w))
        std::fprintf(stderr, "the window was not exposed\n");

    runStyle(w, 0, presses, "design size");
    runStyle(w, 1, presses, "design size");
    if (!enterFullScreen(w))
        std::fprintf(stderr, "full screen did not reach the screen's size\n");
    runStyle(w, 0, presses, "full screen");
    runStyle(w, 1, presses, "full screen");

    // The same at full screen with the real speaker (whatever engine and audio
    // device this machine has), for information; at volume 0, so nothing is heard.
    Platform::QtSpeaker real;
    real.SetVolume(0);
    Platform::SetSpeech(&real);
    runStyle(w, 1, presses, "full screen, real speech");
    Platform::SetSpeech(&Doubles().speech);

    w->close();
    return 0;
}
