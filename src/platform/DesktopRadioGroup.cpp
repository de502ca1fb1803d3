/*
 * Shows a list of items as radio buttons that fill the widget top to bottom, with the shared
 * QButtonGroup keeping at most one checked. Each button's group id is its index in m_buttons, so
 * the group's checked id is the selected index, or -1 when none is. SetItems rebuilds the buttons,
 * and placeItems lays them out again after every rebuild and resize.
 */
#include "platform/DesktopRadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QRegularExpression>

DesktopRadioGroup::DesktopRadioGroup(QWidget* parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
}

void DesktopRadioGroup::SetItems(const QString& lines)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    // CR LF comes first in the pattern so that it counts as one break. An empty text still yields
    // one item with an empty label.
    const QStringList items = lines.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& item : items) {
        auto* button = new QRadioButton(item, this);
        // Buttons take the group's focus policy as it is at this call; a later change does not
        // reach them.
        button->setFocusPolicy(focusPolicy());
        // The id is the index the button is about to get.
        m_group->addButton(button, m_buttons.size());
        m_buttons.append(button);
        button->show();
    }
    placeItems();
}

QStringList DesktopRadioGroup::Items() const
{
    QStringList items;
    for (const QRadioButton* button : m_buttons)
        items.append(button->text());
    return items;
}

QRadioButton* DesktopRadioGroup::ItemAt(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

qint64 DesktopRadioGroup::SelectedIndex() const
{
    return m_group->checkedId();
}

void DesktopRadioGroup::SetSelectedIndex(qint64 index)
{
    if (index >= 0 && index < m_buttons.size()) {
        // The cast is within range because of the check above.
        m_buttons.at(static_cast<int>(index))->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; clearing needs it off for a moment.
    m_group->setExclusive(false);
    for (QRadioButton* button : std::as_const(m_buttons))
        button->setChecked(false);
    m_group->setExclusive(true);
}

void DesktopRadioGroup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeItems();
}

void DesktopRadioGroup::placeItems()
{
    const int n = m_buttons.size();
    if (n == 0)
        return;
    for (int i = 0; i < n; ++i) {
        // Integer division spreads the remainder over the rows without gaps. For a height of 100
        // and 3 items the bands are 0–33, 33–66 and 66–100, so the last band is 34 high.
        const int top = height() * i / n;
        const int bottom = height() * (i + 1) / n;
        m_buttons.at(i)->setGeometry(0, top, width(), bottom - top);
    }
}
