// The real message boxes: how their text is laid out in the box, what the user
// copies of it, and how the box fits on its screen.
#include "TestSupport.h"

#include "platform/MessageDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>
#include <QtMath>

#include <functional>
#include <memory>

namespace {

// What a shown box looked like.
struct Look {
    bool shown = false;
    QString text;
    QRect boxArea;        // the box's own area
    QRect contentsArea;   // the box's area within its margins
    QRect frameArea;      // the box with its window frame, on the screen
    QRect labelArea;      // the widget that shows the message, in the box
    QRect screenArea;     // the available area of the box's screen
    QList<QRect> buttonAreas;  // the box's buttons, on the screen
    int textWidth = 0;    // the width the label (or text area) gives its text
    int neededHeight = 0; // the height the text takes at that width
    bool scrolls = false; // whether the message shows in an area that scrolls
    bool endReachable = false;  // a scrolling area: scrolled down, its end shows
    // A scrolling area: the lines of the message no wider than the area, its scroll
    // bar's width included, that it lays out on more than one line.
    int wrappedLines = 0;
    // A scrolling area: the lines that its top or bottom edge cuts, at the top, a
    // step of its scroll bar's arrow down, two notches of the mouse wheel down and
    // at the end.
    int cutLines = 0;
    QString shownText;    // what the user copies after selecting all of the text
    int widestLine = 0;
    int unwrappedHeight = 0;
    int lineHeight = 0;
    // The fewest lines the text can take at the label's width without any of it
    // going past the right edge: each line's width but for its spaces, where it
    // may be broken, shared out over lines of that width.
    int fewestLines = 0;
    bool answered = false;  // the box closed on the answer given
    Platform::DialogButton button = Platform::DialogButton::Cancel;  // a message dialog's answer
};

// The widget that shows a box's message: the box's label, or a text area in its place.
QWidget* messageWidget(QMessageBox* box)
{
    auto* area = box->findChild<QTextEdit*>();
    if (area && area->isVisible())
        return area;
    return box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// Where a click or a key reaches the shown text: a text area's viewport.
QWidget* inputOf(QWidget* text)
{
    auto* area = qobject_cast<QTextEdit*>(text);
    return area ? area->viewport() : text;
}

// A key the user presses, sent where it goes: to the box's focus widget.
void press(QMessageBox* box, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = box->focusWidget();
    QTest::keyClick(focus ? focus : box, Qt::Key(key), modifiers);
}

// What the user gets by clicking into the message, pressing Ctrl+A and Ctrl+C.
QString copyAll(QMessageBox* box)
{
    QGuiApplication::clipboard()->clear();
    QWidget* text = messageWidget(box);
    QTest::mouseClick(inputOf(text), Qt::LeftButton, {}, QPoint(2, 2));
    press(box, Qt::Key_A, Qt::ControlModifier);
    press(box, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// How many lines of a text area's message no wider than the area, its scroll bar's
// width included, the area lays out on more than one line. A line of the message
// is a line of the document laid out without a width limit.
int wrappedLines(const QTextEdit* area)
{
    const QTextDocument* shown = area->document();
    shown->size();  // laid out in full
    const std::unique_ptr<QTextDocument> unwrapped(shown->clone());
    unwrapped->setTextWidth(-1);
    unwrapped->size();
    int wrapped = 0;
    for (QTextBlock block = shown->begin(), whole = unwrapped->begin(); block.isValid() && whole.isValid();
         block = block.next(), whole = whole.next()) {
        const QTextLayout* laidOut = block.layout();
        const QTextLayout* asWritten = whole.layout();
        for (int i = 0; i < asWritten->lineCount(); ++i) {
            const QTextLine line = asWritten->lineAt(i);
            if (line.naturalTextWidth() > area->width())
                continue;
            int parts = 0;
            for (int j = 0; j < laidOut->lineCount(); ++j) {
                const int start = laidOut->lineAt(j).textStart();
                parts += start >= line.textStart() && start < line.textStart() + line.textLength();
            }
            wrapped += parts > 1;
        }
    }
    return wrapped;
}

// How many lines a text area shows cut by its top or bottom edge, as it is scrolled.
int cutLines(const QTextEdit* area)
{
    const int top = area->verticalScrollBar()->value();
    const int bottom = top + area->viewport()->height();
    int cut = 0;
    for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const qreal lineTop = layout->position().y() + layout->lineAt(i).y();
            const qreal lineBottom = lineTop + layout->lineAt(i).height();
            cut += (lineTop < top && lineBottom > top) || (lineTop < bottom && lineBottom > bottom);
        }
    }
    return cut;
}

// Turns the mouse wheel over a text area by the given notches, down.
void turnWheel(QTextEdit* area, int notches)
{
    QWidget* input = area->viewport();
    const QPointF at = input->rect().center();
    for (int i = 0; i < notches; ++i) {
        QWheelEvent wheel(at, input->mapToGlobal(at), QPoint(), QPoint(0, -QWheelEvent::DefaultDeltasPerStep),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(input, &wheel);
    }
}

// How a test answers a shown box; by default its first button is clicked.
using Answer = std::function<void(QMessageBox*)>;

// Shows text in the real box of the given kind ("box": Platform::MessageBox,
// "modal": the message dialog with an OK button, "modal with cancel": one with OK,
// the default, and Cancel), notes how it looks once shown, and answers it.
Look showAndLook(const QString& kind, const QString& text, const Answer& answer = {})
{
    Platform::Dialogs* doubles = Platform::SetMessageDialogs(nullptr);
    const auto restore = qScopeGuard([doubles] { Platform::SetMessageDialogs(doubles); });
    Look look;
    QTimer looker;
    looker.setInterval(0);
    QObject::connect(&looker, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        looker.stop();
        // Lets the box lay itself out at the size it has fixed for itself.
        QCoreApplication::sendPostedEvents();
        QWidget* shown = messageWidget(box);
        if (shown) {
            look.shown = true;
            look.boxArea = box->rect();
            look.contentsArea = box->rect().marginsRemoved(box->layout() ? box->layout()->contentsMargins() : QMargins());
            look.frameArea = box->frameGeometry();
            look.labelArea = QRect(shown->mapTo(box, QPoint(0, 0)), shown->size());
            look.screenArea = box->screen()->availableGeometry();
            const auto buttons = box->buttons();
            for (const QAbstractButton* button : buttons) {
                if (button->isVisible())
                    look.buttonAreas.append(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
            }
            if (auto* label = qobject_cast<QLabel*>(shown)) {
                look.text = label->text();
                look.textWidth = label->contentsRect().width() - std::max(0, label->indent());
                look.neededHeight = label->heightForWidth(label->width());
            } else if (auto* area = qobject_cast<QTextEdit*>(shown)) {
                // The toolkit lays a long text out in steps, on a timer, and its
                // scroll bar's range rests on a guess till it is done: waits for
                // the range of the whole text, as the user sees it.
                const std::unique_ptr<QTextDocument> whole(area->document()->clone());
                whole->setTextWidth(area->viewport()->width());
                const int textHeight = whole->size().toSize().height();
                const bool settled = QTest::qWaitFor([&] {
                    return area->verticalScrollBar()->maximum() == std::max(0, textHeight - area->viewport()->height());
                });
                look.text = area->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
                look.textWidth = area->viewport()->width();
                look.neededHeight = qCeil(area->document()->size().height());
                look.scrolls = true;
                QScrollBar* down = area->verticalScrollBar();
                look.wrappedLines = wrappedLines(area);
                look.cutLines = cutLines(area);
                down->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                look.cutLines += cutLines(area);
                down->setValue(0);
                turnWheel(area, 2);
                look.cutLines += cutLines(area);
                down->setValue(down->maximum());
                QTextCursor end(area->document());
                end.movePosition(QTextCursor::End);
                look.endReachable = settled && area->horizontalScrollBar()->maximum() == 0 &&
                                    qCeil(area->document()->idealWidth()) <= area->viewport()->width() &&
                                    area->viewport()->rect().contains(area->cursorRect(end));
                look.cutLines += cutLines(area);
                down->setValue(0);
            }
            const QFontMetrics metrics(shown->font());
            const QStringList lines = look.text.split(QLatin1Char('\n'));
            for (const QString& line : lines) {
                const int width = metrics.horizontalAdvance(line);
                look.widestLine = std::max(look.widestLine, width);
                const int ink = width - int(line.count(QLatin1Char(' '))) * metrics.horizontalAdvance(QLatin1Char(' '));
                look.fewestLines += std::max(1, (ink + look.textWidth - 1) / look.textWidth);
            }
            look.unwrappedHeight =
                metrics.boundingRect(QRect(0, 0, 100000, 10000), Qt::AlignLeft, look.text).height();
            look.lineHeight = look.unwrappedHeight / int(lines.size());
        }
        if (answer) {
            answer(box);
        } else {
            look.shownText = copyAll(box);
            box->buttons().constFirst()->click();
        }
        look.answered = !box->isVisible();
        if (box->isVisible())  // not answered: closed all the same, so that the test goes on
            box->buttons().constFirst()->click();
    });
    looker.start();
    if (kind == QLatin1String("box")) {
        Platform::MessageBox(text);
    } else {
        MessageDialog dialog;
        dialog.IconType = 2;
        dialog.Title = QStringLiteral("Printing");
        dialog.Message = text;
        dialog.ActionButton.Caption = QStringLiteral("OK");
        dialog.CancelButton.Visible = kind == QLatin1String("modal with cancel");
        dialog.CancelButton.Caption = QStringLiteral("Cancel");
        dialog.ActionButton.Default = dialog.CancelButton.Visible;
        dialog.AlternateActionButton.Visible = false;
        look.button = Platform::MessageDialogs().ShowModal(dialog);
    }
    return look;
}

QString dump(const Look& look)
{
    return QStringLiteral("screen %1x%2, box %3x%4 (framed %5,%6 %7x%8, within its margins %20,%21 %22x%23), "
                          "label %9,%10 %11x%12 (text %13 wide, needs %14 high), widest line %15, at least %16 lines "
                          "of %17, %18 lines that fit wrap, %19 cut")
        .arg(look.screenArea.width())
        .arg(look.screenArea.height())
        .arg(look.boxArea.width())
        .arg(look.boxArea.height())
        .arg(look.frameArea.x())
        .arg(look.frameArea.y())
        .arg(look.frameArea.width())
        .arg(look.frameArea.height())
        .arg(look.labelArea.x())
        .arg(look.labelArea.y())
        .arg(look.labelArea.width())
        .arg(look.labelArea.height())
        .arg(look.textWidth)
        .arg(look.neededHeight)
        .arg(look.widestLine)
        .arg(look.fewestLines)
        .arg(look.lineHeight)
        .arg(look.wrappedLines)
        .arg(look.cutLines)
        .arg(look.contentsArea.x())
        .arg(look.contentsArea.y())
        .arg(look.contentsArea.width())
        .arg(look.contentsArea.height());
}

// Whether all of the message can be seen in the box: a label shows it whole within
// the box's margins, without any of it past the label's right edge or below it; a
// scrolling area within them shows each line whole across and, scrolled down, its
// end.
bool wholeInside(const Look& look)
{
    if (!look.contentsArea.contains(look.labelArea))
        return false;
    if (look.scrolls)
        return look.endReachable && look.wrappedLines == 0 && look.cutLines == 0;
    return look.neededHeight <= look.labelArea.height() && look.labelArea.height() >= look.fewestLines * look.lineHeight;
}

const QString kDiskFull = QStringLiteral("Error printing bingo cards: The file \"/dev/full\" could not be written: "
                                         "No space left on device.");

// A print error naming a file in a folder whose name is too long for a line.
QString printError(const QString& path)
{
    return QStringLiteral("Error printing bingo cards: The file \"%1\" could not be written: "
                          "No such file or directory.")
        .arg(path);
}
const QString kLongFolder = printError(QStringLiteral("/tmp/") + QString(240, QLatin1Char('a')) + "/cards.pdf");
// A path of some 2,600 characters: eleven folders, each with a name of 235 letters
// that offers no place to break a line, and a file.
QString longPath()
{
    const QString letters = QStringLiteral("TheBingoCardsOfTheSaturdayEveningSession");
    QString path = QStringLiteral("/tmp");
    for (int folder = 0; folder < 11; ++folder)
        path += QLatin1Char('/') + letters.repeated(5).left(235);
    return path + QStringLiteral("/cards.pdf");
}
const QString kLongPath = printError(longPath());
// More lines than any screen holds.
QString manyLines()
{
    QStringList lines;
    for (int n = 1; n <= 300; ++n)
        lines.append(QStringLiteral("Line %1 of a long report.").arg(n));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    // A run given a screen of its own checks that it has it.
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet("TAVREL_SCREEN_WIDTH"))
            QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().width(),
                     qEnvironmentVariableIntValue("TAVREL_SCREEN_WIDTH"));
    }
    void cleanup() { CloseAllWindows(); }

