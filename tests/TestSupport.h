#pragma once

// Test doubles for the platform services and the test programs' main().

#include "app/App.h"
#include "platform/MessageDialog.h"
#include "platform/Services.h"

#include <QApplication>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <QVector>

#include <deque>
#include <functional>

// How long a test waits for an event before it gives up. Waits end as soon as the
// event comes; this only keeps a broken test from hanging, so it is generous enough
// for the slowest, busiest machine.
constexpr int kEventWaitMs = 60000;

struct RecordingSpeaker : Platform::Speaker {
    QStringList spoken;
    QList<bool> interrupts;
    void Speak(const QString& text, bool interrupt) override
    {
        spoken.append(text);
        interrupts.append(interrupt);
    }
};

struct RecordingUrls : Platform::UrlOpener {
    QList<QUrl> opened;
    void GotoURL(const QUrl& url) override { opened.append(url); }
};

// Answers modal dialogs from a queue (Action when empty) and records what was shown.
struct ScriptedDialogs : Platform::Dialogs {
    struct Shown {
        int IconType;
        QString Title, Message;
        MessageDialogButton ActionButton, CancelButton, AlternateActionButton;
    };
    QList<Shown> dialogs;
    QStringList messageBoxes;
    QQueue<Platform::DialogButton> answers;
    std::function<void(const QString&)> onMessageBox;  // called as a message box shows
    Platform::DialogButton ShowModal(const MessageDialog& d) override
    {
        dialogs.append(Shown{d.IconType, d.Title, d.Message, d.ActionButton, d.CancelButton, d.AlternateActionButton});
        return answers.isEmpty() ? Platform::DialogButton::Action : answers.dequeue();
    }
    void MessageBox(const QString& text) override
    {
        messageBoxes.append(text);
        if (onMessageBox)
            onMessageBox(text);
    }
};

struct FakeScreens : Platform::Screens {
    QList<QRect> areas;
    QList<QRect> AvailableAreas() override { return areas; }
};

// Returns a fixed sequence; each value is checked against the requested range.
struct SequenceRandom : Platform::RandomSource {
    std::deque<qint64> values;
    QList<QPair<qint64, qint64>> requests;
    qint64 InRange(qint64 min, qint64 max) override
    {
        requests.append({min, max});
        if (values.empty())
            qFatal("SequenceRandom: sequence exhausted");
        const qint64 v = values.front();
        values.pop_front();
        if (v < min || v > max)
            qFatal("SequenceRandom: value %lld outside [%lld, %lld]", v, min, max);
        return v;
    }
};

// Puts a random source in force as the shared one for one scope, then the one in
// force before it again; nullptr stands for the real source.
struct RandomScope {
    Platform::RandomSource* before;
    explicit RandomScope(Platform::RandomSource* random) : before(Platform::SetRandom(random)) {}
    ~RandomScope() { Platform::SetRandom(before); }
    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;
};

// Feeds a fixed sequence to the shared random source while it lives.
struct FedRandom {
    SequenceRandom seq;
    RandomScope scope{&seq};
    explicit FedRandom(const QVector<qint64>& values = {}) { seq.values.assign(values.begin(), values.end()); }
    FedRandom(const FedRandom&) = delete;
    FedRandom& operator=(const FedRandom&) = delete;
    bool allUsed() const { return seq.values.empty(); }
    // Whether the requests from..to (all by default) asked for the range [min, max].
    bool allRequests(qint64 min, qint64 max, int from = 0, int to = -1) const
    {
        if (to < 0)
            to = seq.requests.size();
        for (int i = from; i < to; ++i)
            if (seq.requests[i] != qMakePair(min, max))
                return false;
        return true;
    }
};

// Installs doubles for the speech, URL and dialog services for the lifetime of the
// object, so no test ever speaks, opens a browser or blocks on a dialog.
struct TestServices {
    RecordingSpeaker speech;
    RecordingUrls urls;
    ScriptedDialogs dialogs;
    TestServices()
    {
        Platform::SetSpeech(&speech);
        Platform::SetUrls(&urls);
        Platform::SetMessageDialogs(&dialogs);
    }
    ~TestServices()
    {
        Platform::SetSpeech(nullptr);
        Platform::SetUrls(nullptr);
        Platform::SetMessageDialogs(nullptr);
    }
};

// The doubles every test program runs with.
TestServices& Doubles();

// How many windows of class T are open and visible.
template <class T>
int VisibleWindowsOf()
{
    int n = 0;
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* w : widgets)
        n += qobject_cast<T*>(w) != nullptr && w->isVisible();
    return n;
}

// Closes and deletes every open window, so the next test starts from none.
void CloseAllWindows();

// The test program's main(): the real application object, offscreen by default.
int RunTests(QObject* testObject, int argc, char** argv);

#define TAVREL_TEST_MAIN(TestClass)                                                                                  \
    int main(int argc, char** argv)                                                                                  \
    {                                                                                                                \
        TestClass tc;                                                                                                \
        return RunTests(&tc, argc, argv);                                                                            \
    }
