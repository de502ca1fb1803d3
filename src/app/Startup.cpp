#include "app/Startup.h"

#include "app/App.h"
#include "caller/BingoWindow.h"

#include <QTimer>

#include <exception>

void MakeDefaultView()
{
    BingoWindow::Instance();
}

int RunProgram(int& argc, char** argv)
{
    // Qt 6 always supports high-resolution displays; keep fractional scale factors.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    try {
        App app(argc, argv);  // version record and the application's menu bar
        // The application's opening event, then the default window, once the
        // framework runs. Either order gives one main window with speech on.
        QTimer::singleShot(0, &app, [&app] {
            try {
                app.Event_Opening();
                MakeDefaultView();
            } catch (const std::exception& e) {
                App::ReportUnhandledException(QString::fromStdString(e.what()));
                App::exit(1);
            }
        });
        return app.exec();
    } catch (const std::exception& e) {
        App::ReportUnhandledException(QString::fromStdString(e.what()));
    } catch (...) {
        App::ReportUnhandledException(QStringLiteral("An unknown error occurred."));
    }
    return 1;
}
