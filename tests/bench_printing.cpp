// Printing benchmark: American cards into a PDF file through the program's page
// loop (print run, page surface, card drawing) side by side with a bare QPainter
// loop that draws the same rectangles and texts on the same printer. Its modes are
// in kUsage below ("bench_printing --help" prints them).

#include "PrintingDoubles.h"
#include "app/App.h"
#include "platform/DesktopRadioGroup.h"
#include "platform/DesktopTextField.h"
#include "printing/BingoCards.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Each mode below is read by main() further down; the default and "styles" tables start this same
// program again in the "ours", "bare" and similar single-run modes, one child process per run.
const char kUsage[] = R"(usage:
  bench_printing                 runs both loops for several counts, each run in
                                 a fresh process, and prints a table; then the
                                 same for 1,000 pages of British tickets and of
                                 British Style (Modified) cards. The two loops
                                 run in turns (bare, ours, bare, ours...), and
                                 each pair gives a ratio, so that a change in the
                                 machine's load falls on both alike
  bench_printing styles          only the British tickets and modified cards
  bench_printing copies [N] [uncollated]
                                 peak memory of the program's runs of each kind
                                 with two copies, collated (or with "uncollated"
                                 not), beside one copy, at N and 10 N pages a
                                 copy (N is 2,000 unless given), written to
                                 /dev/null
  bench_printing runs R [window] [empty-cache]
                                 R print runs of 100 American cards into a PDF
                                 file in this one process, with the resident and
                                 the heap memory after each; with "window", each
                                 run is a press of Print in a fresh print window,
                                 which closes after the run as it does for the
                                 user; without it, one window does every run.
                                 With "empty-cache", the memory once more after
                                 Qt's pixmap cache is emptied. The process ends
                                 right after, without tearing down, so that what
                                 heaptrack reports as leaked is what was live then
  bench_printing ours|tickets|modified N F [C [uncollated]]
                                 one run of the program's loop: N American cards,
                                 pages of tickets or modified cards into the PDF
                                 file F, in C copies (collated unless
                                 "uncollated"); prints seconds=, peak_kb= and
                                 bytes=
  bench_printing bare|tickets-bare|modified-bare N F
                                 one run of the bare loop of that style
  bench_printing --help          this text
)";

// The usage on stderr after what was wrong, for a command line it cannot run.
int usageError(const QString& problem)
{
    // Exit status 2 marks a command line that was refused, apart from a run that failed (1) or
    // finished (0).
    std::fprintf(stderr, "bench_printing: %s\n\n%s", qPrintable(problem), kUsage);
    return 2;
}

// A whole number from min to max, or false.
bool readNumber(const QString& text, qint64 min, qint64 max, qint64* out)
{
    bool ok = false;
    // toLongLong fails on empty text, signs without digits and values outside qint64, so a missing
    // argument (args.value past the end gives an empty string) is refused here too.
    const qint64 value = text.toLongLong(&ok);
    // Both bounds are inclusive: readNumber("0", 0, 10, &n) sets n to 0, while readNumber("11", 0,
    // 10, &n) leaves n as it was and gives false.
    if (!ok || value < min || value > max)
        return false;
    *out = value;
    return true;
}

// A size in kB from /proc/self/status ("VmHWM", "VmRSS"...), or -1.
long statusKilobytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line reads, for instance, "VmHWM:     51234 kB"; the part after "VmHWM:" is trimmed to
    // "51234 kB" and the first word before the space is the number.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLong();
    // -1 when the file cannot be read or has no such field, as on a system without procfs.
    return -1;
}

// The resident high-water mark of this process, so in a child run it covers that one run alone.
long peakKilobytes()
{
    return statusKilobytes("VmHWM");
}

// What the heap hands out, in kB (-1 where that cannot be asked, as under a
// sanitizer's allocator): unlike the resident size it does not count freed memory
// the allocator keeps.
long heapKilobytes()
{
#ifdef __GLIBC__
    // uordblks is what the arenas hand out and hblkhd what lies in blocks mapped on their own;
    // their sum, in bytes, is the live heap.
    const struct mallinfo2 info = mallinfo2();
    const size_t used = info.uordblks + info.hblkhd;
    // A total of 0 is taken to mean the allocator does not report through mallinfo2.
    return used > 0 ? long(used / 1024) : -1;
#else
    return -1;
#endif
}

