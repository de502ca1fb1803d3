#include "platform/Services.h"

#include "platform/MessageDialog.h"
#include "platform/QtSpeaker.h"
#include "platform/SeededRandom.h"
#include "platform/ServiceSlot.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <random>

namespace Platform {
namespace {

class QtUrlOpener final : public UrlOpener {
public:
    void GotoURL(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

// Whether text holds a stretch that offers no place to break a line and is wider
// than width (a long file path, say).
bool hasStretchWiderThan(const QString& text, const QFontMetrics& metrics, int width)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (int from = 0; from < text.size();) {
        int to = breaks.toNextBoundary();
        if (to <= from)
            to = int(text.size());
        if (metrics.horizontalAdvance(text.mid(from, to - from)) > width)
            return true;
        from = to;
    }
    return false;
}

// A box's message as a read-only text area, shown in place of the box's own label
// where that label cannot show the message whole: a word too wide for a line (a
// label breaks lines between words only) or more lines than the screen can hold (a
// label does not scroll). It looks like the label: no frame, no background of its
// own, the label's font and colour. Long words break anywhere; past the height it is
// given it scrolls. What the user selects or copies of a plain message is that part
// of the message as it was written, its own line ends and spaces included.
class MessageText final : public QTextEdit {
public:
    MessageText(const QString& message, Qt::TextFormat format, const QLabel& label, QWidget* parent)
        : QTextEdit(parent), m_message(message)
    {
        setObjectName(QStringLiteral("message_text"));
        setFrameShape(QFrame::NoFrame);
        setFont(label.font());
        QPalette colours = palette();
        colours.setColor(QPalette::Text, label.palette().color(label.foregroundRole()));
        setPalette(colours);
        viewport()->setAutoFillBackground(false);
        document()->setDocumentMargin(0);
        setLineWrapMode(QTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        if (format == Qt::PlainText) {
            setPlainText(message);
            mapPositions();
        } else if (format == Qt::MarkdownText) {
            setMarkdown(message);
        } else {
            setHtml(message);
        }
    }

    // The most height the text takes in the box; more scrolls. A text that is not
    // held shorter has no scroll bar: one shown for a moment while the area is laid
    // out narrower would stay, and take width from the text.
    void setTallest(int height)
    {
        m_tallest = height;
        setVerticalScrollBarPolicy(height < QWIDGETSIZE_MAX ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        updateGeometry();
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return std::min(textHeightAt(width), m_tallest); }
    QSize sizeHint() const override { return {minimumWidth(), heightForWidth(minimumWidth())}; }
    QSize minimumSizeHint() const override { return {minimumWidth(), fontMetrics().height()}; }

protected:
    QMimeData* createMimeDataFromSelection() const override
    {
        const QTextCursor selection = textCursor();
        if (m_messageAt.isEmpty() || selection.selectionEnd() >= m_messageAt.size())
            return QTextEdit::createMimeDataFromSelection();
        const int from = m_messageAt.at(selection.selectionStart());
        const int to = m_messageAt.at(selection.selectionEnd());
        auto* data = new QMimeData;
        data->setText(m_message.mid(from, to - from));
        return data;
    }

private:
    // The height the whole text takes at the given width of the area.
    int textHeightAt(int width) const
    {
        if (width != m_measuredWidth) {
            const std::unique_ptr<QTextDocument> copy(document()->clone());
            copy->setTextWidth(width - 2 * frameWidth());
            m_measuredWidth = width;
            m_measuredHeight = qCeil(copy->size().height());
        }
        return m_measuredHeight;
    }

    // Notes for each place in the document where it stands in the message. The
    // document holds the message's characters, but for a line end ("\n", "\r" or
    // "\r\n"), which becomes one paragraph break.
    void mapPositions()
    {
        const QString shown = document()->toRawText();
        QList<int> at;
        at.reserve(shown.size() + 1);
        qsizetype i = 0;
        for (const QChar c : shown) {
            if (i >= m_message.size())
                return;
            at.append(int(i));
            if (c == m_message.at(i))
                ++i;
            else if (c == QChar::ParagraphSeparator && m_message.mid(i, 2) == u"\r\n")
                i += 2;
            else if (c == QChar::ParagraphSeparator && (m_message.at(i) == u'\n' || m_message.at(i) == u'\r'))
                ++i;
            else
                return;  // a change not foreseen: copies as the toolkit does
        }
        if (i != m_message.size())
            return;
        at.append(int(i));
        m_messageAt = at;
    }

    QString m_message;
    QList<int> m_messageAt;  // by place in the document; empty where not known
    int m_tallest = QWIDGETSIZE_MAX;
    mutable int m_measuredWidth = -1;
    mutable int m_measuredHeight = 0;
};

// A message box whose lines each stand whole where the box can be wide enough, and
// that stays within its screen.
// QMessageBox on its own wraps a message at about 500 pixels, and keeps a box within
// a limit of its own: on a screen up to 1024 pixels wide its whole width, else the
// screen's width less 480, at most 1000 pixels. Each time the box shows, its text
// is given the width of its longest line, as far as the box stays within that
// limit; a longer line wraps at that width. Where the box's label cannot show the
// message whole (a plain message with a word wider than that, or any message that
// would make the box taller than the screen), the message shows in a MessageText in
// the label's place, as tall as the screen leaves room for. The label, hidden, keeps
// the message as it was given, as the box's text().
class MessageBoxOfWholeLines final : public QMessageBox {
protected:
    void showEvent(QShowEvent* event) override
    {
        if (!event->spontaneous())
            keepLinesWhole();
        QMessageBox::showEvent(event);  // sizes the box and places it on the screen
        if (!event->spontaneous())
            keepOnScreen();
    }

private:
    QLabel* label() const { return findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); }

    bool isPlain() const
    {
        return textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    }

    void keepLinesWhole()
    {
        QLabel* label = this->label();
        const QScreen* shownOn = screen();
        if (!label || !layout() || !shownOn)
            return;
        if (m_text) {  // shown before: the message stays in its area, at its width
            m_text->setTallest(QWIDGETSIZE_MAX);
            return;
        }
        const int screenWidth = shownOn->availableGeometry().width();
        const int widestBox = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);

        label->setMinimumWidth(0);
        label->setWordWrap(false);
        layout()->invalidate();
        // What the box needs beside the text: its margins and the icon (or, where
        // its buttons are wider than the text, more).
        m_besideText = layout()->totalMinimumSize().width() - label->minimumSizeHint().width();
        const int widestText = std::min(widestBox - m_besideText, screenWidth - 100);
        if (widestText <= 0)
            return;
        // A word wider than that would be cut off: the label breaks lines between
        // words only.
        if (isPlain() && hasStretchWiderThan(text(), label->fontMetrics(), widestText))
            showInTextArea(*label, widestText);
        else
            label->setMinimumWidth(std::min(label->minimumSizeHint().width(), widestText));
    }

