#include "TestSupport.h"

#include "PrintingDoubles.h"
#include "RecordingSurface.h"
#include "printing/BingoCards.h"

#include <QSet>

namespace {

// Records how many random draws had been made when each text (drawsBefore) and
// each drawing call of any kind (drawsAtOp) was made.
struct DrawOrderSurface : RecordingSurface {
    using RecordingSurface::RecordingSurface;
    const SequenceRandom* random = nullptr;
    QList<qsizetype> drawsBefore;
    QList<qsizetype> drawsAtOp;
    qsizetype draws() const { return random ? random->requests.size() : -1; }
    void DrawRect(double x, double y, double width, double height) override
    {
        drawsAtOp.append(draws());
        RecordingSurface::DrawRect(x, y, width, height);
    }
    void DrawString(const QString& text, double x, double y, double wrapWidth, bool condense) override
    {
        drawsBefore.append(draws());
        drawsAtOp.append(draws());
        RecordingSurface::DrawString(text, x, y, wrapWidth, condense);
    }
};

// Enough draws for one card: 24 cells, each column's values distinct.
QVector<qint64> plainCardDraws()
{
    QVector<qint64> v;
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < (c == 2 ? 4 : 5); ++r)
            v.append(r);
    return v;
}

} // namespace

class AmericanCardTest : public QObject {
    Q_OBJECT
private slots:
    // The worked example: 0, 0, 1 for column B puts 1 on top and 2 below it,
    // the repeated 0 being drawn and discarded.
    void repeatedDrawIsDiscarded()
    {
        FedRandom random({0, 0, 1, 2, 3, 4,   // B: 1, (1 again), 2, 3, 4, 5
                          14, 13, 12, 11, 10, // I: 30, 29, 28, 27, 26
                          5, 5, 5, 6, 7, 8,   // N: 36, (36), (36), 37, 38, 39
                          0, 1, 2, 3, 4,      // G
                          9, 8, 9, 7, 6, 5}); // O: 70, 69, (70), 68, 67, 66
        const QVector<qint64> card = BingoCards::GenerateAmericanBingoNumbers();

        const QVector<qint64> expected = {
            1, 30, 36, 46, 70,  //
            2, 29, 37, 47, 69,  //
            3, 28, 0,  48, 68,  //
            4, 27, 38, 49, 67,  //
            5, 26, 39, 50, 66,
        };
        QCOMPARE(card, expected);
        QCOMPARE(random.seq.requests.size(), qsizetype(28));  // 24 cells + 4 discarded
        QVERIFY(random.allRequests(0, 14));
        QVERIFY(random.allUsed());
    }

    // Draws go column by column, B first, each column top to bottom; the centre
    // takes no draw and holds 0.
    void drawOrder()
    {
        const QVector<qint64> v = {14, 0, 7, 3, 11,  // B
                                   2, 9, 4, 13, 1,   // I
                                   6, 12, 0, 8,      // N, around the free centre
                                   10, 5, 1, 14, 3,  // G
                                   0, 4, 8, 12, 2};  // O
        FedRandom random(v);
        const QVector<qint64> card = BingoCards::GenerateAmericanBingoNumbers();

        int k = 0;
        for (int c = 0; c < 5; ++c) {
            for (int r = 0; r < 5; ++r) {
                if (r == 2 && c == 2) {
                    QCOMPARE(card.at(12), qint64(0));
                    continue;
                }
                QCOMPARE(card.at(5 * r + c), v.at(k) + 1 + 15 * c);
                ++k;
            }
        }
        QCOMPARE(random.seq.requests.size(), qsizetype(24));
    }

    // Invariants of many cards from the real generator, and signs that the numbers
    // are neither sorted nor confined to a part of their range.
    void invariantsOverManyCards()
    {
        constexpr int kCards = 100000;
        QVector<QVector<int>> seenAt(25, QVector<int>(76, 0));  // [cell][value]
        int unsortedColumns = 0;
        for (int n = 0; n < kCards; ++n) {
            const QVector<qint64> card = BingoCards::GenerateAmericanBingoNumbers();
            QCOMPARE(card.size(), qsizetype(25));
            QCOMPARE(card.at(12), qint64(0));
            QSet<qint64> all;
            for (int i = 0; i < 25; ++i) {
                if (i == 12)
                    continue;
                const qint64 c = i % 5;
                const qint64 v = card.at(i);
                if (v < 1 + 15 * c || v > 15 + 15 * c)
                    QFAIL(qPrintable(QStringLiteral("card %1: %2 at index %3").arg(n).arg(v).arg(i)));
                all.insert(v);
                ++seenAt[i][v];
            }
            QCOMPARE(all.size(), qsizetype(24));
            if (card.at(0) > card.at(5))
                ++unsortedColumns;
        }
        // Every value of a column turns up in every cell of that column.
        for (int i = 0; i < 25; ++i) {
            if (i == 12)
                continue;
            const int c = i % 5;
            for (int v = 1 + 15 * c; v <= 15 + 15 * c; ++v)
                QVERIFY2(seenAt[i][v] > 0, qPrintable(QStringLiteral("%1 never at index %2").arg(v).arg(i)));
        }
        QVERIFY(unsortedColumns > kCards / 3);
    }

