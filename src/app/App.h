#pragma once

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QString>

#include <QMenuBar>

// The running executable as the program sees it.
struct ExecutableFileItem {
    QString DisplayName;  // the file's name as the system shows it
    QString Path;         // full path of the file
    QString ParentPath;   // the folder that holds it
};

// The application object: its version record, its menu bar, automatic quitting and
// the handling of failures that escape an event handler.
class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;

    // The one application object.
    static App* Instance();

    // Version record.
    int MajorVersion = 0;
    int MinorVersion = 0;
    int BugVersion = 0;
    int NonReleaseVersion = 0;
    int StageCode = 0;
    QString LongVersion;
    QString ShortVersion;
    QString PackageInfo;

    ExecutableFileItem ExecutableFile() const;

    bool AllowAutoQuit() const { return quitOnLastWindowClosed(); }
    void SetAllowAutoQuit(bool on) { setQuitOnLastWindowClosed(on); }

    QMenuBar* MenuBar() const { return m_menuBar; }
    void SetMenuBar(QMenuBar* bar) { m_menuBar = bar; }

    // Ends the event loop with the given exit status.
    static void Quit(int status);

    // The application's opening event.
    void Event_Opening();

    // A failure that escaped an event handler is reported here and the program
    // carries on.
    bool notify(QObject* receiver, QEvent* event) override;
    static void ReportUnhandledException(const QString& message);

private:
    void setVersionData(int major, int minor, int bug, int nonRelease, int stage, const QString& longVersion,
                        const QString& shortVersion, const QString& packageInfo);

    QPointer<QMenuBar> m_menuBar;
};
