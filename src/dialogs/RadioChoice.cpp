/*
 * Wraps a box layout and an exclusive button group; SetItems rebuilds every button, each with an
 * id equal to its position, so the selected index is the checked button's id.
 */
#include "dialogs/RadioChoice.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>
#include <QRegularExpression>

RadioChoice::RadioChoice(QWidget* parent)
    : QWidget(parent)
{
    m_layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
}

void RadioChoice::SetItems(const QString& itemsText)
{
    // Each button leaves the group before it is deleted.
    const auto old = m_group->buttons();
    for (QAbstractButton* b : old) {
        m_group->removeButton(b);
        delete b;
    }
    // CR LF is tried first, so it counts as one break; an empty text gives one empty item, and a
    // trailing line end gives an empty last item.
    const QStringList items = itemsText.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        // The items inherit the group's font; a click gives them the focus, Tab never does.
        button->setFocusPolicy(Qt::ClickFocus);
        // The id equals the button's position, which SelectedIndex and SetSelectedIndex rely on.
        m_group->addButton(button, i);
        m_layout->addWidget(button);
    }
}

QStringList RadioChoice::Items() const
{
    QStringList items;
    const auto buttons = m_group->buttons();
    for (const QAbstractButton* b : buttons)
        items.append(b->text());
    return items;
}

void RadioChoice::SetHorizontal(bool on)
{
    m_layout->setDirection(on ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

int RadioChoice::SelectedIndex() const
{
    // checkedId is -1 when no button is checked.
    return m_group->checkedId();
}

void RadioChoice::SetSelectedIndex(int index)
{
    if (QAbstractButton* b = m_group->button(index)) {
        b->setChecked(true);
        return;
    }
    // No item of that index: none is chosen.
    if (QAbstractButton* checked = m_group->checkedButton()) {
        // An exclusive group will not let its checked button be unchecked, so exclusivity is
        // switched off just long enough to clear it; -1 or any unknown index clears the choice
        // this way.
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}
