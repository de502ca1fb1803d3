#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QRadioButton;

// A group of radio buttons, one per item, stacked vertically and sharing the
// group's height evenly, in the group's font. At most one item is selected.
class DesktopRadioGroup : public QWidget {
    Q_OBJECT
public:
    explicit DesktopRadioGroup(QWidget* parent = nullptr);

    // The items from one text with CR LF (or LF) between them; replaces any items
    // there were, and leaves none selected.
    void SetItems(const QString& lines);
    QStringList Items() const;
    int ItemCount() const { return m_buttons.size(); }
    QRadioButton* ItemAt(int index) const;

    // The selected item, -1 when none is.
    qint64 SelectedIndex() const;
    // Selects the item; an index outside the items clears the selection.
    void SetSelectedIndex(qint64 index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeItems();

    QButtonGroup* m_group = nullptr;
    QList<QRadioButton*> m_buttons;
};
