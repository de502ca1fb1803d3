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
#include <vector>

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

// How a job goes to the name, decided before anything is drawn: whether it is
// written in place, and why it may not go there at all (empty where it may).
struct Route {
    bool inPlace = false;
    QString refusal;
    long group = -1;  // the group a replacement keeps, of the file it replaces
};

#ifdef Q_OS_UNIX
// The toolkit's safe save puts a finished job beside a file it replaces under that
// file's name and seven more characters, before the job takes the file's place.
constexpr int kSaveNameSuffix = 7;

// What the name leads to, through any links, as the system follows them; false,
// with errno set, where it leads nowhere or the system will not follow it.
bool followName(const QString& path, struct stat& info)
{
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

// Whether the user may give a file of theirs to the group: root, or a member.
bool mayGiveGroup(gid_t group)
{
    if (::geteuid() == 0 || group == ::getegid())
        return true;
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(std::max(count, 0));
    return count > 0 && ::getgroups(count, groups.data()) == count &&
           std::find(groups.begin(), groups.end(), group) != groups.end();
}
#endif

Route routeOf(const QString& path)
{
    Route route;
#ifdef Q_OS_UNIX
    struct stat info {};
    if (!followName(path, info)) {
        // Nothing there yet, or a link the system will not follow (a loop, or
        // another user's link in a sticky folder where fs.protected_symlinks is
        // on): such a name is refused, as opening it would be, rather than taken
        // where the link leads.
        if (errno != ENOENT)
            route.refusal = QString::fromLocal8Bit(std::strerror(errno));
        return route;
    }
    if (S_ISDIR(info.st_mode))
        return route;  // refused by the save, with its reason
    // Written in place: a device or a pipe; a file of another user's, which stays
    // theirs (root's job included: a replacement would be the writer's own); a
    // file of a group that the user may not give a replacement, which keeps its
    // group so; a file in a folder in which the user may not make files, which
    // cannot take a replacement.
    route.inPlace = !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || !mayGiveGroup(info.st_gid);
    if (route.inPlace)
        return route;
    const QFileInfo canonical(QFileInfo(path).canonicalFilePath());
    if (canonical.filePath().isEmpty())
        return route;  // gone meanwhile: made anew, as any new file
    const QByteArray folder = QFile::encodeName(canonical.path());
    route.inPlace = ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0;
    if (route.inPlace)
        return route;
    // The file is replaced by one of its group; its folder must take the save's
    // longer name.
    route.group = long(info.st_gid);
    const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (longest > 0 && QFile::encodeName(canonical.fileName()).size() + kSaveNameSuffix > longest)
        route.refusal = QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
#else
    Q_UNUSED(path);
#endif
    return route;
}

} // namespace

bool QtPageSurface::WrittenInPlace(const QString& path)
{
    return routeOf(path).inPlace;
}

bool QtPageSurface::LinkToNewFile(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat info {};
    return QFileInfo(path).isSymLink() && !followName(path, info) && errno == ENOENT;
#else
    return QFileInfo(path).isSymLink() && !QFileInfo::exists(path);
#endif
}

void QtPageSurface::openFile()
{
    const QString path = m_printer->outputFileName();
    const Route route = routeOf(path);
    m_writeError = route.refusal;
    if (fileFailed())
        throwFileError();
    if (route.inPlace) {
        openInPlace(path);
    } else {
        // The pages go to the toolkit's temporary file, unnamed where the system
        // has them, which takes the place of the file the name leads to (through
        // any chain of links) only once the whole job is written and on the disk.
        // A file that was there keeps its permissions, and its group; one the user
        // may not write, and a folder, are refused before a page is drawn. Where no
        // temporary file can be made in the folder, a new file is written directly.
        auto save = std::make_unique<QSaveFile>(path);
        save->setDirectWriteFallback(true);
        const bool opened = save->open(QIODevice::WriteOnly);
        m_file = std::move(save);
        if (!opened) {
            noteFileError();
            throwFileError();
        }
#ifdef Q_OS_UNIX
        if (route.group >= 0 && ::fchown(m_file->handle(), uid_t(-1), gid_t(route.group)) != 0) {
            m_writeError = QString::fromLocal8Bit(std::strerror(errno));
            throwFileError();
        }
#endif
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

void QtPageSurface::noteFileError(int systemError)
{
    if (!m_file || fileFailed() || m_file->error() == QFileDevice::NoError)
        return;
    auto known = [](const QString& reason) { return !reason.isEmpty() && reason != QLatin1String("Unknown error"); };
    m_writeError = m_file->errorString();
    if (!known(m_writeError) && m_file->isOpen()) {
        // A short write gives no reason; writing the rest once more gives the
        // system's own (the disk is full, the file is too large).
        m_file->flush();
        m_writeError = m_file->errorString();
    }
    if (!known(m_writeError) && systemError != 0)
        m_writeError = QString::fromLocal8Bit(std::strerror(systemError));
    if (!known(m_writeError))
        m_writeError = QStringLiteral("the output was not written completely");
}

void QtPageSurface::throwFileError() const
{
    throw RuntimeException(QStringLiteral("The file \"%1\" could not be written: %2.")
                               .arg(QDir::toNativeSeparators(m_printer->outputFileName()), m_writeError));
}

void QtPageSurface::checkPrinter(const QString& what)
{
    noteFileError();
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
    if (!m_file->isOpen())
        return !fileFailed();
    // Everything must have reached the file before it may replace the chosen one.
    const bool flushed = m_file->flush();
    noteFileError();
    if (auto* save = qobject_cast<QSaveFile*>(m_file.get())) {
        if (ended && flushed && !fileFailed()) {
            // Where the finished file cannot take the chosen one's place (a name
            // too long for the save's own), the toolkit gives no reason: the
            // system's is the last one it met.
            errno = 0;
            if (!save->commit())
                noteFileError(errno);
        }
    } else {
        m_file->close();
        noteFileError();
    }
    if (!(ended && flushed) && !fileFailed())
        m_writeError = QStringLiteral("the output was not written completely");
    if (fileFailed()) {
        // Without a commit the temporary file goes, and the old one stays.
        m_pdf.reset();
        m_file.reset();
    }
    return !fileFailed();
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
    noteFileError();
    if (fileFailed())
        throwFileError();
    if (!m_device->newPage()) {
        noteFileError();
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
