#include "app/App.h"

#include "app/MainMenuBar.h"
#include "caller/BingoWindow.h"
#include "platform/Services.h"

#include <QMenuBar>

#include <exception>

// The program's own files live in the library's resources.
static void initResources()
{
    Q_INIT_RESOURCE(tavrel);
}

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
    initResources();
    setApplicationName(QStringLiteral("Tavrel Bingo"));
    // No display name of its own: Qt would append it to every window title
    // ("... — Tavrel Bingo"); applicationDisplayName() falls back on the name.
    setOrganizationName(QStringLiteral("Tavrel Software"));
    setApplicationVersion(QStringLiteral("1.2.0.0"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/tavrel-bingo.png")));
    setVersionData(1, 2, 0, 0, 3, QStringLiteral("Tavrel Software"), QStringLiteral("1.2.0.0"), QString());
    SetMenuBar(MainMenuBar::Instance());
}

App::~App()
{
    // The shared menu bar lives as long as the application object.
    MainMenuBar::Release();
}

App* App::Instance()
{
    return qobject_cast<App*>(QCoreApplication::instance());
}

void App::setVersionData(int major, int minor, int bug, int nonRelease, int stage, const QString& longVersion,
                         const QString& shortVersion, const QString& packageInfo)
{
    MajorVersion = major;
    MinorVersion = minor;
    BugVersion = bug;
    NonReleaseVersion = nonRelease;
    StageCode = stage;
    LongVersion = longVersion;
    ShortVersion = shortVersion;
    PackageInfo = packageInfo;
}

ExecutableFileItem App::ExecutableFile() const
{
    const QFileInfo info(QCoreApplication::applicationFilePath());
    return ExecutableFileItem{info.fileName(), info.absoluteFilePath(), info.absolutePath()};
}

void App::Quit(int status)
{
    QCoreApplication::exit(status);
}

void App::Event_Opening()
{
    SetAllowAutoQuit(true);
    BingoWindow::Instance()->Speech = true;
}

bool App::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ReportUnhandledException(QString::fromStdString(e.what()));
    } catch (...) {
        ReportUnhandledException(QStringLiteral("An unknown error occurred."));
    }
    return false;
}

void App::ReportUnhandledException(const QString& message)
{
    // Reporting must never throw back into the event loop.
    try {
        Platform::MessageBox(QStringLiteral("An unexpected error occurred: ") + message);
    } catch (...) {
    }
}
