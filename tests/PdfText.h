#pragma once

// Reads back what a printed PDF file holds, through poppler's command-line tools:
// the text of a page and where each of its words stands.

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace PdfText {

// A word and its box, in points from the page's top left corner.
struct Word {
    QString text;
    double x0, y0, x1, y1;
};

inline bool ToolsPresent()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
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

} // namespace PdfText
