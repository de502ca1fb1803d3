#include "TestSupport.h"

#include "app/Startup.h"
#include "platform/DesktopWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

TestServices& Doubles()
{
    static TestServices services;
    return services;
}

void CloseAllWindows()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* w : widgets) {
        if (auto* window = qobject_cast<DesktopWindow*>(w))
            window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // Closing the main window quits: with no event loop running, that leaves a quit
    // request behind that would end the next nested loop at once. One short run of
    // the application's loop clears it.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

int RunTests(QObject* testObject, int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The suite's own fonts, as CTest gives them, for a test program started by
    // hand: the tests measure the fonts the program is laid out for, not the ones
    // the machine prefers (see tests/fonts.conf.in).
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        qputenv("FONTCONFIG_FILE", TAVREL_TEST_FONTCONFIG_FILE);
    // Every test program runs with doubles in place: nothing speaks or blocks.
    Doubles();
    PrepareProcess();
    App app(argc, argv);
    app.SetAllowAutoQuit(false);
    // A run with the toolkit's plugins hidden: what the program does must not rest
    // on what a plugin does to the process (the platform's own is loaded by now).
    if (qEnvironmentVariableIsSet("TAVREL_WITHOUT_PLUGINS"))
        QCoreApplication::setLibraryPaths({});
    return QTest::qExec(testObject, argc, argv);
}
