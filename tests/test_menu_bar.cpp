/*
 * Checks the application's menu bar, which Instance returns as one shared object. The bar must
 * hold four top menus, with each entry at a set place and with a set text, separator state and
 * visibility. Each data row names an entry by its object name. entries() finds that entry through
 * Lookup and takes its siblings from Child of the parent menu's name, or from the bar itself for a
 * top menu, then checks the entry against the row.
 */
#include "TestSupport.h"

#include "app/MainMenuBar.h"

#include <QMenu>

class MenuBarTest : public QObject {
    Q_OBJECT
private slots:
    void builtOnceAndShared()
    {
        MainMenuBar* bar = MainMenuBar::Instance();
        QCOMPARE(MainMenuBar::Instance(), bar);
        QCOMPARE(bar->actions().size(), 4);
        // The count is four top menus, plus 3 File, 3 Call Style, 1 Speech and 10 Help entries,
        // which makes 21, one for each data row.
        QCOMPARE(bar->Entries().size(), 4 + 3 + 3 + 1 + 10);
    }

    void entries_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("visible");
        // Menu is the parent menu's name, empty for a top menu. Position is the 1-based place
        // among that menu's actions, and a text of "-" marks a separator.
        const struct {
            const char* menu;
            int position;
            const char* name;
            const char* text;
            bool visible;
        } rows[] = {
            {"", 1, "FileMenu", "&File", true},
            {"FileMenu", 1, "FilePrintCards", "PrintCards", true},
            {"FileMenu", 2, "UntitledSeparator", "-", true},
            {"FileMenu", 3, "FileQuit", "E&xit", true},
            {"", 2, "CallStyleMenu", "Call Style", true},
            {"CallStyleMenu", 1, "CallStyleAmerican", "American", true},
            {"CallStyleMenu", 2, "CallStyleBritish", "British", true},
            {"CallStyleMenu", 3, "CallStyleBritishModified", "British (Modified)", true},
            {"", 3, "SpeechMenu", "Speech", true},
            {"SpeechMenu", 1, "SpeechOnOff", "Speech On/Off", true},
            {"", 4, "HelpMenu", "&Help", true},
            {"HelpMenu", 1, "HelpCallerInstructions", "Caller Instructions", true},
            {"HelpMenu", 2, "UntitledSeparator2", "-", true},
            {"HelpMenu", 3, "HelpGamesAmerican", "Games American", true},
            {"HelpMenu", 4, "HelpGamesBritish", "Games British", true},
            {"HelpMenu", 5, "HelpGamesBritishModified", "Games British (Modified)", true},
            {"HelpMenu", 6, "UntitledSeparator1", "-", true},
            {"HelpMenu", 7, "HelpLinuxInfo", "Linux Info", false},
            {"HelpMenu", 8, "UntitledSeparator0", "-", false},
            {"HelpMenu", 9, "HelpAbout", "About", true},
            {"HelpMenu", 10, "HelpLicense", "License", true},
        };
        // Each row is named after the entry's object name, so a failing row reports which entry it
        // was.
        for (const auto& r : rows)
            QTest::newRow(r.name) << QString(r.menu) << r.position << QString(r.name) << QString(r.text) << r.visible;
    }
    void entries()
    {
        QFETCH(QString, menu);
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, visible);
        MainMenuBar* bar = MainMenuBar::Instance();
        QAction* entry = bar->Lookup(name);
        QVERIFY(entry);
        const QList<QAction*> siblings = menu.isEmpty() ? bar->actions() : bar->Child(menu)->actions();
        // indexOf is 0-based and gives -1 when the entry is absent, so adding 1 matches the
        // 1-based positions; an entry found in another menu yields 0 and fails.
        QCOMPARE(siblings.indexOf(entry) + 1, position);
        if (text == QLatin1String("-")) {
            QVERIFY(entry->isSeparator());
        } else {
            QVERIFY(!entry->isSeparator());
            QCOMPARE(entry->text(), text);
            QVERIFY(entry->shortcut().isEmpty());
        }
        QCOMPARE(entry->isVisible(), visible);
        // Every entry is enabled; Qt reports a hidden entry as disabled.
        QVERIFY(entry->isEnabled() || !visible);
        // Only FileQuit may count as the quit item.
        QCOMPARE(MainMenuBar::IsQuitItem(entry), name == QLatin1String("FileQuit"));
        // A top menu's entry is that menu's own menuAction, so Child(name) must return the menu
        // behind it.
        if (menu.isEmpty())
            QCOMPARE(bar->Child(name)->menuAction(), entry);
    }

    void visibleHelpMenuHasNoDoubledSeparator()
    {
        QStringList shown;
        // Once HelpLinuxInfo and UntitledSeparator0 are hidden, the visible list has separators
        // only between groups, at places 2 and 6.
        for (QAction* a : MainMenuBar::Instance()->Child(QStringLiteral("HelpMenu"))->actions()) {
            if (a->isVisible())
                shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        QCOMPARE(shown, (QStringList{"Caller Instructions", "-", "Games American", "Games British",
                                     "Games British (Modified)", "-", "About", "License"}));
    }

    // Lookup must return null for a name no entry has.
    void unknownNameFindsNothing() { QVERIFY(!MainMenuBar::Instance()->Lookup(QStringLiteral("NoSuchItem"))); }
};

TAVREL_TEST_MAIN(MenuBarTest)
#include "test_menu_bar.moc"
