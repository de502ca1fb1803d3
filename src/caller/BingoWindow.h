#pragma once

#include "caller/BingoGame.h"
#include "platform/DesktopWindow.h"

#include <QLabel>
#include <QUrl>

#include <memory>

class DesktopCustomButton;
class DesktopListBox;
class Graphics;
class QAction;

// The caller's main window: the number grid across the top, "Number Called" on the
// left, "Next Number" and "Reset Game" in the middle, "Total Numbers" on the right,
// and the shared main menu bar.
class BingoWindow : public DesktopWindow {
    Q_OBJECT
public:
    static constexpr const char* kFullClassName = "BingoWindow.BingoWindow";
    QString FullClassName() const override { return QString::fromLatin1(kFullClassName); }

    // The one main window, created on first use.
    static BingoWindow* Instance();

    BingoWindow();
    ~BingoWindow() override;

    // State.
    QString NextNumber;
    qint64 TotalNumbers = 0;
    bool Speech = false;
    qint64 BingoWidth = 0;
    qint64 BingoHeight = 0;
    qint64 CallStyle = 0;

    // Members.
    QLabel* NumberCalledLabel() const;
    DesktopListBox* GameGridListBox() const;
    QLabel* NumberCalledTitleLabel() const;
    BingoGame* BingoGameInstance() const { return m_game.get(); }
    QLabel* TotalNumbersTitleLabel() const;
    QLabel* TotalNumbersLabel() const;
    DesktopCustomButton* NextNumberButton() const;
    DesktopCustomButton* ResetGameButton() const;

    // Grid handlers.
    void GameGridListBox_Opening(DesktopListBox* list);
    bool GameGridListBox_PaintCellBackground(DesktopListBox* list, Graphics& g, int row, int column);
    void GameGridListBox_SelectionChanged(DesktopListBox* list);
    bool GameGridListBox_PaintCellText(DesktopListBox* list, Graphics& g, int row, int column, int x, int y);
    bool GameGridListBox_MouseDown(DesktopListBox* list, int x, int y);
    bool GameGridListBox_PaintHeaderContent(DesktopListBox* list, Graphics& g, int column);
    // Button handlers.
    void NextNumberButton_Pressed(DesktopCustomButton* button);
    void ResetGameButton_Pressed(DesktopCustomButton* button);

    // Menu-item accessors: the entry of that Name in the window's current menu bar.
    // They throw NilObjectException while the window has no menu bar.
    QAction* HelpMenu() const;
    QAction* HelpLicense() const;
    QAction* HelpAbout() const;
    QAction* UntitledSeparator0() const;
    QAction* HelpLinuxInfo() const;
    QAction* UntitledSeparator1() const;
    QAction* HelpGamesBritishModified() const;
    QAction* HelpGamesBritish() const;
    QAction* HelpGamesAmerican() const;
    QAction* UntitledSeparator2() const;
    QAction* HelpCallerInstructions() const;
    QAction* SpeechMenu() const;
    QAction* SpeechOnOff() const;
    QAction* CallStyleMenu() const;
    QAction* CallStyleBritishModified() const;
    QAction* CallStyleBritish() const;
    QAction* CallStyleAmerican() const;
    QAction* FileMenu() const;
    QAction* FileQuit() const;
    QAction* UntitledSeparator() const;
    QAction* FilePrintCards() const;

    // Window events.
    void Event_Opening();
    void Event_Resized() override;
    void Event_Closing() override;

    // Menu actions.
    bool _FilePrintCards_Action();
    bool _HelpAbout_Action();
    bool _HelpLicense_Action();
    bool _FileQuit_Action();
    bool _SpeechOnOff_Action();
    bool _HelpGamesBritishModified_Action();
    bool _HelpLinuxInfo_Action();
    bool _CallStyleAmerican_Action();
    bool _CallStyleBritish_Action();
    bool _CallStyleBritishModified_Action();
    bool _HelpGamesBritish_Action();
    bool _HelpGamesAmerican_Action();
    bool _HelpCallerInstructions_Action();

    // Calling and layout.
    void RedrawGrid();
    void WindowResize();
    void Reset();
    void ShowRandomNumber();
    void PrepareGameGrid();

    // The call text of n in the current call style: "B 12" in the American style,
    // the bare number otherwise.
    QString CallText(qint64 n) const;

    // The file URL of the help document fileName in the "Docs" folder of
    // programFolder, each symbolic link on the way resolved. Neither the folder
    // nor the document need exist.
    static QUrl HelpDocumentUrl(const QString& programFolder, const QString& fileName);

protected:
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;
    void Opening() override;

private:
    void _CreateControls0();
    QLabel* createLabel(const QString& name, const QRect& geometry, const QString& text, double fontSize);
    DesktopCustomButton* createButton(const QString& name, const QRect& geometry, const QString& caption,
                                      double fontSize, const QColor& face);
    QAction* menuItem(const QString& name) const;
    bool openHelpDocument(const QString& fileName);
    bool applyCallStyle(qint64 style, const QString& title);

    std::unique_ptr<BingoGame> m_game;
};
