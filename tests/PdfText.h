#pragma once

// Reads back what a printed PDF file holds, through poppler's command-line tools:
// the text of a page, where each of its words stands and where its ink lies.

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace PdfText {

// A word and its box, in points from the page's top left corner.
struct Word {
    QString text;
    double x0, y0, x1, y1;
};

inline bool ToolsPresent()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

inline QString Run(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(tool), args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int PageCount(const QString& path)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(Run(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

inline QString PageText(const QString& path, int page)
{
    const QString p = QString::number(page);
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), p, QStringLiteral("-l"), p, path,
                                             QStringLiteral("-")});
}

inline QList<Word> PageWords(const QString& path, int page)
{
    const QString p = QString::number(page);
    const QString boxes = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), p,
                                                            QStringLiteral("-l"), p, path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"(-?[0-9.]+)\" yMin=\"(-?[0-9.]+)\" xMax=\"(-?[0-9.]+)\" yMax=\"(-?[0-9.]+)\">([^<]*)</word>"));
    QList<Word> out;
    auto it = word.globalMatch(boxes);
    while (it.hasNext()) {
        const auto m = it.next();
        out.append(Word{m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                        m.captured(4).toDouble()});
    }
    return out;
}

// The box around the ink of a page rendered at the given resolution, in points
// from the page's top left corner: every pixel more than half dark, counted
// whole. Empty for a blank page or one that could not be rendered.
inline QRectF InkBox(const QString& path, int page, int dpi)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    const QString p = QString::number(page);
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), p, QStringLiteral("-l"), p, QStringLiteral("-r"),
                                     QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                                     path, base});
    const QImage image = QImage(base + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] < 128) {
                x0 = qMin(x0, x);
                x1 = qMax(x1, x);
                y0 = qMin(y0, y);
                y1 = qMax(y1, y);
            }
        }
    }
    if (x1 < 0)
        return {};
    const double unit = 72.0 / dpi;
    return QRectF(QPointF(x0 * unit, y0 * unit), QPointF((x1 + 1) * unit, (y1 + 1) * unit));
}

} // namespace PdfText
