// Calling numbers, resetting a game, the reset confirmation, the window events that
// start new games, and the spoken calls.
#include "CallerFixture.h"
#include "TestSupport.h"

#include "caller/BingoWindow.h"
#include "platform/DesktopCustomButton.h"
#include "platform/DesktopListBox.h"
#include "platform/QtSpeaker.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>

namespace {

// Opens a fresh main window and empties the shared speech, interrupt, dialog and answer records,
// so that each test counts only the calls and dialogs it causes itself.
BingoWindow* freshWindow()
{
    BingoWindow* w = FreshMainWindow(true);
    Doubles().speech.spoken.clear();
    Doubles().speech.interrupts.clear();
    Doubles().dialogs.dialogs.clear();
    Doubles().dialogs.answers.clear();
    return w;
}

// Presses through a real mouse click rather than the handler, so the button's enabled state
// decides whether the press counts; wholeGame relies on this once the game is over.
void pressNext(BingoWindow* w)
{
    QTest::mouseClick(w->NextNumberButton(), Qt::LeftButton);
}

// The call text of n: in the American style the letter of its column, B 1-15,
// I 16-30, N 31-45, G 46-60 or O 61-75, a space and the number.
QString expectedCall(int style, qint64 n)
{
    // Every style but 0, that is British (1) and British (Modified) (2), shows the bare number.
    if (style != 0)
        return QString::number(n);
    // Each entry holds the last number of a column; the first entry with n <= last gives the
    // letter, so 16 passes B (15) and stops at I (30), giving "I 16".
    static const struct {
        qint64 last;
        const char* letter;
    } columns[] = {{15, "B"}, {30, "I"}, {45, "N"}, {60, "G"}, {75, "O"}};
    for (const auto& column : columns) {
        if (n <= column.last)
            return QLatin1String(column.letter) + QLatin1Char(' ') + QString::number(n);
    }
    // A number above 75 matches no column and yields an empty string.
    return QString();
}

// The displays and the button of a game that has just been reset.
void verifyReady(BingoWindow* w)
{
    QCOMPARE(w->NumberCalledLabel()->text(), QStringLiteral("-"));
    QCOMPARE(w->TotalNumbersLabel()->text(), QStringLiteral("-"));
    QCOMPARE(w->NextNumber, QStringLiteral("-"));
    QCOMPARE(w->TotalNumbers, qint64(0));
    QVERIFY(w->NextNumberButton()->Enabled());
    // A reset game has called nothing: its position is -1, and after k presses it is k, as
    // wholeGame checks.
    QCOMPARE(w->BingoGameInstance()->Position, qint64(-1));
}

// A snapshot of everything a call or a reset changes: draw order, position, both label texts, the
// next-call preview and the button state.
struct GameState {
    QVector<qint64> order;
    qint64 position;
    QString called, total, next;
    bool enabled;
};

GameState stateOf(BingoWindow* w)
{
    return GameState{w->BingoGameInstance()->BingoNumbers, w->BingoGameInstance()->Position,
                     w->NumberCalledLabel()->text(), w->TotalNumbersLabel()->text(), w->NextNumber,
                     w->NextNumberButton()->Enabled()};
}

// Compares two snapshots field by field, so a cancelled reset can be shown to have changed nothing
// at all.
void verifySame(const GameState& a, const GameState& b)
{
    QCOMPARE(a.order, b.order);
    QCOMPARE(a.position, b.position);
    QCOMPARE(a.called, b.called);
    QCOMPARE(a.total, b.total);
    QCOMPARE(a.next, b.next);
    QCOMPARE(a.enabled, b.enabled);
}

} // namespace