    // Once Qt has sized the box: a box taller than its screen leaves room for (the
    // window manager's frame too) is made that tall, and its message scrolls.
    void keepOnScreen()
    {
        QLabel* label = this->label();
        const QScreen* shownOn = screen();
        if (!label || !layout() || !shownOn)
            return;
        const int tallestBox = shownOn->availableGeometry().height() - frameHeight();
        if (height() <= tallestBox)
            return;
        if (!m_text && !showInTextArea(*label, width() - m_besideText))
            return;
        // The text's height at the width the box gives it, less what the box is too tall.
        m_text->setTallest(QWIDGETSIZE_MAX);
        layout()->invalidate();
        const int whole = layout()->totalHeightForWidth(width());
        layout()->setGeometry(QRect(0, 0, width(), whole).marginsRemoved(contentsMargins()));
        m_text->setTallest(std::max(m_text->height() - (whole - tallestBox), m_text->fontMetrics().lineSpacing()));
        layout()->invalidate();
        setFixedSize(width(), layout()->totalHeightForWidth(width()));
        // Placed afresh for its new height, as Qt places a dialog about to show.
        adjustPosition(parentWidget());
        setAttribute(Qt::WA_Moved, false);
    }

    // Shows the message in a text area of the given width in the label's place.
    bool showInTextArea(QLabel& label, int width)
    {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        const int index = grid ? grid->indexOf(&label) : -1;
        if (index < 0)
            return false;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        const Qt::TextFormat format = isPlain()                        ? Qt::PlainText
                                      : textFormat() == Qt::AutoText ? Qt::RichText
                                                                     : textFormat();
        m_text = new MessageText(text(), format, label, this);
        m_text->setMinimumWidth(std::max(width, 0));
        grid->addWidget(m_text, row, column, rows, columns);
        label.hide();
        m_text->show();  // the box, about to show, has shown its children already
        return true;
    }

