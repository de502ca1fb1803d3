#include "printing/BingoCards.h"

#include "platform/Arithmetic.h"
#include "platform/PageSurface.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>

namespace {
// The first number of each column's range: B 1-15, I 16-30, N 31-45, G 46-60, O 61-75.
constexpr qint64 kColumnStart[5] = {1, 16, 31, 46, 61};
const char* const kLetters[5] = {"B", "I", "N", "G", "O"};
// The grid's top and the column letters' baseline above it, where the letters fit.
constexpr qint64 kTop = 180;
constexpr qint64 kLetterGap = 40;
// The footer's baseline lies this far below the grid, in this text size.
constexpr qint64 kFooterGap = 50;
constexpr qint64 kFooterSize = 18;

// Five cells across the page less 72 units. A page too short for that (landscape,
// small paper) takes the largest cell that still leaves the footer, with a text
// size below it for its descent, on the page below a grid starting at top. A page
// too short for even the letters and the footer keeps the cells of its width: no
// cell would fit.
qint64 CellFor(double width, double height, qint64 top)
{
    const qint64 cell = Platform::Truncate(width - 72) / 5;
    const qint64 cellByHeight = Platform::Truncate(height - top - kFooterGap - kFooterSize) / 5;
    return cellByHeight > 0 && cellByHeight < cell ? cellByHeight : cell;
}

// How far the card must move down for the column letters of the given cell to
// stand wholly on the page: 0 where they fit above the grid at its usual place.
// Leaves the surface in the letters' text settings.
qint64 DropForLetters(PageSurface& g, qint64 cell)
{
    g.SetTextSize(cell / 3);
    g.SetBold(true);
    // A drop beyond the page would show nothing of the card anyway.
    const double rise = std::min(g.InkAscent(QStringLiteral("BINGO")), g.Height());
    const qint64 drop = Platform::Truncate(std::ceil(rise)) - (kTop - kLetterGap);
    return drop > 0 ? drop : 0;
}
} // namespace

QVector<qint64> BingoCards::GenerateAmericanBingoNumbers()
{
    QVector<qint64> cells(25, 0);
    for (int c = 0; c < 5; ++c) {
        QVector<qint64> used;
        for (int r = 0; r < 5; ++r) {
            if (r == 2 && c == 2) {
                cells[12] = 0;  // the free centre: no draw
                continue;
            }
            qint64 v = Platform::Random().InRange(0, 14) + kColumnStart[c];
            while (used.contains(v))
                v = Platform::Random().InRange(0, 14) + kColumnStart[c];
            used.append(v);
            cells[5 * r + c] = v;
        }
    }
    return cells;
}

void BingoCards::DrawAmericanBingoCard(PageSurface& g, qint64 cardNumber)
{
    const double w = g.Width();
    const double h = g.Height();
    // The letters' text size is a third of a cell, so on large paper they would
    // rise above the page from their usual baseline. There the whole card moves
    // down by what they need, and the cell is sized once more for the lower grid.
    // A cell no larger has letters no taller, which need no more room than the
    // cell was sized for; should the font's measure say otherwise, the cell is
    // sized again, a few times at most.
    qint64 cell = CellFor(w, h, kTop);
    qint64 drop = DropForLetters(g, cell);
    qint64 sizedFor = 0;  // the drop the cell leaves room for
    for (int round = 0; round < 4 && drop > sizedFor; ++round) {
        sizedFor = drop;
        cell = CellFor(w, h, kTop + sizedFor);
        drop = DropForLetters(g, cell);
    }
    const qint64 top = kTop + drop;
    const qint64 left = Platform::Truncate(w - 5 * cell) / 2;

    // Column letters, centred over their columns.
    g.SetTextSize(cell / 3);
    g.SetBold(true);
    for (int i = 0; i < 5; ++i) {
        const QString letter = QString::fromLatin1(kLetters[i]);
        const qint64 lw = Platform::Truncate(g.StringWidth(letter));
        g.DrawString(letter, left + i * cell + (cell - lw) / 2, top - kLetterGap, 0, false);
    }

    g.SetTextSize(cell / 3);
    g.SetBold(true);
    const QVector<qint64> numbers = GenerateAmericanBingoNumbers();

    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            const qint64 x = left + c * cell;
            const qint64 y = top + r * cell;
            g.SetPenWidth(3);
            g.DrawRect(x, y, cell, cell);
            g.SetPenWidth(1);

            QString text;
            if (r == 2 && c == 2) {
                text = QStringLiteral("FREE");
                g.SetTextSize(cell / 4);
            } else {
                text = QString::number(numbers.at(5 * r + c));
                g.SetTextSize(cell / 3);
            }
            const qint64 tw = Platform::Truncate(g.StringWidth(text));
            const qint64 th = Platform::Truncate(g.TextHeight());
            g.DrawString(text, x + (cell - tw) / 2, y + (cell + th) / 2, 0, false);
        }
    }

    g.SetTextSize(kFooterSize);
    g.SetBold(true);
    g.DrawString(QStringLiteral("Card #") + QString::number(cardNumber), left, top + 5 * cell + kFooterGap, 0,
                 false);
}
