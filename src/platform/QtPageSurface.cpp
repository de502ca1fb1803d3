#include "platform/QtPageSurface.h"

#include "platform/RuntimeException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QtPageSurface::QtPageSurface(std::shared_ptr<QPrinter> printer)
    : m_printer(std::move(printer))
{
    m_font.setPixelSize(static_cast<int>(m_textSize));
}

QtPageSurface::~QtPageSurface()
{
    // Pages drawn so far form the job, also after a failure; a file that could not
    // be written whole does not replace the one that was there before.
    endJob();
}

void QtPageSurface::start()
{
    if (m_painter.isActive())
        return;
    if (m_finished)
        throw RuntimeException(QStringLiteral("The print job has already ended."));
    if (m_started)
        throw RuntimeException(QStringLiteral("The printer could not be started."));
    m_started = true;
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty())
        openFile();
    else
        m_device = m_printer.get();
    if (!m_painter.begin(m_device))
        throw RuntimeException(QStringLiteral("The printer could not be started."));
    m_fontDirty = true;
}

namespace {

#ifdef Q_OS_UNIX
// Whether the folder of an existing regular file lets this user put another file in
// its place: the user may make files in it, and, where it is sticky (as /tmp), the
// file or the folder is the user's own, or the user is root.
bool folderLetsReplace(const QFileInfo& file)
{
    const QString canonical = file.canonicalFilePath();
    const QByteArray path = QFile::encodeName(canonical);
    const QByteArray folder = QFile::encodeName(QFileInfo(canonical).path());
    struct stat own {}, in {};
    if (canonical.isEmpty() || ::stat(path.constData(), &own) != 0 || ::stat(folder.constData(), &in) != 0)
        return true;  // gone meanwhile: made anew, as any new file
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return false;
    const uid_t user = ::geteuid();
    return !(in.st_mode & S_ISVTX) || user == 0 || in.st_uid == user || own.st_uid == user;
}
#endif

} // namespace

bool QtPageSurface::WrittenInPlace(const QString& path)
{
    const QFileInfo info(path);  // of what the name leads to, through any links
    if (!info.exists() || info.isDir())
        return false;
    if (!info.isFile())
        return true;  // a device or a pipe
#ifdef Q_OS_UNIX
    return !folderLetsReplace(info);
#else
    return false;
#endif
}

void QtPageSurface::openFile()
{
    const QString path = m_printer->outputFileName();
    if (WrittenInPlace(path)) {
        openInPlace(path);
    } else {
        // The pages go to the toolkit's temporary file, unnamed where the system
        // has them, which takes the place of the file the name leads to (through
        // any chain of links) only once the whole job is written and on the disk.
        // A file that was there keeps its permissions; one the user may not write,
        // and a folder, are refused before a page is drawn. Where no temporary file
        // can be made in the folder, a new file is written directly.
        auto save = std::make_unique<QSaveFile>(path);
        save->setDirectWriteFallback(true);
        const bool opened = save->open(QIODevice::WriteOnly);
        m_file = std::move(save);
        if (!opened) {
            fileFailed();
            throwFileError();
        }
    }
    m_pdf = std::make_unique<QPdfWriter>(m_file.get());
    m_pdf->setPdfVersion(m_printer->pdfVersion());
    m_pdf->setCreator(m_printer->creator());
    m_pdf->setTitle(m_printer->docName());
    m_pdf->setResolution(m_printer->resolution());
    m_pdf->setPageLayout(m_printer->pageLayout());
    m_device = m_pdf.get();
}

void QtPageSurface::openInPlace(const QString& path)
{
    // Opening a pipe waits for a reader, which would freeze the program; opened
    // without waiting, a pipe that nobody reads fails at once with the system's
    // reason. Once open, writes wait for the reader again as usual. A regular file
    // is opened as it is, never made (a sticky folder may refuse to make what is
    // there already), and emptied first.
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_writeError = QString::fromLocal8Bit(std::strerror(errno));
        throwFileError();
    }
    struct stat opened {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1 || ::fstat(fd, &opened) == -1 ||
        (S_ISREG(opened.st_mode) && ::ftruncate(fd, 0) == -1)) {
        m_writeError = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        throwFileError();
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        m_writeError = file->errorString();
        throwFileError();
    }
#else
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        m_writeError = file->errorString();
        throwFileError();
    }
#endif
    m_file = std::move(file);
}

bool QtPageSurface::fileFailed()
{
    if (m_file && m_writeError.isEmpty() && m_file->error() != QFileDevice::NoError) {
        auto known = [](const QString& reason) {
            return !reason.isEmpty() && reason != QLatin1String("Unknown error");
        };
        m_writeError = m_file->errorString();
        if (!known(m_writeError)) {
            // A short write gives no reason; writing the rest once more gives the
            // system's own (the disk is full, the file is too large).
            m_file->flush();
            m_writeError = m_file->errorString();
        }
        if (!known(m_writeError))
            m_writeError = QStringLiteral("the output was not written completely");
    }
    return !m_writeError.isEmpty();
}

