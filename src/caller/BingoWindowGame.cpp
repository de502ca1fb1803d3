// Calling numbers, resetting a game and the window events that start new games.
#include "caller/BingoWindow.h"

#include "platform/DesktopCustomButton.h"
#include "platform/DesktopListBox.h"
#include "platform/MessageDialog.h"
#include "platform/Services.h"

QString BingoWindow::CallText(qint64 n) const
{
    // For example, 12 becomes "B 12" in style 0 and "12" in any other style.
    if (CallStyle == 0)
        return m_game->GetBingoLetter(n) + QStringLiteral(" ") + QString::number(n);
    return QString::number(n);
}

void BingoWindow::NextNumberButton_Pressed(DesktopCustomButton*)
{
    // Presses in any style other than 0, 1 or 2 do nothing.
    if (CallStyle == 0 || CallStyle == 1 || CallStyle == 2)
        ShowRandomNumber();
}

void BingoWindow::ShowRandomNumber()
{
    BingoGame* game = m_game.get();
    // Only right after Reset, when NextNumber is "-", is the first number drawn here. Later
    // presses show the number prepared on the previous press.
    if (NextNumber == QLatin1String("-")) {
        game->CallNumber();
        NextNumber = CallText(game->GetCurrentNumber());
    }

    NumberCalledLabel()->setText(NextNumber);

    if (NumberCalledLabel()->text() != QLatin1String("-") && Speech) {
        QString spoken = NextNumber;
        if (CallStyle == 0)
            spoken.replace(QLatin1Char('-'), QLatin1Char(' '));
        // Round-tripping through UTF-8 and trimming leaves the text without surrounding whitespace
        // before it is spoken.
        spoken = QString::fromUtf8(spoken.toUtf8()).trimmed();
        Platform::Speech().Speak(spoken, true);
    }

    // Trace: Reset leaves Position at -1. The first press moves it to 0, shows the first number,
    // then moves to 1 to prepare the next. The number on display is therefore always
    // GetPreviousNumber. On the last number, Position moves one past the end, NextNumber returns
    // to "-" and the button is disabled.
    if (game->IsGameOver()) {
        game->CallNumber();
        NextNumber = QStringLiteral("-");
        TotalNumbers += 1;
        TotalNumbersLabel()->setText(QString::number(TotalNumbers));
        NextNumberButton()->SetEnabled(false);
    } else {
        game->CallNumber();
        NextNumber = CallText(game->GetCurrentNumber());
        TotalNumbers += 1;
        TotalNumbersLabel()->setText(QString::number(TotalNumbers));
    }

    RedrawGrid();
}

void BingoWindow::Reset()
{
    m_game->ResetGame(CallStyle);
    NumberCalledLabel()->setText(QStringLiteral("-"));
    NextNumber = QStringLiteral("-");
    TotalNumbers = 0;
    TotalNumbersLabel()->setText(QStringLiteral("-"));
    NextNumberButton()->SetEnabled(true);
    PrepareGameGrid();
    WindowResize();
    RedrawGrid();
}

void BingoWindow::RedrawGrid()
{
    GameGridListBox()->Refresh(false);
}

void BingoWindow::ResetGameButton_Pressed(DesktopCustomButton*)
{
    MessageDialog dialog;
    dialog.IconType = 2;
    dialog.Title = QStringLiteral("Reset Game");
    dialog.Message = QStringLiteral("Do you really want to restart the game?");
    dialog.ActionButton.Caption = QStringLiteral("Yes, start a new game");
    dialog.CancelButton.Caption = QStringLiteral("No, cancel this action");
    dialog.CancelButton.Visible = true;
    // Only the action button starts a new game; any other way out keeps this one.
    if (&dialog.ShowModal() == &dialog.ActionButton)
        Reset();
}

void BingoWindow::Event_Opening()
{
    // The first Reset fills the grid before the size is recorded. BingoHeight and BingoWidth are
    // the size that the full-screen toggle restores.
    Reset();
    BingoHeight = Instance()->Height();
    BingoWidth = Instance()->Width();
    WindowResize();
    Reset();
}

void BingoWindow::Event_Resized()
{
    // Every resize starts a new game, discarding the one in progress.
    WindowResize();
    Reset();
}
