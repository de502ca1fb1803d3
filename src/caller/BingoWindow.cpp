/*
 * Sets up the caller's main window. Layout fixes its size, title and menu bar. CreateControls
 * makes each label, the grid and both buttons under a Name, and wires the grid callbacks and
 * button signals to handlers. The typed accessors look controls up again by those same Names, so a
 * Name must match exactly in both places. Opening fills the grid first and then runs the window's
 * opening event, which starts a game. Closing the window ends the application's event loop with
 * status 0.
 */
#include "caller/BingoWindow.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "platform/DesktopCustomButton.h"
#include "platform/DesktopListBox.h"
#include "platform/Fonts.h"
#include "platform/RuntimeException.h"
#include "platform/WindowRegister.h"

#include <QMenuBar>

namespace {
const QColor kLightYellow(255, 255, 128);
const QColor kLightCyan(128, 255, 255);
} // namespace

BingoWindow* BingoWindow::Instance()
{
    // m_game is created in _CreateControls0, so it is null until the controls have been built.
    return ImplicitInstance<BingoWindow>();
}

BingoWindow::BingoWindow() = default;

BingoWindow::~BingoWindow() = default;

void BingoWindow::Layout()
{
    SetBackgroundColor(QColor(240, 240, 240));
    SetMenuBar(MainMenuBar::Instance());
    // The title names the American style, which matches the default CallStyle of 0.
    SetTitle(QStringLiteral("Tavrel Bingo - American Style"));
    SetWindowButtons(false, false, false);
    SetMinimumContentSize(64, 64);
    // The maximum equals the starting content size, so the window cannot be dragged larger than
    // 514 by 400.
    SetMaximumContentSize(514, 400);
    SetContentSize(514, 400);
    PlaceAt(2);
}

void BingoWindow::CreateControls()
{
    _CreateControls0();
}

QLabel* BingoWindow::createLabel(const QString& name, const QRect& geometry, const QString& text, double fontSize)
{
    auto* label = new QLabel;
    // The label is added under its Name and geometry first, so the accessors can find it; styling
    // follows.
    AddControl(label, name, geometry);
    // The palette is copied, changed and set back; only the text colour becomes black.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    label->setText(text);
    label->setFont(Platform::SystemFont(fontSize, true));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    // Filling the background makes the label opaque instead of showing what lies beneath it.
    label->setAutoFillBackground(true);  // opaque
    return label;
}

DesktopCustomButton* BingoWindow::createButton(const QString& name, const QRect& geometry, const QString& caption,
                                               double fontSize, const QColor& face)
{
    auto* button = new DesktopCustomButton;
    AddControl(button, name, geometry);
    button->SetCaption(caption);
    button->setFont(Platform::SystemFont(fontSize, true));
    // The face colour is used for the normal, pressed, hover and focus states, so the face does
    // not change when pressed. Only the disabled state turns grey.
    button->ButtonColor = button->ButtonDownColor = button->ButtonHoverColor = button->FocusColor = face;
    button->DisabledButtonColor = QColor(162, 162, 162);
    button->TextColor = button->DisabledTextColor = QColor(0, 0, 0);
    button->BorderColor = button->DisabledBorderColor = QColor(0, 0, 0);
    button->SplitLineColor = QColor(255, 0, 0);
    button->DMButtonColor = QColor(58, 107, 242);
    button->DMButtonDownColor = QColor(98, 137, 246);
    button->DMButtonHoverColor = QColor(36, 92, 248);
    button->DMFocusColor = QColor(32, 40, 255);
    button->DMSplitLineColor = QColor(32, 101, 220);
    button->HasBorder = true;
    button->HasHoverColor = false;
    button->SeparateDarkModeStyle = false;
    button->ArcSize = 8.0;
    button->SetEnabled(true);
    return button;
}