void QtPageSurface::throwFileError() const
{
    throw RuntimeException(QStringLiteral("The file \"%1\" could not be written: %2.")
                               .arg(QDir::toNativeSeparators(m_printer->outputFileName()), m_writeError));
}

void QtPageSurface::checkPrinter(const QString& what)
{
    if (fileFailed())
        throwFileError();
    if (!m_painter.isActive() || m_printer->printerState() == QPrinter::Error)
        throw RuntimeException(what);
}

bool QtPageSurface::endJob()
{
    const bool ended = !m_painter.isActive() || m_painter.end();
    if (!m_file)
        return ended && m_printer->printerState() != QPrinter::Error;
    if (m_file->isOpen()) {
        // Everything must have reached the file before it may replace the chosen one.
        bool written = m_file->flush() && ended;
        if (auto* save = qobject_cast<QSaveFile*>(m_file.get()))
            written = written && !fileFailed() && save->commit();
        else
            m_file->close();
        written = !fileFailed() && written;
        if (!written) {
            if (m_writeError.isEmpty())
                m_writeError = QStringLiteral("the output was not written completely");
            // Without a commit the temporary file goes, and the old one stays.
            m_pdf.reset();
            m_file.reset();
        }
    }
    return m_writeError.isEmpty();
}

double QtPageSurface::Width() const
{
    return m_printer->width();
}

double QtPageSurface::Height() const
{
    return m_printer->height();
}

void QtPageSurface::SetTextSize(double size)
{
    if (size != m_textSize) {
        m_textSize = size;
        m_fontDirty = true;
    }
}

void QtPageSurface::SetBold(bool bold)
{
    if (bold != m_bold) {
        m_bold = bold;
        m_fontDirty = true;
    }
}

void QtPageSurface::applyFont()
{
    start();
    if (!m_fontDirty)
        return;
    // A font needs at least one pixel; sizes are whole numbers in practice.
    const double rounded = std::round(m_textSize);
    m_font.setPixelSize(rounded >= 1 && rounded < 1e6 ? static_cast<int>(rounded) : 1);
    m_font.setBold(m_bold);
    m_painter.setFont(m_font);
    m_fontDirty = false;
}

double QtPageSurface::StringWidth(const QString& text)
{
    applyFont();
    return m_painter.fontMetrics().horizontalAdvance(text);
}

double QtPageSurface::TextHeight()
{
    applyFont();
    return m_painter.fontMetrics().height();
}

double QtPageSurface::InkAscent(const QString& text)
{
    applyFont();
    // The glyphs' own outlines, in the metrics the painter draws with.
    const QRectF ink = QFontMetricsF(m_painter.fontMetrics()).tightBoundingRect(text);
    return std::max(0.0, -ink.top());
}

void QtPageSurface::DrawRect(double x, double y, double width, double height)
{
    start();
    QPen pen(Qt::black);
    pen.setWidthF(m_penWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRectF(x, y, width, height));
    checkPrinter(QStringLiteral("A rectangle could not be drawn."));
}

void QtPageSurface::DrawString(const QString& text, double x, double y, double, bool)
{
    applyFont();
    m_painter.setPen(QPen(Qt::black));
    m_painter.drawText(QPointF(x, y), text);
    checkPrinter(QStringLiteral("A text could not be drawn."));
}

void QtPageSurface::NextPage()
{
    start();
    // A page that could not be written ends the job here, not after every other
    // page has been drawn for nothing.
    if (fileFailed())
        throwFileError();
    if (!m_device->newPage()) {
        if (fileFailed())  // the finished page could not be written
            throwFileError();
        throw RuntimeException(QStringLiteral("A new page could not be started."));
    }
    checkPrinter(QStringLiteral("A new page could not be started."));
}

int QtPageSurface::Copies() const
{
    return m_printer->supportsMultipleCopies() ? 1 : std::max(1, m_printer->copyCount());
}

bool QtPageSurface::CollateCopies() const
{
    return m_printer->collateCopies();
}

bool QtPageSurface::LastPageFirst() const
{
    return m_printer->pageOrder() == QPrinter::LastPageFirst;
}

void QtPageSurface::Finish()
{
    if (m_finished)
        return;
    m_finished = true;
    if (!m_started)
        return;  // nothing was drawn: no job at all
    if (endJob())
        return;
    if (!m_writeError.isEmpty())
        throwFileError();
    throw RuntimeException(QStringLiteral("The print job could not be completed."));
}
