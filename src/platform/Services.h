#pragma once

// Platform services that block, need hardware or reach outside the program.
// Each has one real implementation on Qt and can be replaced by a test double.

#include <QList>
#include <QRect>
#include <QString>
#include <QUrl>
#include <QtGlobal>

class MessageDialog;

namespace Platform {

// Text-to-speech. interrupt = true: stop what is being said and say this.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void Speak(const QString& text, bool interrupt) = 0;
};

// Hands a URL (web address or local file) to the system's default handler.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void GotoURL(const QUrl& url) = 0;
};

// Which button closed a modal message dialog.
enum class DialogButton { Action, Cancel, Alternate };

// Modal message dialogs and message boxes.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual DialogButton ShowModal(const MessageDialog& dialog) = 0;
    virtual void MessageBox(const QString& text) = 0;
};

// The system's screens, each by its available area (less task bars and the like).
class Screens {
public:
    virtual ~Screens() = default;
    virtual QList<QRect> AvailableAreas() = 0;
};

// The shared pseudo-random source: InRange returns an integer with both bounds included.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual qint64 InRange(qint64 min, qint64 max) = 0;
};

// Access to the service in force. Set*(nullptr) goes back to the real one;
// each setter returns the service that was in force before.
Speaker& Speech();
Speaker* SetSpeech(Speaker* speaker);
UrlOpener& Urls();
UrlOpener* SetUrls(UrlOpener* opener);
Dialogs& MessageDialogs();
Dialogs* SetMessageDialogs(Dialogs* dialogs);
Screens& ScreenList();
Screens* SetScreenList(Screens* screens);
RandomSource& Random();
RandomSource* SetRandom(RandomSource* random);

// Shorthands the program's code uses.
inline void GotoURL(const QUrl& url) { Urls().GotoURL(url); }
inline void MessageBox(const QString& text) { MessageDialogs().MessageBox(text); }

// The platform's line end for texts built in code.
QString EndOfLine();

} // namespace Platform
