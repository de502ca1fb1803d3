// The "British Style (Modified)" card: 9 rows by 10 columns holding every number
// from 1 to 90 once. Column c holds 9c+1 to 9c+9 in random row order. One card per
// page, sized from the page's width, or from its height where the page is too short
// for that.

#include "printing/BingoCards.h"

#include "platform/Arithmetic.h"
#include "platform/PageSurface.h"
#include "platform/Services.h"

#include <algorithm>

namespace {

constexpr qint64 kRows = 9;
constexpr qint64 kColumns = 10;
constexpr qint64 kTop = 120;
// The footer's baseline lies this far below the grid, in this text size.
constexpr qint64 kFooterGap = 40;
constexpr qint64 kFooterSize = 16;

} // namespace

QVector<qint64> BingoCards::GenerateBingoNumbers()
{
    QVector<qint64> cells(kRows * kColumns, 0);
    Platform::RandomSource& random = Platform::Random();

    // Column by column, top row first; a number already in the column is drawn
    // again, and the rejected draw counts like any other.
    for (qint64 c = 0; c < kColumns; ++c) {
        qint64 used[kRows];  // the column's numbers so far
        qint64 count = 0;
        for (qint64 r = 0; r < kRows; ++r) {
            qint64 n = random.InRange(0, 8) + 9 * c + 1;
            while (std::find(used, used + count, n) != used + count)
                n = random.InRange(0, 8) + 9 * c + 1;
            used[count++] = n;
            cells[kColumns * r + c] = n;
        }
    }
    return cells;
}

void BingoCards::DrawBingoCard(PageSurface& g, qint64 cardNumber)
{
    const double w = g.Width();
    // Ten cells across the page less 72 units. A page too short for that (landscape,
    // small paper) takes the largest cell that still leaves the footer, with a text
    // size below it for its descent, on the page. A page too short for even the
    // title and the footer keeps the cells of its width: no cell would fit.
    qint64 cell = Platform::Truncate(w - 72) / kColumns;
    const qint64 cellByHeight = Platform::Truncate(g.Height() - kTop - kFooterGap - kFooterSize) / kRows;
    if (cellByHeight > 0 && cellByHeight < cell)
        cell = cellByHeight;
    const qint64 left = Platform::Truncate(w - cell * kColumns) / 2;
    const qint64 top = kTop;

    const QString title = QStringLiteral("BINGO");
    g.SetTextSize(120);
    g.SetBold(true);
    const qint64 titleWidth = Platform::Truncate(g.StringWidth(title));
    g.DrawString(title, static_cast<double>(Platform::Truncate(w - titleWidth) / 2), 60, 0, false);

    g.SetTextSize(static_cast<double>(cell / 2));
    g.SetBold(true);

    const QVector<qint64> numbers = GenerateBingoNumbers();

    for (qint64 r = 0; r < kRows; ++r) {
        for (qint64 c = 0; c < kColumns; ++c) {
            const qint64 x = left + cell * c;
            const qint64 y = top + cell * r;
            g.SetPenWidth(2);
            g.DrawRect(x, y, cell, cell);
            g.SetPenWidth(1);

            const QString s = QString::number(numbers[kColumns * r + c]);
            g.DrawString(s, static_cast<double>(x + (cell - Platform::Truncate(g.StringWidth(s))) / 2),
                         static_cast<double>(y + (cell + Platform::Truncate(g.TextHeight())) / 2), 0, false);
        }
    }

    g.SetTextSize(kFooterSize);
    g.SetBold(true);
    g.DrawString(QStringLiteral("Card #") + QString::number(cardNumber), static_cast<double>(left),
                 static_cast<double>(top + cell * kRows + kFooterGap), 0, false);
}
