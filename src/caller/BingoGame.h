#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

// One game of the caller: the draw order and how far the game has come in it.
// Position is the index of the number drawn last: -1 after a reset, and it may
// run one past the last index once the last number has been shown.
class BingoGame {
public:
    QVector<qint64> BingoNumbers;
    qint64 Position = 0;
    qint64 GameStyle = 1;  // kept for completeness; the column letters follow the main window's call style

    virtual ~BingoGame() = default;

    // A new draw order: 1 to 75 for style 0, 1 to 90 for any other style, shuffled.
    virtual void ResetGame(qint64 style);
    // Draws the next number of the draw order.
    virtual void CallNumber();
    // The number at Position (the prepared next call), or 0.
    virtual qint64 GetCurrentNumber() const;
    // The number before Position (the number on display), or 0.
    virtual qint64 GetPreviousNumber() const;
    // Whether n stands before Position in the draw order.
    virtual bool HasBeenCalled(qint64 n) const;
    // Whether Position has reached the last index.
    virtual bool IsGameOver() const;
    // The American column letter of n while the main window calls in the American style.
    virtual QString GetBingoLetter(qint64 n) const;

    // The column letter of n in the American layout (B 1-15 ... O 61-75), or empty text.
    static QString AmericanLetter(qint64 n);
};
