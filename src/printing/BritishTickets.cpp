// British 90-ball tickets: the strip of six tickets and the page that shows them.
//
// A strip is 162 cells: ticket k (0 to 5) holds cells 27k to 27k + 26, and within
// a ticket row r and column c is cell 9r + c; 0 is a blank. One shuffle of 1 to 90
// is cut into six groups of fifteen, and each group is laid out on its own ticket
// by the tens of its numbers: at most three numbers a column, one a row, and at
// most five a row. A number that does not fit its ticket's layout is left out (it
// is not handed to another ticket), so a strip usually lacks a few numbers.
//
// Every random number comes from the shared source, in a fixed order: the 89
// shuffle draws, then ticket by ticket the row draws of columns 0 to 8 and the trim
// draws of rows 0 to 2. One sequence of random numbers therefore gives one strip.

#include "printing/BingoCards.h"

#include "platform/Arithmetic.h"
#include "platform/PageSurface.h"
#include "platform/Services.h"

#include <algorithm>
#include <utility>

namespace {

constexpr qint64 kStripCells = 162;
constexpr qint64 kTicketCells = 27;
constexpr qint64 kTickets = 6;
constexpr qint64 kGroupSize = 15;
constexpr qint64 kRows = 3;
constexpr qint64 kColumns = 9;
constexpr qint64 kMaxPerRow = 5;

// How many cells of the row starting at cell s hold a number.
qint64 NumbersInRow(const QVector<qint64>& strip, qint64 s)
{
    qint64 n = 0;
    for (qint64 c = 0; c < kColumns; ++c)
        if (strip[s + c] > 0)
            ++n;
    return n;
}

} // namespace

qint64 BingoCards::Min(qint64 a, qint64 b)
{
    return a < b ? a : b;
}

qint64 BingoCards::GetColumnForNumber(qint64 n)
{
    if (n <= 9)
        return 0;
    if (n <= 19)
        return 1;
    if (n <= 29)
        return 2;
    if (n <= 39)
        return 3;
    if (n <= 49)
        return 4;
    if (n <= 59)
        return 5;
    if (n <= 69)
        return 6;
    if (n <= 79)
        return 7;
    return 8;
}

QVector<qint64> BingoCards::GenerateSixTicketsWithAll90Numbers()
{
    QVector<qint64> strip(kStripCells, 0);

    QVector<qint64> pool;
    pool.reserve(90);
    for (qint64 n = 1; n <= 90; ++n)
        pool.append(n);

    // Fisher-Yates from the end: 89 draws.
    Platform::RandomSource& random = Platform::Random();
    for (qint64 i = 89; i >= 1; --i) {
        const qint64 j = random.InRange(0, i);
        std::swap(pool[i], pool[j]);
    }

    for (qint64 k = 0; k < kTickets; ++k) {
        QVector<qint64> group = pool.mid(kGroupSize * k, kGroupSize);
        std::sort(group.data(), group.data() + group.size());
        PlaceNumbersInSingleTicket(strip, kTicketCells * k, group);
    }
    return strip;
}

void BingoCards::PlaceNumbersInSingleTicket(QVector<qint64>& strip, qint64 base, const QVector<qint64>& numbers)
{
    // Ascending numbers give ascending column lists.
    QVector<qint64> columns[kColumns];
    for (QVector<qint64>& column : columns)
        column.reserve(numbers.size());
    for (qint64 n : numbers)
        columns[GetColumnForNumber(n)].append(n);

    for (qint64 c = 0; c < kColumns; ++c)
        PlaceColumnNumbers(strip, base, c, columns[c]);

    EnsureFiveNumbersPerRow(strip, base);
}

void BingoCards::PlaceColumnNumbers(QVector<qint64>& strip, qint64 base, qint64 column, const QVector<qint64>& numbers)
{
    if (numbers.isEmpty())
        return;

    const qint64 count = Min(numbers.size(), kRows);

    // Distinct rows in the order drawn; the column's i-th number goes to the i-th row
    // drawn. Numbers after the third have no row and are left out.
    qint64 rows[kRows];
    qint64 chosen = 0;
    Platform::RandomSource& random = Platform::Random();
    while (chosen < count) {
        const qint64 row = random.InRange(0, 2);
        if (std::find(rows, rows + chosen, row) == rows + chosen)
            rows[chosen++] = row;
    }

    for (qint64 i = 0; i < count; ++i)
        strip[base + kColumns * rows[i] + column] = numbers[i];
}

