#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QWindow>
#include <QtMath>

#include <algorithm>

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
    // The lines of a paragraph that wraps stand as far apart as the lines of
    // paragraphs of their own, a whole number of pixels: a line's height as the
    // font gives it may be a fraction (16⅓ pixels in Nimbus Sans), which a
    // paragraph of one line rounds up, and no step could keep such lines whole.
    QTextDocument single;
    single.setDefaultFont(font());
    single.setPlainText(QStringLiteral("X"));
    single.size();  // laid out
    QTextBlockFormat lines;
    lines.setLineHeight(qCeil(single.begin().layout()->lineAt(0).height()), QTextBlockFormat::MinimumHeight);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(lines);
}

void MessageText::setTextWidth(int width)
{
    m_textWidth = width;
    updateWidth();
}

int MessageText::scrollBarWidth() const
{
    return verticalScrollBar()->sizeHint().width();
}

void MessageText::setTallest(int height)
{
    m_tallest = height;
    setVerticalScrollBarPolicy(scrolls() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Scrolled a step (by the mouse wheel or the scroll bar's arrows), the area
    // still shows whole lines.
    if (scrolls())
        verticalScrollBar()->setSingleStep(lineHeight());
    updateWidth();
    updateGeometry();
}

void MessageText::updateWidth()
{
    setMinimumWidth(m_textWidth + (scrolls() ? scrollBarWidth() : 0));
}

int MessageText::heightForWidth(int width) const
{
    const int textWidth = width - (scrolls() ? scrollBarWidth() : 0);
    return std::min(qCeil(laidOutAt(textWidth).size().height()), wholeLinesWithin(m_tallest, textWidth));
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

// A copy of the text laid out at the given width.
const QTextDocument& MessageText::laidOutAt(int textWidth) const
{
    if (!m_measured || textWidth != m_measuredWidth) {
        m_measured.reset(document()->clone());
        m_measured->setTextWidth(textWidth - 2 * frameWidth());
        m_measuredWidth = textWidth;
    }
    return *m_measured;
}

// The height a line of the text takes as laid out. The font's line spacing may be
// less: Nimbus Sans spaces its lines 16 pixels apart, but a text lays them out 17
// pixels high.
int MessageText::lineHeight() const
{
    const QTextDocument& text = laidOutAt(m_textWidth);
    text.size();  // laid out in full
    const QTextLayout* first = text.begin().layout();
    if (!first || first->lineCount() == 0)
        return fontMetrics().lineSpacing();
    return qCeil(first->lineAt(0).height());
}

// The height of the lines from the top that the given height holds whole, at the
// given width of the text: at least the first line.
int MessageText::wholeLinesWithin(int height, int textWidth) const
{
    if (height >= QWIDGETSIZE_MAX)
        return height;
    const QTextDocument& text = laidOutAt(textWidth);
    text.size();  // laid out in full
    int whole = 0;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const int bottom = qCeil(lines->position().y() + lines->lineAt(i).rect().bottom());
            if (bottom > height && whole > 0)
                return whole;
            whole = bottom;
        }
    }
    return whole;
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
    if (!event->spontaneous()) {
        m_size = QSize();
        keepLinesWhole();
    }
    QMessageBox::showEvent(event);  // sizes the box and places it on the screen
    if (!event->spontaneous())
        keepOnScreen();
}

bool MessageBoxOfWholeLines::event(QEvent* event)
{
    const bool done = QMessageBox::event(event);
    // QMessageBox sizes itself afresh whenever its layout asks, no wider than its
    // own limit: a box made wider for its scroll bar keeps its size.
    if (event->type() == QEvent::LayoutRequest && m_size.isValid() && size() != m_size)
        setFixedSize(m_size);
    return done;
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
    const QSize frame = frameSize();
    const QRect screenArea = shownOn->availableGeometry();
    const int tallestBox = screenArea.height() - frame.height();
    if (height() <= tallestBox)
        return;
    if (!m_text && !showInTextArea(*label, width() - m_besideText))
        return;
    // The text's height at the width the box gives it, less what the box is too tall.
    m_text->setTallest(QWIDGETSIZE_MAX);
    layout()->invalidate();
    const int whole = layout()->totalHeightForWidth(width());
    layout()->setGeometry(QRect(0, 0, width(), whole).marginsRemoved(contentsMargins()));
    // The scroll bar takes its width beside the text, as far as the box can grow
    // on its screen; past that, from the text, whose lines then wrap that much sooner.
    const int wider = std::max(0, m_text->textWidth() + m_text->scrollBarWidth() - m_text->width());
    const int boxWidth = std::max(width(), std::min(width() + wider, screenArea.width() - frame.width()));
    m_text->setTextWidth(std::min(m_text->textWidth(), m_text->width() + boxWidth - width() - m_text->scrollBarWidth()));
    m_text->setTallest(std::max(m_text->height() - (whole - tallestBox), m_text->fontMetrics().lineSpacing()));
    layout()->invalidate();
    m_size = QSize(boxWidth, layout()->totalHeightForWidth(boxWidth));
    setFixedSize(m_size);
    // Placed afresh for its new size, as Qt places a dialog about to show: at the
    // place it finds for the top left corner of the window's frame. A window made
    // already takes a move as one of its own area, which would leave its frame's
    // title bar above that place, past the top of a screen the box fills.
    adjustPosition(parentWidget());
    if (QWindow* window = windowHandle())
        window->setFramePosition(pos());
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
    m_text->setTextWidth(std::max(width, 0));
    grid->addWidget(m_text, row, column, rows, columns);
    label.hide();
    m_text->show();  // the box, about to show, has shown its children already
    return true;
}

// The width and height a window manager's frame adds to a window: as much as it
// adds to the program's other windows that show one, else what Qt allows for a
// frame when it places a dialog: 10 pixels across and 40 for a title bar.
QSize MessageBoxOfWholeLines::frameSize() const
{
    QSize frame(0, 0);
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        if (window != this && window->isVisible())
            frame = frame.expandedTo(window->frameGeometry().size() - window->size());
    }
    return {frame.width() > 0 ? frame.width() : 10, frame.height() > 0 ? frame.height() : 40};
}

} // namespace Platform