    // A line that fits in the widest box the toolkit allows stands on one line,
    // though it is wider than the width at which the toolkit starts to wrap.
    void linesThatFitStandWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("print error") << "box" << kDiskFull;
        QTest::newRow("message dialog") << "modal" << kDiskFull;
        QTest::newRow("two lines") << "box" << (kDiskFull + QStringLiteral("\nNothing was printed."));
    }
    void linesThatFitStandWhole()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        if (QGuiApplication::primaryScreen()->availableGeometry().width() < 800)
            QSKIP("On a screen this narrow these lines are wider than a box keeps its text");
        const Look look = showAndLook(kind, text);
        QVERIFY(look.shown);
        QCOMPARE(look.text, text);
        QVERIFY2(look.widestLine > 500, qPrintable(QString::number(look.widestLine)));
        QVERIFY2(look.textWidth >= look.widestLine, qPrintable(dump(look)));
        QCOMPARE(look.neededHeight, look.unwrappedHeight);
    }

    // A file name or a failure's message may look like markup; the error box shows
    // it as it is.
    void errorBoxShowsMarkupAsText()
    {
        const QString text = QStringLiteral("Error printing bingo cards: The file \"/tmp/<b>cards</b>.pdf\" could not "
                                            "be written: No such file or directory.");
        const Look look = showAndLook(QStringLiteral("box"), text);
        QVERIFY(look.shown);
        QCOMPARE(look.shownText, text);
    }

    // A line wider than the widest box the toolkit allows wraps inside the box:
    // none of it is cut off on the right or below, and the box stays on the screen.
    void longLinesWrapInsideTheBox_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        const QString words = QStringLiteral("Error printing bingo cards: ") +
                              QStringLiteral("the printer could not be reached, ").repeated(12) +
                              QStringLiteral("so nothing was printed.");
        const QString path = QStringLiteral("Cannot write \"/home/caller/") +
                             QStringLiteral("AFolderWithAVeryLongName").repeated(12) + QStringLiteral(".pdf\".");
        QTest::newRow("words, print error") << "box" << words;
        QTest::newRow("words, message dialog") << "modal" << words;
        QTest::newRow("one long word, print error") << "box" << path;
        QTest::newRow("one long word, message dialog") << "modal" << path;
        QTest::newRow("a long line among short ones") << "modal" << (QStringLiteral("Short.\n") + words + "\nShort.");
    }
    void longLinesWrapInsideTheBox()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        const Look look = showAndLook(kind, text);
        QVERIFY(look.shown);
        // Shown as it is: no marks added where a long word may break.
        QCOMPARE(look.text, text);
        QVERIFY2(look.widestLine > look.screenArea.width(), qPrintable(dump(look)));
        QVERIFY2(look.boxArea.width() <= look.screenArea.width(), qPrintable(dump(look)));
        QVERIFY2(look.boxArea.contains(look.labelArea), qPrintable(dump(look)));
        QVERIFY2(look.neededHeight <= look.labelArea.height(), qPrintable(dump(look)));
        QVERIFY2(look.labelArea.height() >= look.fewestLines * look.lineHeight, qPrintable(dump(look)));
    }

    // What the user selects and copies of a message is the message as it was
    // written, however its long words wrap in the box, and none of it is cut off.
    void copiedTextIsTheMessage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("long folder name, print error") << "box" << kLongFolder;
        QTest::newRow("long folder name, message dialog") << "modal" << kLongFolder;
        QTest::newRow("markup in a long path")
            << "box" << printError(QStringLiteral("/tmp/<b>") + QString(240, QLatin1Char('b')) + "</b>.pdf");
        QTest::newRow("line ends, no-break and zero-width spaces of its own")
            << "box"
            << QStringLiteral("Error printing bingo cards:\r\nThe file \"/tmp/%1/a\u00A0b\u200Bc.pdf\"\r\n\r\n"
                              "could not be written.\nNothing was printed.\r")
                   .arg(QString(240, QLatin1Char('c')));
        QTest::newRow("short message") << "box" << kDiskFull;
    }
    void copiedTextIsTheMessage()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QString all;
        QString dragged;
        const Look look = showAndLook(kind, text, [&](QMessageBox* box) {
            all = copyAll(box);
            // A drag with the mouse from the text's top left corner to its bottom
            // right one, across where a long word wraps. A click first clears the
            // selection that select all made: a press inside a selection starts to
            // drag the selected text away, which waits for a drop.
            QWidget* input = inputOf(messageWidget(box));
            const QPoint end(input->width() - 2, input->height() - 2);
            QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(2, 2));
            QTest::mousePress(input, Qt::LeftButton, {}, QPoint(2, 2));
            QTest::mouseMove(input, end);
            QTest::mouseRelease(input, Qt::LeftButton, {}, end);
            press(box, Qt::Key_C, Qt::ControlModifier);
            dragged = QGuiApplication::clipboard()->text();
            box->buttons().constFirst()->click();
        });
        QVERIFY(look.shown);
        QCOMPARE(all, text);
        QVERIFY2(!dragged.isEmpty() && text.contains(dragged), qPrintable(dragged));
        QVERIFY2(wholeInside(look), qPrintable(dump(look)));
    }

    // A message taller than the screen leaves room for shows in a box that fits on
    // the screen with its window frame; its text scrolls to its end, and its buttons
    // show. On a small screen a print error that names a very long path is one.
    // The text scrolls by whole lines also in a desktop font whose lines a text lays
    // out taller than its line spacing (Nimbus Sans: 17 pixels to 16).
    void tallMessagesFitTheScreen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("copied");  // what select all and copy gives
        // The screen height below which the message is too tall to show whole: the
        // test checks that each case it names is met.
        QTest::addColumn<int>("tallBelow");
        QTest::addColumn<QString>("font");  // the desktop font's family; empty: the suite's
        const QString lines = manyLines();
        QString markup = lines;
        markup.replace(QLatin1Char('\n'), QLatin1String("<br>"));
        const QString wide = QStringLiteral("Error printing bingo cards: ") +
                             QStringLiteral("the printer could not be reached, ").repeated(12) +
                             QStringLiteral("so nothing was printed.\n") + lines;
        QTest::newRow("very long path, print error") << "box" << kLongPath << kLongPath << 600 << "";
        QTest::newRow("very long path, message dialog") << "modal" << kLongPath << kLongPath << 600 << "";
        QTest::newRow("many lines, print error") << "box" << lines << lines << 4000 << "";
        QTest::newRow("many lines, dialog with cancel") << "modal with cancel" << lines << lines << 4000 << "";
        QTest::newRow("many lines of markup, message dialog")
            << "modal" << (QStringLiteral("<b>Report</b><br>") + markup) << (QStringLiteral("Report\n") + lines) << 4000
            << "";
        QTest::newRow("many lines, print error, Nimbus Sans") << "box" << lines << lines << 4000 << "Nimbus Sans";
        QTest::newRow("many lines, dialog with cancel, Nimbus Sans")
            << "modal with cancel" << lines << lines << 4000 << "Nimbus Sans";
        QTest::newRow("a line wider than a box, then many lines, print error") << "box" << wide << wide << 4000 << "";
        QTest::newRow("a line wider than a box, then many lines, message dialog")
            << "modal" << wide << wide << 4000 << "";
        QTest::newRow("a line wider than a box, then many lines, message dialog, Nimbus Sans")
            << "modal" << wide << wide << 4000 << "Nimbus Sans";
    }
    void tallMessagesFitTheScreen()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, copied);
        QFETCH(int, tallBelow);
        QFETCH(QString, font);
        const QFont suiteFont = QApplication::font();
        const auto restore = qScopeGuard([suiteFont] { QApplication::setFont(suiteFont); });
        if (!font.isEmpty()) {
            QFont desktop = suiteFont;
            desktop.setFamily(font);
            QApplication::setFont(desktop);
            // The font is there, and its lines stand farther apart in a text than
            // its line spacing says.
            QCOMPARE(QFontInfo(desktop).family(), font);
            QTextDocument laidOut(QStringLiteral("Line"));
            laidOut.setDefaultFont(desktop);
            laidOut.size();
            QVERIFY(laidOut.begin().layout()->lineCount() == 1);
            QVERIFY(laidOut.begin().layout()->lineAt(0).height() != QFontMetrics(desktop).lineSpacing());
        }
        const Look look = showAndLook(kind, text);
        QVERIFY(look.shown);
        QVERIFY2(look.screenArea.contains(look.frameArea), qPrintable(dump(look)));
        QVERIFY(!look.buttonAreas.isEmpty());
        for (const QRect& button : look.buttonAreas)
            QVERIFY2(look.screenArea.contains(button), qPrintable(dump(look)));
        if (look.screenArea.height() < tallBelow)
            QVERIFY2(look.scrolls && look.labelArea.height() < look.neededHeight, qPrintable(dump(look)));
        QVERIFY2(wholeInside(look), qPrintable(dump(look)));
        QCOMPARE(look.shownText, copied);
    }

    // Return presses the default button of a box whose message scrolls, Escape its
    // cancel button (or its only button), also while the text has the focus.
    void keysAnswerATallBox_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("inText");  // pressed after a click into the text
        QTest::addColumn<int>("answer");   // a message dialog's
        const int action = int(Platform::DialogButton::Action);
        const int cancel = int(Platform::DialogButton::Cancel);
        QTest::newRow("print error, Return") << "box" << int(Qt::Key_Return) << false << action;
        QTest::newRow("print error, Return in the text") << "box" << int(Qt::Key_Return) << true << action;
        QTest::newRow("print error, Escape in the text") << "box" << int(Qt::Key_Escape) << true << action;
        QTest::newRow("message dialog, Return") << "modal" << int(Qt::Key_Return) << false << action;
        QTest::newRow("message dialog, Escape") << "modal" << int(Qt::Key_Escape) << false << action;
        QTest::newRow("dialog with cancel, Return in the text")
            << "modal with cancel" << int(Qt::Key_Return) << true << action;
        QTest::newRow("dialog with cancel, Escape") << "modal with cancel" << int(Qt::Key_Escape) << false << cancel;
        QTest::newRow("dialog with cancel, Escape in the text")
            << "modal with cancel" << int(Qt::Key_Escape) << true << cancel;
    }
    void keysAnswerATallBox()
    {
        QFETCH(QString, kind);
        QFETCH(int, key);
        QFETCH(bool, inText);
        QFETCH(int, answer);
        const Look look = showAndLook(kind, manyLines(), [&](QMessageBox* box) {
            if (inText)
                QTest::mouseClick(inputOf(messageWidget(box)), Qt::LeftButton, {}, QPoint(2, 2));
            press(box, key);
        });
        QVERIFY(look.shown);
        QVERIFY2(look.screenArea.contains(look.frameArea), qPrintable(dump(look)));
        QVERIFY(look.answered);
        if (kind != QLatin1String("box"))
            QCOMPARE(int(look.button), answer);
    }
};

TAVREL_TEST_MAIN(MessageBoxesTest)
#include "test_message_boxes.moc"
