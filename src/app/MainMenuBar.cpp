/*
 * Builds the application's single menu bar on first use and keeps it in a guarded static pointer,
 * so Release can delete it and a later Instance call builds a fresh one. The constructor runs four
 * builder steps in a fixed order. Each adds one menu and then that menu's items. addNamedItem
 * finds its menu by Name through Child, so a menu must be added before any of its items. Entries
 * flattens the bar into each menu action followed by its items, and Lookup scans that list by
 * objectName.
 */
#include "app/MainMenuBar.h"

#include <QMenu>
#include <QPointer>

namespace {
// A QPointer nulls itself when the bar is deleted by any route, so Instance never hands out a
// dangling bar.
QPointer<MainMenuBar>& implicitInstance()
{
    static QPointer<MainMenuBar> instance;
    return instance;
}
const char* const kQuitItemProperty = "tavrelQuitItem";
} // namespace

MainMenuBar* MainMenuBar::Instance()
{
    // Null both on first use and after the bar has been deleted; either way a new bar is built.
    if (implicitInstance().isNull())
        implicitInstance() = new MainMenuBar;
    return implicitInstance();
}

void MainMenuBar::Release()
{
    // Deleting the null data() is a no-op, so calling Release before Instance, or calling it
    // twice, does nothing.
    delete implicitInstance().data();
    implicitInstance() = nullptr;
}

MainMenuBar::MainMenuBar()
    : QMenuBar(nullptr)
{
    setObjectName(QStringLiteral("MainMenuBar"));
    // On platforms with one menu bar at the top of the screen the bar stays in the
    // window, as on Windows and Linux.
    setNativeMenuBar(false);
    // The call order sets the menus' left-to-right order: File, Call Style, Speech, Help.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

QMenu* MainMenuBar::addNamedMenu(const QString& name, const QString& text)
{
    // The menu is parented to the bar, so deleting the bar deletes each menu and the items
    // parented to it.
    QMenu* menu = new QMenu(text, this);
    menu->setObjectName(name);
    QAction* action = menu->menuAction();
    // The menu's own action gets the same Name, so Lookup can find the menu itself, not only its
    // items.
    action->setObjectName(name);
    action->setShortcut(QKeySequence());
    addMenu(menu);
    return menu;
}

QAction* MainMenuBar::addNamedItem(const QString& menuName, const QString& name, const QString& text, bool visible,
                                   bool quitItem)
{
    // The named menu must already exist from addNamedMenu; Child only searches the bar's direct
    // children.
    QMenu* menu = Child(menuName);
    QAction* item = new QAction(menu);
    item->setObjectName(name);
    // The text "-" makes a separator instead of a labelled item. A separator still gets its own
    // Name so Lookup can find it and its visibility can be set.
    if (text == QLatin1String("-")) {
        item->setSeparator(true);
    } else {
        item->setText(text);
        item->setShortcut(QKeySequence());
    }
    item->setVisible(visible);
    if (quitItem) {
        item->setMenuRole(QAction::QuitRole);
        // This dynamic property, not the menu role, is what IsQuitItem reads.
        item->setProperty(kQuitItemProperty, true);
    } else {
        // NoRole stops Qt from giving items a role by guessing from their text, as its default
        // role does for texts such as "About".
        item->setMenuRole(QAction::NoRole);
    }
    menu->addAction(item);
    return item;
}

bool MainMenuBar::IsQuitItem(const QAction* item)
{
    // A null item gives false. An action without the property yields an invalid QVariant, whose
    // toBool is false.
    return item && item->property(kQuitItemProperty).toBool();
}

void MainMenuBar::Untitled0()
{
    addNamedMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    addNamedItem(QStringLiteral("FileMenu"), QStringLiteral("FilePrintCards"), QStringLiteral("PrintCards"));
    addNamedItem(QStringLiteral("FileMenu"), QStringLiteral("UntitledSeparator"), QStringLiteral("-"));
    addNamedItem(QStringLiteral("FileMenu"), QStringLiteral("FileQuit"), QStringLiteral("E&xit"), true, true);
}

void MainMenuBar::Untitled1()
{
    addNamedMenu(QStringLiteral("CallStyleMenu"), QStringLiteral("Call Style"));
    addNamedItem(QStringLiteral("CallStyleMenu"), QStringLiteral("CallStyleAmerican"), QStringLiteral("American"));
    addNamedItem(QStringLiteral("CallStyleMenu"), QStringLiteral("CallStyleBritish"), QStringLiteral("British"));
    addNamedItem(QStringLiteral("CallStyleMenu"), QStringLiteral("CallStyleBritishModified"),
                 QStringLiteral("British (Modified)"));
}

void MainMenuBar::Untitled2()
{
    addNamedMenu(QStringLiteral("SpeechMenu"), QStringLiteral("Speech"));
    addNamedItem(QStringLiteral("SpeechMenu"), QStringLiteral("SpeechOnOff"), QStringLiteral("Speech On/Off"));
}

void MainMenuBar::Untitled3()
{
    const QString help = QStringLiteral("HelpMenu");
    addNamedMenu(help, QStringLiteral("&Help"));
    addNamedItem(help, QStringLiteral("HelpCallerInstructions"), QStringLiteral("Caller Instructions"));
    // Each separator has a distinct Name, because Lookup returns only the first entry whose Name
    // matches.
    addNamedItem(help, QStringLiteral("UntitledSeparator2"), QStringLiteral("-"));
    addNamedItem(help, QStringLiteral("HelpGamesAmerican"), QStringLiteral("Games American"));
    addNamedItem(help, QStringLiteral("HelpGamesBritish"), QStringLiteral("Games British"));
    addNamedItem(help, QStringLiteral("HelpGamesBritishModified"), QStringLiteral("Games British (Modified)"));
    addNamedItem(help, QStringLiteral("UntitledSeparator1"), QStringLiteral("-"));
    // The Linux item and the separator after it start hidden; the default visible argument is
    // overridden.
    addNamedItem(help, QStringLiteral("HelpLinuxInfo"), QStringLiteral("Linux Info"), false);
    addNamedItem(help, QStringLiteral("UntitledSeparator0"), QStringLiteral("-"), false);
    addNamedItem(help, QStringLiteral("HelpAbout"), QStringLiteral("About"));
    addNamedItem(help, QStringLiteral("HelpLicense"), QStringLiteral("License"));
}

QMenu* MainMenuBar::Child(const QString& menuName) const
{
    return findChild<QMenu*>(menuName, Qt::FindDirectChildrenOnly);
}

QList<QAction*> MainMenuBar::Entries() const
{
    QList<QAction*> entries;
    // The bar's own actions are the menus' actions, in the order the menus were added.
    const auto menus = actions();
    for (QAction* menuAction : menus) {
        entries.append(menuAction);
        // A plain action added straight to the bar has no menu(), so it is listed without items.
        if (QMenu* menu = menuAction->menu())
            entries.append(menu->actions());
    }
    return entries;
}

QAction* MainMenuBar::Lookup(const QString& name) const
{
    // This is a linear scan; with duplicate Names, the first one in Entries order wins.
    const auto entries = Entries();
    for (QAction* entry : entries) {
        if (entry->objectName() == name)
            return entry;
    }
    return nullptr;
}