// Print runs one after another in this process, as a user prints again and again
// while the program runs, with the memory after each.
void printRuns(int runs, bool window, bool emptyCache)
{
    // Every run prints the same count into the same file, so one run differs from another only in
    // what the process keeps between them.
    constexpr int kCards = 100;
    QTemporaryDir dir;
    PdfPrinterDialogs pdf;
    pdf.path = dir.filePath(QStringLiteral("runs.pdf"));
    // The PDF double is in force until this function returns, for every run below.
    PrinterDialogsScope scope(&pdf);
    // Resident memory is anonymous (the heap among it) or pages of mapped files
    // (libraries, fonts) that have been read.
    struct Memory {
        long rss, anon, file, heap;
    };
    auto measure = [] {
        return Memory{statusKilobytes("VmRSS"), statusKilobytes("RssAnon"), statusKilobytes("RssFile"),
                      heapKilobytes()};
    };
    auto show = [](int run, const Memory& m) {
        std::printf("%5d  %9ld  %9ld  %9ld  %9ld\n", run, m.rss, m.anon, m.file, m.heap);
        std::fflush(stdout);
    };
    std::printf("%5s  %9s  %9s  %9s  %9s  (%d American cards a run, %s)\n", "run", "RSS kB", "anon kB", "file kB",
                "heap kB", kCards,
                window ? "a fresh print window each run, closed after it" : "one print window for every run");
    // The figures before run 1 are shown as row 0.
    const Memory start = measure();
    show(0, start);
    Memory now = start, first = start;
    for (int run = 1; run <= runs; ++run) {
        if (window) {
            // QPointer turns null once the window object is deleted, which is how the check below
            // learns that the window did not outlive its run.
            QPointer<BingoCards> w = BingoCards::Instance();
            QCoreApplication::processEvents();  // the window is painted before the user presses Print
            w->txtNumberOfBarcodes()->setText(QString::number(kCards));
            w->radStyle()->SetSelectedIndex(0);
            w->btnPrint()->click();  // prints, then closes the window
            // The window's deletion is queued as a deferred delete; sending those events now
            // carries it out before the check.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (w) {
                std::fprintf(stderr, "the print window outlived its run\n");
                std::exit(1);
            }
        } else {
            // Without "window", the same call of the print run is made directly, with no press of
            // Print.
            BingoCards::Instance()->PrintAmericanBingoCards(kCards);
        }
        // Back in the event loop between runs, as the program is while the user
        // chooses the next: what the run posted is handled.
        QCoreApplication::processEvents();
        now = measure();
        // Changes are measured from run 1 rather than from row 0, so growth within the first run
        // is not counted in them.
        if (run == 1)
            first = now;
        // Rows 1 to 20, every tenth and the last are shown: with 35 runs, rows 1 to 20, 30 and 35.
        if (run <= 20 || run % 10 == 0 || run == runs)
            show(run, now);
    }
    // Each run shows the PDF dialog once, so a count below runs means some run never reached
    // printing.
    if (pdf.shown != runs || !QFileInfo(pdf.path).isFile()) {
        std::fprintf(stderr, "only %d of %d runs printed\n", pdf.shown, runs);
        std::exit(1);
    }
    auto heapChange = [&first](const Memory& m) {
        // A heap figure of -1 means it could not be asked, so no difference is given then.
        return m.heap < 0 ? QStringLiteral("unknown") : QString::asprintf("%+ld kB", m.heap - first.heap);
    };
    std::printf("from run 1 to run %d: RSS %+ld kB (anon %+ld, file %+ld), heap %s\n", runs, now.rss - first.rss,
                now.anon - first.anon, now.file - first.file, qPrintable(heapChange(now)));
    if (!emptyCache)
        return;
    // The style keeps drawn button faces in the pixmap cache, by size, state and
    // palette; every fresh window brings palettes of its own, so its faces are new
    // entries. The cache drops the least used ones beyond its limit.
    QPixmapCache::clear();
    // Measured right after clearing, so the difference from the row before shows how much of the
    // growth the cache held.
    const Memory cleared = measure();
    std::printf("with the pixmap cache (limit %d kB) emptied: RSS %+ld kB, heap %s from run 1\n",
                QPixmapCache::cacheLimit(), cleared.rss - first.rss, qPrintable(heapChange(cleared)));
}

// The same Letter page, portrait, with the same 18-point margins as PdfPrinterDialogs, so the bare
// loops and the program's draw on pages of one size.
void setUpPrinter(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(18, 18, 18, 18), QPageLayout::Point));
}

