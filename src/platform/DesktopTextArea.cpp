/*
 * A QTextEdit that remembers the line-end style of the text it was given and gives it back from
 * Text(). After each SetText it gives any character followed by U+FE0F a colour emoji font. The
 * other setters map simple flags and colours onto Qt's frame, scroll bar, wrap, alignment and
 * palette settings.
 */
#include "platform/DesktopTextArea.h"

#include <QFontDatabase>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace {
// The first colour emoji font installed, or an empty name.
QString colourEmojiFamily()
{
    // Looked up once on the first call, so fonts installed later are not seen. The candidates are
    // tried in this order and the first installed one wins.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* name : {"Noto Color Emoji", "Segoe UI Emoji", "Apple Color Emoji", "Twemoji"}) {
            if (installed.contains(QString::fromLatin1(name)))
                return QString::fromLatin1(name);
        }
        return QString();
    }();
    return family;
}
} // namespace

DesktopTextArea::DesktopTextArea(QWidget* parent)
    : QTextEdit(parent)
{
    setTabChangesFocus(true);
}

QString DesktopTextArea::Text() const
{
    QString text = toPlainText();
    // The document yields LF between paragraphs, so CR LF or CR is put back here. A text set with
    // mixed line ends reads back with the single style SetText chose.
    if (m_lineEnd != QLatin1String("\n"))
        text.replace(QLatin1Char('\n'), m_lineEnd);
    return text;
}

void DesktopTextArea::SetText(const QString& text)
{
    // The line end of the text, as given: the document itself keeps paragraphs.
    if (text.contains(QLatin1String("\r\n")))
        m_lineEnd = QStringLiteral("\r\n");
    else if (text.contains(QLatin1Char('\r')))
        m_lineEnd = QStringLiteral("\r");
    else
        m_lineEnd = QStringLiteral("\n");
    setPlainText(text);
    showEmojiInColour();
}

void DesktopTextArea::showEmojiInColour()
{
    // Symbols such as U+2696 exist in ordinary text fonts too, and this Qt picks the
    // text glyph whatever selector follows. Give just the symbol the emoji font, so
    // that text typed after it keeps the area's own font.
    const QString family = colourEmojiFamily();
    if (family.isEmpty())
        return;
    QTextDocument* doc = document();
    const QString plain = doc->toPlainText();
    // Undo is off while the format is applied so the colouring is not an undo step the user could
    // reverse. It is restored to its former state afterwards.
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCharFormat emoji;
    emoji.setFontFamilies(QStringList{family});
    // A selector at index 0 has nothing before it and is skipped, and -1 from indexOf ends the
    // loop.
    for (qsizetype i = plain.indexOf(QChar(0xFE0F)); i > 0; i = plain.indexOf(QChar(0xFE0F), i + 1)) {
        // A symbol outside the BMP is a surrogate pair. With a low surrogate at i-1 the two units
        // before i are covered, for example positions 3–5 for a selector at 5.
        const qsizetype length = (i >= 2 && plain.at(i - 1).isLowSurrogate()) ? 2 : 1;
        QTextCursor cursor(doc);
        cursor.setPosition(static_cast<int>(i - length));
        cursor.setPosition(static_cast<int>(i), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(emoji);
    }
    doc->setUndoRedoEnabled(undo);
    // The colouring is not a user edit, so the document is marked unmodified.
    doc->setModified(false);
}

void DesktopTextArea::SetHasBorder(bool on)
{
    setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
}

void DesktopTextArea::SetHasVerticalScrollbar(bool on)
{
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void DesktopTextArea::SetHasHorizontalScrollbar(bool on)
{
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // A horizontal scroll bar only makes sense when lines do not wrap, so the two settings change
    // together.
    setLineWrapMode(on ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
}

void DesktopTextArea::SetTextAlignment(int alignment)
{
    // Values 0, 1 and any value other than 2 or 3 give left alignment.
    Qt::Alignment a = Qt::AlignLeft;
    if (alignment == 2)
        a = Qt::AlignHCenter;
    else if (alignment == 3)
        a = Qt::AlignRight;
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(a);
    document()->setDefaultTextOption(option);
}

void DesktopTextArea::SetTextColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Text, color);
    setPalette(pal);
}

void DesktopTextArea::SetBackgroundColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color);
    setPalette(pal);
}
