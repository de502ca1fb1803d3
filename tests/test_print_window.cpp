/*
 * Exercises the print-cards window through Qt Test. It checks the designed geometry, fonts and
 * colours, and how the main window's File menu action opens and reuses the single window. It also
 * checks that closing by any route deletes the window, so the next Instance call builds it with
 * designed values, and it tests the count field's key filter and the text-to-integer and
 * truncation helpers. Print behaviour is checked two ways: through a subclass that records which
 * run the Print handler picks, and through scripted printer dialogs installed by a scope object.
 * init clears recorded message boxes and cleanup closes every window, so each test meets a freshly
 * built window.
 */
#include "TestSupport.h"

#include "PrintingDoubles.h"
#include "caller/BingoWindow.h"
#include "platform/Arithmetic.h"
#include "platform/DesktopRadioGroup.h"
#include "platform/DesktopTextField.h"
#include "platform/TextConversion.h"
#include "platform/WindowRegister.h"
#include "printing/BingoCards.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <limits>

namespace {

// The print window with its runs replaced by recorders.
class ProbeCards : public BingoCards {
public:
    // Snapshot taken at the moment a run is entered. By the time the click returns, the handler
    // has already hidden "Working" and closed the window, so only this record shows the state
    // during the run.
    struct Call {
        QString run;
        qint64 count;
        bool workingVisible;
        bool open;
    };
    // Runs in the order they were entered; printHandler expects exactly one entry, or none when no
    // style is selected.
    QList<Call> calls;
    // Each override only records, so these tests never reach a printer dialog or draw a page.
    void PrintBingoCards(qint64 count) override { record(QStringLiteral("PrintBingoCards"), count); }
    void PrintBritishBingoTickets(qint64 count) override { record(QStringLiteral("PrintBritishBingoTickets"), count); }
    void PrintAmericanBingoCards(qint64 count) override { record(QStringLiteral("PrintAmericanBingoCards"), count); }

private:
    void record(const QString& run, qint64 count)
    {
        // kFullClassName resolves to the inherited BingoCards name, so open is true only while
        // this very probe is the registered window. For example, it is false if the handler closed
        // the window before starting the run.
        calls.append(Call{run, count, !lblWorking()->isHidden(),
                          WindowRegister::Find(QString::fromLatin1(kFullClassName)) == this});
    }
};

// True while any window is registered under the print window's class name; the probe registers
// under that same name, so this also sees it.
bool isOpen()
{
    return WindowRegister::Find(QString::fromLatin1(BingoCards::kFullClassName)) != nullptr;
}

// Values every freshly built window must show: count "1", style index 1 ("British Style", the
// second item listed in designedLooks), and "Working" hidden.
void verifyDesignedState(BingoCards* w)
{
    QCOMPARE(w->txtNumberOfBarcodes()->text(), QStringLiteral("1"));
    QCOMPARE(w->radStyle()->SelectedIndex(), qint64(1));
    QVERIFY(w->lblWorking()->isHidden());
}

// Counts the key presses that a widget's child left unhandled and passed up to it.
struct KeySpy : QObject {
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 0 or 1. Returning false lets the event go on, so the spy only counts
        // and never changes what the widget does.
        presses += event->type() == QEvent::KeyPress;
        return false;
    }
};

// One UTF-16 unit as text, in the form the key filter receives. The control codes used below are
// the ones keyTexts maps the toolkit keys to.
QString keyText(char16_t code)
{
    return QString(QChar(code));
}

} // namespace

class PrintWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The doubles keep recorded message boxes across tests, so clearing here makes each isEmpty
    // check speak only about the current test.
    void init() { Doubles().dialogs.messageBoxes.clear(); }
    // Closing everything makes the next Instance call build a window with designed values instead
    // of reusing one a previous test changed.
    void cleanup() { CloseAllWindows(); }

    void designedWindow()
    {
        BingoCards* w = BingoCards::Instance();
        QVERIFY(w->isVisible());
        QCOMPARE(w->Title(), QStringLiteral("Tavrel Bingo - Print Cards"));
        // The same 207 by 238 is checked as both minimum and maximum below, which is what makes
        // the window fixed in size.
        QCOMPARE(w->Width(), 207);
        QCOMPARE(w->Height(), 238);
        QCOMPARE(w->MenuBar(), nullptr);
        // Not resizable.
        QCOMPARE(w->minimumSize(), QSize(207, 238));
        QCOMPARE(w->maximumSize(), QSize(207, 238));
        // Close box only.
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::FramelessWindowHint));
        // The window fills its own background with this light grey rather than inheriting the
        // style's window colour.
        QCOMPARE(w->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
        QVERIFY(w->autoFillBackground());
    }

    // Sizes in the program's font unit become pixels at 0.85 each, rounded: 12 is
    // 10 px and 24 is 20 px, bold, in the platform's standard font.
    void designedControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        // Each row names a control, its rectangle in window coordinates, its text and its pixel
        // size. radStyle has no text because it is neither a label, field nor button, so the text
        // column is never compared for it.
        QTest::newRow("lblNumberOfCards") << "lblNumberOfCards" << QRect(20, 20, 167, 20) << "Number Of Cards: To Print"
                                          << 10;
        QTest::newRow("txtNumberOfBarcodes") << "txtNumberOfBarcodes" << QRect(20, 42, 167, 22) << "1" << 10;
        QTest::newRow("btnPrint") << "btnPrint" << QRect(20, 155, 80, 22) << "Print" << 10;
        QTest::newRow("btnCancel") << "btnCancel" << QRect(107, 155, 80, 22) << "Cancel" << 10;
        QTest::newRow("lblWorking") << "lblWorking" << QRect(20, 183, 167, 35) << "Working" << 20;
        QTest::newRow("radStyle") << "radStyle" << QRect(20, 76, 167, 67) << QString() << 10;
    }
    void designedControls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        BingoCards* w = BingoCards::Instance();
        // Looks the control up by the row's name; a null result fails at once, before any member
        // is touched.
        auto* control = w->ControlByName<QWidget>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->font().pixelSize(), pixelSize);
        QVERIFY(control->font().bold());
        QCOMPARE(control->font().family(), QApplication::font().family());
        // No control is in the tab order; the count field still takes focus by click, as the field
        // branch checks.
        QVERIFY(!(control->focusPolicy() & Qt::TabFocus));  // no tab stops
        // Only the branch matching the control's type checks text and alignment. radStyle matches
        // none of them, so for it only geometry and font are checked.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignCenter));
            QVERIFY(!label->wordWrap());
        } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
            QCOMPARE(field->text(), text);
            QCOMPARE(field->alignment(), Qt::Alignment(Qt::AlignCenter));
            QVERIFY(field->hasFrame());
            QVERIFY(!field->isReadOnly());
            QCOMPARE(field->echoMode(), QLineEdit::Normal);
            QVERIFY(field->inputMask().isEmpty());
            // The length cap is the largest int rather than the line edit's usual default, so a
            // long pasted count reaches the Print handler whole, as in the "too long" print row.
            QCOMPARE(field->maxLength(), std::numeric_limits<int>::max());
            QCOMPARE(field->focusPolicy(), Qt::ClickFocus);  // takes typing
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), text);
            // Neither default nor auto-default, so Return in the field cannot click Print;
            // keysInTheField also checks that returnPressed never fires.
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
    }

    void designedLooks()
    {
        BingoCards* w = BingoCards::Instance();
        QVERIFY(w->lblWorking()->isHidden());
        // "Working" is drawn in pure red on top of the designed black text of the other controls.
        QCOMPARE(w->lblWorking()->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
        QCOMPARE(w->lblNumberOfCards()->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(w->txtNumberOfBarcodes()->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(w->txtNumberOfBarcodes()->palette().color(QPalette::Text), QColor(0, 0, 0));

        DesktopRadioGroup* style = w->radStyle();
        QCOMPARE(style->Items(), (QStringList{QStringLiteral("American Style"), QStringLiteral("British Style"),
                                              QStringLiteral("British Style (Modified)")}));
        // Index 1, "British Style", is the designed selection that verifyDesignedState also
        // expects.
        QCOMPARE(style->SelectedIndex(), qint64(1));
        // Stacked top to bottom inside the group.
        for (int i = 0; i < 3; ++i) {
            QRadioButton* item = style->ItemAt(i);
            QVERIFY(item->isVisibleTo(style));
            // Each item lies wholly inside the group's own rectangle. Since QRect's bottom is top
            // + height - 1, the next check allows items to touch but not overlap.
            QVERIFY(style->rect().contains(item->geometry()));
            if (i > 0)
                QVERIFY(item->geometry().top() >= style->ItemAt(i - 1)->geometry().bottom());
        }
        // A click selects.
        QTest::mouseClick(style->ItemAt(2), Qt::LeftButton);
        QCOMPARE(style->SelectedIndex(), qint64(2));
        // -1 clears the selection; the "no style" print row relies on this leaving no run to call.
        style->SetSelectedIndex(-1);
        QCOMPARE(style->SelectedIndex(), qint64(-1));
    }

    // File > PrintCards shows the one print window, whatever the call style.
    void openedFromTheMenu()
    {
        BingoWindow* main = BingoWindow::Instance();
        main->CallStyle = 0;
        // The action reports success; with no window open it builds and shows one.
        QVERIFY(main->_FilePrintCards_Action());
        BingoCards* w = BingoCards::Instance();
        QVERIFY(w->isVisible());
        verifyDesignedState(w);

        // While open, the same window with what it holds.
        w->txtNumberOfBarcodes()->setText(QStringLiteral("7"));
        w->radStyle()->SetSelectedIndex(0);
        QVERIFY(main->_FilePrintCards_Action());
        QCOMPARE(BingoCards::Instance(), w);
        QCOMPARE(w->txtNumberOfBarcodes()->text(), QStringLiteral("7"));
    }

    // Opened from the menu, the count field takes typing at once: a typed count
    // replaces the "1", also in a window built afresh after one was closed.
    void countTakesTypingAtOnce()
    {
        BingoWindow* main = BingoWindow::Instance();
        // Two passes: the second runs after Cancel and a flushed delete, so the focus and
        // selection rules are also checked on a window built afresh.
        for (int opening = 1; opening <= 2; ++opening) {
            QVERIFY(main->_FilePrintCards_Action());
            BingoCards* w = BingoCards::Instance();
            QVERIFY(QTest::qWaitForWindowActive(w));
            DesktopTextField* field = w->txtNumberOfBarcodes();
            QCOMPARE(QApplication::focusWidget(), field);
            // The whole "1" is selected on opening, so the first digit replaces it: typing 5 then
            // 2 gives "52", not "152".
            QCOMPARE(field->selectedText(), QStringLiteral("1"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
            QCOMPARE(field->text(), QStringLiteral("52"));
            QCOMPARE(field->focusPolicy(), Qt::ClickFocus);  // still no tab stop
            QTest::mouseClick(w->btnCancel(), Qt::LeftButton);
            // Deletes the cancelled window now, so the second pass gets a newly built object
            // rather than one still waiting for deletion.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Print, Cancel and the close box all close the window; the next use builds it
    // afresh with the designed values.
    void closedAndRebuilt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("close box") << "close box";
        QTest::newRow("Print, dialog cancelled") << "Print";
    }
    void closedAndRebuilt()
    {
        QFETCH(QString, how);
        ScriptedPrinterDialogs dialogs;
        // With cancel set, the Print route asks for a printer once and then stops, so no page is
        // drawn and the window still closes.
        dialogs.cancel = true;
        PrinterDialogsScope scope(&dialogs);

        // The QPointer turns null when the window is deleted, which is how the test proves, after
        // flushing posted deletes, that closing really destroyed the object.
        QPointer<BingoCards> w = BingoCards::Instance();
        w->txtNumberOfBarcodes()->setText(QStringLiteral("25"));
        w->radStyle()->SetSelectedIndex(2);
        if (how == QLatin1String("Cancel"))
            QTest::mouseClick(w->btnCancel(), Qt::LeftButton);
        else if (how == QLatin1String("Print"))
            QTest::mouseClick(w->btnPrint(), Qt::LeftButton);
        else
            w->close();
        // The register forgets the window as soon as it closes, before the object itself is
        // deleted.
        QVERIFY(!isOpen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        QVERIFY(Doubles().dialogs.messageBoxes.isEmpty());

        BingoCards* fresh = BingoCards::Instance();
        verifyDesignedState(fresh);
        // Only the Print route opens the printer dialog: one request for "Print", none for Cancel
        // or the close box.
        QCOMPARE(dialogs.asked.size(), how == QLatin1String("Print") ? qsizetype(1) : qsizetype(0));
    }

    // The key filter: true consumes the key.
    void keyFilter_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("consumed");
        // The ten ASCII digits all pass the filter.
        for (char16_t d = u'0'; d <= u'9'; ++d)
            QTest::addRow("digit %c", char(d)) << keyText(d) << false;
        // Backspace, delete and the four arrow codes pass, so editing and cursor movement still
        // work in the field.
        QTest::newRow("backspace") << keyText(8) << false;
        QTest::newRow("delete") << keyText(127) << false;
        QTest::newRow("left") << keyText(28) << false;
        QTest::newRow("right") << keyText(29) << false;
        QTest::newRow("up") << keyText(30) << false;
        QTest::newRow("down") << keyText(31) << false;
        QTest::newRow("letter") << "a" << true;
        QTest::newRow("capital") << "Z" << true;
        QTest::newRow("space") << " " << true;
        QTest::newRow("minus") << "-" << true;
        QTest::newRow("plus") << "+" << true;
        QTest::newRow("point") << "." << true;
        // "/" and ":" sit directly on either side of '0' to '9', so these rows pin the exact ends
        // of the accepted range.
        QTest::newRow("slash, just below 0") << "/" << true;
        QTest::newRow("colon, just above 9") << ":" << true;
        QTest::newRow("tab") << keyText(9) << true;
        QTest::newRow("return") << keyText(13) << true;
        QTest::newRow("enter") << keyText(3) << true;
        QTest::newRow("escape") << keyText(27) << true;
        QTest::newRow("home") << keyText(1) << true;
        QTest::newRow("code 32") << keyText(32) << true;
        QTest::newRow("code 126") << keyText(126) << true;
        // Digits outside ASCII are consumed: the filter accepts only '0' to '9', matching
        // ToInteger, which turns such digits into 0.
        QTest::newRow("fullwidth digit") << QStringLiteral("\uFF15") << true;
        QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0663") << true;
        // Empty text is consumed; keyTexts shows a lone modifier key such as Shift gives empty
        // text.
        QTest::newRow("no text") << QString() << true;
    }
    void keyFilter()
    {
        QFETCH(QString, key);
        QFETCH(bool, consumed);
        BingoCards* w = BingoCards::Instance();
        // Calls the filter directly with the field as sender; true means the key is swallowed
        // before the field sees it.
        QCOMPARE(w->txtNumberOfBarcodes_KeyDown(w->txtNumberOfBarcodes(), key), consumed);
    }

    // Real key presses through the field: the toolkit's keys reach the filter with
    // the codes above.
    void keysInTheField_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("text");  // starting from "12", cursor at the end
        QTest::addColumn<int>("passedUp");  // keys the field let through but left alone
        QTest::newRow("digit") << QList<int>{Qt::Key_3} << "123" << 0;
        QTest::newRow("letters and signs")
            << QList<int>{Qt::Key_A, Qt::Key_Space, Qt::Key_Minus, Qt::Key_Plus, Qt::Key_Period, Qt::Key_Comma} << "12"
            << 0;
        // All four are consumed: focus stays, returnPressed never fires and the window stays open,
        // as the last checks confirm.
        QTest::newRow("tab, return, enter, escape")
            << QList<int>{Qt::Key_Tab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape} << "12" << 0;
        // The cursor starts after "12", so Backspace removes the 2.
        QTest::newRow("backspace") << QList<int>{Qt::Key_Backspace} << "1" << 0;
        QTest::newRow("left, then a digit") << QList<int>{Qt::Key_Left, Qt::Key_9} << "192" << 0;
        // Two lefts put the cursor before "1"; Delete removes it, leaving "2".
        QTest::newRow("left, delete") << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Delete} << "2" << 0;
        // Up and down pass the filter; a single line has no use for them.
        QTest::newRow("up") << QList<int>{Qt::Key_Up, Qt::Key_5} << "125" << 1;
        // Two lefts reach position 0, Down goes up to the parent without moving the cursor, and 7
        // is inserted there: "712".
        QTest::newRow("down") << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Down, Qt::Key_7} << "712" << 1;
        // Two lefts then Right leave the cursor between 1 and 2, so 0 lands there: "102".
        QTest::newRow("right") << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_0} << "102" << 0;
        // Home and End are swallowed by the filter, so the cursor never leaves the end: 4 is
        // appended, giving "124".
        QTest::newRow("home and end are consumed") << QList<int>{Qt::Key_Home, Qt::Key_4, Qt::Key_End} << "124" << 0;
    }
    void keysInTheField()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, text);
        QFETCH(int, passedUp);
        BingoCards* w = BingoCards::Instance();
        DesktopTextField* field = w->txtNumberOfBarcodes();
        field->setText(QStringLiteral("12"));
        field->setFocus();
        field->end(false);
        KeySpy spy;
        // A key the field does not handle propagates to its parent, so a filter there counts
        // exactly those keys.
        field->parentWidget()->installEventFilter(&spy);
        // Records every returnPressed; the test expects none, even for Return and Enter.
        QSignalSpy returns(field, &QLineEdit::returnPressed);
        for (int key : keys)
            QTest::keyClick(field, Qt::Key(key));
        field->parentWidget()->removeEventFilter(&spy);
        QCOMPARE(field->text(), text);
        QCOMPARE(spy.presses, passedUp);
        QCOMPARE(returns.count(), 0);
        // Neither Escape nor Return closed the window.
        QVERIFY(isOpen());
    }

    // Keyboard to key text, in one place.
    void keyTexts()
    {
        // Builds a synthetic key press from the key, its text and modifiers, and asks the field's
        // mapping for the key text the filter would see.
        auto textOf = [](int key, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier) {
            const QKeyEvent e(QEvent::KeyPress, key, mods, text);
            return DesktopTextField::KeyText(e);
        };
        QCOMPARE(textOf(Qt::Key_Backspace, QStringLiteral("\b")), keyText(8));
        QCOMPARE(textOf(Qt::Key_Delete, QStringLiteral("\x7f")), keyText(127));
        // Arrow keys carry no text, so the mapping supplies fixed codes 28 to 31; the Shift row
        // shows modifiers do not change the code.
        QCOMPARE(textOf(Qt::Key_Left), keyText(28));
        QCOMPARE(textOf(Qt::Key_Right), keyText(29));
        QCOMPARE(textOf(Qt::Key_Up), keyText(30));
        QCOMPARE(textOf(Qt::Key_Down), keyText(31));
        QCOMPARE(textOf(Qt::Key_Left, QString(), Qt::ShiftModifier), keyText(28));
        QCOMPARE(textOf(Qt::Key_Tab, QStringLiteral("\t")), keyText(9));
        QCOMPARE(textOf(Qt::Key_Return, QStringLiteral("\r")), keyText(13));
        QCOMPARE(textOf(Qt::Key_5, QStringLiteral("5")), QStringLiteral("5"));
        // The keypad modifier leaves a digit's text unchanged, so keypad digits pass the filter
        // too.
        QCOMPARE(textOf(Qt::Key_5, QStringLiteral("5"), Qt::KeypadModifier), QStringLiteral("5"));
        // Only the first character of the event text is kept: "ab" gives "a".
        QCOMPARE(textOf(Qt::Key_A, QStringLiteral("ab")), QStringLiteral("a"));
        // A character outside the basic plane comes back whole, both UTF-16 units, not just its
        // first unit.
        QCOMPARE(textOf(Qt::Key_unknown, QStringLiteral("\U0001F600")), QStringLiteral("\U0001F600"));
        QCOMPARE(textOf(Qt::Key_Shift), QString());
    }

    void toInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        // Accepts an optional single sign followed by ASCII digits only; any other text, including
        // spaces and overflow, gives 0.
        QTest::newRow("1") << "1" << qint64(1);
        QTest::newRow("42") << "42" << qint64(42);
        QTest::newRow("leading zeros") << "007" << qint64(7);
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("negative") << "-3" << qint64(-3);
        QTest::newRow("plus sign") << "+5" << qint64(5);
        QTest::newRow("largest") << "9223372036854775807" << std::numeric_limits<qint64>::max();
        QTest::newRow("smallest") << "-9223372036854775808" << std::numeric_limits<qint64>::min();
        // One past either end of the qint64 range gives 0 rather than a clamped value, unlike
        // Truncate, which saturates.
        QTest::newRow("one too large") << "9223372036854775808" << qint64(0);
        QTest::newRow("one too small") << "-9223372036854775809" << qint64(0);
        QTest::newRow("20 digits") << "12345678901234567890" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("space") << " " << qint64(0);
        QTest::newRow("leading space") << " 5" << qint64(0);
        QTest::newRow("trailing space") << "5 " << qint64(0);
        QTest::newRow("letters") << "abc" << qint64(0);
        QTest::newRow("12abc") << "12abc" << qint64(0);
        QTest::newRow("decimal point") << "1.5" << qint64(0);
        QTest::newRow("exponent") << "1e3" << qint64(0);
        QTest::newRow("hex") << "0x10" << qint64(0);
        QTest::newRow("grouping") << "1,000" << qint64(0);
        QTest::newRow("sign only") << "-" << qint64(0);
        QTest::newRow("two signs") << "--1" << qint64(0);
        QTest::newRow("fullwidth digits") << QStringLiteral("\uFF11\uFF12") << qint64(0);
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662") << qint64(0);
        // The explicit length keeps the embedded NUL, so the result shows the whole string is
        // examined, not just "1".
        QTest::newRow("NUL inside") << QString::fromUtf16(u"1\u00002", 3) << qint64(0);
    }
    void toInteger()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QCOMPARE(Platform::ToInteger(text), value);
    }

    // Layout measures become integers by truncation toward zero; values no integer
    // holds give a defined result instead of undefined behaviour.
    void truncate_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("truncated");
        QTest::newRow("whole") << 2400.0 << qint64(2400);
        QTest::newRow("fraction") << 2399.7 << qint64(2399);
        QTest::newRow("negative fraction") << -32.9 << qint64(-32);
        // -0.5 truncates toward zero, to 0, not down to -1.
        QTest::newRow("just below zero") << -0.5 << qint64(0);
        // This double is exactly representable and below 2^63, so it converts exactly without
        // saturating.
        QTest::newRow("largest double below 2^63") << 9223372036854774784.0 << qint64(9223372036854774784);
        // 2^63 is just past qint64's maximum and saturates to it, while -2^63 is exactly qint64's
        // minimum.
        QTest::newRow("2^63") << 9223372036854775808.0 << std::numeric_limits<qint64>::max();
        QTest::newRow("-2^63") << -9223372036854775808.0 << std::numeric_limits<qint64>::min();
        QTest::newRow("far below") << -1e300 << std::numeric_limits<qint64>::min();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << std::numeric_limits<qint64>::max();
        // NaN has no integer value and gives 0.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
    }
    void truncate()
    {
        QFETCH(double, value);
        QFETCH(qint64, truncated);
        QCOMPARE(Platform::Truncate(value), truncated);
    }

    // Print: "Working" shows, the style picks the run, the count is converted and
    // handed on unchecked; then "Working" hides and the window closes.
    void printHandler_data()
    {
        QTest::addColumn<qint64>("style");
        QTest::addColumn<QString>("countText");
        QTest::addColumn<QString>("run");
        QTest::addColumn<qint64>("count");
        // Style index picks the run: 0 American cards, 1 British tickets, 2 the modified British
        // style via PrintBingoCards. The count is whatever ToInteger returns, so 0, negative and
        // unparsable text are all handed on.
        QTest::newRow("American, 3") << qint64(0) << "3" << "PrintAmericanBingoCards" << qint64(3);
        QTest::newRow("British, 2") << qint64(1) << "2" << "PrintBritishBingoTickets" << qint64(2);
        QTest::newRow("British (Modified), 1") << qint64(2) << "1" << "PrintBingoCards" << qint64(1);
        QTest::newRow("count 0") << qint64(0) << "0" << "PrintAmericanBingoCards" << qint64(0);
        QTest::newRow("negative") << qint64(1) << "-4" << "PrintBritishBingoTickets" << qint64(-4);
        QTest::newRow("empty") << qint64(2) << "" << "PrintBingoCards" << qint64(0);
        QTest::newRow("pasted text") << qint64(0) << "12abc" << "PrintAmericanBingoCards" << qint64(0);
        QTest::newRow("too long") << qint64(1) << "99999999999999999999" << "PrintBritishBingoTickets" << qint64(0);
        QTest::newRow("large") << qint64(2) << "1000000" << "PrintBingoCards" << qint64(1000000);
        // No selection calls no run, yet the window still closes with "Working" hidden, as the
        // common checks below require.
        QTest::newRow("no style") << qint64(-1) << "5" << QString() << qint64(0);
    }
    void printHandler()
    {
        QFETCH(qint64, style);
        QFETCH(QString, countText);
        QFETCH(QString, run);
        QFETCH(qint64, count);
        // The probe is registered under the print window's class name, so isOpen and the recorded
        // open flag both see it.
        ProbeCards* w = ImplicitInstance<ProbeCards>();
        w->radStyle()->SetSelectedIndex(style);
        // setText bypasses the key filter, so text it would have blocked reaches the handler.
        w->txtNumberOfBarcodes()->setText(countText);  // as pasted: not filtered
        QTest::mouseClick(w->btnPrint(), Qt::LeftButton);

        if (run.isEmpty()) {
            QVERIFY(w->calls.isEmpty());
        } else {
            QCOMPARE(w->calls.size(), qsizetype(1));
            QCOMPARE(w->calls.at(0).run, run);
            QCOMPARE(w->calls.at(0).count, count);
            // "Working" was visible and the window still registered during the run, so the label
            // is shown before the run starts and the window closes only after it ends.
            QVERIFY(w->calls.at(0).workingVisible);
            QVERIFY(w->calls.at(0).open);
        }
        // The label is hidden again; the object still exists because posted deletes have not been
        // flushed.
        QVERIFY(w->lblWorking()->isHidden());  // still there until deleted
        QVERIFY(!isOpen());
    }

    // With the real runs: a count of 0 still asks for a printer, prints nothing,
    // says nothing and closes the window.
    void printNothing()
    {
        ScriptedPrinterDialogs dialogs;
        PrinterDialogsScope scope(&dialogs);
        BingoCards* w = BingoCards::Instance();
        w->radStyle()->SetSelectedIndex(0);
        // insert adds at the cursor after the existing "1", making "1x", which ToInteger turns
        // into a count of 0.
        w->txtNumberOfBarcodes()->insert(QStringLiteral("x"));  // "1x", as if dropped in
        w->btnPrint_Pressed(w->btnPrint());
        // Even a count of 0 asks for a printer exactly once.
        QCOMPARE(dialogs.asked.size(), qsizetype(1));
        // The printing surface recorded no drawing operations, so nothing was printed.
        QVERIFY(dialogs.surfaces.at(0)->ops.isEmpty());
        QVERIFY(Doubles().dialogs.messageBoxes.isEmpty());
        QVERIFY(!isOpen());
    }

    // A failure from the printer dialog itself is not the handler's to catch:
    // "Working" stays and the window stays open.
    void failureOutsideThePageLoop()
    {
        ScriptedPrinterDialogs dialogs;
        // Makes showing the printer dialog throw before any page is drawn.
        dialogs.onShow = [](QPrinter&) { throw RuntimeException(QStringLiteral("no printer system")); };
        PrinterDialogsScope scope(&dialogs);
        BingoCards* w = BingoCards::Instance();
        w->radStyle()->SetSelectedIndex(0);
        // The exception leaves the handler uncaught, reaching the caller.
        QVERIFY_THROWS_EXCEPTION(RuntimeException, w->btnPrint_Pressed(w->btnPrint()));
        // The handler stopped before its hiding and closing steps, so "Working" stays visible and
        // the window stays registered.
        QVERIFY(!w->lblWorking()->isHidden());
        QVERIFY(isOpen());
        QVERIFY(Doubles().dialogs.messageBoxes.isEmpty());
    }
};

TAVREL_TEST_MAIN(PrintWindowTest)
#include "test_print_window.moc"