void BingoWindow::_CreateControls0()
{
    // "-" is the placeholder text that Reset restores and ShowRandomNumber checks through
    // NextNumber.
    QLabel* numberCalled = createLabel(QStringLiteral("NumberCalledLabel"), QRect(20, 317, 150, 63),
                                       QStringLiteral("-"), 50);
    SetAnchors(numberCalled, true, false, false, true);

    auto* grid = new DesktopListBox;
    AddControl(grid, QStringLiteral("GameGridListBox"), QRect(0, 0, 514, 272));
    grid->SetFontSize(12);
    grid->SetBold(true);
    // Ten columns suit the 90-number layout; PrepareGameGrid switches to five columns for the
    // American layout.
    grid->SetColumnCount(10);
    grid->SetHasHeader(false);
    grid->HasBorder = true;
    grid->GridLineStyle = 3;
    grid->SetEnabled(false);
    grid->SetDefaultRowHeight(-1);
    // Together with SelectionChanged clearing any selection, this keeps no grid row selected.
    grid->RequiresSelection = false;
    SetAnchors(grid, true, true, true, true);
    // Each callback captures this and forwards to the matching GameGridListBox_ handler in
    // BingoWindowGrid.cpp.
    grid->Opening = [this](DesktopListBox* l) { GameGridListBox_Opening(l); };
    grid->PaintCellBackground = [this](DesktopListBox* l, Graphics& g, int r, int c) {
        return GameGridListBox_PaintCellBackground(l, g, r, c);
    };
    grid->SelectionChanged = [this](DesktopListBox* l) { GameGridListBox_SelectionChanged(l); };
    grid->PaintCellText = [this](DesktopListBox* l, Graphics& g, int r, int c, int x, int y) {
        return GameGridListBox_PaintCellText(l, g, r, c, x, y);
    };
    grid->MouseDown = [this](DesktopListBox* l, int x, int y) { return GameGridListBox_MouseDown(l, x, y); };
    grid->PaintHeaderContent = [this](DesktopListBox* l, Graphics& g, int c) {
        return GameGridListBox_PaintHeaderContent(l, g, c);
    };

    QLabel* calledTitle = createLabel(QStringLiteral("NumberCalledTitleLabel"), QRect(20, 284, 150, 24),
                                      QStringLiteral("Number Called"), 20);
    SetAnchors(calledTitle, true, false, false, true);

    // The game must exist before Opening runs, because Event_Opening calls Reset, which uses
    // m_game.
    m_game = std::make_unique<BingoGame>();

    QLabel* totalTitle = createLabel(QStringLiteral("TotalNumbersTitleLabel"), QRect(344, 284, 150, 24),
                                     QStringLiteral("Total Numbers"), 20);
    SetAnchors(totalTitle, false, false, true, true);
    QLabel* total = createLabel(QStringLiteral("TotalNumbersLabel"), QRect(344, 317, 150, 66), QStringLiteral("-"), 50);
    SetAnchors(total, false, false, true, true);

    DesktopCustomButton* next = createButton(QStringLiteral("NextNumberButton"), QRect(182, 284, 150, 75),
                                             QStringLiteral("Next Number"), 20, kLightYellow);
    SetAnchors(next, true, false, false, true);
    // Pressed passes the button through, and the handler ignores it.
    connect(next, &DesktopCustomButton::Pressed, this, &BingoWindow::NextNumberButton_Pressed);

    DesktopCustomButton* reset = createButton(QStringLiteral("ResetGameButton"), QRect(182, 369, 150, 20),
                                              QStringLiteral("Reset Game"), 12, kLightCyan);
    SetAnchors(reset, true, false, false, true);
    connect(reset, &DesktopCustomButton::Pressed, this, &BingoWindow::ResetGameButton_Pressed);
}

void BingoWindow::Opening()
{
    // The grid's opening handler runs PrepareGameGrid before Event_Opening resets the game and
    // sizes the window.
    GameGridListBox()->RaiseOpening();
    Event_Opening();
}

QLabel* BingoWindow::NumberCalledLabel() const { return ControlByName<QLabel>(QStringLiteral("NumberCalledLabel")); }
DesktopListBox* BingoWindow::GameGridListBox() const
{
    return ControlByName<DesktopListBox>(QStringLiteral("GameGridListBox"));
}
QLabel* BingoWindow::NumberCalledTitleLabel() const
{
    return ControlByName<QLabel>(QStringLiteral("NumberCalledTitleLabel"));
}
QLabel* BingoWindow::TotalNumbersTitleLabel() const
{
    return ControlByName<QLabel>(QStringLiteral("TotalNumbersTitleLabel"));
}
QLabel* BingoWindow::TotalNumbersLabel() const { return ControlByName<QLabel>(QStringLiteral("TotalNumbersLabel")); }
DesktopCustomButton* BingoWindow::NextNumberButton() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("NextNumberButton"));
}
DesktopCustomButton* BingoWindow::ResetGameButton() const
{
    return ControlByName<DesktopCustomButton>(QStringLiteral("ResetGameButton"));
}

void BingoWindow::Event_Closing()
{
    // Closing the main window always ends the event loop with status 0, whether or not automatic
    // quitting is on.
    App::Quit(0);
}
