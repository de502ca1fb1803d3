// The "British Style (Modified)" card: generation from fed and real random numbers
// and its drawing on a recording surface.

#include "PdfText.h"
#include "PrintingDoubles.h"
#include "RecordingSurface.h"
#include "TestSupport.h"

#include "printing/BingoCards.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

using Cells = QVector<qint64>;

namespace {

// Draws 0 to 8 for every column: column c then reads 9c+1 to 9c+9 from the top.
QVector<qint64> AscendingColumns()
{
    QVector<qint64> seq;
    for (int c = 0; c < 10; ++c)
        for (qint64 d = 0; d <= 8; ++d)
            seq.append(d);
    return seq;
}

} // namespace

class ModifiedCardTest : public QObject {
    Q_OBJECT
private slots:
    // Column by column, top row first; a number already in its column is drawn again.
    void generationFromFedSequence()
    {
        QVector<qint64> draws = {8, 8, 7, 6, 5, 4, 3, 2, 1, 0,  // column 0: 9 down to 1, one repeat
                                 0, 1, 2, 3, 4, 5, 6, 7, 8,     // column 1: 10 to 18
                                 4, 4, 4, 0, 1, 2, 3, 5, 6, 7, 8};  // column 2: 23 first, two repeats
        for (int c = 3; c < 10; ++c)
            for (qint64 d = 8; d >= 0; --d)
                draws.append(d);
        FedRandom random(draws);

        const Cells card = BingoCards::GenerateBingoNumbers();

        QCOMPARE(card.size(), 90);
        auto column = [&](int c) {
            Cells out;
            for (int r = 0; r < 9; ++r)
                out.append(card[10 * r + c]);
            return out;
        };
        QCOMPARE(column(0), Cells({9, 8, 7, 6, 5, 4, 3, 2, 1}));
        QCOMPARE(column(1), Cells({10, 11, 12, 13, 14, 15, 16, 17, 18}));
        QCOMPARE(column(2), Cells({23, 19, 20, 21, 22, 24, 25, 26, 27}));
        QCOMPARE(column(3), Cells({36, 35, 34, 33, 32, 31, 30, 29, 28}));
        QCOMPARE(column(9), Cells({90, 89, 88, 87, 86, 85, 84, 83, 82}));
        QVERIFY(random.seq.values.empty());
        QCOMPARE(random.seq.requests.size(), draws.size());
        for (const auto& request : random.seq.requests)
            QCOMPARE(request, qMakePair(qint64(0), qint64(8)));
    }

    // Real random numbers: every card holds 1 to 90 once, column c holding 9c+1 to 9c+9.
    void cardProperties()
    {
        const int cards = 100000;
        RandomScope real(nullptr);
        // How often each number stood in each row, to see that every row takes every
        // number of its column, both ends of the draw included.
        QVector<qint64> atRow(9 * 91, 0);
        qint64 unsortedColumns = 0;
        for (int k = 0; k < cards; ++k) {
            const Cells card = BingoCards::GenerateBingoNumbers();
            QCOMPARE(card.size(), 90);
            for (int c = 0; c < 10; ++c) {
                qint64 column[9];
                for (int r = 0; r < 9; ++r) {
                    column[r] = card[10 * r + c];
                    if (column[r] < 9 * c + 1 || column[r] > 9 * c + 9)
                        QFAIL(qPrintable(QStringLiteral("%1 in column %2").arg(column[r]).arg(c)));
                    ++atRow[91 * r + column[r]];
                }
                if (!std::is_sorted(column, column + 9))
                    ++unsortedColumns;
                std::sort(column, column + 9);
                for (int r = 0; r < 9; ++r)
                    if (column[r] != 9 * c + 1 + r)
                        QFAIL(qPrintable(QStringLiteral("column %1 misses %2").arg(c).arg(9 * c + 1 + r)));
            }
        }
        for (int r = 0; r < 9; ++r)
            for (int n = 1; n <= 90; ++n)
                QVERIFY2(atRow[91 * r + n] > 0, qPrintable(QStringLiteral("%1 never in row %2").arg(n).arg(r)));
        QVERIFY(unsortedColumns > cards * 9);  // columns are in random row order
    }