// The program's loop: a print run with the system dialog replaced by the PDF
// choice, and copies, collated or not, when more than one is asked for.
void printThroughProgram(void (BingoCards::*run)(qint64), qint64 count, const QString& path, int copies,
                         bool collate)
{
    // The dialog double lives on this stack frame; the scope below puts it in force and takes it
    // out again on return.
    PdfPrinterDialogs pdf;
    pdf.path = path;
    // With one copy the printer keeps its own copy count and collation.
    if (copies > 1)
        pdf.choose = [copies, collate](QPrinter& printer) {
            printer.setCopyCount(copies);
            printer.setCollateCopies(collate);
        };
    PrinterDialogsScope scope(&pdf);
    (BingoCards::Instance()->*run)(count);
}

// The same page drawn straight on a QPainter.
void printBare(qint64 count, const QString& path)
{
    // The bare loops fix 300 dots per inch, so every length below is in printer pixels at that
    // resolution.
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(300);
    setUpPrinter(printer, path);
    QPainter p(&printer);
    // Seeded afresh for each run, so each run draws other numbers.
    std::mt19937_64 engine(std::random_device{}());
    const qint64 w = printer.width();
    // Five cells across the width less 72 pixels, centred: with a width of 2400, for instance,
    // cell = 465 and left = (2400 - 2325) / 2 = 37.
    const qint64 cell = (w - 72) / 5, left = (w - 5 * cell) / 2;
    QFont big, free, footer;
    // Sizes in pixels follow the cell, so the card scales with the page.
    big.setPixelSize(int(cell / 3));
    big.setBold(true);
    free.setPixelSize(int(cell / 4));
    free.setBold(true);
    footer.setPixelSize(18);
    footer.setBold(true);
    // Miter joins give square frame corners.
    QPen thick(Qt::black, 3);
    thick.setJoinStyle(Qt::MiterJoin);
    const char* letters[5] = {"B", "I", "N", "G", "O"};
    for (qint64 page = 1; page <= count; ++page) {
        if (page > 1)
            printer.newPage();
        p.setFont(big);
        p.setPen(Qt::black);
        for (int i = 0; i < 5; ++i) {
            const QString s = QString::fromLatin1(letters[i]);
            const qint64 sw = qint64(p.fontMetrics().horizontalAdvance(s));
            // Each letter is centred over its column on a baseline 140 pixels down.
            p.drawText(QPointF(left + i * cell + (cell - sw) / 2, 140), s);
        }
        qint64 numbers[25] = {};
        for (int c = 0; c < 5; ++c) {
            // Column c takes its numbers from 15c + 1 to 15c + 15 (column 0: 1 to 15, column 4: 61
            // to 75), shuffled so the first five, or four in the centre column, are random and
            // never repeat.
            std::vector<qint64> pool(15);
            for (int k = 0; k < 15; ++k)
                pool[k] = 1 + 15 * c + k;
            std::shuffle(pool.begin(), pool.end(), engine);
            for (int r = 0, k = 0; r < 5; ++r)
                numbers[5 * r + c] = (r == 2 && c == 2) ? 0 : pool[k++];
        }
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                // The grid starts 180 pixels down, below the letters at 140.
                const qint64 x = left + c * cell, y = 180 + r * cell;
                p.setPen(thick);
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(x, y, cell, cell));
                const bool centre = r == 2 && c == 2;
                // The centre cell is drawn in the smaller font and shows FREE in place of a
                // number.
                p.setFont(centre ? free : big);
                p.setPen(Qt::black);
                const QString s = centre ? QStringLiteral("FREE") : QString::number(numbers[5 * r + c]);
                const QFontMetrics fm = p.fontMetrics();
                const qint64 sw = fm.horizontalAdvance(s), sh = fm.height();
                // The text is centred across the cell; its baseline sits half a line below the
                // cell's middle, which puts the line of text roughly in the middle.
                p.drawText(QPointF(x + (cell - sw) / 2, y + (cell + sh) / 2), s);
            }
        }
        p.setFont(footer);
        // The footer sits 50 pixels below the last row and numbers the cards from 1 by page.
        p.drawText(QPointF(left, 180 + 5 * cell + 50), QStringLiteral("Card #") + QString::number(page));
    }
    // Ending the painter finishes the PDF file.
    p.end();
}

