/*
 * Holds one game's shuffled draw order and a cursor, Position, that CallNumber moves forward. The
 * queries read the numbers at and before Position with bounds checks, and out of range they return
 * 0 instead of failing. The column letter depends on the main window's CallStyle, not on
 * GameStyle.
 */
#include "caller/BingoGame.h"

#include "caller/BingoWindow.h"

#include <algorithm>
#include <random>

namespace {
std::mt19937_64& shuffleEngine()
{
    // Seeded once from std::random_device on first use, then shared by every later shuffle.
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}
} // namespace

void BingoGame::ResetGame(qint64 style)
{
    BingoNumbers.clear();
    Position = -1;
    // Style 0 gives 75 numbers; every other style, such as 1 or 2, gives 90.
    const qint64 count = style == 0 ? 75 : 90;
    BingoNumbers.reserve(static_cast<int>(count));
    for (qint64 n = 1; n <= count; ++n)
        BingoNumbers.append(n);
    std::shuffle(BingoNumbers.begin(), BingoNumbers.end(), shuffleEngine());
}

void BingoGame::CallNumber()
{
    ++Position;
}

qint64 BingoGame::GetCurrentNumber() const
{
    const qint64 n = BingoNumbers.size();
    // For example, after a reset Position is -1, which gives 0. After one CallNumber, Position 0
    // gives the first drawn number.
    if (n > 0 && Position >= 0 && Position <= n - 1)
        return BingoNumbers[static_cast<int>(Position)];
    return 0;
}

qint64 BingoGame::GetPreviousNumber() const
{
    const qint64 n = BingoNumbers.size();
    // When Position runs one past the end (Position == n), this still returns the last number,
    // while GetCurrentNumber returns 0.
    if (n > 0 && Position >= 1 && Position <= n)
        return BingoNumbers[static_cast<int>(Position - 1)];
    return 0;
}

bool BingoGame::HasBeenCalled(qint64 n) const
{
    const qint64 index = BingoNumbers.indexOf(n);  // -1 when absent
    // The raw index is compared, so -1 for an absent n falls below every Position from 0 upward.
    return index < Position;
}

bool BingoGame::IsGameOver() const
{
    // For example, with 90 numbers the game is over once Position reaches 89.
    return Position >= BingoNumbers.size() - 1;
}

QString BingoGame::GetBingoLetter(qint64 n) const
{
    if (BingoWindow::Instance()->CallStyle != 0)
        return QString();
    return AmericanLetter(n);
}

QString BingoGame::AmericanLetter(qint64 n)
{
    if (n >= 1 && n <= 15)
        return QStringLiteral("B");
    if (n >= 16 && n <= 30)
        return QStringLiteral("I");
    if (n >= 31 && n <= 45)
        return QStringLiteral("N");
    if (n >= 46 && n <= 60)
        return QStringLiteral("G");
    if (n >= 61 && n <= 75)
        return QStringLiteral("O");
    return QString();
}
