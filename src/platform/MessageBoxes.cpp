#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QScreen>
#include <QShowEvent>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>
#include <memory>

namespace Platform {
namespace {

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

} // namespace

MessageText::MessageText(const QString& message, Qt::TextFormat format, const QLabel& label, QWidget* parent)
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

void MessageText::setTallest(int height)
{
    m_tallest = height;
    setVerticalScrollBarPolicy(height < QWIDGETSIZE_MAX ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    updateGeometry();
}

int MessageText::heightForWidth(int width) const
{
    return std::min(textHeightAt(width), m_tallest);
}

QSize MessageText::sizeHint() const
{
    return {minimumWidth(), heightForWidth(minimumWidth())};
}

QSize MessageText::minimumSizeHint() const
{
    return {minimumWidth(), fontMetrics().height()};
}

QMimeData* MessageText::createMimeDataFromSelection() const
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

// The height the whole text takes at the given width of the area.
int MessageText::textHeightAt(int width) const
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
void MessageText::mapPositions()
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

void MessageBoxOfWholeLines::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        keepLinesWhole();
    QMessageBox::showEvent(event);  // sizes the box and places it on the screen
    if (!event->spontaneous())
        keepOnScreen();
}

QLabel* MessageBoxOfWholeLines::label() const
{
    return findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

bool MessageBoxOfWholeLines::isPlain() const
{
    return textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
}

void MessageBoxOfWholeLines::keepLinesWhole()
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
void MessageBoxOfWholeLines::keepOnScreen()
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
bool MessageBoxOfWholeLines::showInTextArea(QLabel& label, int width)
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
int MessageBoxOfWholeLines::frameHeight() const
{
    int frame = 0;
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        if (window != this && window->isVisible())
            frame = std::max(frame, window->frameGeometry().height() - window->height());
    }
    return frame > 0 ? frame : 40;
}

} // namespace Platform
