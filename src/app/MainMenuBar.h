#pragma once

#include <QAction>
#include <QMenuBar>

// The one menu bar of the application: File, Call Style, Speech and Help. Every
// menu and item is a QAction whose objectName is the entry's Name; a menu's own
// action carries the menu's Name.
class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    // The single shared bar, built on first use.
    static MainMenuBar* Instance();
    // Deletes the shared bar; only the application object calls this, at its end.
    static void Release();

    // The bar's menu of that Name, or nullptr.
    QMenu* Child(const QString& menuName) const;
    // Finds a menu or item anywhere in the bar by its Name, or nullptr.
    QAction* Lookup(const QString& name) const;
    // All entries (menus first in their order, each followed by its items).
    QList<QAction*> Entries() const;

    // Whether an item is the quit item (its default action quits the application).
    static bool IsQuitItem(const QAction* item);

private:
    MainMenuBar();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    QMenu* addNamedMenu(const QString& name, const QString& text);
    QAction* addNamedItem(const QString& menuName, const QString& name, const QString& text, bool visible = true,
                          bool quitItem = false);
};
