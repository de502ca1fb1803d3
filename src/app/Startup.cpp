#include "app/Startup.h"

#include "app/App.h"
#include "caller/BingoWindow.h"

#include <QTimer>

#include <exception>
#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace {

// Reports the exception in flight through the handler of unhandled exceptions.
// Its report is a message box, which needs an application object: when the
// program's own could not be made, a plain one is made for the report alone.
void reportStartupFailure(int& argc, char** argv)
{
    QString message;
    try {
        throw;
    } catch (const std::exception& e) {
        message = QString::fromStdString(e.what());
    } catch (...) {
        message = QStringLiteral("An unknown error occurred.");
    }
    if (QCoreApplication::instance()) {
        App::ReportUnhandledException(message);
        return;
    }
    QApplication reportOnly(argc, argv);
    App::ReportUnhandledException(message);
}

} // namespace

void MakeDefaultView()
{
    BingoWindow::Instance();
}

void PrepareProcess()
{
#ifdef Q_OS_UNIX
    // Printing to a pipe whose reader stops early must end in an error box, not
    // end the program in the middle of a game.
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

int RunProgram(int& argc, char** argv, void (*makeDefaultView)())
{
    PrepareProcess();
    // Qt 6 always supports high-resolution displays; keep fractional scale factors.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The application object outlives every report below.
    std::optional<App> app;
    try {
        app.emplace(argc, argv);  // version record and the application's menu bar
        // The application's opening event, then the default window, once the
        // framework runs. Either order gives one main window with speech on. A
        // program that cannot open its window reports why and ends with status 1.
        QTimer::singleShot(0, &*app, [&argc, argv, makeDefaultView] {
            try {
                App::Instance()->Event_Opening();
                makeDefaultView();
            } catch (...) {
                reportStartupFailure(argc, argv);
                App::exit(1);
            }
        });
        return app->exec();
    } catch (...) {
        reportStartupFailure(argc, argv);
    }
    return 1;
}