    // The height a window manager's frame adds to a window: as much as it adds to
    // the program's other windows that show one, else the 40 pixels Qt allows for a
    // title bar when it places a dialog.
    int frameHeight() const
    {
        int frame = 0;
        const auto windows = QApplication::topLevelWidgets();
        for (const QWidget* window : windows) {
            if (window != this && window->isVisible())
                frame = std::max(frame, window->frameGeometry().height() - window->height());
        }
        return frame > 0 ? frame : 40;
    }

    MessageText* m_text = nullptr;
    int m_besideText = 0;
};

class QtDialogs final : public Dialogs {
public:
    DialogButton ShowModal(const MessageDialog& dialog) override
    {
        MessageBoxOfWholeLines box;
        box.setWindowTitle(dialog.Title);
        box.setText(dialog.Message);
        switch (dialog.IconType) {
        case 0: box.setIcon(QMessageBox::Information); break;
        case 1: box.setIcon(QMessageBox::Warning); break;
        case 2: box.setIcon(QMessageBox::Critical); break;
        case 3: box.setIcon(QMessageBox::Question); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        QPushButton* action = box.addButton(dialog.ActionButton.Caption, QMessageBox::AcceptRole);
        action->setVisible(dialog.ActionButton.Visible);
        QPushButton* alternate = nullptr;
        if (dialog.AlternateActionButton.Visible)
            alternate = box.addButton(dialog.AlternateActionButton.Caption, QMessageBox::DestructiveRole);
        QPushButton* cancel = nullptr;
        if (dialog.CancelButton.Visible) {
            cancel = box.addButton(dialog.CancelButton.Caption, QMessageBox::RejectRole);
            box.setEscapeButton(cancel);
        }
        if (dialog.ActionButton.Default || !cancel)
            box.setDefaultButton(action);
        box.exec();
        // A dialog closed without a button (by the window manager, or by code)
        // answers as cancelled, so nothing is done that the user did not choose.
        QAbstractButton* pressed = box.clickedButton();
        if (pressed == action)
            return DialogButton::Action;
        if (alternate && pressed == alternate)
            return DialogButton::Alternate;
        return DialogButton::Cancel;
    }

    void MessageBox(const QString& text) override
    {
        MessageBoxOfWholeLines box;
        box.setWindowTitle(QGuiApplication::applicationName());
        // The message may hold a file name or a failure's own words: shown as they
        // are, never read as markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }
};

class QtScreens final : public Screens {
public:
    QList<QRect> AvailableAreas() override
    {
        QList<QRect> areas;
        const auto screens = QGuiApplication::screens();
        for (const QScreen* screen : screens)
            areas.append(screen->availableGeometry());
        return areas;
    }
};

// The shared source, seeded anew for every run of the program.
class SystemRandom final : public SeededRandom {
public:
    SystemRandom() : SeededRandom(Mix(std::random_device{}(), std::random_device{}())) {}
};

ServiceSlot<Speaker, QtSpeaker>& speechSlot() { static ServiceSlot<Speaker, QtSpeaker> s; return s; }
ServiceSlot<UrlOpener, QtUrlOpener>& urlSlot() { static ServiceSlot<UrlOpener, QtUrlOpener> s; return s; }
ServiceSlot<Dialogs, QtDialogs>& dialogSlot() { static ServiceSlot<Dialogs, QtDialogs> s; return s; }
ServiceSlot<Screens, QtScreens>& screenSlot() { static ServiceSlot<Screens, QtScreens> s; return s; }
ServiceSlot<RandomSource, SystemRandom>& randomSlot() { static ServiceSlot<RandomSource, SystemRandom> s; return s; }

} // namespace

Speaker& Speech() { return speechSlot().get(); }
Speaker* SetSpeech(Speaker* s) { return speechSlot().set(s); }
UrlOpener& Urls() { return urlSlot().get(); }
UrlOpener* SetUrls(UrlOpener* o) { return urlSlot().set(o); }
Dialogs& MessageDialogs() { return dialogSlot().get(); }
Dialogs* SetMessageDialogs(Dialogs* d) { return dialogSlot().set(d); }
Screens& ScreenList() { return screenSlot().get(); }
Screens* SetScreenList(Screens* s) { return screenSlot().set(s); }
RandomSource& Random() { return randomSlot().get(); }
RandomSource* SetRandom(RandomSource* r) { return randomSlot().set(r); }

QString EndOfLine()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

} // namespace Platform