// The same ticket page drawn straight on a QPainter: title, six framed tickets with
// headings, 27 outlined cells each, the numbers of a strip laid out by column (at
// most three a column) and the footers.
void printTicketsBare(qint64 count, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(300);
    setUpPrinter(printer, path);
    QPainter p(&printer);
    std::mt19937_64 engine(std::random_device{}());
    // Two tickets across and three down: tw splits the width less 50 pixels in two, th the height
    // less 160 in three.
    const qint64 tw = (qint64(printer.width()) - 40 - 10) / 2, th = (qint64(printer.height()) - 140 - 20) / 3;
    // Nine columns across the ticket's inner width; the height is cut into four so three rows of
    // cells leave room for the headings and the footer.
    const qint64 cw = (tw - 20) / 9, ch = (th - 80) / 4;
    QFont title, heading, number, footer;
    title.setPixelSize(160);
    heading.setPixelSize(24);
    number.setPixelSize(40);
    footer.setPixelSize(14);
    for (QFont* f : {&title, &heading, &number, &footer})
        f->setBold(true);
    QPen thick(Qt::black, 2);
    thick.setJoinStyle(Qt::MiterJoin);
    // Heading c names the tens of column c; the first column covers 1 to 9.
    const char* headings[9] = {"1-9", "10", "20", "30", "40", "50", "60", "70", "80"};
    for (qint64 page = 1; page <= count; ++page) {
        if (page > 1)
            printer.newPage();
        p.setFont(title);
        p.setPen(Qt::black);
        const QString bingo = QStringLiteral("BINGO");
        // The title is centred on the page's width with its baseline 50 pixels down.
        p.drawText(QPointF((printer.width() - p.fontMetrics().horizontalAdvance(bingo)) / 2, 50), bingo);

        // The numbers 1 to 90 shuffled once a page give six groups of 15 for the six tickets, so
        // no number appears twice on a page.
        std::vector<qint64> pool(90);
        for (int k = 0; k < 90; ++k)
            pool[k] = k + 1;
        std::shuffle(pool.begin(), pool.end(), engine);
        for (int i = 0; i < 6; ++i) {
            qint64 cells[27] = {};
            // Sorting a ticket's fifteen puts the smaller numbers of a column in the upper rows.
            std::sort(pool.begin() + 15 * i, pool.begin() + 15 * i + 15);
            for (int k = 15 * i; k < 15 * i + 15; ++k) {
                // The column is the tens digit, except that 80 to 90 all go to column 8: 7 goes to
                // column 0, 45 to column 4, 90 to column 8.
                const int c = pool[k] >= 80 ? 8 : int(pool[k] / 10);
                // Each number goes to the first empty row of its column; with three already there
                // it finds none and is not placed, and cells left at 0 stay blank.
                for (int r = 0; r < 3; ++r)
                    if (cells[9 * r + c] == 0) {
                        cells[9 * r + c] = pool[k];
                        break;
                    }
            }
            // Ticket i sits in column i % 2 and row i / 2, with 5 pixels between columns, 10
            // between rows, and the first row 120 pixels down below the title.
            const qint64 x = (i % 2) * (tw + 5) + 20, y = (i / 2) * (th + 10) + 120;
            // The cells start 10 pixels inside the frame and 40 below its top, leaving room for
            // the headings drawn 10 above them.
            const qint64 left = x + 10, top = y + 40;
            p.setPen(thick);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(x, y, tw, th));
            p.setFont(heading);
            p.setPen(Qt::black);
            for (int c = 0; c < 9; ++c) {
                const QString h = QString::fromLatin1(headings[c]);
                // Each heading is centred over its column.
                p.drawText(QPointF(left + c * cw + (cw - p.fontMetrics().horizontalAdvance(h)) / 2, top - 10), h);
            }
            p.setFont(number);
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 9; ++c) {
                    const qint64 cx = left + c * cw, cy = top + r * ch;
                    p.setPen(thick);
                    p.drawRect(QRectF(cx, cy, cw, ch));
                    // All 27 cells are outlined; only those holding a number get text.
                    if (cells[9 * r + c] > 0) {
                        const QString t = QString::number(cells[9 * r + c]);
                        const QFontMetrics fm = p.fontMetrics();
                        p.setPen(Qt::black);
                        p.drawText(QPointF(cx + (cw - fm.horizontalAdvance(t)) / 2, cy + (ch + fm.height()) / 2), t);
                    }
                }
            }
            p.setFont(footer);
            // Tickets are numbered on across pages: ticket i of page 2 is number 6 + i + 1, so the
            // first ticket there is #7.
            const QString t = QStringLiteral("Ticket #") + QString::number(6 * (page - 1) + i + 1);
            // The footer is centred on the nine columns, 20 pixels below the third row.
            p.drawText(QPointF(left + (9 * cw - p.fontMetrics().horizontalAdvance(t)) / 2, top + 3 * ch + 20), t);
        }
    }
    p.end();
}

