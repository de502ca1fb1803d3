#pragma once

#include "platform/PageSurface.h"

#include <QFont>
#include <QPainter>

#include <memory>

class QFileDevice;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

// The page surface of a print job on a QPrinter. Units are the printer's device
// pixels; a text size is a pixel size in those units. Text and lines are black in
// the application's default font.
//
// The job starts with the first use of the surface, so a run that draws nothing
// sends nothing to the printer (and writes no file). Failures (the printer cannot
// be started, a new sheet cannot be started, the printer reports an error, the
// output file cannot be written) throw RuntimeException.
//
// A printer set to write a PDF file is drawn through a PDF writer of the printer's
// page layout and resolution onto a file of our own, so that write failures are
// seen. Pages go to a temporary file that replaces the chosen one only once the
// whole job is written, so a file that was there before stays whole when the job
// fails; the new file keeps the old one's permissions and group. Some outputs are
// written in place instead, and a failure then leaves them cut short:
// - a file of another user's (root's job included), which so stays theirs;
// - a file of a group the user is not a member of, which so keeps its group;
// - a file whose folder does not let the user make files in it;
// - an output that is not a regular file (a device such as /dev/full, a pipe, or
//   a name leading to one), where a pipe that nobody reads fails at once.
// A name whose links the system will not follow (a loop, or another user's link
// in a sticky folder where fs.protected_symlinks is on) is refused before anything
// is drawn, with the system's reason; so is a file to be replaced whose name
// leaves no room for the longer name its replacement takes beside it first.
class QtPageSurface : public PageSurface {
public:
    explicit QtPageSurface(std::shared_ptr<QPrinter> printer);
    ~QtPageSurface() override;

    // Whether an output file is written where it is rather than replaced: a device
    // or a pipe, a file that is not the user's own, a file of a group the user is
    // not a member of, or a file in a folder in which the user cannot make files. Decided before anything is drawn, by the printer
    // dialog as well.
    static bool WrittenInPlace(const QString& path);
    // Whether the name is a link, or a chain of links, that the system follows to
    // a file yet to be made.
    static bool LinkToNewFile(const QString& path);

    QtPageSurface(const QtPageSurface&) = delete;
    QtPageSurface& operator=(const QtPageSurface&) = delete;

    double Width() const override;
    double Height() const override;

    double TextSize() const override { return m_textSize; }
    void SetTextSize(double size) override;
    bool Bold() const override { return m_bold; }
    void SetBold(bool bold) override;
    double PenWidth() const override { return m_penWidth; }
    void SetPenWidth(double width) override { m_penWidth = width; }

    double StringWidth(const QString& text) override;
    double TextHeight() override;
    double InkAscent(const QString& text) override;

    void DrawRect(double x, double y, double width, double height) override;
    void DrawString(const QString& text, double x, double y, double wrapWidth = 0, bool condense = false) override;

    void NextPage() override;
    void Finish() override;

    // A PDF file gets its copies from the program; a printer queue makes them
    // itself, collated or not, from the job's options. The toolkit hands no page
    // order to either, so a reversed order always comes from the program.
    int Copies() const override;
    bool CollateCopies() const override;
    bool LastPageFirst() const override;

private:
    void start();
    void openFile();
    void openInPlace(const QString& path);
    void applyFont();
    void checkPrinter(const QString& what);
    // Records the first failure to write the output file, with the system's reason
    // where the file gives none but systemError does.
    void noteFileError(int systemError = 0);
    bool fileFailed() const { return !m_writeError.isEmpty(); }
    [[noreturn]] void throwFileError() const;
    // Ends the painter and, for a file, keeps what was written when writing went
    // well. Answers whether the whole job reached its output.
    bool endJob();

    // Shared with whoever set the printer up; it outlives the painter.
    std::shared_ptr<QPrinter> m_printer;
    // For PDF output: the file and the writer drawing onto it.
    std::unique_ptr<QFileDevice> m_file;
    std::unique_ptr<QPdfWriter> m_pdf;
    QString m_writeError;  // why the file could not be written; empty while it can
    QPagedPaintDevice* m_device = nullptr;
    QPainter m_painter;
    QFont m_font;
    double m_textSize = 12;
    bool m_bold = false;
    double m_penWidth = 1;
    bool m_fontDirty = true;
    bool m_started = false;
    bool m_finished = false;
};
