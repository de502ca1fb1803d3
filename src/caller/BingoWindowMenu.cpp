// Menu dispatch and the caller's menu actions.
#include "caller/BingoWindow.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "dialogs/winAbout.h"
#include "dialogs/winLicense.h"
#include "dialogs/winLinuxInfo.h"
#include "dialogs/winSpeech.h"
#include "platform/MessageDialog.h"
#include "platform/RuntimeException.h"
#include "platform/Services.h"
#include "printing/BingoCards.h"

#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QUrl>

#include <initializer_list>
#include <utility>

// Registers one handler per menu item by name, thirteen in all; each name must match the item name
// the menu bar uses, or that item gets no action from here.
void BingoWindow::AddMenuHandlers()
{
    // The window is captured as a raw pointer, so each handler calls into this same window object
    // whenever the item is chosen.
    BingoWindow* target = this;
    using Action = bool (BingoWindow::*)();
    // Each entry pairs a menu item name with a member action, and the action's bool result is what
    // the registered handler returns.
    const std::initializer_list<std::pair<const char*, Action>> bindings = {
        {"FilePrintCards", &BingoWindow::_FilePrintCards_Action},
        {"HelpAbout", &BingoWindow::_HelpAbout_Action},
        {"HelpLicense", &BingoWindow::_HelpLicense_Action},
        {"FileQuit", &BingoWindow::_FileQuit_Action},
        {"SpeechOnOff", &BingoWindow::_SpeechOnOff_Action},
        {"HelpGamesBritishModified", &BingoWindow::_HelpGamesBritishModified_Action},
        {"HelpLinuxInfo", &BingoWindow::_HelpLinuxInfo_Action},
        {"CallStyleAmerican", &BingoWindow::_CallStyleAmerican_Action},
        {"CallStyleBritish", &BingoWindow::_CallStyleBritish_Action},
        {"CallStyleBritishModified", &BingoWindow::_CallStyleBritishModified_Action},
        {"HelpGamesBritish", &BingoWindow::_HelpGamesBritish_Action},
        {"HelpGamesAmerican", &BingoWindow::_HelpGamesAmerican_Action},
        {"HelpCallerInstructions", &BingoWindow::_HelpCallerInstructions_Action},
    };
    for (const auto& [name, action] : bindings) {
        // The member pointer is copied into a plain local because a structured binding cannot be
        // captured by a lambda before C++20.
        const Action bound = action;
        // The names are plain ASCII, so the Latin-1 conversion keeps them exactly as written.
        AddMenuHandler(QString::fromLatin1(name), [target, bound] { return (target->*bound)(); });
    }
}

// ---- Windows the menus open -------------------------------------------------

bool BingoWindow::_FilePrintCards_Action()
{
    // Shows the shared print-cards window; like every action in this file that returns normally,
    // it reports true.
    BingoCards::Instance()->Show();
    return true;
}

bool BingoWindow::_HelpAbout_Action()
{
    winAbout::Instance()->Show();
    return true;
}

bool BingoWindow::_HelpLicense_Action()
{
    winLicense::Instance()->Show();
    return true;
}

bool BingoWindow::_SpeechOnOff_Action()
{
    winSpeech::Instance()->Show();
    return true;
}

bool BingoWindow::_HelpLinuxInfo_Action()
{
    winLinuxInfo::Instance()->Show();
    return true;
}

// ---- Exit ---------------------------------------------------------------------

bool BingoWindow::_FileQuit_Action()
{
    // Asks the application to quit with exit code 0.
    App::Quit(0);
    return true;
}

// ---- Call styles ----------------------------------------------------------------

bool BingoWindow::applyCallStyle(qint64 style, const QString& title)
{
    // The style code is stored before the reset and the two layout passes run; the three callers
    // use 0 for American, 1 for British and 2 for modified British.
    CallStyle = style;
    // The title goes to the window that Instance() returns, not necessarily through this pointer.
    Instance()->SetTitle(title);
    // The game is reset before the first resize, so the grid is rebuilt and laid out for the new
    // style.
    Reset();
    WindowResize();
    // The American header takes its height from the rows of the layout before,
    // which after a British layout are too tall; a second fill and layout from the
    // rows just set settles the grid, as the window's opening does, so every row is
    // whole once the action is done.
    PrepareGameGrid();
    WindowResize();
    return true;
}

