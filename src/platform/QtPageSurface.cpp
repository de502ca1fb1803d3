#include "platform/QtPageSurface.h"

#include "platform/RuntimeException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QRandomGenerator>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>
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

bool QtPageSurface::WrittenInPlace(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

void QtPageSurface::openFile()
{
    // Where the chosen name is a link, the file it leads to gets the job, and the
    // link stays.
    const QFileInfo chosen(m_printer->outputFileName());
    QString path = chosen.filePath();
    if (chosen.isSymLink())
        path = chosen.exists() ? chosen.canonicalFilePath() : chosen.symLinkTarget();
    const QFileInfo info(path);
    // The pages go to a temporary file beside the chosen one, which takes its place
    // once the job is whole. Where no file can be made beside it (a folder the user
    // may not write in, holding a file the user may write), the file is written in
    // place, and a failure can then leave it cut short.
    if (WrittenInPlace(path) || (info.isFile() && !QFileInfo(info.absolutePath()).isWritable()))
        openInPlace(path);
    else
        openTemporary(path);
    m_pdf = std::make_unique<QPdfWriter>(m_file.get());
    m_pdf->setPdfVersion(m_printer->pdfVersion());
    m_pdf->setCreator(m_printer->creator());
    m_pdf->setTitle(m_printer->docName());
    m_pdf->setResolution(m_printer->resolution());
    m_pdf->setPageLayout(m_printer->pageLayout());
    m_device = m_pdf.get();
}

void QtPageSurface::openTemporary(const QString& path)
{
    // A new file gets the permissions a new file gets; a file that was there keeps
    // its own.
    const QFileInfo old(path);
    const QFileDevice::Permissions permissions = old.exists()
        ? old.permissions()
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
              QFileDevice::ReadOther | QFileDevice::WriteOther;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name =
            path + QStringLiteral(".%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
        auto file = std::make_unique<QFile>(name);
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions)) {
            if (old.exists())
                file->setPermissions(permissions);  // as they were, whatever the umask
            m_temporaryPath = name;
            m_replacedPath = path;
            m_file = std::move(file);
            return;
        }
        if (!QFileInfo::exists(name)) {  // not a name in use: no file can be made there
            m_writeError = file->errorString();
            throwFileError();
        }
    }
    m_writeError = QStringLiteral("no temporary file could be made beside it");
    throwFileError();
}

void QtPageSurface::openInPlace(const QString& path)
{
    // Opening a pipe waits for a reader, which would freeze the program; opened
    // without waiting, a pipe that nobody reads fails at once with the system's
    // reason. Once open, writes wait for the reader again as usual. A regular file
    // is emptied first.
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

bool QtPageSurface::replaceOutput(const QString& temporary)
{
    const QString& path = m_replacedPath;
    std::error_code refused;
    std::filesystem::rename(QFileInfo(temporary).filesystemFilePath(), QFileInfo(path).filesystemFilePath(), refused);
    if (!refused)
        return true;
    // The folder lets the user make files but not replace this one: in a folder
    // such as /tmp only a file's owner may. The user may still write the file, so
    // the pages are copied into it, which leaves it whole until now.
    QFile pages(temporary);
    QFile target(path);
    if (!pages.open(QIODevice::ReadOnly)) {
        m_writeError = pages.errorString();
        return false;
    }
    // Emptied first, the old file would be lost to a disk too full to take the
    // pages a second time while the temporary file still holds them.
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    if (disk.isValid() && pages.size() - QFileInfo(path).size() > disk.bytesAvailable()) {
        m_writeError = QString::fromLocal8Bit(std::strerror(ENOSPC));
        return false;
    }
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_writeError = target.errorString();
        return false;
    }
    QByteArray block(1 << 20, Qt::Uninitialized);
    qint64 got;
    while ((got = pages.read(block.data(), block.size())) > 0) {
        if (target.write(block.constData(), got) != got)
            break;
    }
    if (got < 0)
        m_writeError = pages.errorString();
    else if (!target.flush() || target.error() != QFileDevice::NoError)
        m_writeError = target.errorString();
    target.close();
    if (!m_writeError.isEmpty())
        return false;
    QFile::remove(temporary);
    return true;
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
#ifdef Q_OS_UNIX
        // On the disk, too: a replaced file must not come back empty after a crash.
        if (written && !m_temporaryPath.isEmpty() && ::fsync(m_file->handle()) != 0 && errno != EINVAL) {
            m_writeError = QString::fromLocal8Bit(std::strerror(errno));
            written = false;
        }
#endif
        m_file->close();
        written = !fileFailed() && written;
        if (!m_temporaryPath.isEmpty()) {
            const QString temporary = std::exchange(m_temporaryPath, QString());
            // Without the whole job, or where it could not take the chosen file's
            // place, the temporary file goes and the old one stays.
            written = written && replaceOutput(temporary);
            if (!written)
                QFile::remove(temporary);
        }
        if (!written && m_writeError.isEmpty())
            m_writeError = QStringLiteral("the output was not written completely");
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
