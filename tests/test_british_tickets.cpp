// British tickets: strip generation from fed and real random numbers, and the
// drawing of a page of six tickets on a recording surface.

#include "PdfText.h"
#include "PrintingDoubles.h"
#include "RecordingSurface.h"
#include "TestSupport.h"

#include "printing/BingoCards.h"

#include <QPointF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <initializer_list>

using Cells = QVector<qint64>;

namespace {

// Passes the real source's numbers through and keeps the first 89 since the last
// clear(): the shuffle draws of a strip.
struct KeepingRandom : Platform::RandomSource {
    Platform::RandomSource& real;
    qint64 drawn[89] = {};
    int count = 0;
    explicit KeepingRandom(Platform::RandomSource& source) : real(source) {}
    void clear() { count = 0; }
    qint64 InRange(qint64 min, qint64 max) override
    {
        const qint64 v = real.InRange(min, max);
        if (count < 89)
            drawn[count++] = v;
        return v;
    }
};

// A ticket of 27 cells written as its three rows.
Cells Ticket(std::initializer_list<qint64> row0, std::initializer_list<qint64> row1,
             std::initializer_list<qint64> row2)
{
    Cells t;
    for (auto row : {row0, row1, row2}) {
        Q_ASSERT(row.size() == 9);
        for (qint64 v : row)
            t.append(v);
    }
    return t;
}

// The shuffle draws j = 0 for i = 89 down to 1 rotate the pool to 2, 3, ..., 90, 1.
// The row draws then take rows 0, 1, 2 in order for every column, so each column's
// smallest number stands in row 0. Column counts per ticket, in column order, for
// the groups 2-16, 17-31, 32-46, 47-61, 62-76 and 1, 77-90.
QVector<qint64> RotationSequence()
{
    QVector<qint64> seq(89, 0);
    const QVector<QVector<qint64>> counts = {{3, 3}, {3, 3, 2}, {3, 3}, {3, 3, 2}, {3, 3}, {1, 3, 3}};
    for (const auto& ticket : counts)
        for (qint64 count : ticket)
            for (qint64 row = 0; row < count; ++row)
                seq.append(row);
    return seq;
}

// The strip that RotationSequence() gives.
Cells RotationStrip()
{
    Cells strip;
    strip += Ticket({2, 10, 0, 0, 0, 0, 0, 0, 0}, {3, 11, 0, 0, 0, 0, 0, 0, 0}, {4, 12, 0, 0, 0, 0, 0, 0, 0});
    strip += Ticket({0, 17, 20, 30, 0, 0, 0, 0, 0}, {0, 18, 21, 31, 0, 0, 0, 0, 0}, {0, 19, 22, 0, 0, 0, 0, 0, 0});
    strip += Ticket({0, 0, 0, 32, 40, 0, 0, 0, 0}, {0, 0, 0, 33, 41, 0, 0, 0, 0}, {0, 0, 0, 34, 42, 0, 0, 0, 0});
    strip += Ticket({0, 0, 0, 0, 47, 50, 60, 0, 0}, {0, 0, 0, 0, 48, 51, 61, 0, 0}, {0, 0, 0, 0, 49, 52, 0, 0, 0});
    strip += Ticket({0, 0, 0, 0, 0, 0, 62, 70, 0}, {0, 0, 0, 0, 0, 0, 63, 71, 0}, {0, 0, 0, 0, 0, 0, 64, 72, 0});
    strip += Ticket({1, 0, 0, 0, 0, 0, 0, 77, 80}, {0, 0, 0, 0, 0, 0, 0, 78, 81}, {0, 0, 0, 0, 0, 0, 0, 79, 82});
    return strip;
}

qint64 T(double v)
{
    return static_cast<qint64>(v);
}

} // namespace

