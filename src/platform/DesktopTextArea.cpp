#include "platform/DesktopTextArea.h"

#include <QTextDocument>
#include <QTextOption>

DesktopTextArea::DesktopTextArea(QWidget* parent)
    : QTextEdit(parent)
{
    setTabChangesFocus(true);
}

QString DesktopTextArea::Text() const
{
    QString text = toPlainText();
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
}

void DesktopTextArea::SetHasBorder(bool on)
{
    setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
}

void DesktopTextArea::SetHasVerticalScrollbar(bool on)
{
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void DesktopTextArea::SetHasHorizontalScrollbar(bool on)
{
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setLineWrapMode(on ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
}

void DesktopTextArea::SetTextAlignment(int alignment)
{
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