// The same 9 x 10 card drawn straight on a QPainter.
void printModifiedBare(qint64 count, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(300);
    setUpPrinter(printer, path);
    QPainter p(&printer);
    std::mt19937_64 engine(std::random_device{}());
    const qint64 w = printer.width();
    // Ten cells across the width less 72 pixels, centred, with the grid 120 pixels down.
    const qint64 cell = (w - 72) / 10, left = (w - cell * 10) / 2, top = 120;
    QFont title, number, footer;
    title.setPixelSize(120);
    number.setPixelSize(int(cell / 2));
    footer.setPixelSize(16);
    for (QFont* f : {&title, &number, &footer})
        f->setBold(true);
    QPen thick(Qt::black, 2);
    thick.setJoinStyle(Qt::MiterJoin);
    // The numbers are drawn with the thin pen, the frames with the thick one.
    QPen thin(Qt::black, 1);
    for (qint64 page = 1; page <= count; ++page) {
        if (page > 1)
            printer.newPage();
        p.setFont(title);
        p.setPen(Qt::black);
        const QString bingo = QStringLiteral("BINGO");
        p.drawText(QPointF((w - p.fontMetrics().horizontalAdvance(bingo)) / 2, 60), bingo);
        qint64 numbers[90];
        // Column c holds 9c + 1 to 9c + 9 (column 0: 1 to 9, column 9: 82 to 90), shuffled down
        // its nine rows, so each page shows 1 to 90 once each and every cell is filled.
        for (int c = 0; c < 10; ++c) {
            qint64 column[9];
            for (int r = 0; r < 9; ++r)
                column[r] = 9 * c + r + 1;
            std::shuffle(column, column + 9, engine);
            for (int r = 0; r < 9; ++r)
                numbers[10 * r + c] = column[r];
        }
        p.setFont(number);
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 10; ++c) {
                const qint64 x = left + cell * c, y = top + cell * r;
                p.setPen(thick);
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(x, y, cell, cell));
                p.setPen(thin);
                const QString s = QString::number(numbers[10 * r + c]);
                const QFontMetrics fm = p.fontMetrics();
                p.drawText(QPointF(x + (cell - fm.horizontalAdvance(s)) / 2, y + (cell + fm.height()) / 2), s);
            }
        }
        p.setFont(footer);
        // The footer is 40 pixels below the ninth row.
        p.drawText(QPointF(left, top + cell * 9 + 40), QStringLiteral("Card #") + QString::number(page));
    }
    p.end();
}

// The three measures a child prints: seconds of the run, its resident peak in kB, and the size of
// the output file in bytes.
struct Result {
    double seconds = 0;
    long peakKb = 0;
    qint64 bytes = 0;
};

Result runChild(const QString& mode, int count, const QString& path, int copies = 1, bool collate = true)
{
    // The child's command line is mode N F, then C and "uncollated" as needed, the form main()
    // checks for a single run.
    QStringList args{mode, QString::number(count), path};
    if (copies > 1)
        args.append(QString::number(copies));
    if (copies > 1 && !collate)
        args.append(QStringLiteral("uncollated"));
    QProcess child;
    // The child is this same program started again, so each run has a process of its own and its
    // peak memory belongs to that run alone.
    child.start(QCoreApplication::applicationFilePath(), args);
    // A timeout of -1 waits however long the run takes.
    child.waitForFinished(-1);
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    Result r;
    bool measured = false;
    // The child's one line "seconds=... peak_kb=... bytes=..." is split at spaces; section splits
    // each part at its first '=' into key and value.
    for (const QString& part : out.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = part.section(QLatin1Char('='), 0, 0), value = part.section(QLatin1Char('='), 1).trimmed();
        if (key == QLatin1String("seconds")) {
            r.seconds = value.toDouble();
            measured = true;
        } else if (key == QLatin1String("peak_kb")) {
            r.peakKb = value.toLong();
        } else if (key == QLatin1String("bytes")) {
            r.bytes = value.toLongLong();
        }
    }
    // Only the seconds= field marks the run as measured; without it, or with a crash or a nonzero
    // exit, the whole benchmark stops.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || !measured) {
        // A run that failed measures nothing; its numbers would only mislead.
        std::fprintf(stderr, "%s %d: the run failed\n%s", qPrintable(mode), count,
                     child.readAllStandardError().constData());
        std::exit(1);
    }
    return r;
}