bool BingoWindow::_CallStyleAmerican_Action()
{
    // Code 0 is the American style, matching the title passed with it.
    return applyCallStyle(0, QStringLiteral("Tavrel Bingo - American Style"));
}

bool BingoWindow::_CallStyleBritish_Action()
{
    return applyCallStyle(1, QStringLiteral("Tavrel Bingo - British Style"));
}

bool BingoWindow::_CallStyleBritishModified_Action()
{
    return applyCallStyle(2, QStringLiteral("Tavrel Bingo - British Style (Modified)"));
}

// ---- Help documents ---------------------------------------------------------------

namespace {
// The item called name in folder, with a symbolic link resolved to what it points
// at. The item need not exist.
QString childItem(const QString& folder, const QString& name)
{
    // QDir::filePath joins folder and name with one separator, and returns name unchanged when it
    // is already an absolute path.
    const QString path = QDir(folder).filePath(name);
    const QFileInfo info(path);
    // A plain file, a folder or a missing item is not a symbolic link, so its joined path comes
    // back unchanged.
    if (!info.isSymLink())
        return path;
    // canonicalFilePath follows the whole chain of links but is empty when the final target does
    // not exist; symLinkTarget then gives the link's stated target, so a dangling link still
    // yields a path.
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}
} // namespace

bool BingoWindow::openHelpDocument(const QString& fileName)
{
    // Both checks throw NilObjectException instead of opening a document relative to an empty
    // folder.
    const App* app = App::Instance();
    if (!app)
        throw NilObjectException(QStringLiteral("there is no application object"));
    // The documents are looked up next to the running executable.
    const ExecutableFileItem exe = app->ExecutableFile();
    if (exe.ParentPath.isEmpty())
        throw NilObjectException(QStringLiteral("the executable has no containing folder"));
    // Nothing checks that the folder or the document exists: the system's handler
    // has the last word on a missing document.
    Platform::GotoURL(HelpDocumentUrl(exe.ParentPath, fileName));
    return true;
}

// Resolves the Docs folder and then the document, each through childItem, so a linked folder or a
// linked document both lead to their targets; with no links, "/opt/bingo" and "A.html" give the
// file URL for "/opt/bingo/Docs/A.html".
QUrl BingoWindow::HelpDocumentUrl(const QString& programFolder, const QString& fileName)
{
    const QString docs = childItem(programFolder, QStringLiteral("Docs"));
    // fromLocalFile builds a file: URL and percent-encodes characters such as spaces.
    return QUrl::fromLocalFile(childItem(docs, fileName));
}

bool BingoWindow::_HelpGamesAmerican_Action()
{
    // The file name must match a document in the Docs folder beside the executable.
    return openHelpDocument(QStringLiteral("American-Style-Bingo.html"));
}

bool BingoWindow::_HelpGamesBritish_Action()
{
    return openHelpDocument(QStringLiteral("British-Style-90-Ball-Bingo.html"));
}

bool BingoWindow::_HelpGamesBritishModified_Action()
{
    return openHelpDocument(QStringLiteral("Bingo_Game_Variations_Reference.html"));
}

// ---- Caller instructions ---------------------------------------------------------