class BritishTicketsTest : public QObject {
    Q_OBJECT
private slots:
    void columnRule_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<qint64>("column");
        const QList<QPair<qint64, qint64>> cases = {{1, 0},  {9, 0},  {10, 1}, {19, 1}, {20, 2}, {29, 2},
                                                    {30, 3}, {39, 3}, {40, 4}, {49, 4}, {50, 5}, {59, 5},
                                                    {60, 6}, {69, 6}, {70, 7}, {79, 7}, {80, 8}, {90, 8}};
        for (const auto& c : cases)
            QTest::addRow("%lld", c.first) << c.first << c.second;
    }
    void columnRule()
    {
        QFETCH(qint64, n);
        QFETCH(qint64, column);
        QCOMPARE(BingoCards::GetColumnForNumber(n), column);
    }

    void placeColumnNumbers_data()
    {
        QTest::addColumn<qint64>("column");
        QTest::addColumn<Cells>("numbers");
        QTest::addColumn<Cells>("draws");
        QTest::addColumn<Cells>("expected");  // the ticket afterwards

        QTest::newRow("12 15 18 with rows 2 2 0 1")
            << qint64(1) << Cells{12, 15, 18} << Cells{2, 2, 0, 1}
            << Ticket({0, 15, 0, 0, 0, 0, 0, 0, 0}, {0, 18, 0, 0, 0, 0, 0, 0, 0}, {0, 12, 0, 0, 0, 0, 0, 0, 0});
        QTest::newRow("fourth number left out")
            << qint64(1) << Cells{12, 15, 18, 19} << Cells{1, 0, 2}
            << Ticket({0, 15, 0, 0, 0, 0, 0, 0, 0}, {0, 12, 0, 0, 0, 0, 0, 0, 0}, {0, 18, 0, 0, 0, 0, 0, 0, 0});
        QTest::newRow("one number, one draw")
            << qint64(8) << Cells{85} << Cells{1}
            << Ticket({0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 85}, {0, 0, 0, 0, 0, 0, 0, 0, 0});
        QTest::newRow("empty column draws nothing")
            << qint64(4) << Cells{} << Cells{} << Cells(27, 0);
    }
    void placeColumnNumbers()
    {
        QFETCH(qint64, column);
        QFETCH(Cells, numbers);
        QFETCH(Cells, draws);
        QFETCH(Cells, expected);

        // Ticket 1 of the strip, so the base offset is exercised.
        FedRandom random(draws);
        Cells strip(162, 0);
        BingoCards::PlaceColumnNumbers(strip, 27, column, numbers);

        QCOMPARE(strip.mid(27, 27), expected);
        QCOMPARE(strip.mid(0, 27), Cells(27, 0));
        QCOMPARE(strip.mid(54), Cells(108, 0));
        QVERIFY(random.allUsed());
        QCOMPARE(random.seq.requests.size(), draws.size());
        QVERIFY(random.allRequests(0, 2));
    }

    void ensureFiveNumbersPerRow_data()
    {
        QTest::addColumn<Cells>("before");
        QTest::addColumn<Cells>("draws");
        QTest::addColumn<Cells>("after");

        // Row 0 loses a number drawn at random (column 8 is blank: drawn again);
        // row 2 stays at four although rows 0 and 1 hold its leftmost blank column.
        QTest::newRow("6/5/4: trim, no donor left")
            << Ticket({1, 10, 20, 30, 40, 50, 0, 0, 0}, {0, 11, 21, 31, 41, 51, 0, 0, 0},
                      {2, 0, 0, 0, 0, 0, 60, 70, 80})
            << Cells{8, 5}
            << Ticket({1, 10, 20, 30, 40, 0, 0, 0, 0}, {0, 11, 21, 31, 41, 51, 0, 0, 0},
                      {2, 0, 0, 0, 0, 0, 60, 70, 80});
        // Row 1 holds six and has a number in row 0's leftmost blank column: it moves up.
        QTest::newRow("4/6/5: donor moves up")
            << Ticket({0, 10, 20, 30, 40, 0, 0, 0, 0}, {5, 11, 21, 31, 41, 51, 0, 0, 0},
                      {6, 0, 0, 0, 0, 52, 60, 70, 80})
            << Cells{}
            << Ticket({5, 10, 20, 30, 40, 0, 0, 0, 0}, {0, 11, 21, 31, 41, 51, 0, 0, 0},
                      {6, 0, 0, 0, 0, 52, 60, 70, 80});
        // Row 0's leftmost blank column (0) is held only by row 2, which has five: row 0
        // stays at four, though row 1 (six) has numbers in row 0's blank columns 5 and 6.
        // Row 1 is then trimmed.
        QTest::newRow("4/6/5: no donor in the leftmost blank column")
            << Ticket({0, 10, 20, 30, 40, 0, 0, 0, 0}, {0, 11, 21, 31, 41, 51, 61, 0, 0},
                      {6, 0, 0, 0, 0, 52, 60, 70, 80})
            << Cells{0, 2}
            << Ticket({0, 10, 20, 30, 40, 0, 0, 0, 0}, {0, 11, 0, 31, 41, 51, 61, 0, 0},
                      {6, 0, 0, 0, 0, 52, 60, 70, 80});
        // Row 1 gives while it holds more than five; row 2 ends with nothing.
        QTest::newRow("empty rows: fill stops at five in the donor, a row ends empty")
            << Ticket({0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 10, 20, 30, 40, 50, 60, 70, 80},
                      {0, 0, 0, 0, 0, 0, 0, 0, 0})
            << Cells{}
            << Ticket({1, 10, 20, 30, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 40, 50, 60, 70, 80},
                      {0, 0, 0, 0, 0, 0, 0, 0, 0});
        // A full row is trimmed to five; draws on cells already blanked are drawn again.
        QTest::newRow("9/5/5: trim with redraws")
            << Ticket({1, 10, 20, 30, 40, 50, 60, 70, 80}, {2, 11, 21, 31, 41, 0, 0, 0, 0},
                      {0, 0, 0, 0, 42, 51, 61, 71, 81})
            << Cells{0, 0, 1, 1, 2, 3}
            << Ticket({0, 0, 0, 0, 40, 50, 60, 70, 80}, {2, 11, 21, 31, 41, 0, 0, 0, 0},
                      {0, 0, 0, 0, 42, 51, 61, 71, 81});
        // Rows already at five: nothing moves, nothing is drawn.
        QTest::newRow("5/5/5 untouched")
            << Ticket({1, 10, 20, 30, 40, 0, 0, 0, 0}, {2, 11, 0, 0, 0, 51, 60, 70, 0},
                      {0, 0, 21, 31, 41, 52, 0, 0, 80})
            << Cells{}
            << Ticket({1, 10, 20, 30, 40, 0, 0, 0, 0}, {2, 11, 0, 0, 0, 51, 60, 70, 0},
                      {0, 0, 21, 31, 41, 52, 0, 0, 80});
    }
    void ensureFiveNumbersPerRow()
    {
        QFETCH(Cells, before);
        QFETCH(Cells, draws);
        QFETCH(Cells, after);

        // The last ticket of the strip.
        FedRandom random(draws);
        Cells strip(162, 0);
        std::copy(before.begin(), before.end(), strip.begin() + 135);
        BingoCards::EnsureFiveNumbersPerRow(strip, 135);

        QCOMPARE(strip.mid(135), after);
        QCOMPARE(strip.mid(0, 135), Cells(135, 0));
        QVERIFY(random.allUsed());
        QVERIFY(random.allRequests(0, 8));
    }

    // One group laid out: column draws in column order (an empty column draws
    // nothing), the fourth number of a column left out, a donor row giving to row 0,
    // row 1 kept short, then row 2 trimmed.
    void singleTicket()
    {
        const Cells group = {1, 2, 3, 10, 11, 12, 20, 21, 22, 23, 30, 40, 60, 70, 80};
        const Cells draws = {0, 1, 2,     // column 0: 1, 2, 3 in rows 0, 1, 2
                             0, 0, 1, 2,  // column 1: a repeated row is drawn again
                             0, 1, 2,     // column 2: 23 has no row
                             2, 2,        // columns 3 and 4; column 5 is empty
                             2, 2, 2,     // columns 6 to 8: row 2 now holds eight
                             5, 0};       // trim of row 2: blank column 5, then 3
        FedRandom random(draws);
        Cells strip(162, 0);
        BingoCards::PlaceNumbersInSingleTicket(strip, 54, group);

        QCOMPARE(strip.mid(54, 27), Ticket({1, 10, 20, 30, 40, 0, 0, 0, 0}, {2, 11, 21, 0, 0, 0, 0, 0, 0},
                                           {0, 12, 22, 0, 0, 0, 60, 70, 80}));
        QCOMPARE(strip.count(0), 162 - 13);
        QVERIFY(random.allUsed());
        QVERIFY(random.allRequests(0, 2, 0, 15));
        QVERIFY(random.allRequests(0, 8, 15));
    }

    // The whole strip: 89 shuffle draws from i = 89 down, six sorted groups of
    // fifteen, then the row draws ticket by ticket.
    void stripFromFedSequence()
    {
        FedRandom random(RotationSequence());
        const Cells strip = BingoCards::GenerateSixTicketsWithAll90Numbers();

        QCOMPARE(strip, RotationStrip());
        QVERIFY(random.allUsed());
        for (int k = 0; k < 89; ++k)
            QCOMPARE(random.seq.requests[k], qMakePair(qint64(0), qint64(89 - k)));
        QVERIFY(random.allRequests(0, 2, 89));
    }

    // Real random numbers: the strip's promises hold for every strip.
    void stripProperties()
    {
#ifdef __SANITIZE_ADDRESS__
        const int strips = 20000;  // the sanitizer build runs about three times slower
#else
        const int strips = 100000;
#endif
        RandomScope real(nullptr);
        KeepingRandom keeping(Platform::Random());
        RandomScope scope(&keeping);

        QVector<qint64> seen(91, 0);
        qint64 total = 0, complete = 0, minimum = 90;
        for (int s = 0; s < strips; ++s) {
            keeping.clear();
            const Cells strip = BingoCards::GenerateSixTicketsWithAll90Numbers();
            QCOMPARE(strip.size(), 162);

            // The groups, from the shuffle draws.
            qint64 pool[90];
            for (qint64 n = 1; n <= 90; ++n)
                pool[n - 1] = n;
            for (int k = 0; k < 89; ++k)
                std::swap(pool[89 - k], pool[keeping.drawn[k]]);

            const qint64* cells = strip.constData();
            bool inStrip[91] = {};
            qint64 count = 0;
            for (int k = 0; k < 6; ++k) {
                qint64* group = pool + 15 * k;
                std::sort(group, group + 15);
                // Each column's numbers in the group, ascending.
                qint64 columns[9][15];
                int sizes[9] = {};
                for (int i = 0; i < 15; ++i) {
                    const qint64 c = BingoCards::GetColumnForNumber(group[i]);
                    columns[c][sizes[c]++] = group[i];
                }

                for (int r = 0; r < 3; ++r) {
                    int inRow = 0;
                    for (int c = 0; c < 9; ++c) {
                        const qint64 n = cells[27 * k + 9 * r + c];
                        if (n == 0)
                            continue;
                        ++inRow;
                        ++count;
                        if (n < 1 || n > 90 || inStrip[n])
                            QFAIL(qPrintable(QStringLiteral("number %1 out of range or twice").arg(n)));
                        inStrip[n] = true;
                        if (BingoCards::GetColumnForNumber(n) != c)
                            QFAIL(qPrintable(QStringLiteral("%1 in column %2").arg(n).arg(c)));
                        // From its own group, and among the three smallest of its column there.
                        const qint64* first = columns[c];
                        const qint64* end = first + std::min(sizes[c], 3);
                        if (std::find(first, end, n) == end)
                            QFAIL(qPrintable(QStringLiteral("%1 not placeable on ticket %2").arg(n).arg(k)));
                    }
                    if (inRow > 5)
                        QFAIL("a ticket row holds more than five numbers");
                }
            }
            for (qint64 n = 1; n <= 90; ++n)
                seen[n] += inStrip[n];
            total += count;
            minimum = std::min(minimum, count);
            if (count == 90)
                ++complete;
        }
        for (qint64 n = 1; n <= 90; ++n)
            QVERIFY2(seen[n] > 0, qPrintable(QStringLiteral("%1 never placed").arg(n)));
        // Most strips lack a few numbers, but they are far from empty.
        const double mean = double(total) / strips;
        qInfo("%d strips: %.2f numbers on average, fewest %lld, %lld complete", strips, mean, minimum, complete);
        QVERIFY(mean > 75 && mean < 90);
        QVERIFY(complete < strips);
    }

    void pageGeometry_data()
    {
        QTest::addColumn<double>("W");
        QTest::addColumn<double>("H");
        QTest::addColumn<qint64>("tw");
        QTest::addColumn<qint64>("th");
        QTest::addColumn<qint64>("cw");
        QTest::addColumn<qint64>("ch");
        QTest::addColumn<qint64>("titleX");

        QTest::newRow("2400 x 3150") << 2400.0 << 3150.0 << qint64(1175) << qint64(996) << qint64(128)
                                     << qint64(229) << qint64(1000);
        QTest::newRow("letter 2550 x 3300") << 2550.0 << 3300.0 << qint64(1250) << qint64(1046) << qint64(136)
                                            << qint64(241) << qint64(1075);
        QTest::newRow("fractional 2480.6 x 3507.4") << 2480.6 << 3507.4 << qint64(1215) << qint64(1115)
                                                    << qint64(132) << qint64(258) << qint64(1040);
        // Too small for the layout: negative sizes, truncated toward zero; nothing fails.
        QTest::newRow("tiny 50 x 50") << 50.0 << 50.0 << qint64(0) << qint64(-36) << qint64(-2) << qint64(-29)
                                      << qint64(-175);
    }
    void pageGeometry()
    {
        QFETCH(double, W);
        QFETCH(double, H);
        QFETCH(qint64, tw);
        QFETCH(qint64, th);
        QFETCH(qint64, cw);
        QFETCH(qint64, ch);
        QFETCH(qint64, titleX);

        FedRandom random(RotationSequence());
        RecordingSurface g(W, H);
        BingoCards::DrawSixBritishBingoTickets(g, 1);
        QVERIFY(random.allUsed());

        const Cells strip = RotationStrip();
        const QList<RecordingSurface::Op>& ops = g.ops;
        int at = 0;

        const RecordingSurface::Op title = ops.value(at++);
        QCOMPARE(title.kind, RecordingSurface::Op::String);
        QCOMPARE(title.text, QStringLiteral("BINGO"));
        QCOMPARE(title.x, double(titleX));
        QCOMPARE(title.y, 50.0);
        QCOMPARE(title.textSize, 160.0);
        QVERIFY(title.bold);

        const QStringList headings = {"1-9", "10", "20", "30", "40", "50", "60", "70", "80"};
        for (int i = 0; i < 6; ++i) {
            const qint64 x = (i % 2) * (tw + 5) + 20;
            const qint64 y = (i / 2) * (th + 10) + 120;
            const qint64 left = x + 10, top = y + 40;

            const RecordingSurface::Op frame = ops.value(at++);
            QCOMPARE(frame.kind, RecordingSurface::Op::Rect);
            QCOMPARE(QList<double>({frame.x, frame.y, frame.w, frame.h}),
                     QList<double>({double(x), double(y), double(tw), double(th)}));
            QCOMPARE(frame.penWidth, 2.0);

            for (int c = 0; c < 9; ++c) {
                const RecordingSurface::Op h = ops.value(at++);
                QCOMPARE(h.kind, RecordingSurface::Op::String);
                QCOMPARE(h.text, headings[c]);
                // Width 0.5 x 24 a character.
                QCOMPARE(h.x, double(left + c * cw + (cw - 12 * headings[c].size()) / 2));
                QCOMPARE(h.y, double(top - 10));
                QCOMPARE(h.textSize, 24.0);
                QVERIFY(h.bold);
            }

            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 9; ++c) {
                    const qint64 cx = left + c * cw, cy = top + r * ch;
                    const RecordingSurface::Op cell = ops.value(at++);
                    QCOMPARE(cell.kind, RecordingSurface::Op::Rect);
                    QCOMPARE(QList<double>({cell.x, cell.y, cell.w, cell.h}),
                             QList<double>({double(cx), double(cy), double(cw), double(ch)}));
                    QCOMPARE(cell.penWidth, 2.0);

                    const qint64 n = strip[27 * i + 9 * r + c];
                    if (n == 0)
                        continue;  // a blank cell: its outline only
                    const RecordingSurface::Op number = ops.value(at++);
                    QCOMPARE(number.kind, RecordingSurface::Op::String);
                    QCOMPARE(number.text, QString::number(n));
                    // Width 20 a digit at size 40; line height 50.
                    QCOMPARE(number.x, double(cx + (cw - 20 * number.text.size()) / 2));
                    QCOMPARE(number.y, double(cy + (ch + 50) / 2));
                    QCOMPARE(number.textSize, 40.0);
                    QVERIFY(number.bold);
                }
            }

            const RecordingSurface::Op footer = ops.value(at++);
            QCOMPARE(footer.kind, RecordingSurface::Op::String);
            QCOMPARE(footer.text, QStringLiteral("Ticket #%1").arg(i + 1));
            // Centred over the nine cells, not the frame: width 7 a character at size 14.
            QCOMPARE(footer.x, double(left + (9 * cw - T(7 * footer.text.size())) / 2));
            QCOMPARE(footer.y, double(top + 3 * ch + 20));
            QCOMPARE(footer.textSize, 14.0);
            QVERIFY(footer.bold);
        }
        QCOMPARE(at, ops.size());
        // What the page leaves behind.
        QCOMPARE(g.TextSize(), 14.0);
        QVERIFY(g.Bold());
        QCOMPARE(g.PenWidth(), 2.0);
        QCOMPARE(g.lastWrapWidth, 0.0);
        QVERIFY(!g.lastCondense);
    }

    // The numbers the example page states outright.
    void pageExampleFigures()
    {
        FedRandom random(RotationSequence());
        RecordingSurface g(2400, 3150);
        BingoCards::DrawSixBritishBingoTickets(g, 1);

        const QList<RecordingSurface::Op> rects = g.rects();
        QCOMPARE(rects.size(), 6 * 28);
        QList<QPointF> frames;
        for (int i = 0; i < 6; ++i)
            frames.append(QPointF(rects[28 * i].x, rects[28 * i].y));
        QCOMPARE(frames, QList<QPointF>({{20, 120}, {1200, 120}, {20, 1126}, {1200, 1126}, {20, 2132}, {1200, 2132}}));
        const RecordingSurface::Op last = rects[28 * 5];
        QCOMPARE(QPointF(last.x + last.w, last.y + last.h), QPointF(2375, 3128));

        // First ticket: grid from the first cell's corner to the last cell's far corner.
        const RecordingSurface::Op first = rects[1], end = rects[27];
        QCOMPARE(QPointF(first.x, first.y), QPointF(30, 160));
        QCOMPARE(QPointF(end.x + end.w, end.y + end.h), QPointF(1182, 847));
        const QList<RecordingSurface::Op> strings = g.strings();
        QCOMPARE(strings[1].text, QStringLiteral("1-9"));
        QCOMPARE(strings[1].y, 150.0);
        auto footer = std::find_if(strings.begin(), strings.end(),
                                   [](const RecordingSurface::Op& op) { return op.text == "Ticket #1"; });
        QVERIFY(footer != strings.end());
        QCOMPARE(footer->y, 867.0);
    }

    // Page p shows tickets 6p - 5 to 6p in reading order, each page from a new strip.
    void ticketNumbersRunOn_data()
    {
        QTest::addColumn<qint64>("page");
        QTest::addColumn<QStringList>("footers");
        QTest::newRow("page 1") << qint64(1)
                                << QStringList{"Ticket #1", "Ticket #2", "Ticket #3", "Ticket #4", "Ticket #5",
                                               "Ticket #6"};
        QTest::newRow("page 2") << qint64(2)
                                << QStringList{"Ticket #7", "Ticket #8", "Ticket #9", "Ticket #10", "Ticket #11",
                                               "Ticket #12"};
        QTest::newRow("page 1000") << qint64(1000)
                                   << QStringList{"Ticket #5995", "Ticket #5996", "Ticket #5997", "Ticket #5998",
                                                  "Ticket #5999", "Ticket #6000"};
    }
    void ticketNumbersRunOn()
    {
        QFETCH(qint64, page);
        QFETCH(QStringList, footers);

        FedRandom random(RotationSequence());
        RecordingSurface g(2400, 3150);
        BingoCards::DrawSixBritishBingoTickets(g, page);
        QVERIFY(random.allUsed());  // exactly one strip per page

        QStringList found;
        QList<QPointF> at;
        for (const RecordingSurface::Op& op : g.strings()) {
            if (op.text.startsWith(QStringLiteral("Ticket #"))) {
                found.append(op.text);
                at.append(QPointF(op.x, op.y));
            }
        }
        QCOMPARE(found, footers);
        // Reading order: left then right, top row first.
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(at[i].x() < 1200, i % 2 == 0);
            QCOMPARE(at[i].y(), 867.0 + (i / 2) * 1006);
        }
    }
    // Two pages through the real printer into a PDF file (Letter, quarter-inch
    // margins: a 2400 x 3150 page at 300 units to the inch). Read back, every word
    // stands where the layout puts it: the title above the tickets, headings above
    // their columns, each number centred inside its own cell, footers below the grid.
    void realPdf()
    {
        QVERIFY2(PdfText::ToolsPresent(), "poppler-utils missing: run scripts/install-deps.sh");
        QTemporaryDir dir;
        PdfPrinterDialogs pdf;
        pdf.path = dir.filePath(QStringLiteral("tickets.pdf"));
        PrinterDialogsScope scope(&pdf);
        FedRandom random(RotationSequence() + RotationSequence());
        const qsizetype boxesBefore = Doubles().dialogs.messageBoxes.size();

        BingoCards::Instance()->PrintBritishBingoTickets(2);
        CloseAllWindows();
        QCOMPARE(Doubles().dialogs.messageBoxes.size(), boxesBefore);
        QVERIFY(random.allUsed());  // one strip a page
        QCOMPARE(PdfText::PageCount(pdf.path), 2);

        const Cells strip = RotationStrip();
        const QStringList headings = {"1-9", "10", "20", "30", "40", "50", "60", "70", "80"};
        const qint64 tw = 1175, th = 996, cw = 128, ch = 229;
        auto units = [](double pt) { return (pt - 18) * 300 / 72; };

        for (int page = 1; page <= 2; ++page) {
            QList<int> tickets;
            auto it = QRegularExpression(QStringLiteral("Ticket #(\\d+)")).globalMatch(PdfText::PageText(pdf.path, page));
            while (it.hasNext())
                tickets.append(it.next().captured(1).toInt());
            std::sort(tickets.begin(), tickets.end());
            QList<int> expected;
            for (int n = 6 * page - 5; n <= 6 * page; ++n)
                expected.append(n);
            QCOMPARE(tickets, expected);

            QVector<int> seen(162, 0);
            int titles = 0;
            for (const PdfText::Word& word : PdfText::PageWords(pdf.path, page)) {
                const double x0 = units(word.x0), y0 = units(word.y0), x1 = units(word.x1), y1 = units(word.y1);
                const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
                const QString where = QStringLiteral("page %1: \"%2\" at %3,%4-%5,%6")
                                          .arg(page).arg(word.text).arg(x0).arg(y0).arg(x1).arg(y1);
                if (word.text == QLatin1String("BINGO")) {
                    ++titles;
                    QVERIFY2(qAbs(cx - 1200) < 10 && y1 < 120, qPrintable(where));
                    continue;
                }
                int i = 0;
                while (i < 6 && !(cx > (i % 2) * (tw + 5) + 20 && cx < (i % 2) * (tw + 5) + 20 + tw &&
                                  cy > (i / 2) * (th + 10) + 120 && cy < (i / 2) * (th + 10) + 120 + th))
                    ++i;
                QVERIFY2(i < 6, qPrintable(where));
                const double fx = (i % 2) * (tw + 5) + 20, fy = (i / 2) * (th + 10) + 120;
                QVERIFY2(x0 > fx && x1 < fx + tw && y0 > fy && y1 < fy + th, qPrintable(where));
                const double left = fx + 10, top = fy + 40;
                const int c = int((cx - left) / cw);
                QVERIFY2(c >= 0 && c < 9, qPrintable(where));
                QVERIFY2(qAbs(cx - (left + c * cw + cw / 2.0)) < 4 || cy > top + 3 * ch, qPrintable(where));
                if (cy < top) {
                    QCOMPARE(word.text, headings[c]);
                    QVERIFY2(y1 < top, qPrintable(where));
                } else if (cy < top + 3 * ch) {
                    const int r = int((cy - top) / ch);
                    const int cell = 27 * i + 9 * r + c;
                    QCOMPARE(word.text, QString::number(strip[cell]));
                    QVERIFY2(x0 > left + c * cw + 2 && x1 < left + (c + 1) * cw - 2, qPrintable(where));
                    QVERIFY2(y0 > top + r * ch + 2 && y1 < top + (r + 1) * ch - 2, qPrintable(where));
                    ++seen[cell];
                } else {
                    QVERIFY2(word.text == QLatin1String("Ticket") || word.text.startsWith(QLatin1Char('#')),
                             qPrintable(where));
                    QVERIFY2(y0 > top + 3 * ch, qPrintable(where));
                }
            }
            QCOMPARE(titles, 1);
            for (int cell = 0; cell < 162; ++cell)
                QCOMPARE(seen[cell], strip[cell] > 0 ? 1 : 0);
        }
    }
};

TAVREL_TEST_MAIN(BritishTicketsTest)
#include "test_british_tickets.moc"