// Seven pairs of runs per count; an odd number, so the median is a single run.
constexpr int kRepeats = 7;

// The smallest, middle and largest of some values.
struct Spread {
    double min = 0, median = 0, max = 0;
};

// Takes at least one value; the lists from runPairs always hold kRepeats.
Spread spreadOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    // With seven sorted values the median is the fourth, at index 3.
    return {values.first(), values.at(values.size() / 2), values.last()};
}

// The bare loop and the program's, run in turns kRepeats times each: the median run
// of each (by time) and the program/bare ratios of the pairs.
struct Pairs {
    Result bare, ours;
    Spread time, peak;
};

Pairs runPairs(const QString& bareMode, const QString& oursMode, int count, const QString& path)
{
    QList<Result> bare, ours;
    QList<double> time, peak;
    for (int k = 0; k < kRepeats; ++k) {
        bare.append(runChild(bareMode, count, path));
        ours.append(runChild(oursMode, count, path));
        // Each ratio pairs a program run with the bare run just before it, so a change in load
        // over the benchmark falls on both halves of a pair.
        time.append(ours.last().seconds / bare.last().seconds);
        peak.append(double(ours.last().peakKb) / double(bare.last().peakKb));
    }
    // The median run is chosen by time alone; its peak and file size are reported as they came
    // with that run.
    auto median = [](QList<Result> results) {
        std::sort(results.begin(), results.end(),
                  [](const Result& a, const Result& b) { return a.seconds < b.seconds; });
        return results.at(results.size() / 2);
    };
    return {median(bare), median(ours), spreadOf(time), spreadOf(peak)};
}

void printRatios(const QString& label, const Pairs& pairs)
{
    // Ratios above 1 mean the program's loop took longer, or reached a higher peak, than the bare
    // one.
    std::printf("%s  ratio  ours/bare of %d pairs, min/median/max: time %.2f %.2f %.2f, "
                "peak memory %.2f %.2f %.2f\n",
                qPrintable(label), kRepeats, pairs.time.min, pairs.time.median, pairs.time.max, pairs.peak.min,
                pairs.peak.median, pairs.peak.max);
}

// One run of a loop in this process, with its measures on stdout.
int singleRun(const QString& mode, qint64 count, const QString& path, int copies, bool collate)
{
    QElapsedTimer timer;
    timer.start();
    // The clock covers the whole print run, including the printer's setup and finishing the file.
    if (mode == QLatin1String("ours"))
        printThroughProgram(&BingoCards::PrintAmericanBingoCards, count, path, copies, collate);
    else if (mode == QLatin1String("bare"))
        printBare(count, path);
    else if (mode == QLatin1String("tickets"))
        printThroughProgram(&BingoCards::PrintBritishBingoTickets, count, path, copies, collate);
    else if (mode == QLatin1String("tickets-bare"))
        printTicketsBare(count, path);
    else if (mode == QLatin1String("modified"))
        printThroughProgram(&BingoCards::PrintBingoCards, count, path, copies, collate);
    else
        printModifiedBare(count, path);
    const double seconds = timer.nsecsElapsed() / 1e9;
    // The peak is read after the run, so it covers the whole process up to here.
    std::printf("seconds=%.4f peak_kb=%ld bytes=%lld\n", seconds, peakKilobytes(),
                static_cast<long long>(QFileInfo(path).size()));
    return 0;
}