bool BingoWindow::_HelpCallerInstructions_Action()
{
    // Each bullet sits on its own line, and each warning is followed by a blank line, using the
    // platform's line end.
    const QString eol = Platform::EndOfLine();
    const QString message =
        QStringLiteral("\u2022 If you click on the Number Grid the display goes full screen.") + eol +
        QStringLiteral("Warning: This will also reset the game!") + eol + eol +
        QStringLiteral("\u2022 If you click on the Number Grid the display again the display goes back to normal.") +
        eol + QStringLiteral("Warning: This will also reset the game!") + eol + eol +
        QStringLiteral("\u2022 You can find the function for printing Bingo cards in the different styles in the File "
                       "menu.") +
        eol + eol + QStringLiteral("\u2022 You can turn the speech function on and off in the Speech menu.") + eol +
        eol + QStringLiteral("\u2022 You can switch between the different calling styles in the Call Style menu.");

    // Only the OK button shows: both the cancel and alternate buttons are hidden, so the alternate
    // caption set below does not appear.
    MessageDialog dialog;
    dialog.Message = message;
    dialog.Title = QStringLiteral("Caller Instructions");
    dialog.ActionButton.Caption = QStringLiteral("OK");
    dialog.CancelButton.Visible = false;
    dialog.AlternateActionButton.Visible = false;
    dialog.AlternateActionButton.Caption = QStringLiteral("Cancel");
    dialog.IconType = -1;
    // The action returns true once ShowModal returns.
    dialog.ShowModal();
    return true;
}

// ---- Menu-item accessors ---------------------------------------------------------

QAction* BingoWindow::menuItem(const QString& name) const
{
    // qobject_cast yields null both when there is no menu bar and when the bar is not a
    // MainMenuBar; both cases throw.
    auto* bar = qobject_cast<MainMenuBar*>(MenuBar());
    if (!bar)
        throw NilObjectException(QStringLiteral("the window has no menu bar"));
    // The lookup's result is returned as it is.
    return bar->Lookup(name);
}

// Each accessor looks its item up by name on every call; nothing is cached here.
QAction* BingoWindow::HelpMenu() const { return menuItem(QStringLiteral("HelpMenu")); }
QAction* BingoWindow::HelpLicense() const { return menuItem(QStringLiteral("HelpLicense")); }
QAction* BingoWindow::HelpAbout() const { return menuItem(QStringLiteral("HelpAbout")); }
QAction* BingoWindow::UntitledSeparator0() const { return menuItem(QStringLiteral("UntitledSeparator0")); }
QAction* BingoWindow::HelpLinuxInfo() const { return menuItem(QStringLiteral("HelpLinuxInfo")); }
QAction* BingoWindow::UntitledSeparator1() const { return menuItem(QStringLiteral("UntitledSeparator1")); }
QAction* BingoWindow::HelpGamesBritishModified() const { return menuItem(QStringLiteral("HelpGamesBritishModified")); }
QAction* BingoWindow::HelpGamesBritish() const { return menuItem(QStringLiteral("HelpGamesBritish")); }
QAction* BingoWindow::HelpGamesAmerican() const { return menuItem(QStringLiteral("HelpGamesAmerican")); }
QAction* BingoWindow::UntitledSeparator2() const { return menuItem(QStringLiteral("UntitledSeparator2")); }
QAction* BingoWindow::HelpCallerInstructions() const { return menuItem(QStringLiteral("HelpCallerInstructions")); }
QAction* BingoWindow::SpeechMenu() const { return menuItem(QStringLiteral("SpeechMenu")); }
QAction* BingoWindow::SpeechOnOff() const { return menuItem(QStringLiteral("SpeechOnOff")); }
QAction* BingoWindow::CallStyleMenu() const { return menuItem(QStringLiteral("CallStyleMenu")); }
QAction* BingoWindow::CallStyleBritishModified() const { return menuItem(QStringLiteral("CallStyleBritishModified")); }
QAction* BingoWindow::CallStyleBritish() const { return menuItem(QStringLiteral("CallStyleBritish")); }
QAction* BingoWindow::CallStyleAmerican() const { return menuItem(QStringLiteral("CallStyleAmerican")); }
QAction* BingoWindow::FileMenu() const { return menuItem(QStringLiteral("FileMenu")); }
QAction* BingoWindow::FileQuit() const { return menuItem(QStringLiteral("FileQuit")); }
QAction* BingoWindow::UntitledSeparator() const { return menuItem(QStringLiteral("UntitledSeparator")); }
QAction* BingoWindow::FilePrintCards() const { return menuItem(QStringLiteral("FilePrintCards")); }
