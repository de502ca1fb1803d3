// Printing benchmark: American cards into a PDF file through the program's page
// loop (print run, page surface, card drawing) side by side with a bare QPainter
// loop that draws the same rectangles and texts on the same printer.
//
//   bench_printing                 runs both loops for several counts, each run in
//                                  a fresh process, and prints a table
//   bench_printing ours|bare N F   one run: N cards into the PDF file F

#include "PrintingDoubles.h"
#include "app/App.h"
#include "printing/BingoCards.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void setUpPrinter(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(18, 18, 18, 18), QPageLayout::Point));
}

// The program's loop: the American print run with the system dialog replaced by
// the PDF choice.
void printOurs(qint64 count, const QString& path)
{
    PdfPrinterDialogs pdf;
    pdf.path = path;
    PrinterDialogsScope scope(&pdf);
    BingoCards::Instance()->PrintAmericanBingoCards(count);
}

// The same page drawn straight on a QPainter.
void printBare(qint64 count, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(300);
    setUpPrinter(printer, path);
    QPainter p(&printer);
    std::mt19937_64 engine(std::random_device{}());
    const qint64 w = printer.width();
    const qint64 cell = (w - 72) / 5, left = (w - 5 * cell) / 2;
    QFont big, free, footer;
    big.setPixelSize(int(cell / 3));
    big.setBold(true);
    free.setPixelSize(int(cell / 4));
    free.setBold(true);
    footer.setPixelSize(18);
    footer.setBold(true);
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
            p.drawText(QPointF(left + i * cell + (cell - sw) / 2, 140), s);
        }
        qint64 numbers[25] = {};
        for (int c = 0; c < 5; ++c) {
            std::vector<qint64> pool(15);
            for (int k = 0; k < 15; ++k)
                pool[k] = 1 + 15 * c + k;
            std::shuffle(pool.begin(), pool.end(), engine);
            for (int r = 0, k = 0; r < 5; ++r)
                numbers[5 * r + c] = (r == 2 && c == 2) ? 0 : pool[k++];
        }
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                const qint64 x = left + c * cell, y = 180 + r * cell;
                p.setPen(thick);
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(x, y, cell, cell));
                const bool centre = r == 2 && c == 2;
                p.setFont(centre ? free : big);
                p.setPen(Qt::black);
                const QString s = centre ? QStringLiteral("FREE") : QString::number(numbers[5 * r + c]);
                const QFontMetrics fm = p.fontMetrics();
                const qint64 sw = fm.horizontalAdvance(s), sh = fm.height();
                p.drawText(QPointF(x + (cell - sw) / 2, y + (cell + sh) / 2), s);
            }
        }
        p.setFont(footer);
        p.drawText(QPointF(left, 180 + 5 * cell + 50), QStringLiteral("Card #") + QString::number(page));
    }
    p.end();
}

struct Result {
    double seconds = 0;
    long peakKb = 0;
    qint64 bytes = 0;
};

Result runChild(const QString& mode, int count, const QString& path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {mode, QString::number(count), path});
    child.waitForFinished(-1);
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    Result r;
    for (const QString& part : out.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = part.section(QLatin1Char('='), 0, 0), value = part.section(QLatin1Char('='), 1).trimmed();
        if (key == QLatin1String("seconds"))
            r.seconds = value.toDouble();
        else if (key == QLatin1String("peak_kb"))
            r.peakKb = value.toLong();
        else if (key == QLatin1String("bytes"))
            r.bytes = value.toLongLong();
    }
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    app.SetAllowAutoQuit(false);
    const QStringList args = app.arguments();

    if (args.size() == 4) {
        const QString mode = args.at(1), path = args.at(3);
        const int count = args.at(2).toInt();
        QElapsedTimer timer;
        timer.start();
        if (mode == QLatin1String("ours"))
            printOurs(count, path);
        else if (mode == QLatin1String("bare"))
            printBare(count, path);
        const double seconds = timer.nsecsElapsed() / 1e9;
        std::printf("seconds=%.4f peak_kb=%ld bytes=%lld\n", seconds, peakKilobytes(),
                    static_cast<long long>(QFileInfo(path).size()));
        return 0;
    }

    QTemporaryDir dir;
    const int counts[] = {0, 250, 500, 1000, 2000};
    constexpr int kRepeats = 7;
    std::printf("%6s  %-5s  %10s  %9s  %10s  %9s\n", "cards", "loop", "pages/s", "peak MB", "PDF MB", "seconds");
    for (int count : counts) {
        Result best[2];
        const QString modes[2] = {QStringLiteral("bare"), QStringLiteral("ours")};
        for (int m = 0; m < 2; ++m) {
            QList<Result> results;
            for (int k = 0; k < kRepeats; ++k)
                results.append(runChild(modes[m], count, dir.filePath(QStringLiteral("bench.pdf"))));
            std::sort(results.begin(), results.end(),
                      [](const Result& a, const Result& b) { return a.seconds < b.seconds; });
            best[m] = results.at(kRepeats / 2);  // the median run
            const Result& r = best[m];
            std::printf("%6d  %-5s  %10.0f  %9.1f  %10.2f  %9.3f\n", count, qPrintable(modes[m]),
                        count > 0 ? count / r.seconds : 0.0, r.peakKb / 1024.0, r.bytes / 1048576.0, r.seconds);
        }
        if (count > 0)
            std::printf("%6d  ratio  ours/bare: time %.2f, peak memory %.2f\n", count,
                        best[1].seconds / best[0].seconds, double(best[1].peakKb) / double(best[0].peakKb));
    }
    return 0;
}
