// The real message boxes: how their text is laid out in the box.
#include "TestSupport.h"

#include "platform/MessageDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

namespace {

// What a shown box looked like.
struct Look {
    bool shown = false;
    QString text;
    QRect boxArea;        // the box's own area
    QRect labelArea;      // the message label, in the box
    QRect screenArea;     // the available area of the box's screen
    int textWidth = 0;    // the width the label gives its text
    int neededHeight = 0; // the height the label's text takes at the label's width
    QString shownText;    // the text as the box shows it, as far as it can be selected
    int widestLine = 0;
    int unwrappedHeight = 0;
    int lineHeight = 0;
    // The fewest lines the text can take at the label's width without any of it
    // going past the right edge: each line's width but for its spaces, where it
    // may be broken, shared out over lines of that width.
    int fewestLines = 0;
};

// Shows text in the real box of the given kind ("box": Platform::MessageBox,
// "modal": the message dialog with buttons), notes how it looks once shown, and
// answers it.
Look showAndLook(const QString& kind, const QString& text)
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
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            look.shown = true;
            look.text = label->text();
            look.boxArea = box->rect();
            look.labelArea = label->geometry();
            look.screenArea = box->screen()->availableGeometry();
            look.textWidth = label->contentsRect().width() - std::max(0, label->indent());
            look.neededHeight = label->heightForWidth(label->width());
            label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);  // select all
            look.shownText = label->selectedText();
            const QFontMetrics metrics(label->font());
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
        dialog.CancelButton.Visible = false;
        dialog.AlternateActionButton.Visible = false;
        dialog.ShowModal();
    }
    return look;
}

QString dump(const Look& look)
{
    return QStringLiteral("screen %1 wide, box %2x%3, label %4,%5 %6x%7 (text %8 wide, needs %9 high), "
                          "widest line %10, at least %11 lines of %12")
        .arg(look.screenArea.width())
        .arg(look.boxArea.width())
        .arg(look.boxArea.height())
        .arg(look.labelArea.x())
        .arg(look.labelArea.y())
        .arg(look.labelArea.width())
        .arg(look.labelArea.height())
        .arg(look.textWidth)
        .arg(look.neededHeight)
        .arg(look.widestLine)
        .arg(look.fewestLines)
        .arg(look.lineHeight);
}

const QString kDiskFull = QStringLiteral("Error printing bingo cards: The file \"/dev/full\" could not be written: "
                                         "No space left on device.");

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
        // Nothing changed but places to break a line marked in a long word.
        QCOMPARE(QString(look.text).remove(QChar(0x200B)), text);
        QVERIFY2(look.widestLine > look.screenArea.width(), qPrintable(dump(look)));
        QVERIFY2(look.boxArea.width() <= look.screenArea.width(), qPrintable(dump(look)));
        QVERIFY2(look.boxArea.contains(look.labelArea), qPrintable(dump(look)));
        QVERIFY2(look.neededHeight <= look.labelArea.height(), qPrintable(dump(look)));
        QVERIFY2(look.labelArea.height() >= look.fewestLines * look.lineHeight, qPrintable(dump(look)));
    }
};

TAVREL_TEST_MAIN(MessageBoxesTest)
#include "test_message_boxes.moc"
