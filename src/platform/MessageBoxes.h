#pragma once

// The program's message boxes: a QMessageBox whose message keeps its lines whole
// and that stays within its screen, and the text area it shows a message in where
// its label cannot.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTextEdit>

#include <memory>

class QLabel;
class QMimeData;
class QShowEvent;

namespace Platform {

// A box's message as a read-only text area, shown in place of the box's own label
// where that label cannot show the message whole: a word too wide for a line (a
// label breaks lines between words only) or more lines than the screen can hold (a
// label does not scroll). It looks like the label: no frame, no background of its
// own, the label's font and colour. Long words break anywhere; past the height it is
// given it scrolls, showing whole lines: its height is that of the lines that fit
// in it, and it scrolls a line at a time. What the user selects or copies of a plain
// message is that part of the message as it was written, its own line ends and
// spaces included.
class MessageText final : public QTextEdit {
public:
    MessageText(const QString& message, Qt::TextFormat format, const QLabel& label, QWidget* parent);

    // The width the text is laid out at. While the text scrolls, the area is as
    // much wider as its scroll bar takes, so that a line that fits without the bar
    // still fits with it.
    void setTextWidth(int width);
    int textWidth() const { return m_textWidth; }
    // The width the scroll bar takes from the text while it shows.
    int scrollBarWidth() const;

    // The most height the text takes in the box, as far as it holds whole lines;
    // more scrolls. A text that is not held shorter has no scroll bar: one shown
    // for a moment while the area is laid out narrower would stay, and take width
    // from the text.
    void setTallest(int height);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    bool scrolls() const { return m_tallest < QWIDGETSIZE_MAX; }
    void updateWidth();
    const QTextDocument& laidOutAt(int textWidth) const;
    int wholeLinesWithin(int height, int textWidth) const;
    int lineHeight() const;
    void mapPositions();

    QString m_message;
    QList<int> m_messageAt;  // by place in the document; empty where not known
    int m_textWidth = 0;
    int m_tallest = QWIDGETSIZE_MAX;
    mutable std::unique_ptr<QTextDocument> m_measured;  // a copy of the text, laid out at:
    mutable int m_measuredWidth = -1;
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
// the label's place, as tall as the screen leaves room for. Where it scrolls, the box
// is as much wider as the scroll bar takes, as far as the screen leaves room for it.
// The label, hidden, keeps the message as it was given, as the box's text().
class MessageBoxOfWholeLines final : public QMessageBox {
protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* label() const;
    bool isPlain() const;
    void keepLinesWhole();
    void keepOnScreen();
    bool showInTextArea(QLabel& label, int width);
    QSize frameSize() const;

    MessageText* m_text = nullptr;
    int m_besideText = 0;
    QSize m_size;  // the size the box has fixed for its scrolling text, if it has
};

} // namespace Platform