// Two copies draw every page of the first copy again for the second with the same
// numbers; what that holds shows as peak memory above the one copy of the same
// count. A device is written in place, so /dev/null takes the output without
// filling the disk.
void copiesTable(int small, bool collate)
{
    const QString null = QStringLiteral("/dev/null");
    // Each kind pairs the label in the table with the mode a child runs.
    const char* kinds[3][2] = {{"american", "ours"}, {"tickets", "tickets"}, {"modified", "modified"}};
    std::printf("%-9s  %10s  %11s  %11s  %13s  %11s  %11s\n", "kind", "pages/copy", "1 copy MB",
                collate ? "2 copies MB" : "2 uncoll MB", "difference MB", "1 copy s",
                collate ? "2 copies s" : "2 uncoll s");
    for (const auto& kind : kinds) {
        // Each kind is measured at N pages and at ten times N; main() bounds N so that 10 N still
        // fits an int.
        for (int count : {small, 10 * small}) {
            // One copy and two are separate children, so the difference in peak is what the second
            // copy adds.
            const Result one = runChild(QString::fromLatin1(kind[1]), count, null, 1);
            const Result two = runChild(QString::fromLatin1(kind[1]), count, null, 2, collate);
            std::printf("%-9s  %10d  %11.1f  %11.1f  %13.1f  %11.2f  %11.2f\n", kind[0], count, one.peakKb / 1024.0,
                        two.peakKb / 1024.0, (two.peakKb - one.peakKb) / 1024.0, one.seconds, two.seconds);
            std::fflush(stdout);
        }
    }
}