void BingoCards::EnsureFiveNumbersPerRow(QVector<qint64>& strip, qint64 base)
{
    Platform::RandomSource& random = Platform::Random();
    for (qint64 r = 0; r < kRows; ++r) {
        const qint64 s = base + kColumns * r;
        qint64 n = NumbersInRow(strip, s);

        // Trim: blank numbers chosen at random until five are left. They leave the strip.
        while (n > kMaxPerRow) {
            const qint64 c = random.InRange(0, 8);
            if (strip.at(s + c) > 0) {
                strip[s + c] = 0;
                --n;
            }
        }

        // Fill: only the leftmost blank column is tried, and only a row still holding
        // more than five numbers gives one away. Rows already handled hold five or
        // fewer, so only later rows can give.
        while (n < kMaxPerRow) {
            qint64 e = -1;
            for (qint64 c = 0; c < kColumns; ++c) {
                if (strip.at(s + c) == 0) {
                    e = c;
                    break;
                }
            }
            if (e < 0)
                break;

            qint64 taken = 0;
            for (qint64 q = 0; q < kRows; ++q) {
                if (q == r)
                    continue;
                const qint64 donor = base + kColumns * q + e;
                if (strip.at(donor) > 0 && NumbersInRow(strip, base + kColumns * q) > kMaxPerRow) {
                    taken = strip[donor];
                    strip[donor] = 0;
                    break;
                }
            }
            if (taken == 0)
                break;

            strip[s + e] = taken;
            ++n;
        }
    }
}

void BingoCards::DrawSixBritishBingoTickets(PageSurface& g, qint64 pageNumber)
{
    const QString title = QStringLiteral("BINGO");
    g.SetTextSize(160);
    g.SetBold(true);
    const qint64 titleWidth = Platform::Truncate(g.StringWidth(title));
    const double pageWidth = g.Width();
    g.DrawString(title, static_cast<double>(Platform::Truncate(pageWidth - titleWidth) / 2), 50, 0, false);

    const QVector<qint64> strip = GenerateSixTicketsWithAll90Numbers();

    const double w = g.Width();
    const double h = g.Height();
    const qint64 tw = (Platform::Truncate(w - 40) - 10) / 2;
    const qint64 th = (Platform::Truncate(h - 100 - 40) - 20) / 3;
    const qint64 cw = (tw - 20) / 9;
    const qint64 ch = (th - 80) / 4;

    for (qint64 i = 0; i < kTickets; ++i) {
        const QVector<qint64> numbers = strip.mid(kTicketCells * i, kTicketCells);
        const qint64 x = (i % 2) * (tw + 5) + 20;
        const qint64 y = (i / 2) * (th + 10) + 120;
        DrawSingleTicket(g, numbers, 6 * (pageNumber - 1) + i + 1, x, y, tw, th, cw, ch);
    }
}

void BingoCards::DrawSingleTicket(PageSurface& g, const QVector<qint64>& numbers, qint64 ticketNumber, qint64 x,
                                  qint64 y, qint64 width, qint64 height, qint64 cellWidth, qint64 cellHeight)
{
    static const char* const kHeadings[kColumns] = {"1-9", "10", "20", "30", "40", "50", "60", "70", "80"};

    g.SetPenWidth(2);
    g.DrawRect(x, y, width, height);

    const qint64 left = x + 10;
    const qint64 top = y + 40;

    g.SetTextSize(24);
    g.SetBold(true);
    for (qint64 c = 0; c < kColumns; ++c) {
        const QString heading = QString::fromLatin1(kHeadings[c]);
        const qint64 w = Platform::Truncate(g.StringWidth(heading));
        g.DrawString(heading, static_cast<double>(left + c * cellWidth + (cellWidth - w) / 2),
                     static_cast<double>(top - 10), 0, false);
    }

    g.SetTextSize(40);
    g.SetBold(true);
    for (qint64 r = 0; r < kRows; ++r) {
        for (qint64 c = 0; c < kColumns; ++c) {
            const qint64 cx = left + c * cellWidth;
            const qint64 cy = top + r * cellHeight;
            g.SetPenWidth(2);
            g.DrawRect(cx, cy, cellWidth, cellHeight);

            const qint64 number = numbers[kColumns * r + c];
            if (number > 0) {
                const QString t = QString::number(number);
                const qint64 w = Platform::Truncate(g.StringWidth(t));
                const qint64 h = Platform::Truncate(g.TextHeight());
                g.DrawString(t, static_cast<double>(cx + (cellWidth - w) / 2),
                             static_cast<double>(cy + (cellHeight + h) / 2), 0, false);
            }
        }
    }

    g.SetTextSize(14);
    g.SetBold(true);
    const QString footer = QStringLiteral("Ticket #") + QString::number(ticketNumber);
    const qint64 w = Platform::Truncate(g.StringWidth(footer));
    g.DrawString(footer, static_cast<double>(left + (9 * cellWidth - w) / 2),
                 static_cast<double>(top + 3 * cellHeight + 20), 0, false);
}
