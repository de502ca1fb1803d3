// The program from start-up to its exit status, as main() runs it: each test
// makes and ends the application object through RunProgram, so this program
// makes none of its own.
#include "TestSupport.h"

#include "app/Startup.h"
#include "caller/BingoWindow.h"

#include <QTimer>

#include <csignal>
#include <stdexcept>

namespace {

// What the default window's step saw.
int g_mainWindows = -1;
bool g_speech = false;
bool g_brokenPipeIgnored = false;

bool brokenPipeIgnored()
{
    struct sigaction action {};
    return ::sigaction(SIGPIPE, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

// Opens the main window, notes what the user sees, then closes the window as
// the user would.
void openThenClose()
{
    MakeDefaultView();
    g_mainWindows = VisibleWindowsOf<BingoWindow>();
    g_speech = BingoWindow::Instance()->Speech;
    g_brokenPipeIgnored = brokenPipeIgnored();
    QTimer::singleShot(0, BingoWindow::Instance(), [] { BingoWindow::Instance()->close(); });
}

void failToOpen()
{
    throw std::runtime_error("the main window could not be made");
}

void failWithoutMessage()
{
    throw 42;
}

void (*const kFailingSteps[])() = {failToOpen, failWithoutMessage};

// Notes, for each message box, whether the application object existed then.
struct ReportWatch : ScriptedDialogs {
    QList<bool> applicationExisted;
    void MessageBox(const QString& text) override
    {
        applicationExisted.append(App::Instance() != nullptr);
        ScriptedDialogs::MessageBox(text);
    }
};

// A command line in writable storage, as main() receives it.
struct CommandLine {
    QList<QByteArray> storage;
    QVector<char*> pointers;
    int argc = 0;
    explicit CommandLine(const QList<QByteArray>& args) : storage(args)
    {
        for (QByteArray& a : storage)
            pointers.append(a.data());
        pointers.append(nullptr);
        argc = int(storage.size());
    }
};

} // namespace

class RunProgramTest : public QObject {
    Q_OBJECT
private slots:
    // Once running, a write to a pipe whose reader has gone is an error to report,
    // not a signal that ends the program, whatever set-up came before.
    void startsWhateverTheArgumentsAndClosingQuitsWithZero()
    {
        std::signal(SIGPIPE, SIG_DFL);
        CommandLine line({"Tavrel Bingo", "--no-such-option", "some file.txt", "-h"});
        QCOMPARE(RunProgram(line.argc, line.pointers.data(), openThenClose), 0);
        QCOMPARE(g_mainWindows, 1);
        QVERIFY(g_speech);
        QVERIFY(g_brokenPipeIgnored);
        QVERIFY(!App::Instance());
    }

    // A start-up that cannot open its window is reported while the application
    // object exists, and the program ends with status 1.
    void failureAtStartUpIsReportedAndEndsWithOne_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("report");
        QTest::newRow("run-time error") << 0 << "An unexpected error occurred: the main window could not be made";
        QTest::newRow("anything else thrown") << 1 << "An unexpected error occurred: An unknown error occurred.";
    }
    void failureAtStartUpIsReportedAndEndsWithOne()
    {
        QFETCH(int, step);
        QFETCH(QString, report);
        ReportWatch watch;
        Platform::Dialogs* before = Platform::SetMessageDialogs(&watch);
        CommandLine line({"Tavrel Bingo"});
        const int status = RunProgram(line.argc, line.pointers.data(), kFailingSteps[step]);
        Platform::SetMessageDialogs(before);
        QCOMPARE(status, 1);
        QCOMPARE(watch.messageBoxes, QStringList{report});
        QCOMPARE(watch.applicationExisted, QList<bool>{true});
        QVERIFY(!App::Instance());
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing speaks or blocks.
    Doubles();
    RunProgramTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_run_program.moc"