    void geometry_data()
    {
        QTest::addColumn<double>("W");
        QTest::addColumn<double>("H");
        QTest::addColumn<qint64>("cell");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("titleX");
        QTest::addColumn<double>("numberSize");
        // Offsets of a number within its cell: x for one and for two digits, and the baseline.
        QTest::addColumn<qint64>("x1");
        QTest::addColumn<qint64>("x2");
        QTest::addColumn<qint64>("baseline");
        QTest::addColumn<qint64>("footerY");

        // Size 27: a digit 13.5 wide, a line 33.75 high.
        QTest::newRow("612") << 612.0 << 792.0 << qint64(54) << qint64(36) << qint64(156) << 27.0 << qint64(20)
                             << qint64(13) << qint64(43) << qint64(646);
        // Size 26: a digit 13 wide, a line 32.5 high. The height plays no part.
        QTest::newRow("600.5") << 600.5 << 10.0 << qint64(52) << qint64(40) << qint64(150) << 26.0 << qint64(19)
                               << qint64(13) << qint64(42) << qint64(628);
    }
    void geometry()
    {
        QFETCH(double, W);
        QFETCH(double, H);
        QFETCH(qint64, cell);
        QFETCH(qint64, left);
        QFETCH(qint64, titleX);
        QFETCH(double, numberSize);
        QFETCH(qint64, x1);
        QFETCH(qint64, x2);
        QFETCH(qint64, baseline);
        QFETCH(qint64, footerY);

        FedRandom random(AscendingColumns());
        RecordingSurface g(W, H);
        BingoCards::DrawBingoCard(g, 12);
        QVERIFY(random.seq.values.empty());  // one card generated

        const QList<RecordingSurface::Op>& ops = g.ops;
        QCOMPARE(ops.size(), 1 + 90 * 2 + 1);

        const RecordingSurface::Op title = ops[0];
        QCOMPARE(title.kind, RecordingSurface::Op::String);
        QCOMPARE(title.text, QStringLiteral("BINGO"));
        QCOMPARE(QPointF(title.x, title.y), QPointF(titleX, 60));
        QCOMPARE(title.textSize, 120.0);
        QVERIFY(title.bold);

        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 10; ++c) {
                const int at = 1 + 2 * (10 * r + c);
                const qint64 x = left + cell * c, y = 120 + cell * r;
                const RecordingSurface::Op box = ops[at];
                QCOMPARE(box.kind, RecordingSurface::Op::Rect);
                QCOMPARE(QList<double>({box.x, box.y, box.w, box.h}),
                         QList<double>({double(x), double(y), double(cell), double(cell)}));
                QCOMPARE(box.penWidth, 2.0);

                const RecordingSurface::Op number = ops[at + 1];
                QCOMPARE(number.kind, RecordingSurface::Op::String);
                QCOMPARE(number.text, QString::number(9 * c + r + 1));
                QCOMPARE(number.x, double(x + (number.text.size() == 1 ? x1 : x2)));
                QCOMPARE(number.y, double(y + baseline));
                QCOMPARE(number.textSize, numberSize);
                QVERIFY(number.bold);
                QCOMPARE(number.penWidth, 1.0);  // back to 1 after each outline
            }
        }
        // The grid's far corner.
        const RecordingSurface::Op last = ops[1 + 2 * 89];
        QCOMPARE(QPointF(last.x + last.w, last.y + last.h), QPointF(left + 10 * cell, 120 + 9 * cell));

        const RecordingSurface::Op footer = ops.last();
        QCOMPARE(footer.text, QStringLiteral("Card #12"));
        QCOMPARE(QPointF(footer.x, footer.y), QPointF(left, footerY));
        QCOMPARE(footer.textSize, 16.0);
        QVERIFY(footer.bold);
        QCOMPARE(g.lastWrapWidth, 0.0);
        QVERIFY(!g.lastCondense);
    }

    // The example page: the grid spans x 36 to 576 and y 120 to 606.
    void letterWidthExample()
    {
        FedRandom random(AscendingColumns());
        RecordingSurface g(612, 792);
        BingoCards::DrawBingoCard(g, 1);
        const QList<RecordingSurface::Op> rects = g.rects();
        QCOMPARE(QPointF(rects.first().x, rects.first().y), QPointF(36, 120));
        QCOMPARE(QPointF(rects.last().x + rects.last().w, rects.last().y + rects.last().h), QPointF(576, 606));
        QCOMPARE(g.strings().last().text, QStringLiteral("Card #1"));
        QCOMPARE(g.strings()[41].text, QStringLiteral("5"));  // row 4, column 0
    }
    // Two cards through the real printer into a PDF file (Letter, quarter-inch
    // margins: 2400 units wide, so cell 232 and left 40). Every number stands
    // centred inside its own cell, the title above the grid, the footer below it.
    void realPdf()
    {
        QVERIFY2(PdfText::ToolsPresent(), "poppler-utils missing: run scripts/install-deps.sh");
        QTemporaryDir dir;
        PdfPrinterDialogs pdf;
        pdf.path = dir.filePath(QStringLiteral("cards.pdf"));
        PrinterDialogsScope scope(&pdf);
        FedRandom random(AscendingColumns() + AscendingColumns());
        const qsizetype boxesBefore = Doubles().dialogs.messageBoxes.size();

        BingoCards::Instance()->PrintBingoCards(2);
        CloseAllWindows();
        QCOMPARE(Doubles().dialogs.messageBoxes.size(), boxesBefore);
        QVERIFY(random.seq.values.empty());  // one card a page
        QCOMPARE(PdfText::PageCount(pdf.path), 2);

        const double cell = 232, left = 40, top = 120;
        auto units = [](double pt) { return (pt - 18) * 300 / 72; };
        for (int page = 1; page <= 2; ++page) {
            QCOMPARE(PdfText::PageText(pdf.path, page).count(QStringLiteral("Card #%1").arg(page)), 1);

            QVector<int> seen(90, 0);
            int titles = 0, footers = 0;
            for (const PdfText::Word& word : PdfText::PageWords(pdf.path, page)) {
                const double x0 = units(word.x0), y0 = units(word.y0), x1 = units(word.x1), y1 = units(word.y1);
                const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
                const QString where = QStringLiteral("page %1: \"%2\" at %3,%4-%5,%6")
                                          .arg(page).arg(word.text).arg(x0).arg(y0).arg(x1).arg(y1);
                if (word.text == QLatin1String("BINGO")) {
                    ++titles;
                    QVERIFY2(qAbs(cx - 1200) < 10 && y1 < top, qPrintable(where));
                } else if (word.text == QLatin1String("Card") || word.text.startsWith(QLatin1Char('#'))) {
                    ++footers;
                    QVERIFY2(y0 > top + 9 * cell && x0 >= left - 1, qPrintable(where));
                } else {
                    const int c = int((cx - left) / cell), r = int((cy - top) / cell);
                    QVERIFY2(cx > left && cy > top && c < 10 && r < 9, qPrintable(where));
                    QCOMPARE(word.text, QString::number(9 * c + r + 1));
                    QVERIFY2(qAbs(cx - (left + c * cell + cell / 2)) < 4, qPrintable(where));
                    QVERIFY2(x0 > left + c * cell + 2 && x1 < left + (c + 1) * cell - 2, qPrintable(where));
                    QVERIFY2(y0 > top + r * cell + 2 && y1 < top + (r + 1) * cell - 2, qPrintable(where));
                    ++seen[10 * r + c];
                }
            }
            QCOMPARE(titles, 1);
            QCOMPARE(footers, 2);
            QCOMPARE(seen, QVector<int>(90, 1));
        }
    }
};

TAVREL_TEST_MAIN(ModifiedCardTest)
#include "test_modified_card.moc"