    void geometry_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<qint64>("cell");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<double>("numberSize");
        QTest::addColumn<double>("freeSize");
        QTest::addColumn<qint64>("footerBaseline");
        QTest::addColumn<double>("letterBX");    // "B" centred over the first column
        QTest::addColumn<double>("freeX");       // "FREE" in the centre cell
        QTest::addColumn<double>("freeBaseline");
        QTest::newRow("2400") << 2400.0 << qint64(465) << qint64(37) << 155.0 << 116.0 << qint64(2555) << 231.0
                              << 1083.0 << 1415.0;
        QTest::newRow("2550") << 2550.0 << qint64(495) << qint64(37) << 165.0 << 123.0 << qint64(2705) << 243.0
                              << 1151.0 << 1494.0;
        QTest::newRow("2399.7") << 2399.7 << qint64(465) << qint64(37) << 155.0 << 116.0 << qint64(2555) << 231.0
                                << 1083.0 << 1415.0;
    }

    // The layout on a surface with exact metrics: a character is half the text size
    // wide, a line 1.25 times the text size high.
    void geometry()
    {
        QFETCH(double, width);
        QFETCH(qint64, cell);
        QFETCH(qint64, left);
        QFETCH(double, numberSize);
        QFETCH(double, freeSize);
        QFETCH(qint64, footerBaseline);
        QFETCH(double, letterBX);
        QFETCH(double, freeX);
        QFETCH(double, freeBaseline);

        FedRandom random(plainCardDraws());
        DrawOrderSurface g(width, 3150);
        g.random = &random.seq;
        g.SetPenWidth(7);
        g.SetTextSize(3);
        g.SetBold(false);
        BingoCards::DrawAmericanBingoCard(g, 7);

        // 25 outlines, pen 3, edge to edge from (left, 180).
        const auto rects = g.rects();
        QCOMPARE(rects.size(), qsizetype(25));
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                const auto& op = rects.at(5 * r + c);
                QCOMPARE(op.x, double(left + c * cell));
                QCOMPARE(op.y, double(180 + r * cell));
                QCOMPARE(op.w, double(cell));
                QCOMPARE(op.h, double(cell));
                QCOMPARE(op.penWidth, 3.0);
            }
        }
        QCOMPARE(rects.last().x + rects.last().w, double(left + 5 * cell));
        QCOMPARE(rects.last().y + rects.last().h, double(180 + 5 * cell));

        const auto strings = g.strings();
        QCOMPARE(strings.size(), qsizetype(5 + 25 + 1));

        // Header letters on baseline 140, centred over their columns, drawn before
        // any number is drawn from the random source.
        const QStringList letters = {"B", "I", "N", "G", "O"};
        for (int i = 0; i < 5; ++i) {
            const auto& op = strings.at(i);
            QCOMPARE(op.text, letters.at(i));
            QCOMPARE(op.textSize, numberSize);
            QVERIFY(op.bold);
            QCOMPARE(op.y, 140.0);
            const qint64 w = qint64(numberSize * 0.5);
            QCOMPARE(op.x, double(left + i * cell + (cell - w) / 2));
            QCOMPARE(g.drawsBefore.at(i), qsizetype(0));
        }
        QCOMPARE(strings.at(0).x, letterBX);

        // Cells: the numbers in their sizes, centred across and with the baseline
        // half a line below the middle; "FREE" smaller in the centre.
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                const auto& op = strings.at(5 + 5 * r + c);
                QCOMPARE(g.drawsBefore.at(5 + 5 * r + c), qsizetype(24));
                const bool centre = r == 2 && c == 2;
                const double size = centre ? freeSize : numberSize;
                const QString text = centre ? QStringLiteral("FREE") : QString::number((c == 2 && r > 2 ? r : r + 1) + 15 * c);
                QCOMPARE(op.text, text);
                QCOMPARE(op.textSize, size);
                QVERIFY(op.bold);
                const qint64 w = qint64(text.size() * size * 0.5);
                const qint64 h = qint64(size * 1.25);
                QCOMPARE(op.x, double(left + c * cell + (cell - w) / 2));
                QCOMPARE(op.y, double(180 + r * cell + (cell + h) / 2));
            }
        }
        QCOMPARE(strings.at(5 + 12).x, freeX);
        QCOMPARE(strings.at(5 + 12).y, freeBaseline);

        // Footer.
        const auto& footer = strings.last();
        QCOMPARE(footer.text, QStringLiteral("Card #7"));
        QCOMPARE(footer.x, double(left));
        QCOMPARE(footer.y, double(footerBaseline));
        QCOMPARE(footer.textSize, 18.0);
        QVERIFY(footer.bold);

        // No wrapping, no condensing; the surface is left at size 18, bold, pen 1.
        QCOMPARE(g.lastWrapWidth, 0.0);
        QCOMPARE(g.lastCondense, false);
        QCOMPARE(g.TextSize(), 18.0);
        QVERIFY(g.Bold());
        QCOMPARE(g.PenWidth(), 1.0);
    }

    // The order of drawing: the five letters, all before any number of the card is
    // drawn from the random source; then cell by cell, row by row, the outline and
    // right after it the cell's text, inside that outline; the footer last.
    void drawingOrder()
    {
        FedRandom random(plainCardDraws());
        DrawOrderSurface g(2400, 3150);
        g.random = &random.seq;
        BingoCards::DrawAmericanBingoCard(g, 1);

        QCOMPARE(g.ops.size(), qsizetype(5 + 2 * 25 + 1));
        const QStringList letters = {"B", "I", "N", "G", "O"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(g.ops.at(i).kind, RecordingSurface::Op::String);
            QCOMPARE(g.ops.at(i).text, letters.at(i));
            QCOMPARE(g.drawsAtOp.at(i), qsizetype(0));
        }
        const double cell = 465, left = 37, top = 180;
        for (int k = 0; k < 25; ++k) {
            const auto& outline = g.ops.at(5 + 2 * k);
            const auto& text = g.ops.at(5 + 2 * k + 1);
            const QString where = QStringLiteral("cell %1").arg(k);
            QVERIFY2(outline.kind == RecordingSurface::Op::Rect, qPrintable(where));
            QCOMPARE(outline.x, left + (k % 5) * cell);
            QCOMPARE(outline.y, top + (k / 5) * cell);
            QVERIFY2(text.kind == RecordingSurface::Op::String, qPrintable(where));
            const double width = text.text.size() * text.textSize * RecordingSurface::CharWidthFactor();
            QVERIFY2(text.x > outline.x && text.x + width < outline.x + outline.w, qPrintable(where));
            QVERIFY2(text.y > outline.y && text.y < outline.y + outline.h, qPrintable(where));
            QCOMPARE(g.drawsAtOp.at(5 + 2 * k), qsizetype(24));  // the whole card was generated
        }
        QCOMPARE(g.ops.last().text, QStringLiteral("Card #1"));
        QVERIFY(random.allUsed());
    }

    void footerShowsTheCardNumber_data()
    {
        QTest::addColumn<qint64>("cardNumber");
        QTest::addColumn<QString>("footer");
        QTest::newRow("1") << qint64(1) << "Card #1";
        QTest::newRow("10") << qint64(10) << "Card #10";
        QTest::newRow("large") << qint64(1234567) << "Card #1234567";
    }
    void footerShowsTheCardNumber()
    {
        QFETCH(qint64, cardNumber);
        QFETCH(QString, footer);
        RecordingSurface g;
        BingoCards::DrawAmericanBingoCard(g, cardNumber);
        QCOMPARE(g.strings().last().text, footer);
    }

    // A page too narrow for the layout draws what it can without failing.
    void narrowPageDoesNotFail()
    {
        RecordingSurface g(40, 100);
        BingoCards::DrawAmericanBingoCard(g, 1);
        QCOMPARE(g.rects().size(), qsizetype(25));
        QCOMPARE(g.rects().first().w, -6.0);  // (40 - 72) / 5, truncated toward zero
    }
};

TAVREL_TEST_MAIN(AmericanCardTest)
#include "test_american_card.moc"