// Qt Test runs the private slots in order of declaration; each test opens its own window through
// freshWindow, while the doubles reached through Doubles() are shared by all tests.
class CallingTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once after the last test and closes every window the tests opened.
    void cleanupTestCase() { CloseAllWindows(); }

    void openedWindowIsReady()
    {
        BingoWindow* w = freshWindow();
        verifyReady(w);
        // The window records its normal size of 514 x 400 at opening and starts an American game
        // of 75 numbers.
        QCOMPARE(w->BingoWidth, qint64(514));
        QCOMPARE(w->BingoHeight, qint64(400));
        QCOMPARE(w->BingoGameInstance()->BingoNumbers.size(), 75);
    }

    void wholeGame_data()
    {
        // Style 0 is American with 75 numbers; styles 1 and 2 are British with 90.
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("count");
        QTest::newRow("American") << 0 << 75;
        QTest::newRow("British") << 1 << 90;
        QTest::newRow("British (Modified)") << 2 << 90;
    }
    void wholeGame()
    {
        QFETCH(int, style);
        QFETCH(int, count);
        BingoWindow* w = freshWindow();
        // Switching style resets the game, so the draw order is read only after the switch.
        SwitchCallStyle(w, style);
        verifyReady(w);
        BingoGame* game = w->BingoGameInstance();
        // The order is copied before any call, so each display can be predicted from it.
        const QVector<qint64> order = game->BingoNumbers;
        QCOMPARE(order.size(), count);
        RecordingSpeaker& speech = Doubles().speech;
        // Drops anything spoken while switching, so that the spoken count equals the number of
        // presses.
        speech.spoken.clear();

        QSet<qint64> shown;
        // After k presses the label shows order[k - 1] and the count k, the speech list holds k
        // entries and Position is k; for k = 1, order[0] is shown and the preview already shows
        // order[1].
        for (int k = 1; k <= count; ++k) {
            pressNext(w);
            const QString display = expectedCall(style, order[k - 1]);
            QCOMPARE(w->NumberCalledLabel()->text(), display);
            QCOMPARE(w->TotalNumbersLabel()->text(), QString::number(k));
            QCOMPARE(w->TotalNumbers, qint64(k));
            QCOMPARE(speech.spoken.size(), k);
            QCOMPARE(speech.spoken.last(), display);
            // Each call is spoken with its interrupt flag set.
            QVERIFY(speech.interrupts.last());
            QCOMPARE(game->GetPreviousNumber(), order[k - 1]);
            QCOMPARE(game->Position, qint64(k));
            // On the last press the preview falls back to "-" and the button is disabled.
            if (k < count) {
                QCOMPARE(w->NextNumber, expectedCall(style, order[k]));
                QVERIFY(w->NextNumberButton()->Enabled());
            } else {
                QCOMPARE(w->NextNumber, QStringLiteral("-"));
                QVERIFY(!w->NextNumberButton()->Enabled());
            }
            shown.insert(order[k - 1]);
        }
        // Count distinct numbers with smallest 1 and largest count prove the order is a
        // permutation of 1 to count.
        QCOMPARE(shown.size(), count);
        QCOMPARE(*std::min_element(shown.begin(), shown.end()), qint64(1));
        QCOMPARE(*std::max_element(shown.begin(), shown.end()), qint64(count));
        // The game is over: the last number stays on display and every other number
        // counts as called.
        QCOMPARE(game->GetPreviousNumber(), order.last());
        for (qint64 n = 1; n <= count; ++n)
            QVERIFY(game->HasBeenCalled(n));

        // The disabled button takes no press.
        pressNext(w);
        // Nothing spoken, counted or shown changes after the press on the disabled button.
        QCOMPARE(speech.spoken.size(), count);
        QCOMPARE(w->TotalNumbersLabel()->text(), QString::number(count));
        QCOMPARE(w->NumberCalledLabel()->text(), expectedCall(style, order.last()));

        // A reset shows "-" in both displays, never 0, and enables the button again.
        w->Reset();
        verifyReady(w);
        // A reset keeps the count of numbers for the style and speaks nothing.
        QCOMPARE(game->BingoNumbers.size(), count);
        QCOMPARE(speech.spoken.size(), count);
    }

    void callTexts_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("B 12") << 0 << qint64(12) << "B 12";
        QTest::newRow("B 1") << 0 << qint64(1) << "B 1";
        QTest::newRow("B 15") << 0 << qint64(15) << "B 15";
        QTest::newRow("I 16") << 0 << qint64(16) << "I 16";
        QTest::newRow("I 30") << 0 << qint64(30) << "I 30";
        QTest::newRow("N 31") << 0 << qint64(31) << "N 31";
        QTest::newRow("N 45") << 0 << qint64(45) << "N 45";
        QTest::newRow("G 46") << 0 << qint64(46) << "G 46";
        QTest::newRow("G 60") << 0 << qint64(60) << "G 60";
        QTest::newRow("O 61") << 0 << qint64(61) << "O 61";
        QTest::newRow("O 75") << 0 << qint64(75) << "O 75";
        QTest::newRow("British 37") << 1 << qint64(37) << "37";
        QTest::newRow("British 90") << 1 << qint64(90) << "90";
        QTest::newRow("Modified 7") << 2 << qint64(7) << "7";
    }
    void callTexts()
    {
        QFETCH(int, style);
        QFETCH(qint64, number);
        QFETCH(QString, text);
        BingoWindow* w = freshWindow();
        SwitchCallStyle(w, style);
        BingoGame* game = w->BingoGameInstance();
        // Put the number first in the draw order.
        const int at = game->BingoNumbers.indexOf(number);
        QVERIFY(at >= 0);
        // Swapping it into place 0 makes it the first number called.
        std::swap(game->BingoNumbers[0], game->BingoNumbers[at]);
        pressNext(w);
        QCOMPARE(w->NumberCalledLabel()->text(), text);
        QCOMPARE(w->TotalNumbersLabel()->text(), QStringLiteral("1"));
        QCOMPARE(Doubles().speech.spoken, QStringList{text});
        QCOMPARE(Doubles().speech.interrupts, QList<bool>{true});
    }

    void speechOffSpeaksNothing()
    {
        BingoWindow* w = freshWindow();
        // With speech off, numbers are still called and shown; after five presses the label shows
        // order[4].
        w->Speech = false;
        for (int i = 0; i < 5; ++i)
            pressNext(w);
        QVERIFY(Doubles().speech.spoken.isEmpty());
        QCOMPARE(w->TotalNumbersLabel()->text(), QStringLiteral("5"));
        QCOMPARE(w->NumberCalledLabel()->text(), expectedCall(0, w->BingoGameInstance()->BingoNumbers[4]));
    }

    void unknownCallStyleDoesNothing()
    {
        BingoWindow* w = freshWindow();
        // A style that matches none makes the press do nothing: the position stays -1 and the
        // display stays "-".
        w->CallStyle = 7;
        pressNext(w);
        QCOMPARE(w->BingoGameInstance()->Position, qint64(-1));
        QCOMPARE(w->NumberCalledLabel()->text(), QStringLiteral("-"));
        QVERIFY(Doubles().speech.spoken.isEmpty());
        w->CallStyle = 0;
    }

    void resetConfirmation_data()
    {
        // A true row queues the action answer, a false row the cancel answer.
        QTest::addColumn<bool>("confirm");
        QTest::newRow("Yes, start a new game") << true;
        QTest::newRow("No, cancel this action") << false;
    }
    void resetConfirmation()
    {
        QFETCH(bool, confirm);
        BingoWindow* w = freshWindow();
        for (int i = 0; i < 4; ++i)
            pressNext(w);
        const GameState before = stateOf(w);
        QCOMPARE(before.total, QStringLiteral("4"));

        // The answer is queued before the click, since the dialog double is answered while the
        // click is being handled.
        Doubles().dialogs.answers.enqueue(confirm ? Platform::DialogButton::Action : Platform::DialogButton::Cancel);
        QTest::mouseClick(w->ResetGameButton(), Qt::LeftButton);

        QCOMPARE(Doubles().dialogs.dialogs.size(), 1);
        const ScriptedDialogs::Shown& d = Doubles().dialogs.dialogs.first();
        QCOMPARE(d.IconType, 2);
        QCOMPARE(d.Title, QStringLiteral("Reset Game"));
        QCOMPARE(d.Message, QStringLiteral("Do you really want to restart the game?"));
        QCOMPARE(d.ActionButton.Caption, QStringLiteral("Yes, start a new game"));
        QCOMPARE(d.CancelButton.Caption, QStringLiteral("No, cancel this action"));
        // The cancel button is shown and marked as the cancel button; the alternate action button
        // stays hidden.
        QVERIFY(d.CancelButton.Visible);
        QVERIFY(d.CancelButton.Cancel);
        QVERIFY(!d.AlternateActionButton.Visible);

        if (confirm) {
            verifyReady(w);
        } else {
            verifySame(stateOf(w), before);
            // A cancelled reset lets the game go on from where it stood: the fifth press shows 5.
            pressNext(w);
            QCOMPARE(w->TotalNumbersLabel()->text(), QStringLiteral("5"));
        }
    }

    // After all 75 American calls the button is disabled; a cancelled reset keeps that finished
    // state, and a confirmed one starts a new game.
    void cancelAtTheEndKeepsTheFinishedGame()
    {
        BingoWindow* w = freshWindow();
        for (int i = 0; i < 75; ++i)
            pressNext(w);
        const GameState before = stateOf(w);
        QVERIFY(!before.enabled);
        Doubles().dialogs.answers.enqueue(Platform::DialogButton::Cancel);
        // The handler is called directly, with the reset button as its argument.
        w->ResetGameButton_Pressed(w->ResetGameButton());
        verifySame(stateOf(w), before);
        Doubles().dialogs.answers.enqueue(Platform::DialogButton::Action);
        w->ResetGameButton_Pressed(w->ResetGameButton());
        verifyReady(w);
    }

    // The real message dialog, answered once it shows: only "Yes" starts a new
    // game; "No", Escape, the window manager's close and a close by code that
    // presses no button all keep the game.
    void resetThroughTheRealDialog_data()
    {
        // Only "yes" resets; every other way of closing the box keeps the game.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("resets");
        QTest::newRow("Yes, start a new game") << "yes" << true;
        QTest::newRow("No, cancel this action") << "no" << false;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("closed like the window manager does") << "close" << false;
        QTest::newRow("closed by code without a button") << "reject" << false;
    }
    void resetThroughTheRealDialog()
    {
        QFETCH(QString, answer);
        QFETCH(bool, resets);
        BingoWindow* w = freshWindow();
        for (int i = 0; i < 4; ++i)
            pressNext(w);
        const GameState before = stateOf(w);

        // Swaps out the dialogs double for this test; the guard puts the returned one back even
        // when a failing check returns early.
        Platform::Dialogs* doubles = Platform::SetMessageDialogs(nullptr);
        const auto restore = qScopeGuard([doubles] { Platform::SetMessageDialogs(doubles); });

        // What the answerer saw of the box, checked once the click has returned.
        struct Seen {
            bool shown = false;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QString title, text;
            QStringList captions;
        } seen;
        // Looks for the dialog at every turn of its event loop and answers it once.
        QTimer answerer;
        // An interval of 0 fires on each pass of the event loop, including the one the modal box
        // runs inside the click.
        answerer.setInterval(0);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Stopping first makes sure the box is answered only once.
            answerer.stop();
            seen.shown = true;
            seen.icon = box->icon();
            seen.title = box->windowTitle();
            seen.text = box->text();
            QAbstractButton* yes = nullptr;
            QAbstractButton* no = nullptr;
            // Only visible buttons count, and their captions are kept in order for the check after
            // the click.
            for (QAbstractButton* b : box->buttons()) {
                if (!b->isVisible())
                    continue;
                seen.captions.append(b->text());
                if (b->text() == QLatin1String("Yes, start a new game"))
                    yes = b;
                else if (b->text() == QLatin1String("No, cancel this action"))
                    no = b;
            }
            // An answer whose button is missing falls through the chain to reject: "yes" without a
            // Yes button ends in box->reject().
            if (answer == QLatin1String("yes") && yes)
                yes->click();
            else if (answer == QLatin1String("no") && no)
                no->click();
            else if (answer == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (answer == QLatin1String("close"))
                box->close();
            else
                box->reject();
        });
        answerer.start();
        // The click returns only after the box has been answered and closed.
        QTest::mouseClick(w->ResetGameButton(), Qt::LeftButton);

        // If this fails, the timer never found a visible message box.
        QVERIFY(seen.shown);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.title, QStringLiteral("Reset Game"));
        QCOMPARE(seen.text, QStringLiteral("Do you really want to restart the game?"));
        // The extra parentheses keep the braced list's comma from splitting the macro's arguments.
        QCOMPARE(seen.captions, (QStringList{QStringLiteral("Yes, start a new game"), QStringLiteral("No, cancel this action")}));
        if (resets)
            verifyReady(w);
        else
            verifySame(stateOf(w), before);
    }

    void resizeResets_data()
    {
        // Any size other than 514 x 400 counts, even one pixel narrower.
        QTest::addColumn<QSize>("size");
        QTest::newRow("narrower") << QSize(400, 400);
        QTest::newRow("lower") << QSize(514, 300);
        QTest::newRow("by one pixel") << QSize(513, 400);
        QTest::newRow("very small") << QSize(64, 64);
    }
    void resizeResets()
    {
        QFETCH(QSize, size);
        BingoWindow* w = freshWindow();
        for (int i = 0; i < 6; ++i)
            pressNext(w);
        QCOMPARE(w->TotalNumbersLabel()->text(), QStringLiteral("6"));
        // Changing the size resets the game without asking, as the empty dialog record below
        // shows.
        w->SetWidth(size.width());
        w->SetHeight(size.height());
        QCOMPARE(w->Width(), size.width());
        QCOMPARE(w->Height(), size.height());
        verifyReady(w);
        // The normal size recorded at opening stays.
        QCOMPARE(w->BingoWidth, qint64(514));
        QCOMPARE(w->BingoHeight, qint64(400));
        // No dialog asked.
        QVERIFY(Doubles().dialogs.dialogs.isEmpty());
    }

    void callStyleSwitchResets()
    {
        // Each switch resets the game: British brings 90 numbers, American 75 again.
        BingoWindow* w = freshWindow();
        for (int i = 0; i < 3; ++i)
            pressNext(w);
        SwitchCallStyle(w, 1);
        verifyReady(w);
        QCOMPARE(w->BingoGameInstance()->BingoNumbers.size(), 90);
        SwitchCallStyle(w, 0);
        verifyReady(w);
        QCOMPARE(w->BingoGameInstance()->BingoNumbers.size(), 75);
    }

    // The real speaker without a usable engine: every call returns, shows
    // nothing, and the engine stays in its error state.
    void speakerWithoutEngineStaysSilent()
    {
        // Declares the critical message naming the engine as expected, so it stays out of the
        // output and the test fails if it is not logged.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("no-such-engine")));
        Platform::QtSpeaker speaker(QStringLiteral("no-such-engine"));
        const int boxes = Doubles().dialogs.messageBoxes.size();
        // i % 15 + 1 cycles the texts through B 1 to B 15 across 200 calls.
        for (int i = 0; i < 200; ++i)
            speaker.Speak(QStringLiteral("B %1").arg(i % 15 + 1), true);
        // An engine object exists after the calls but stays in the error state.
        QVERIFY(speaker.Engine());
        QCOMPARE(speaker.Engine()->state(), QTextToSpeech::Error);
        // Lets queued reports run before the message boxes are counted, so one shown late would
        // still fail the check.
        QCoreApplication::processEvents();
        QCOMPARE(Doubles().dialogs.messageBoxes.size(), boxes);
    }

    // The one test on the system's engine, at volume 0 so that it is never heard.
    // Whatever the machine has: an engine that speaks each call to its end, one
    // without an audio device, which reports an error, or none at all.
    void speakerOnTheSystemEngineWorksSilently()
    {
        Platform::QtSpeaker speaker;
        // The volume is set before any engine exists and is applied once the first call creates
        // one.
        speaker.SetVolume(0);
        QVERIFY(!speaker.Engine());  // made on the first call only
        const int boxes = Doubles().dialogs.messageBoxes.size();
        speaker.Speak(QStringLiteral("B 12"), true);
        QTextToSpeech* engine = speaker.Engine();
        QVERIFY(engine);
        QCOMPARE(engine->volume(), 0.0);
#ifdef Q_OS_LINUX
        // On Linux, when flite is among the available engines, the speaker chooses it.
        if (QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
            QCOMPARE(engine->engine(), QStringLiteral("flite"));
#endif
        // The engine reports its work through the event loop, after the call has
        // returned: speaking, then ready once the call is spoken to its end.
        struct Progress {
            bool spoke = false, finished = false;
        } progress;
        // The watcher is the connection's context, so the connection ends with this test while the
        // engine lives on inside the speaker.
        QObject watcher;
        QObject::connect(engine, &QTextToSpeech::stateChanged, &watcher, [&progress](QTextToSpeech::State state) {
            // finished is set only by Ready after Speaking, so a Ready reported before any speech
            // does not count.
            if (state == QTextToSpeech::Speaking)
                progress.spoke = true;
            else if (state == QTextToSpeech::Ready && progress.spoke)
                progress.finished = true;
        });
        // The first pass only waits for "B 12", already spoken; the second resets the progress,
        // speaks "O 61" and waits again.
        for (const QString& next : {QString(), QStringLiteral("O 61")}) {
            if (!next.isEmpty()) {
                progress = Progress();
                speaker.Speak(next, true);
                // A later call leaves the volume at 0.
                QCOMPARE(engine->volume(), 0.0);
            }
            // The wait ends with the engine's report; its limit is only a safety net.
            QTRY_VERIFY_WITH_TIMEOUT(progress.finished || engine->state() == QTextToSpeech::Error, kEventWaitMs);
        }
        // Neither an error nor a finished call shows a message box.
        QCOMPARE(Doubles().dialogs.messageBoxes.size(), boxes);
    }
};

TAVREL_TEST_MAIN(CallingTest)
#include "test_calling.moc"
