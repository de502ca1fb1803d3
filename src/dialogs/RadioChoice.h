#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QBoxLayout;

// A group of radio buttons, one chosen at a time, stacked vertically or side by side.
class RadioChoice : public QWidget {
    Q_OBJECT
public:
    explicit RadioChoice(QWidget* parent = nullptr);

    // The items, given as one text with a line end (CR LF, CR or LF) between them.
    void SetItems(const QString& itemsText);
    QStringList Items() const;

    void SetHorizontal(bool on);

    // The chosen item, -1 when none is.
    int SelectedIndex() const;
    void SetSelectedIndex(int index);

private:
    QBoxLayout* m_layout = nullptr;
    QButtonGroup* m_group = nullptr;
};
