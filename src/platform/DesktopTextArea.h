#pragma once

#include <QColor>
#include <QTextEdit>

// A multi-line text area. Text() gives the text back with the line ends it was set
// with (CR LF, CR or LF), also after the user has edited it, so a designed text
// reads back exactly as it was given. A symbol followed by the emoji variation
// selector (U+FE0F) is shown in the platform's colour emoji font where one is
// installed; the text itself stays plain.
class DesktopTextArea : public QTextEdit {
    Q_OBJECT
public:
    explicit DesktopTextArea(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);  // plain text, no styles

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }
    // Off: the Tab key moves on instead of being typed.
    bool AllowTabs() const { return !tabChangesFocus(); }
    void SetAllowTabs(bool on) { setTabChangesFocus(!on); }
    // Whether styled (rich) text may be pasted in.
    bool AllowStyledText() const { return acceptRichText(); }
    void SetAllowStyledText(bool on) { setAcceptRichText(on); }
    // Qt has no spell checker: the flag is kept, nothing is checked.
    bool AllowSpellChecking = false;
    void SetHasBorder(bool on);
    // A vertical scroll bar, when the area has one, shows at all times, also
    // while the text fits.
    void SetHasVerticalScrollbar(bool on);
    // Without a horizontal scroll bar the lines wrap at the area's width.
    void SetHasHorizontalScrollbar(bool on);
    // 0 default, 1 left, 2 centre, 3 right.
    void SetTextAlignment(int alignment);
    void SetTextColor(const QColor& color);
    void SetBackgroundColor(const QColor& color);

private:
    void showEmojiInColour();

    QString m_lineEnd = QStringLiteral("\n");
};
