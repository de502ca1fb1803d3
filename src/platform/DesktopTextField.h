#pragma once

#include <QLineEdit>
#include <QString>

#include <functional>

class QKeyEvent;

// A single-line text field with a key filter. KeyDown is called for every key
// pressed while the field has the focus, with the key as a one-character text (see
// KeyText); when it answers true the key is consumed and the field never sees it.
// Text that arrives in any other way (paste from the context menu, drag and drop,
// an input method) is not filtered.
class DesktopTextField : public QLineEdit {
    Q_OBJECT
public:
    explicit DesktopTextField(QWidget* parent = nullptr);

    std::function<bool(DesktopTextField*, const QString&)> KeyDown;

    // Key codes the program's key filters compare against.
    static constexpr char16_t kBackspace = 8;
    static constexpr char16_t kLeftArrow = 28;
    static constexpr char16_t kRightArrow = 29;
    static constexpr char16_t kUpArrow = 30;
    static constexpr char16_t kDownArrow = 31;
    static constexpr char16_t kDelete = 127;

    // The text of a key press as a key filter sees it: the key's character, or for
    // the keys that have none of their own a control character (backspace 8,
    // delete 127, arrows 28 to 31, Tab 9, Return 13, Enter 3, Escape 27, Home 1,
    // End 4, Page Up 11, Page Down 12); empty for a key with no text at all, such as
    // a modifier on its own or a function key.
    static QString KeyText(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