// The default benchmark, or with stylesOnly only its British styles.
void loopsTable(bool stylesOnly)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bench.pdf"));

    if (!stylesOnly) {
        // The count 0 measures a run that draws no page at all.
        const int counts[] = {0, 250, 500, 1000, 2000};
        std::printf("%6s  %-5s  %10s  %9s  %10s  %9s\n", "cards", "loop", "pages/s", "peak MB", "PDF MB", "seconds");
        for (int count : counts) {
            const Pairs pairs = runPairs(QStringLiteral("bare"), QStringLiteral("ours"), count, pdf);
            const Result* rows[2] = {&pairs.bare, &pairs.ours};
            const char* names[2] = {"bare", "ours"};
            for (int m = 0; m < 2; ++m) {
                const Result& r = *rows[m];
                std::printf("%6d  %-5s  %10.0f  %9.1f  %10.2f  %9.3f\n", count, names[m],
                            count > 0 ? count / r.seconds : 0.0, r.peakKb / 1024.0, r.bytes / 1048576.0, r.seconds);
            }
            if (count > 0)
                printRatios(QString::number(count).rightJustified(6), pairs);
            std::fflush(stdout);
        }
        std::printf("\n");
    }

    // 1,000 pages of each British style, the program's run beside the bare loop.
    const int pages = 1000;
    // Per style: the program's mode, the bare mode, and the label for the table, which is the
    // program's mode here.
    const char* styles[2][3] = {{"tickets", "tickets-bare", "tickets"}, {"modified", "modified-bare", "modified"}};
    std::printf("%-9s  %-5s  %10s  %9s  %10s  %9s\n", "style", "loop", "pages/s", "peak MB", "PDF MB", "seconds");
    for (const auto& style : styles) {
        // runPairs takes the bare mode first, so each pair runs bare and then ours.
        const Pairs pairs = runPairs(QString::fromLatin1(style[1]), QString::fromLatin1(style[0]), pages, pdf);
        const Result* rows[2] = {&pairs.bare, &pairs.ours};
        const char* names[2] = {"bare", "ours"};
        for (int m = 0; m < 2; ++m)
            std::printf("%-9s  %-5s  %10.0f  %9.1f  %10.2f  %9.3f\n", style[2], names[m], pages / rows[m]->seconds,
                        rows[m]->peakKb / 1024.0, rows[m]->bytes / 1048576.0, rows[m]->seconds);
        printRatios(QString::fromLatin1(style[2]).leftJustified(9), pairs);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // An existing setting, such as xcb, is kept; offscreen is only the default.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    // App is told not to quit on its own during the runs.
    app.SetAllowAutoQuit(false);
    // The program's own name is dropped, so args[0] is the mode.
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    // Counts are bounded by the largest int, so the int() casts below keep the value.
    constexpr qint64 kMaxCount = std::numeric_limits<int>::max();

    if (mode == QLatin1String("--help") || mode == QLatin1String("-h") || mode == QLatin1String("help")) {
        if (args.size() > 1)
            return usageError(QStringLiteral("%1 takes nothing after it").arg(mode));
        std::fputs(kUsage, stdout);
        return 0;
    }

    if (args.isEmpty() || mode == QLatin1String("styles")) {
        if (args.size() > 1)
            return usageError(QStringLiteral("styles takes nothing after it"));
        // With no arguments the full table runs; with "styles" only the British part of it.
        loopsTable(!args.isEmpty());
        return 0;
    }

    if (mode == QLatin1String("copies")) {
        QStringList rest = args.mid(1);
        qint64 small = 2000;
        // N is optional: "copies uncollated" keeps 2,000 and goes on to the option.
        if (!rest.isEmpty() && rest.first() != QLatin1String("uncollated")) {
            const QString n = rest.takeFirst();
            // The upper bound is a tenth of the largest int so that copiesTable's 10 N pages fit
            // an int.
            if (!readNumber(n, 1, kMaxCount / 10, &small))
                return usageError(QStringLiteral("copies: N must be a whole number from 1 to %1, not \"%2\"")
                                      .arg(kMaxCount / 10).arg(n));
        }
        // collate is false only when the next word is "uncollated"; that word is then taken off,
        // so anything still left is refused.
        const bool collate = !(!rest.isEmpty() && rest.first() == QLatin1String("uncollated"));
        if (!collate)
            rest.removeFirst();
        if (!rest.isEmpty())
            return usageError(QStringLiteral("copies: unexpected \"%1\"").arg(rest.first()));
        copiesTable(int(small), collate);
        return 0;
    }

    if (mode == QLatin1String("runs")) {
        qint64 runs = 0;
        if (!readNumber(args.value(1), 1, kMaxCount, &runs))
            return usageError(
                QStringLiteral("runs: R must be a whole number from 1 up, not \"%1\"").arg(args.value(1)));
        // Options may come in any order and more than once; anything but these two names is
        // refused.
        const QStringList flags = args.mid(2);
        for (const QString& flag : flags)
            if (flag != QLatin1String("window") && flag != QLatin1String("empty-cache"))
                return usageError(QStringLiteral("runs: unknown option \"%1\"").arg(flag));
        printRuns(int(runs), flags.contains(QLatin1String("window")), flags.contains(QLatin1String("empty-cache")));
        // No tear-down: what a heap profiler finds still allocated at the end is then
        // what the runs left behind (compare 10 runs with 100).
        std::fflush(stdout);
        // _Exit skips static destructors and atexit handlers, so stdout is flushed by hand just
        // before.
        std::_Exit(0);
    }

    const QStringList programModes = {QStringLiteral("ours"), QStringLiteral("tickets"), QStringLiteral("modified")};
    const QStringList bareModes = {QStringLiteral("bare"), QStringLiteral("tickets-bare"),
                                   QStringLiteral("modified-bare")};
    // Only the program's modes accept copies and "uncollated"; the bare loops take just N and F.
    const bool program = programModes.contains(mode);
    if (!program && !bareModes.contains(mode))
        return usageError(QStringLiteral("unknown mode \"%1\"").arg(mode));
    const int most = program ? 5 : 3;  // mode N F, and for the program's loop C and "uncollated"
    // Too few or too many words are refused before any is read: "bare 10 f.pdf 2" has four, one
    // more than bare allows.
    if (args.size() < 3 || args.size() > most)
        return usageError(QStringLiteral("%1 takes N and F%2")
                              .arg(mode, program ? QStringLiteral(", then C and \"uncollated\"") : QString()));
    qint64 count = 0, copies = 1;
    // N may be 0, which prints no page.
    if (!readNumber(args.at(1), 0, kMaxCount, &count))
        return usageError(QStringLiteral("%1: N must be a whole number from 0 up, not \"%2\"").arg(mode, args.at(1)));
    if (args.at(2).isEmpty())
        return usageError(QStringLiteral("%1: F must name a file").arg(mode));
    // With exactly four words, C is read and the copies are collated.
    if (args.size() >= 4 && !readNumber(args.at(3), 1, kMaxCount, &copies))
        return usageError(QStringLiteral("%1: C must be a whole number from 1 up, not \"%2\"").arg(mode, args.at(3)));
    // A fifth word must be "uncollated", and C then comes before it.
    if (args.size() == 5 && args.at(4) != QLatin1String("uncollated"))
        return usageError(QStringLiteral("%1: unexpected \"%2\"").arg(mode, args.at(4)));
    // args.size() < 5 is the collation: "ours 100 f.pdf 2" collates its copies, "ours 100 f.pdf 2
    // uncollated" does not.
    return singleRun(mode, count, args.at(2), int(copies), args.size() < 5);
}
