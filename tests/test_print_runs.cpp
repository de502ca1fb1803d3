#include "TestSupport.h"

#include "PdfText.h"
#include "PrintingDoubles.h"
#include "RecordingSurface.h"
#include "platform/QtPageSurface.h"
#include "printing/BingoCards.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Throws on the given drawing call (1-based) of the given page (1-based).
struct FailingSurface : RecordingSurface {
    int failPage = 0;
    int failAtCall = 0;
    bool foreignFailure = false;  // throw something other than RuntimeException
    int calls = 0;
    int page = 1;

    void NextPage() override
    {
        RecordingSurface::NextPage();
        ++page;
        calls = 0;
    }
    void DrawRect(double x, double y, double w, double h) override
    {
        maybeFail();
        RecordingSurface::DrawRect(x, y, w, h);
    }
    void DrawString(const QString& text, double x, double y, double wrapWidth, bool condense) override
    {
        maybeFail();
        RecordingSurface::DrawString(text, x, y, wrapWidth, condense);
    }
    void maybeFail()
    {
        if (page == failPage && ++calls == failAtCall) {
            if (foreignFailure)
                throw std::logic_error("foreign failure");
            throw RuntimeException(QStringLiteral("the printer jammed"));
        }
    }
};

// Card footers in drawing order, with the sheet (0-based) each was drawn on.
QList<QPair<int, QString>> footers(const RecordingSurface& g)
{
    QList<QPair<int, QString>> out;
    for (const auto& op : g.strings())
        if (op.text.startsWith(QLatin1String("Card #")))
            out.append({op.page, op.text});
    return out;
}

// Runs the print run of a style, by its index in the print window's style group.
void printStyle(BingoCards* w, int style, qint64 count)
{
    using Run = void (BingoCards::*)(qint64);
    static const Run runs[] = {&BingoCards::PrintAmericanBingoCards, &BingoCards::PrintBritishBingoTickets,
                               &BingoCards::PrintBingoCards};
    (w->*runs[style])(count);
}

int newPages(const RecordingSurface& g)
{
    int n = 0;
    for (const auto& op : g.ops)
        n += op.kind == RecordingSurface::Op::NewPage;
    return n;
}

// Limits the size of the files this process writes while it lives (0: no limit).
// A write past the limit fails with EFBIG instead of raising SIGXFSZ.
struct FileSizeLimit {
    rlimit before{};
    void (*handler)(int) = nullptr;
    bool set = false;
    explicit FileSizeLimit(qint64 bytes)
    {
        if (bytes <= 0)
            return;
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        limit.rlim_cur = rlim_t(bytes);
        handler = signal(SIGXFSZ, SIG_IGN);
        set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (!handler && !set)
            return;
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};

// Reads a pipe on a thread of its own while it lives, all of it or only its first
// bytes. The pipe is open for reading before any writer comes, so a writer finds
// its reader at once.
struct PipeReader {
    int readEnd = -1;
    int heldWriteEnd = -1;  // keeps the end of the data away until the job is done
    QByteArray received;
    std::thread thread;
    // A named pipe.
    PipeReader(const QString& path, qint64 readAtMost)
    {
        const QByteArray name = QFile::encodeName(path);
        readEnd = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        if (readEnd < 0)
            return;
        ::fcntl(readEnd, F_SETFL, ::fcntl(readEnd, F_GETFL) & ~O_NONBLOCK);
        heldWriteEnd = ::open(name.constData(), O_WRONLY);
        start(readAtMost);
    }
    // A pipe without a name: its writing end is reached as /dev/fd/N, N being
    // heldWriteEnd.
    explicit PipeReader(qint64 readAtMost)
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        readEnd = ends[0];
        heldWriteEnd = ends[1];
        start(readAtMost);
    }
    void start(qint64 readAtMost)
    {
        thread = std::thread([this, readAtMost] {
            char buffer[4096];
            while (received.size() < readAtMost) {
                const ssize_t n = ::read(readEnd, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                received.append(buffer, int(n));
            }
            ::close(readEnd);  // a reader that stops early leaves the writer without one
        });
    }
    // Waits for the reader to finish; everything written has arrived by then.
    void finish()
    {
        if (heldWriteEnd >= 0)
            ::close(heldWriteEnd);
        heldWriteEnd = -1;
        if (thread.joinable())
            thread.join();
    }
    ~PipeReader() { finish(); }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;
};

// Opens a pipe for reading, and reads it, if a run is not over a while after it
// starts: a run that waits for a reader then ends, and the test can say so rather
// than hang.
struct LateReader {
    std::mutex mutex;
    std::condition_variable over;
    bool done = false;
    std::unique_ptr<PipeReader> reader;
    std::thread thread;
    void start(const QString& pipePath, std::chrono::milliseconds after)
    {
        thread = std::thread([this, pipePath, after] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!over.wait_for(lock, after, [this] { return done; }))
                reader = std::make_unique<PipeReader>(pipePath, std::numeric_limits<qint64>::max());
        });
    }
    // Whether the reader had to come.
    bool came()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        over.notify_all();
        if (thread.joinable())
            thread.join();
        return reader != nullptr;
    }
    ~LateReader() { came(); }
};

// A disk of the given size mounted on a folder while it lives; error says why not.
struct SmallDisk {
    QByteArray folder;
    QString error;
    SmallDisk(const QString& on, int bytes) : folder(QFile::encodeName(on))
    {
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=1777";
        if (::mount("tmpfs", folder.constData(), "tmpfs", 0, options.constData()) != 0) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            folder.clear();
        }
    }
    ~SmallDisk()
    {
        if (!folder.isEmpty())
            ::umount2(folder.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
};

// A lock that every run of this suite on the machine shares, held while it lives:
// runs that overlap change the system's settings one at a time, so that each puts
// back what it found. A run that cannot have it within two minutes says why.
struct MachineLock {
    int fd = -1;
    QString error;
    MachineLock()
    {
        const QString folder = QDir(QStringLiteral("/run/lock")).exists() ? QStringLiteral("/run/lock") : QDir::tempPath();
        const QString path = folder + QStringLiteral("/tavrel-bingo-tests.lock");
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            error = QStringLiteral("cannot open %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        QElapsedTimer waited;
        waited.start();
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK || waited.elapsed() > 120000) {
                error = QStringLiteral("cannot lock %1: %2")
                            .arg(path, errno == EWOULDBLOCK ? QStringLiteral("another run has held it for two minutes")
                                                            : QString::fromLocal8Bit(std::strerror(errno)));
                ::close(fd);
                fd = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~MachineLock()
    {
        if (fd >= 0)
            ::close(fd);
    }
    MachineLock(const MachineLock&) = delete;
    MachineLock& operator=(const MachineLock&) = delete;
};

// A setting of the system's under /proc/sys, set to a value while it lives and
// then back to what it was, under the machine's lock; error says why it could not
// be set, lockError why the lock could not be had.
struct SystemSetting {
    MachineLock lock;
    QString path;
    QByteArray was;
    QString error;
    QString lockError;
    SystemSetting(const char* setting, const QByteArray& value) : path(QString::fromLatin1(setting))
    {
        if (!lock.error.isEmpty()) {
            lockError = error = lock.error;
            return;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error = file.errorString();
            return;
        }
        was = file.readAll().trimmed();
        file.close();
        if (!file.open(QIODevice::WriteOnly) || file.write(value) != value.size() || !file.flush()) {
            error = file.errorString();
            was.clear();
        }
    }
    ~SystemSetting()
    {
        QFile file(path);
        if (!was.isEmpty() && file.open(QIODevice::WriteOnly))
            file.write(was);
    }
    SystemSetting(const SystemSetting&) = delete;
    SystemSetting& operator=(const SystemSetting&) = delete;
};

// The files under a folder that this process holds open, as the system names them
// (a file without a name of its own in the folder shows as "folder/#123 (deleted)").
QStringList openFilesUnder(const QString& folder)
{
    QStringList open;
    const QString prefix = QFileInfo(folder).canonicalFilePath() + u'/';
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System);
    for (const QString& fd : fds) {
        char target[4096];
        const ssize_t length =
            ::readlink(QFile::encodeName(QStringLiteral("/proc/self/fd/") + fd).constData(), target, sizeof target);
        const QString name = length > 0 ? QFile::decodeName(QByteArray(target, int(length))) : QString();
        if (name.startsWith(prefix))
            open.append(name);
    }
    return open;
}

// Prints American cards through the system's printer dialog itself, driven from a
// timer: it types the output file's name and presses Print. Print is pressed from a
// queued call, so that the timer goes on answering any box the dialog asks while
// Print is handled: each box's text is noted, a question whether to overwrite the
// file gets the given answer, any other box is closed. A dialog still open after
// Print has come back is noted and closed.
struct RealDialogDriver {
    QString path;
    bool overwrite;
    std::function<void()> onPrint;  // as Print is pressed
    QStringList boxes;
    bool printPressed = false, printReturned = false, stayedOpen = false;

    RealDialogDriver(QString file, bool overwriteFile) : path(std::move(file)), overwrite(overwriteFile) {}

    void print(qint64 count)
    {
        Platform::PrinterDialogs* before = Platform::SetPrinterDialogs(nullptr);
        QTimer answer;
        answer.setInterval(0);
        QObject::connect(&answer, &QTimer::timeout, [this] { step(); });
        answer.start();
        BingoCards::Instance()->PrintAmericanBingoCards(count);
        answer.stop();
        Platform::SetPrinterDialogs(before);
        CloseAllWindows();
    }

private:
    void step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes.append(box->text());
            QAbstractButton* answer = box->button(overwrite ? QMessageBox::Yes : QMessageBox::No);
            if (answer)
                answer->click();  // "Do you want to overwrite it?"
            else
                box->reject();
        } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
            if (printReturned) {
                stayedOpen = true;  // still open after Print: not taken
                return dialog->reject();
            }
            if (printPressed)
                return;  // Print is still being handled
            auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            if (!fileName || !buttons)
                return dialog->reject();
            fileName->setText(path);  // as if typed
            printPressed = true;
            if (onPrint)
                onPrint();
            QAbstractButton* print = buttons->button(QDialogButtonBox::Ok);
            QMetaObject::invokeMethod(
                dialog,
                [this, print] {
                    print->click();
                    printReturned = true;
                },
                Qt::QueuedConnection);
        }
    }
};

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class PrintRunsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Doubles().dialogs.messageBoxes.clear();
        Doubles().dialogs.onMessageBox = nullptr;
    }

    // count pages numbered from 1, NextPage before every page but the first; no
    // page at all for 0 or less, though the dialog is still shown.
    void pagesInOrder_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<int>("pages");
        QTest::newRow("1") << qint64(1) << 1;
        QTest::newRow("3") << qint64(3) << 3;
        QTest::newRow("0") << qint64(0) << 0;
        QTest::newRow("-1") << qint64(-1) << 0;
        QTest::newRow("minimum") << std::numeric_limits<qint64>::min() << 0;
    }
    void pagesInOrder()
    {
        QFETCH(qint64, count);
        QFETCH(int, pages);
        ScriptedPrinterDialogs dialogs;
        PrinterDialogsScope scope(&dialogs);
        BingoCards::Instance()->PrintAmericanBingoCards(count);
        CloseAllWindows();

        QCOMPARE(dialogs.asked.size(), qsizetype(1));
        const RecordingSurface& g = *dialogs.surfaces.at(0);
        QCOMPARE(newPages(g), qMax(0, pages - 1));
        QList<QPair<int, QString>> expected;
        for (int p = 1; p <= pages; ++p)
            expected.append({p - 1, QStringLiteral("Card #%1").arg(p)});
        QCOMPARE(footers(g), expected);
        if (pages == 0)
            QVERIFY(g.ops.isEmpty());
        QVERIFY(Doubles().dialogs.messageBoxes.isEmpty());
    }

    // Copies and page order that the printer leaves to the run, as the user sees
    // them: every copy of a card is the same card, drawn alike; different cards,
    // and the same card in another run, have other numbers; collated or not, a
    // reversed job starts with the last card. The shared source is the real one.
    void copiesAndOrder_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QList<int>>("sheets");  // the card number on each sheet
        QTest::newRow("one copy") << 1 << true << false << QList<int>{1, 2, 3};
        QTest::newRow("one copy, reversed") << 1 << true << true << QList<int>{3, 2, 1};
        QTest::newRow("two copies, collated") << 2 << true << false << QList<int>{1, 2, 3, 1, 2, 3};
        QTest::newRow("two copies, not collated") << 2 << false << false << QList<int>{1, 1, 2, 2, 3, 3};
        QTest::newRow("two copies, collated, reversed") << 2 << true << true << QList<int>{3, 2, 1, 3, 2, 1};
        QTest::newRow("three copies, collated, reversed")
            << 3 << true << true << QList<int>{3, 2, 1, 3, 2, 1, 3, 2, 1};
        QTest::newRow("two copies, not collated, reversed") << 2 << false << true << QList<int>{3, 3, 2, 2, 1, 1};
        QTest::newRow("three copies, not collated") << 3 << false << false << QList<int>{1, 1, 1, 2, 2, 2, 3, 3, 3};
    }
    void copiesAndOrder()
    {
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(bool, reversed);
        QFETCH(QList<int>, sheets);
        ScriptedPrinterDialogs dialogs;
        dialogs.makeSurface = [&] {
            auto g = std::make_shared<RecordingSurface>();
            g->copies = copies;
            g->collate = collate;
            g->lastPageFirst = reversed;
            return g;
        };
        PrinterDialogsScope scope(&dialogs);
        BingoCards::Instance()->PrintAmericanBingoCards(3);
        BingoCards::Instance()->PrintAmericanBingoCards(3);
        CloseAllWindows();
        QVERIFY(Doubles().dialogs.messageBoxes.isEmpty());
        QCOMPARE(dialogs.surfaces.size(), qsizetype(2));

        // Each sheet as drawn: every outline and text with its place and size.
        auto drawnSheets = [](const RecordingSurface& g) {
            QList<QStringList> out(1);
            for (const auto& op : g.ops) {
                if (op.kind == RecordingSurface::Op::NewPage)
                    out.append(QStringList());
                else
                    out.last().append(QStringLiteral("%1 %2,%3 %4x%5 size %6 pen %7%8")
                                          .arg(op.text).arg(op.x).arg(op.y).arg(op.w).arg(op.h)
                                          .arg(op.textSize).arg(op.penWidth).arg(op.bold ? " bold" : ""));
            }
            return out;
        };
        auto numbersOn = [](const RecordingSurface& g, int sheet) {
            QStringList out;
            for (const auto& op : g.strings())
                if (op.page == sheet && QRegularExpression(QStringLiteral("^\\d+$")).match(op.text).hasMatch())
                    out.append(op.text);
            return out;
        };
        QList<QMap<int, QStringList>> cardsOfRun;  // the numbers of each card, by run
        for (const auto& g : std::as_const(dialogs.surfaces)) {
            const QList<QStringList> drawn = drawnSheets(*g);
            QCOMPARE(drawn.size(), sheets.size());
            QList<int> order;
            for (int i = 0; i < drawn.size(); ++i) {
                const QString footer = drawn.at(i).value(drawn.at(i).size() - 1);
                order.append(footer.startsWith(QLatin1String("Card #")) ? footer.mid(6).section(u' ', 0, 0).toInt()
                                                                        : 0);
            }
            QCOMPARE(order, sheets);
            QMap<int, int> first;  // card number -> the sheet it was first drawn on
            QMap<int, QStringList> cards;
            for (int i = 0; i < sheets.size(); ++i) {
                const int card = sheets.at(i);
                if (first.contains(card)) {
                    const int original = first.value(card);
                    QVERIFY2(drawn.at(i) == drawn.at(original),
                             qPrintable(QStringLiteral("sheet %1 is not a copy of sheet %2: %3 | %4")
                                            .arg(i + 1).arg(original + 1)
                                            .arg(numbersOn(*g, i).join(u' '), numbersOn(*g, original).join(u' '))));
                    continue;
                }
                const QStringList numbers = numbersOn(*g, i);
                QCOMPARE(numbers.size(), 24);
                for (auto other = cards.cbegin(); other != cards.cend(); ++other)
                    QVERIFY2(numbers != other.value(),
                             qPrintable(QStringLiteral("cards %1 and %2 have the same numbers: %3")
                                            .arg(other.key()).arg(card).arg(numbers.join(u' '))));
                first.insert(card, i);
                cards.insert(card, numbers);
            }
            cardsOfRun.append(cards);
        }
        for (int card : cardsOfRun.at(0).keys())
            QVERIFY2(cardsOfRun.at(0).value(card) != cardsOfRun.at(1).value(card),
                     qPrintable(QStringLiteral("card %1 has the same numbers in the next run").arg(card)));
    }

    // Every run starts from a fresh printer at 300 dpi and numbers from 1 again.
    void freshPrinterPerRun()
    {
        ScriptedPrinterDialogs dialogs;
        dialogs.onShow = [](QPrinter& printer) { printer.setCopyCount(printer.copyCount() + 4); };
        PrinterDialogsScope scope(&dialogs);
        BingoCards* w = BingoCards::Instance();
        w->PrintAmericanBingoCards(2);
        w->PrintAmericanBingoCards(1);
        CloseAllWindows();

        QCOMPARE(dialogs.asked.size(), qsizetype(2));
        for (const auto& asked : dialogs.asked) {
            QCOMPARE(asked.resolution, 300);
            QCOMPARE(asked.copyCount, 1);  // nothing left over from the run before
        }
        QCOMPARE(footers(*dialogs.surfaces.at(1)).value(0).second, QStringLiteral("Card #1"));
    }

    void cancelDrawsNothing()
    {
        FedRandom random;  // empty: any draw would end the test program
        ScriptedPrinterDialogs dialogs;
        dialogs.cancel = true;
        PrinterDialogsScope scope(&dialogs);
        for (int style = 0; style < 3; ++style)
            printStyle(BingoCards::Instance(), style, 5);
        CloseAllWindows();

        QCOMPARE(dialogs.asked.size(), qsizetype(3));
        QVERIFY(dialogs.surfaces.isEmpty());
        QVERIFY(random.seq.requests.isEmpty());
        QVERIFY(Doubles().dialogs.messageBoxes.isEmpty());
    }

    // A failure on page 2 of 5, while drawing or while starting the sheet: page 1
    // stays complete, page 3 is never started, one message box with the prefix.
    void failureStopsTheRun_data()
    {
        QTest::addColumn<bool>("inNextPage");
        QTest::newRow("drawing page 2") << false;
        QTest::newRow("starting page 2") << true;
    }
    void failureStopsTheRun()
    {
        QFETCH(bool, inNextPage);
        ScriptedPrinterDialogs dialogs;
        std::shared_ptr<FailingSurface> g = std::make_shared<FailingSurface>();
        if (inNextPage)
            g->failOnPage = 2;
        else {
            g->failPage = 2;
            g->failAtCall = 12;  // after the letters and a few cells
        }
        dialogs.makeSurface = [g] { return g; };
        PrinterDialogsScope scope(&dialogs);
        BingoCards::Instance()->PrintAmericanBingoCards(5);  // returns normally
        CloseAllWindows();

        QCOMPARE(Doubles().dialogs.messageBoxes.size(), qsizetype(1));
        const QString message = Doubles().dialogs.messageBoxes.at(0);
        QCOMPARE(message, QStringLiteral("Error printing bingo cards: ") +
                              (inNextPage ? QStringLiteral("page could not be started")
                                          : QStringLiteral("the printer jammed")));

        int onPage1 = 0, onPage2 = 0;
        for (const auto& op : g->ops) {
            QVERIFY2(op.page <= 1, "a third page was started");
            if (op.kind == RecordingSurface::Op::NewPage)
                continue;
            (op.page == 0 ? onPage1 : onPage2) += 1;
        }
        QCOMPARE(onPage1, 25 + 31);  // a whole card
        QCOMPARE(onPage2, inNextPage ? 0 : 11);
        QCOMPARE(footers(*g), (QList<QPair<int, QString>>{{0, QStringLiteral("Card #1")}}));
    }

    // Failures of another kind are not the run's to report.
    void foreignFailurePassesOn()
    {
        ScriptedPrinterDialogs dialogs;
        auto g = std::make_shared<FailingSurface>();
        g->failPage = 1;
        g->failAtCall = 1;
        g->foreignFailure = true;
        dialogs.makeSurface = [g] { return g; };
        PrinterDialogsScope scope(&dialogs);
        BingoCards* w = BingoCards::Instance();
        QVERIFY_THROWS_EXCEPTION(std::logic_error, w->PrintAmericanBingoCards(3));
        CloseAllWindows();
        QVERIFY(Doubles().dialogs.messageBoxes.isEmpty());
    }

    // Each run reports with its own prefix.
    void errorPrefixes_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("American") << 0 << "Error printing bingo cards: ";
        QTest::newRow("British") << 1 << "Error printing British bingo tickets: ";
        QTest::newRow("British (Modified)") << 2 << "Error printing bingo cards: ";
    }
    void errorPrefixes()
    {
        QFETCH(int, style);
        QFETCH(QString, prefix);
        // A surface that fails at its first drawing call.
        struct BrokenSurface : RecordingSurface {
            double StringWidth(const QString&) override { throw RuntimeException(QStringLiteral("broken")); }
            void DrawRect(double, double, double, double) override { throw RuntimeException(QStringLiteral("broken")); }
            void DrawString(const QString&, double, double, double, bool) override
            {
                throw RuntimeException(QStringLiteral("broken"));
            }
        };
        ScriptedPrinterDialogs dialogs;
        dialogs.makeSurface = [] { return std::make_shared<BrokenSurface>(); };
        PrinterDialogsScope scope(&dialogs);
        printStyle(BingoCards::Instance(), style, 3);
        CloseAllWindows();
        QCOMPARE(Doubles().dialogs.messageBoxes, QStringList{prefix + QStringLiteral("broken")});
    }

    // The real printer: Letter paper with quarter-inch margins at 300 dpi gives the
    // 2400-unit page the card is laid out for. The surface keeps its printer alive
    // once nobody else holds it.
    void qtSurfaceUnits()
    {
        QTemporaryDir dir;
        PdfPrinterDialogs pdf;
        pdf.path = dir.filePath(QStringLiteral("units.pdf"));
        std::shared_ptr<PageSurface> g;
        {
            auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
            printer->setResolution(300);
            g = pdf.ShowPrinterDialog(printer);
        }
        QCOMPARE(g->Width(), 2400.0);
        QCOMPARE(g->Height(), 3150.0);
        g->SetTextSize(100);
        g->SetBold(true);
        const double wide = g->StringWidth(QStringLiteral("WWWW"));
        QVERIFY2(wide > 200 && wide < 600, qPrintable(QString::number(wide)));
        const double line = g->TextHeight();
        QVERIFY2(line >= 100 && line < 160, qPrintable(QString::number(line)));
        // Capitals' ink stands below the line's top and above lower case; a text
        // wholly below the baseline has none above it.
        const double capitals = g->InkAscent(QStringLiteral("BINGO"));
        QVERIFY2(capitals > 50 && capitals < 100, qPrintable(QString::number(capitals)));
        QVERIFY(g->InkAscent(QStringLiteral("x")) < capitals);
        QCOMPARE(g->InkAscent(QStringLiteral("_")), 0.0);
        QCOMPARE(g->InkAscent(QString()), 0.0);
        g->SetTextSize(200);
        QVERIFY(g->StringWidth(QStringLiteral("WWWW")) > 1.8 * wide);
        QVERIFY(g->InkAscent(QStringLiteral("BINGO")) > 1.8 * capitals);
        g->Finish();
        QCOMPARE(PdfText::PageCount(pdf.path), 1);
    }

    // Every kind on the printable area (quarter-inch margins, 300 units to the inch)
    // of A4, Letter and A6 paper, upright and on its side. Where the width's layout
    // fits, as on upright A4 and Letter, it stands as it always has; a short page
    // gets smaller cells. Everything drawn lies on the page: outlines wholly, texts
    // across their width, from the top of their ink down to a descent of a quarter
    // of their size below the baseline; only the other kinds' titles reach above
    // the page, by design. The cards stand centred across.
    //
    // On paper from A3 and Tabloid up the American card's letters, a third of a
    // cell high, would rise above the page at their usual baseline: there the card
    // moves down by what they need, its letters and footer with the grid, and the
    // cell is sized for the lower grid where the page is short.
    void everyKindFitsThePage_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("paper");  // a QPageSize::PageSizeId
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<qint64>("cell");  // width of the last outline drawn: a card's cell, a ticket's cell
        QTest::addColumn<qint64>("left");  // left edge of the leftmost outline
        QTest::addColumn<qint64>("top");   // top edge of the topmost outline

        struct Page {
            const char* name;
            QPageSize::PageSizeId id;
            bool landscape;
        };
        // Printable areas: A4 2329 x 3358, Letter 2400 x 3150, A6 1088 x 1600.
        const Page pages[] = {{"A4", QPageSize::A4, false},         {"A4 landscape", QPageSize::A4, true},
                              {"Letter", QPageSize::Letter, false}, {"Letter landscape", QPageSize::Letter, true},
                              {"A6", QPageSize::A6, false},         {"A6 landscape", QPageSize::A6, true}};
        // By style: American, British, Modified; in the order of the pages above.
        const char* const styles[] = {"American", "British", "Modified"};
        const qint64 cells[3][6] = {{451, 416, 465, 430, 203, 168},
                                    {124, 181, 128, 170, 55, 83},
                                    {225, 239, 232, 247, 101, 101}};
        const qint64 lefts[3][6] = {{37, 639, 37, 500, 36, 380},
                                    {20, 20, 20, 20, 20, 20},
                                    {39, 484, 40, 340, 39, 295}};
        const qint64 tops[3] = {180, 120, 120};
        for (int style = 0; style < 3; ++style)
            for (int p = 0; p < 6; ++p)
                QTest::addRow("%s, %s", styles[style], pages[p].name) << style << int(pages[p].id)
                                                                     << pages[p].landscape << cells[style][p]
                                                                     << lefts[style][p] << tops[style];

        // Large paper, American cards. Printable areas: A3 3358 x 4813, Tabloid
        // 3150 x 4950, B3 4021 x 5754, A2 4813 x 6867, A1 6867 x 9783.
        const Page large[] = {{"A3", QPageSize::A3, false},           {"A3 landscape", QPageSize::A3, true},
                              {"Tabloid", QPageSize::Tabloid, false}, {"Tabloid landscape", QPageSize::Tabloid, true},
                              {"B3", QPageSize::B3, false},           {"B3 landscape", QPageSize::B3, true},
                              {"A2", QPageSize::A2, false},           {"A2 landscape", QPageSize::A2, true},
                              {"A1", QPageSize::A1, false},           {"A1 landscape", QPageSize::A1, true}};
        const qint64 largeCells[] = {657, 618, 615, 579, 789, 744, 948, 895, 1359, 1285};
        const qint64 largeLefts[] = {36, 861, 37, 1027, 38, 1017, 36, 1196, 36, 1679};
        const qint64 largeTops[] = {205, 195, 194, 185, 238, 226, 277, 264, 380, 361};
        for (int p = 0; p < 10; ++p)
            QTest::addRow("American, %s", large[p].name) << 0 << int(large[p].id) << large[p].landscape
                                                         << largeCells[p] << largeLefts[p] << largeTops[p];
    }
    void everyKindFitsThePage()
    {
        QFETCH(int, style);
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        QFETCH(qint64, cell);
        QFETCH(qint64, left);
        QFETCH(qint64, top);

        const QRect area = QPageLayout(QPageSize(QPageSize::PageSizeId(paper)),
                                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                       QMarginsF(18, 18, 18, 18), QPageLayout::Point)
                               .paintRectPixels(300);
        const double W = area.width(), H = area.height();
        RecordingSurface g(W, H);
        if (style == 0)
            BingoCards::DrawAmericanBingoCard(g, 1);
        else if (style == 1)
            BingoCards::DrawSixBritishBingoTickets(g, 1);
        else
            BingoCards::DrawBingoCard(g, 1);

        const auto rects = g.rects();
        double minX = W, maxX = 0, minY = H, maxY = 0;
        for (const auto& op : rects) {
            const QString where = QStringLiteral("outline %1,%2 %3 x %4 on %5 x %6")
                                      .arg(op.x).arg(op.y).arg(op.w).arg(op.h).arg(W).arg(H);
            QVERIFY2(op.w > 0 && op.h > 0, qPrintable(where));
            QVERIFY2(op.x >= 0 && op.y >= 0 && op.x + op.w <= W && op.y + op.h <= H, qPrintable(where));
            minX = qMin(minX, op.x);
            maxX = qMax(maxX, op.x + op.w);
            minY = qMin(minY, op.y);
            maxY = qMax(maxY, op.y + op.h);
        }
        if (style != 1)
            QVERIFY2(qAbs(minX - (W - maxX)) <= 1, qPrintable(QStringLiteral("%1 | %2").arg(minX).arg(W - maxX)));

        bool footer = false;
        int letters = 0;
        for (const auto& op : g.strings()) {
            const double width = op.text.size() * op.textSize * RecordingSurface::CharWidthFactor();
            const double inkTop = op.y - op.textSize * RecordingSurface::InkAscentFactor();
            const QString where = QStringLiteral("\"%1\" at %2,%3 size %4 on %5 x %6")
                                      .arg(op.text).arg(op.x).arg(op.y).arg(op.textSize).arg(W).arg(H);
            const bool title = style != 0 && op.text == QLatin1String("BINGO");
            QVERIFY2(op.x >= 0 && op.x + width <= W, qPrintable(where));
            QVERIFY2((title ? op.y : inkTop) >= 0 && op.y + op.textSize / 4 <= H, qPrintable(where));
            footer = footer || op.text == QLatin1String(style == 1 ? "Ticket #6" : "Card #1");
            if (style == 0 && op.text.size() == 1 && QStringLiteral("BINGO").contains(op.text)) {
                // The letters stand 40 units above the grid, the footer 50 below it.
                QCOMPARE(op.y, minY - 40);
                ++letters;
            }
            if (style == 0 && op.text == QLatin1String("Card #1"))
                QCOMPARE(op.y, maxY + 50);
        }
        QVERIFY(footer);
        QCOMPARE(letters, style == 0 ? 5 : 0);
        if (style == 0) {
            // Each cell's text, drawn right after its outline, stands inside it.
            int inside = 0;
            for (qsizetype i = 1; i < g.ops.size(); ++i) {
                const auto& outline = g.ops.at(i - 1);
                const auto& text = g.ops.at(i);
                if (outline.kind != RecordingSurface::Op::Rect || text.kind != RecordingSurface::Op::String)
                    continue;
                const QString where = QStringLiteral("\"%1\" at %2,%3").arg(text.text).arg(text.x).arg(text.y);
                QVERIFY2(text.x > outline.x && text.x < outline.x + outline.w, qPrintable(where));
                QVERIFY2(text.y - text.textSize * RecordingSurface::InkAscentFactor() > outline.y &&
                             text.y < outline.y + outline.h,
                         qPrintable(where));
                ++inside;
            }
            QCOMPARE(inside, 25);
        }

        QCOMPARE(qint64(rects.last().w), cell);
        QCOMPARE(qint64(minX), left);
        QCOMPARE(qint64(minY), top);
    }

    // Each kind on A4 turned on its side, through the real printer and its fonts into
    // a PDF file: the whole card, down to its footer, lies inside the printable area.
    // Only the title reaches above it, by design, as on an upright page.
    void realPdfLandscape_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("footer");
        QTest::addColumn<int>("numbers");  // numbers on the page; -1 when it varies
        QTest::newRow("American") << 0 << "Card #1" << 24;
        QTest::newRow("British") << 1 << "Ticket #6" << -1;
        QTest::newRow("Modified") << 2 << "Card #1" << 90;
    }
    void realPdfLandscape()
    {
        QFETCH(int, style);
        QFETCH(QString, footer);
        QFETCH(int, numbers);
        QVERIFY2(PdfText::ToolsPresent(), "poppler-utils missing: run scripts/install-deps.sh");
        QTemporaryDir dir;
        PdfPrinterDialogs pdf;
        pdf.path = dir.filePath(QStringLiteral("landscape.pdf"));
        pdf.pageSize = QPageSize(QPageSize::A4);
        pdf.choose = [](QPrinter& printer) { printer.setPageOrientation(QPageLayout::Landscape); };
        PrinterDialogsScope scope(&pdf);
        printStyle(BingoCards::Instance(), style, 1);
        CloseAllWindows();
        QVERIFY(Doubles().dialogs.messageBoxes.isEmpty());
        QCOMPARE(PdfText::PageCount(pdf.path), 1);
        const QString info = PdfText::Run(QStringLiteral("pdfinfo"), {pdf.path});
        QVERIFY2(info.contains(QStringLiteral("842 x 595 pts")), qPrintable(info));

        QVERIFY2(PdfText::PageText(pdf.path, 1).contains(footer), qPrintable(PdfText::PageText(pdf.path, 1)));
        const double margin = 18, right = 842 - margin, bottom = 595 - margin;
        int seen = 0;
        for (const PdfText::Word& word : PdfText::PageWords(pdf.path, 1)) {
            const QString where = QStringLiteral("\"%1\" at %2,%3-%4,%5")
                                      .arg(word.text).arg(word.x0).arg(word.y0).arg(word.x1).arg(word.y1);
            QVERIFY2(word.x0 >= margin && word.x1 <= right && word.y1 <= bottom, qPrintable(where));
            QVERIFY2(word.y0 >= margin || (word.text == QLatin1String("BINGO") && word.y1 > 0), qPrintable(where));
            seen += QRegularExpression(QStringLiteral("^\\d+$")).match(word.text).hasMatch();
        }
        if (numbers >= 0)
            QCOMPARE(seen, numbers);
    }

    // An American card on large paper through the real printer and its fonts into a
    // PDF file, with the printer dialog's margins of 10 points. Every word lies in
    // the printable area, the column letters but for the room their font keeps
    // above capitals; the ink of the whole page does too, rendered and measured to
    // a point (the renderer puts a glyph on whole pixels). The letters' tops stand
    // right at the area's top edge: the card moves down no further than they need.
    void realPdfLargePaper_data()
    {
        QTest::addColumn<int>("paper");  // a QPageSize::PageSizeId
        QTest::addColumn<bool>("landscape");
        QTest::newRow("A3") << int(QPageSize::A3) << false;
        QTest::newRow("A3 landscape") << int(QPageSize::A3) << true;
        QTest::newRow("A2") << int(QPageSize::A2) << false;
        QTest::newRow("A2 landscape") << int(QPageSize::A2) << true;
    }
    void realPdfLargePaper()
    {
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        QVERIFY2(PdfText::ToolsPresent(), "poppler-utils missing: run scripts/install-deps.sh");
        QTemporaryDir dir;
        PdfPrinterDialogs pdf;
        pdf.path = dir.filePath(QStringLiteral("large.pdf"));
        pdf.pageSize = QPageSize(QPageSize::PageSizeId(paper));
        const double margin = 10;
        pdf.margins = QMarginsF(margin, margin, margin, margin);
        if (landscape)
            pdf.choose = [](QPrinter& printer) { printer.setPageOrientation(QPageLayout::Landscape); };
        PrinterDialogsScope scope(&pdf);
        printStyle(BingoCards::Instance(), 0, 1);
        CloseAllWindows();
        QVERIFY(Doubles().dialogs.messageBoxes.isEmpty());
        QCOMPARE(PdfText::PageCount(pdf.path), 1);

        QSizeF size = pdf.pageSize.size(QPageSize::Point);
        if (landscape)
            size.transpose();
        const double tolerance = 1;
        const QRectF area = QRectF(QPointF(margin, margin), size - QSizeF(2 * margin, 2 * margin))
                                .adjusted(-tolerance, -tolerance, tolerance, tolerance);
        const QStringList letters = {"B", "I", "N", "G", "O"};
        QStringList header;
        int numbers = 0, free = 0, footer = 0;
        for (const PdfText::Word& word : PdfText::PageWords(pdf.path, 1)) {
            const QString where = QStringLiteral("\"%1\" at %2,%3-%4,%5 on %6 x %7")
                                      .arg(word.text).arg(word.x0).arg(word.y0).arg(word.x1).arg(word.y1)
                                      .arg(size.width()).arg(size.height());
            const bool letter = letters.contains(word.text);
            QVERIFY2(word.x0 >= area.left() && word.x1 <= area.right() && word.y1 <= area.bottom(),
                     qPrintable(where));
            QVERIFY2(letter || word.y0 >= area.top(), qPrintable(where));
            if (letter)
                header.append(word.text);
            numbers += QRegularExpression(QStringLiteral("^\\d+$")).match(word.text).hasMatch();
            free += word.text == QLatin1String("FREE");
            footer += word.text == QLatin1String("#1");
        }
        QCOMPARE(header, letters);
        QCOMPARE(numbers, 24);
        QCOMPARE(free, 1);
        QCOMPARE(footer, 1);

        const QRectF ink = PdfText::InkBox(pdf.path, 1, 144);
        const QString where = QStringLiteral("ink %1,%2-%3,%4 on %5 x %6")
                                  .arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom())
                                  .arg(size.width()).arg(size.height());
        QVERIFY2(!ink.isEmpty() && area.contains(ink), qPrintable(where));
        QVERIFY2(ink.top() <= margin + tolerance, qPrintable(where));
    }

    // Three American cards through the real printer into a PDF file.
    void realPdf()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        QVERIFY2(!pdftotext.isEmpty() && !pdfinfo.isEmpty(), "poppler-utils missing: run scripts/install-deps.sh");
        QTemporaryDir dir;
        PdfPrinterDialogs pdf;
        pdf.path = dir.filePath(QStringLiteral("cards.pdf"));
        {
            // A file of that name is replaced by the new job.
            QFile old(pdf.path);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("not a PDF") == 9);
        }
        PrinterDialogsScope scope(&pdf);
        BingoCards::Instance()->PrintAmericanBingoCards(3);
        CloseAllWindows();
        QVERIFY(Doubles().dialogs.messageBoxes.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"cards.pdf"});

        const QString info = run(pdfinfo, {pdf.path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("612 x 792 pts")), qPrintable(info));

        for (int page = 1; page <= 3; ++page) {
            const QString text = run(pdftotext, {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                 QString::number(page), pdf.path, QStringLiteral("-")});
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("B\\s+I\\s+N\\s+G\\s+O"))), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("FREE")));
            QVERIFY2(text.contains(QStringLiteral("Card #%1").arg(page)), qPrintable(text));
            QCOMPARE(text.count(QStringLiteral("Card #")), 1);
        }

        // Where the words landed: every number and "FREE" centred across its cell
        // and wholly inside it. Coordinates in points from the page's top left; the
        // drawing starts at the quarter-inch margin, 300 units to the inch.
        const QString boxes = run(pdftotext, {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                              QStringLiteral("-l"), QStringLiteral("1"), pdf.path, QStringLiteral("-")});
        const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        const double unit = 72.0 / 300.0, margin = 18, cell = 465, left = 37, top = 180;
        int cellsSeen = 0;
        auto it = word.globalMatch(boxes);
        while (it.hasNext()) {
            const auto m = it.next();
            const QString text = m.captured(5);
            if (text != QLatin1String("FREE") && !QRegularExpression(QStringLiteral("^\\d+$")).match(text).hasMatch())
                continue;
            const double x0 = (m.captured(1).toDouble() - margin) / unit, y0 = (m.captured(2).toDouble() - margin) / unit;
            const double x1 = (m.captured(3).toDouble() - margin) / unit, y1 = (m.captured(4).toDouble() - margin) / unit;
            const int c = int((x0 + x1) / 2 - left) / int(cell), r = int((y0 + y1) / 2 - top) / int(cell);
            QVERIFY2(c >= 0 && c < 5 && r >= 0 && r < 5, qPrintable(text));
            const double cellX = left + c * cell, cellY = top + r * cell;
            const QString where = QStringLiteral("%1 at %2,%3-%4,%5 in cell %6,%7")
                                      .arg(text).arg(x0).arg(y0).arg(x1).arg(y1).arg(r).arg(c);
            QVERIFY2(qAbs((x0 + x1) / 2 - (cellX + cell / 2)) < 4, qPrintable(where));
            QVERIFY2(x0 > cellX + 2 && x1 < cellX + cell - 2, qPrintable(where));
            QVERIFY2(y0 > cellY + 2 && y1 < cellY + cell - 2, qPrintable(where));
            QCOMPARE(text == QLatin1String("FREE"), r == 2 && c == 2);
            ++cellsSeen;
        }
        QCOMPARE(cellsSeen, 25);
    }

    // A PDF file has its copies and reversed order from the run: two copies of two
    // cards, not collated, last card first.
    void realPdfCopies()
    {
        QTemporaryDir dir;
        PdfPrinterDialogs pdf;
        pdf.path = dir.filePath(QStringLiteral("copies.pdf"));
        pdf.choose = [](QPrinter& printer) {
            printer.setCopyCount(2);
            printer.setCollateCopies(false);
            printer.setPageOrder(QPrinter::LastPageFirst);
        };
        PrinterDialogsScope scope(&pdf);
        BingoCards::Instance()->PrintAmericanBingoCards(2);
        CloseAllWindows();
        QVERIFY(Doubles().dialogs.messageBoxes.isEmpty());

        QCOMPARE(PdfText::PageCount(pdf.path), 4);
        QStringList pages;
        for (int page = 1; page <= 4; ++page)
            pages.append(PdfText::PageText(pdf.path, page));
        const QStringList cards = {"Card #2", "Card #2", "Card #1", "Card #1"};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(pages.at(i).contains(cards.at(i)), qPrintable(pages.at(i)));
        QCOMPARE(pages.at(1), pages.at(0));
        QCOMPARE(pages.at(3), pages.at(2));
        QVERIFY(pages.at(0) != pages.at(2));
    }

    // The system's printer dialog itself, driven from a timer: it offers copies and
    // collation but no choice of pages, since every page is drawn afresh and the
    // count says how many. Cancelling it gives no surface.
    void realDialogOffersNoPageRange()
    {
        Platform::PrinterDialogs* before = Platform::SetPrinterDialogs(nullptr);
        bool shown = false, pageRange = true, currentPage = true, selection = true;
        QStringList seen;
        int spinBoxes = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = true;
            // Show every option the dialog has, then note what can be seen.
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text().startsWith(QLatin1String("&Options")))
                    button->click();
            pageRange = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
            currentPage = dialog->testOption(QAbstractPrintDialog::PrintCurrentPage);
            selection = dialog->testOption(QAbstractPrintDialog::PrintSelection);
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                if (button->isVisible())
                    seen.append(button->text());
            for (QSpinBox* box : dialog->findChildren<QSpinBox*>())
                spinBoxes += box->isVisible();
            dialog->reject();
        });
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        const std::shared_ptr<PageSurface> g = Platform::Printers().ShowPrinterDialog(printer);
        Platform::SetPrinterDialogs(before);
        QVERIFY(shown);
        QVERIFY(!g);
        QVERIFY(!pageRange && !currentPage && !selection);
        QCOMPARE(spinBoxes, 1);  // the number of copies, and no page numbers
        QVERIFY2(seen.contains(QStringLiteral("Collate")), qPrintable(seen.join(u'|')));
        for (const char* range : {"Print all", "Pages from", "Pages", "Current Page", "Selection"})
            QVERIFY2(!seen.contains(QLatin1String(range)), qPrintable(seen.join(u'|')));
    }

    // A run that draws nothing starts no job: no file, no message.
    void realPdfNothingToPrint()
    {
        QTemporaryDir dir;
        PdfPrinterDialogs pdf;
        pdf.path = dir.filePath(QStringLiteral("none.pdf"));
        PrinterDialogsScope scope(&pdf);
        BingoCards::Instance()->PrintAmericanBingoCards(0);
        CloseAllWindows();
        QCOMPARE(pdf.shown, 1);
        QVERIFY(!QFile::exists(pdf.path));
        QVERIFY(Doubles().dialogs.messageBoxes.isEmpty());
    }

    // Output that cannot be written whole is the run's failure: one message that
    // names the file and says why, shown once nothing is held open in the folder (a
    // temporary file would keep the disk full while the box shows), and a file that
    // was there before stays as it was. The faults are real: a missing folder, a
    // device that is always full, a folder as the output, and a limit on the size
    // of the files this process writes (EFBIG, as a full disk gives ENOSPC), which
    // needs no mount.
    void unwritablePdf_data()
    {
        QTest::addColumn<QString>("file");  // in a fresh folder, or an absolute path
        QTest::addColumn<qint64>("sizeLimit");  // 0: none
        QTest::addColumn<QByteArray>("before");  // the file's earlier contents, if any
        QTest::addColumn<QString>("reason");
        QTest::addColumn<qint64>("count");
        QTest::newRow("missing folder") << "missing/folder/cards.pdf" << qint64(0) << QByteArray()
                                        << "No such file or directory" << qint64(2);
        QTest::newRow("device always full") << "/dev/full" << qint64(0) << QByteArray() << "No space left on device"
                                            << qint64(2);
        QTest::newRow("too large, new file") << "cards.pdf" << qint64(8192) << QByteArray() << "File too large"
                                             << qint64(5);
        QTest::newRow("too large, file there before")
            << "cards.pdf" << qint64(8192) << QByteArray("%PDF-1.4 the cards printed last week") << "File too large"
            << qint64(5);
        // A long run stops at the first page that could not be written.
        QTest::newRow("too large, long run") << "cards.pdf" << qint64(8192) << QByteArray("%PDF-1.4 old")
                                             << "File too large" << qint64(500);
        // Refused before a page is drawn: a long run would otherwise take minutes.
        // The toolkit's save puts the job beside the file under a longer name
        // before it takes the file's place, which a name of 249 bytes leaves no
        // room for (248 still has: see replaceableOutput).
        QTest::newRow("file there before, a name too long for the save")
            << QString(245, u'c') + QStringLiteral(".pdf") << qint64(0) << QByteArray("%PDF-1.4 old")
            << "File name too long" << qint64(20000);
        QTest::newRow("a folder") << "cards" << qint64(0) << QByteArray() << "Filename refers to a directory"
                                  << qint64(20000);
    }
    void unwritablePdf()
    {
        QFETCH(QString, file);
        QFETCH(qint64, sizeLimit);
        QFETCH(QByteArray, before);
        QFETCH(QString, reason);
        QFETCH(qint64, count);
        QTemporaryDir dir;
        PdfPrinterDialogs pdf;
        pdf.path = QDir::isAbsolutePath(file) ? file : dir.filePath(file);
        const bool folder = QTest::currentDataTag() == QByteArrayLiteral("a folder");
        if (folder)
            QVERIFY(QDir().mkdir(pdf.path));
        if (!before.isEmpty()) {
            QFile old(pdf.path);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write(before) == before.size());
        }
        QStringList heldOpen = {QStringLiteral("no box shown")};
        Doubles().dialogs.onMessageBox = [&](const QString&) { heldOpen = openFilesUnder(dir.path()); };
        PrinterDialogsScope scope(&pdf);
        QElapsedTimer took;
        took.start();
        {
            FileSizeLimit limit(sizeLimit);
            BingoCards::Instance()->PrintAmericanBingoCards(count);
        }
        CloseAllWindows();

        QCOMPARE(Doubles().dialogs.messageBoxes,
                 QStringList{QStringLiteral("Error printing bingo cards: The file \"%1\" could not be written: %2.")
                                 .arg(pdf.path, reason)});
        QVERIFY2(heldOpen.isEmpty(), qPrintable(QStringLiteral("held open as the box shows: ") + heldOpen.join(QStringLiteral(", "))));
        QVERIFY2(took.elapsed() < 5000, "the run went on after the output had failed");
        if (!QDir::isAbsolutePath(file)) {
            const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
            QCOMPARE(left, before.isEmpty() && !folder ? QStringList() : QStringList{file});  // nothing beside
            if (!before.isEmpty()) {
                QFile old(pdf.path);
                QVERIFY(old.open(QIODevice::ReadOnly));
                QCOMPARE(old.readAll(), before);
            }
        }
    }

    // A file the user may replace gets the whole job and nothing else: a new file
    // with a name as long as the system allows nearly, a file there before that is
    // larger than the job, which keeps its permissions, and links, alone or in a
    // chain, which stay links while the file they lead to gets the job in its own
    // folder. Nothing is left beside it.
    void replaceableOutput_data()
    {
        QTest::addColumn<QStringList>("links");  // from the chosen name on, each leading to the next
        QTest::addColumn<QString>("file");  // where the job lands
        QTest::addColumn<bool>("there");  // a file of 256 KiB there before, mode 0600
        QTest::addColumn<bool>("otherGroup");  // that file of another group of the user's
        const QString longName = QString(246, u'c') + QStringLiteral(".pdf");
        QTest::newRow("new file, 250-byte name") << QStringList() << QStringLiteral("kept/") + longName << false << false;
        QTest::newRow("file there before") << QStringList() << QStringLiteral("kept/cards.pdf") << true << false;
        QTest::newRow("file there before, 248-byte name")
            << QStringList() << QStringLiteral("kept/") + QString(244, u'c') + QStringLiteral(".pdf") << true << false;
        QTest::newRow("file there before, of another group of the user's")
            << QStringList() << QStringLiteral("kept/cards.pdf") << true << true;
        QTest::newRow("link to a file") << QStringList{"chosen/cards.pdf"} << QStringLiteral("kept/cards.pdf") << true << false;
        QTest::newRow("link to a file yet to be made")
            << QStringList{"chosen/cards.pdf"} << QStringLiteral("kept/cards.pdf") << false << false;
        QTest::newRow("chain of two links to a file yet to be made")
            << QStringList{"chosen/cards.pdf", "middle/cards.pdf"} << QStringLiteral("kept/cards.pdf") << false << false;
    }
    void replaceableOutput()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, file);
        QFETCH(bool, there);
        QFETCH(bool, otherGroup);
        QTemporaryDir dir;
        for (const char* folder : {"chosen", "middle", "kept"})
            QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(folder)));
        const QString target = dir.filePath(file);
        gid_t group = ::getegid();
        if (otherGroup) {
            // Root may give a file any group; a user, the groups the user is in.
            gid_t groups[64];
            const int count = ::geteuid() == 0 ? 0 : ::getgroups(64, groups);
            group = ::geteuid() == 0 ? group + 4242 : gid_t(-1);
            for (int i = 0; i < count && group == gid_t(-1); ++i)
                if (groups[i] != ::getegid())
                    group = groups[i];
            if (group == gid_t(-1))
                QSKIP("the user is in no group but their own");
        }
        if (there) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write(QByteArray(256 << 10, 'x')) == 256 << 10);
            QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            QCOMPARE(::chown(QFile::encodeName(target).constData(), uid_t(-1), group), 0);
        }
        for (int i = 0; i < links.size(); ++i)
            QVERIFY(QFile::link(i + 1 < links.size() ? dir.filePath(links.at(i + 1)) : target,
                                dir.filePath(links.at(i))));
        PdfPrinterDialogs pdf;
        pdf.path = links.isEmpty() ? target : dir.filePath(links.first());
        PrinterDialogsScope scope(&pdf);
        BingoCards::Instance()->PrintAmericanBingoCards(2);
        CloseAllWindows();

        QCOMPARE(Doubles().dialogs.messageBoxes, QStringList());
        QCOMPARE(PdfText::PageCount(target), 2);
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY2(written.readAll().trimmed().endsWith("%%EOF"), "the job does not end the file");
        if (there) {
            QCOMPARE(QFileInfo(target).permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
            QCOMPARE(QFileInfo(target).groupId(), uint(group));
        }
        for (int i = 0; i < links.size(); ++i) {
            const QFileInfo link(dir.filePath(links.at(i)));
            QVERIFY2(link.isSymLink(), qPrintable(links.at(i)));
            QCOMPARE(link.symLinkTarget(), i + 1 < links.size() ? dir.filePath(links.at(i + 1)) : target);
        }
        const auto filesIn = [&dir](const char* folder) {
            return QDir(dir.filePath(QString::fromLatin1(folder)))
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
        };
        QCOMPARE(filesIn("kept"), QStringList{QFileInfo(target).fileName()});
        QCOMPARE(filesIn("chosen").size() + filesIn("middle").size(), links.size());  // the links alone
    }

    // A named pipe as the output: nobody reading it is a failure at once (opening it
    // must not wait for a reader, which would freeze the program); a reader gets
    // the whole job, also through a name that leads to a pipe without a name of its
    // own (as /dev/stdout does); a reader that goes away makes the run fail, not the
    // program.
    void pipeOutput_data()
    {
        QTest::addColumn<int>("reader");  // 0 none, 1 reads everything, 2 stops after 100 bytes
        QTest::addColumn<bool>("unnamed");  // a pipe without a name, reached as /dev/fd/N
        QTest::addColumn<QString>("reason");
        QTest::newRow("nobody reads") << 0 << false << "No such device or address";
        QTest::newRow("read to the end") << 1 << false << QString();
        QTest::newRow("read to the end, through /dev/fd") << 1 << true << QString();
        QTest::newRow("reader stops early") << 2 << false << "Broken pipe";
    }
    void pipeOutput()
    {
        QFETCH(int, reader);
        QFETCH(bool, unnamed);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        PdfPrinterDialogs pdf;
        std::unique_ptr<PipeReader> pipe;
        const qint64 readAtMost = reader == 1 ? std::numeric_limits<qint64>::max() : 100;
        if (unnamed) {
            pipe = std::make_unique<PipeReader>(readAtMost);
            QVERIFY(pipe->heldWriteEnd >= 0);
            pdf.path = QStringLiteral("/dev/fd/%1").arg(pipe->heldWriteEnd);
        } else {
            pdf.path = dir.filePath(QStringLiteral("cards.pdf"));
            QCOMPARE(::mkfifo(QFile::encodeName(pdf.path).constData(), 0600), 0);
            if (reader > 0)
                pipe = std::make_unique<PipeReader>(pdf.path, readAtMost);
        }
        PrinterDialogsScope scope(&pdf);
        LateReader late;
        if (!pipe)
            late.start(pdf.path, std::chrono::seconds(5));
        const qint64 count = reader == 2 ? 100 : 2;  // more than a pipe holds when nobody reads
        BingoCards::Instance()->PrintAmericanBingoCards(count);
        CloseAllWindows();
        QVERIFY2(!late.came(), "the run waited for somebody to read the pipe");
        QVERIFY(QFileInfo(pdf.path).isReadable() && !QFileInfo(pdf.path).isFile());  // still the pipe
        if (pipe)
            pipe->finish();

        if (reason.isEmpty()) {
            QCOMPARE(Doubles().dialogs.messageBoxes, QStringList());
            QVERIFY(pipe->received.startsWith("%PDF-"));
            QVERIFY(pipe->received.trimmed().endsWith("%%EOF"));
            QFile copy(dir.filePath(QStringLiteral("received.pdf")));
            QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(pipe->received) == pipe->received.size());
            copy.close();
            QCOMPARE(PdfText::PageCount(copy.fileName()), 2);
        } else {
            QCOMPARE(Doubles().dialogs.messageBoxes,
                     QStringList{QStringLiteral("Error printing bingo cards: The file \"%1\" could not be written: %2.")
                                     .arg(pdf.path, reason)});
        }
    }

    // The system's printer dialog with a pipe as its output file: Print is taken at
    // once, without the dialog's own check of the file, which would wait for a
    // reader and freeze the program, or end the reader before the run comes. The
    // run then reports that nobody reads the pipe, or writes the job to its reader.
    //
    // Should that check come back, the test fails and says what it did: Print is
    // clicked from a queued call, so the timer answers any box the check asks
    // while Print is still being handled, and a pipe that nobody reads gets a late
    // reader when Print has not come back after a few seconds, which ends the
    // check's wait.
    void realDialogTakesAPipe_data()
    {
        QTest::addColumn<bool>("reader");
        QTest::newRow("nobody reads") << false;
        QTest::newRow("somebody reads") << true;
    }
    void realDialogTakesAPipe()
    {
        QFETCH(bool, reader);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cards.pdf"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        std::unique_ptr<PipeReader> pipe;
        if (reader)
            pipe = std::make_unique<PipeReader>(path, std::numeric_limits<qint64>::max());

        LateReader late;
        constexpr std::chrono::seconds kLateAfter(5);
        RealDialogDriver dialog(path, false);
        if (!reader)
            dialog.onPrint = [&] { late.start(path, kLateAfter); };
        dialog.print(2);
        const bool waitedForReader = late.came();
        if (pipe)
            pipe->finish();

        QVERIFY(dialog.printPressed);
        QStringList happened;
        if (waitedForReader)
            happened.append(QStringLiteral("Print waited for a reader of the pipe, for %1 s until one came")
                                .arg(kLateAfter.count()));
        for (const QString& question : std::as_const(dialog.boxes))
            happened.append(QStringLiteral("Qt's own check showed a box: \"%1\"").arg(question));
        if (dialog.stayedOpen)
            happened.append(QStringLiteral("the dialog stayed open after Print"));
        QVERIFY2(happened.isEmpty(), qPrintable(happened.join(QStringLiteral("; "))));
        if (reader) {
            QCOMPARE(Doubles().dialogs.messageBoxes, QStringList());
            QVERIFY(pipe->received.startsWith("%PDF-"));
            QVERIFY(pipe->received.trimmed().endsWith("%%EOF"));
        } else {
            QCOMPARE(Doubles().dialogs.messageBoxes,
                     QStringList{QStringLiteral("Error printing bingo cards: The file \"%1\" could not be written: "
                                                "No such device or address.").arg(path)});
        }
    }

    // The system's printer dialog with a link to a file yet to be made, alone or in
    // a chain, as its output: the dialog asks nothing, the links stay as they were,
    // and the file at the end of the chain gets the job.
    void realDialogKeepsLinks_data()
    {
        QTest::addColumn<int>("links");
        QTest::newRow("link to a file yet to be made") << 1;
        QTest::newRow("chain of two links to a file yet to be made") << 2;
    }
    void realDialogKeepsLinks()
    {
        QFETCH(int, links);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("kept.pdf"));
        QStringList names;
        for (int i = 0; i < links; ++i)
            names.append(dir.filePath(QStringLiteral("link%1.pdf").arg(i + 1)));
        for (int i = 0; i < links; ++i)
            QVERIFY(QFile::link(i + 1 < links ? names.at(i + 1) : target, names.at(i)));
        RealDialogDriver dialog(names.first(), false);
        dialog.print(2);

        QVERIFY(dialog.printPressed && !dialog.stayedOpen);
        QCOMPARE(dialog.boxes, QStringList());
        QCOMPARE(Doubles().dialogs.messageBoxes, QStringList());
        for (int i = 0; i < links; ++i) {
            QVERIFY2(QFileInfo(names.at(i)).isSymLink(), qPrintable(names.at(i)));
            QCOMPARE(QFileInfo(names.at(i)).symLinkTarget(), i + 1 < links ? names.at(i + 1) : target);
        }
        QCOMPARE(PdfText::PageCount(target), 2);
    }

    // Files of other users, and files the user may not replace or may not write. A
    // file of another user's, a file of a group the user is not in, and a file
    // whose folder does not let the user make files in it, are written in place: the same file, with its owner, group and
    // permissions, emptied first, with no tail of what it held before and nothing
    // left beside it. So in a folder the user may not write in; in a sticky folder
    // such as /tmp, also where the system refuses to make such a file anew
    // (protected_regular = 2); and by root over a file of another user's, which
    // stays that user's to read. In place on a disk too small for the job, the run
    // gives either the whole job or a message. A file the user may not write is
    // refused and stays as it was. As root every permission passes, so the printing
    // is then done by a copy of this test program running as the unprivileged user
    // "nobody", and the files belong to root or to a third user; the rows printed
    // by root itself print here.
    void filesOfOtherUsers_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<uint>("folderOwner");  // as root; 0: root's own
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<uint>("fileOwner");  // as root; 0: root's own
        QTest::addColumn<uint>("fileGroup");  // as root
        QTest::addColumn<int>("setting");  // 0 none, 1 protected_regular = 2, 2 a 64 KiB disk of its own
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("reason");  // why the file is refused; empty: the job lands, or see setting 2
        QTest::addColumn<bool>("throughDialog");  // chosen in the system's printer dialog
        QTest::addColumn<bool>("byRoot");  // printed by root itself
        constexpr uint nobody = 65534, third = 4242;
        QTest::newRow("folder the user cannot write in")
            << 0555 << 0u << 0666 << 0u << 0u << 0 << qint64(3) << QString() << false << false;
        QTest::newRow("sticky folder of another user's")
            << 01777 << 0u << 0666 << 0u << 0u << 0 << qint64(3) << QString() << false << false;
        QTest::newRow("sticky folder, a third user's file, protected_regular = 2")
            << 01777 << 0u << 0666 << third << third << 1 << qint64(3) << QString() << false << false;
        // The dialog's own check of the file would make it, which the system refuses.
        QTest::newRow("the same, chosen in the printer dialog")
            << 01777 << 0u << 0666 << third << third << 1 << qint64(3) << QString() << true << false;
        QTest::newRow("sparse file in a small sticky folder")
            << 01777 << 0u << 0666 << 0u << 0u << 2 << qint64(40) << QString() << false << false;
        QTest::newRow("the same, a job larger than the disk")
            << 01777 << 0u << 0666 << 0u << 0u << 2 << qint64(100) << QString() << false << false;
        // As root the file is root's, so another user's to "nobody", and is opened
        // where it is, which the system refuses; a user's own is refused by the save.
        QTest::newRow("file made read-only")
            << 0777 << 0u << 0444 << 0u << 0u << 0 << qint64(3)
            << (::geteuid() == 0 ? QStringLiteral("Permission denied") : QStringLiteral("Existing file %1 is not writable"))
            << false << false;
        // A file of the user's own that is of a group the user is not in keeps it.
        QTest::newRow("own file of a group the user is not in")
            << 0755 << nobody << 0640 << nobody << third << 0 << qint64(3) << QString() << false << false;
        QTest::newRow("root, over nobody's 0600 file in nobody's folder")
            << 0755 << nobody << 0600 << nobody << nobody << 0 << qint64(3) << QString() << false << true;
        QTest::newRow("root, over nobody's 0600 file in nobody's folder, in the printer dialog")
            << 0755 << nobody << 0600 << nobody << nobody << 0 << qint64(3) << QString() << true << true;
        QTest::newRow("root, sticky folder, a third user's file, protected_regular = 2, in the printer dialog")
            << 01777 << 0u << 0666 << third << third << 1 << qint64(3) << QString() << true << true;
    }
    void filesOfOtherUsers()
    {
        // Prints the file here: the message boxes the run showed, and what the
        // dialog asked, a line each.
        const auto printHere = [](const QString& file, qint64 cards, bool throughDialog, QStringList& boxes,
                                  QStringList& asked) {
            if (throughDialog) {
                RealDialogDriver dialog(file, true);
                dialog.print(cards);
                for (const QString& box : std::as_const(dialog.boxes))
                    asked.append(QString(box).replace(u'\n', QStringLiteral("\\n")));
                if (!dialog.printPressed || dialog.stayedOpen)
                    asked.append(QStringLiteral("the dialog was not taken"));
            } else {
                PdfPrinterDialogs pdf;
                pdf.path = file;
                PrinterDialogsScope scope(&pdf);
                BingoCards::Instance()->PrintAmericanBingoCards(cards);
                CloseAllWindows();
            }
            boxes = Doubles().dialogs.messageBoxes;
        };
        const QByteArray childFile = qgetenv("TAVREL_PRINT_AS_CHILD");
        if (!childFile.isEmpty()) {
            QStringList boxes, asked;
            printHere(QString::fromLocal8Bit(childFile), qgetenv("TAVREL_PRINT_COUNT").toLongLong(),
                      qEnvironmentVariableIsSet("TAVREL_PRINT_THROUGH_DIALOG"), boxes, asked);
            for (const QString& question : std::as_const(asked))
                std::printf("asked: %s\n", qPrintable(question));
            for (const QString& box : std::as_const(boxes))
                std::printf("box: %s\n", qPrintable(box));
            return;
        }
        QFETCH(int, folderMode);
        QFETCH(uint, folderOwner);
        QFETCH(int, fileMode);
        QFETCH(uint, fileOwner);
        QFETCH(uint, fileGroup);
        QFETCH(int, setting);
        QFETCH(qint64, count);
        QFETCH(QString, reason);
        QFETCH(bool, throughDialog);
        QFETCH(bool, byRoot);
        const bool root = ::geteuid() == 0;
        if (!root && ((folderMode & S_ISVTX) || setting != 0 || byRoot || fileGroup != fileOwner))
            QSKIP("needs files of other users and a setting of the system's, which only root can make");
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkdir(folder));
        const QByteArray nativeFolder = QFile::encodeName(folder);
        std::unique_ptr<SmallDisk> disk;
        std::unique_ptr<SystemSetting> setRegular;
        if (setting == 2) {
            disk = std::make_unique<SmallDisk>(folder, 64 << 10);
            if (!disk->error.isEmpty())
                QSKIP(qPrintable(QStringLiteral("cannot mount a small disk: ") + disk->error));
        } else if (setting == 1) {
            setRegular = std::make_unique<SystemSetting>("/proc/sys/fs/protected_regular", "2");
            QVERIFY2(setRegular->lockError.isEmpty(), qPrintable(setRegular->lockError));
            if (!setRegular->error.isEmpty())
                QSKIP(qPrintable(QStringLiteral("cannot set fs.protected_regular: ") + setRegular->error));
        }
        const QString path = folder + QStringLiteral("/cards.pdf");
        const QByteArray nativePath = QFile::encodeName(path);
        const QByteArray before = setting == 2 ? QByteArray() : QByteArray(256 << 10, 'x');  // larger than the job
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write(before) == before.size());
            if (setting == 2)
                QVERIFY(old.resize(5 << 20));  // sparse: it takes no room on the disk
        }
        QCOMPARE(::chmod(nativePath.constData(), mode_t(fileMode)), 0);
        QStringList boxes, asked;
        if (root) {
            QCOMPARE(::chown(nativePath.constData(), fileOwner, fileGroup), 0);
            // Owned by root all the way down, as a shared folder of another user's.
            QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
            QCOMPARE(::chown(nativeFolder.constData(), folderOwner, folderOwner), 0);
            QCOMPARE(::chmod(nativeFolder.constData(), mode_t(folderMode)), 0);
        }
        struct stat was {};
        QCOMPARE(::stat(nativePath.constData(), &was), 0);
        if (root && !byRoot) {
            QProcess child;
            // /proc/self/exe reaches this program without searching the folders on its
            // path, which the unprivileged user may not be allowed to.
            child.setProgram(QStringLiteral("/proc/self/exe"));
            child.setArguments({QStringLiteral("filesOfOtherUsers:%1").arg(QTest::currentDataTag())});
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("TAVREL_PRINT_AS_CHILD"), path);
            env.insert(QStringLiteral("TAVREL_PRINT_COUNT"), QString::number(count));
            if (throughDialog)
                env.insert(QStringLiteral("TAVREL_PRINT_THROUGH_DIALOG"), QStringLiteral("1"));
            env.insert(QStringLiteral("HOME"), dir.path());
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
            child.setProcessEnvironment(env);
            // The child becomes user 65534 before it starts. Where root may not
            // change user (no CAP_SETUID or CAP_SETGID: EPERM) or there is no such
            // user (a user namespace that does not map it: EINVAL), it says which
            // call failed and ends with kCannotChangeUser, and the test is skipped;
            // any other failure fails it.
            constexpr int kCannotChangeUser = 125;
            child.setChildProcessModifier([] {
                constexpr uid_t nobody = 65534;
                const char* call = ::setgroups(0, nullptr) != 0 ? "setgroups"
                                   : ::setgid(nobody) != 0     ? "setgid"
                                   : ::setuid(nobody) != 0     ? "setuid"
                                                               : nullptr;
                if (!call)
                    return;
                const int error = errno;
                // Between fork and exec: plain writes only.
                auto say = [](const char* text) {
                    const ssize_t written = ::write(STDERR_FILENO, text, std::strlen(text));
                    (void)written;
                };
                say("cannot change user: ");
                say(call);
                say(error == EPERM ? " failed with EPERM" : error == EINVAL ? " failed with EINVAL" : " failed");
                ::_exit(error == EPERM || error == EINVAL ? kCannotChangeUser : 126);
            });
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start();
            QVERIFY(child.waitForFinished(kEventWaitMs));
            const QByteArray output = child.readAll();
            if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == kCannotChangeUser &&
                output.startsWith("cannot change user: "))
                QSKIP(qPrintable(QStringLiteral("runs as root but cannot become user 65534 (%1), which the "
                                                "unprivileged printing needs")
                                     .arg(QString::fromLocal8Bit(output.mid(20)))));
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
            for (const QByteArray& line : output.split('\n')) {
                if (line.startsWith("box: "))
                    boxes.append(QString::fromLocal8Bit(line.mid(5)));
                else if (line.startsWith("asked: "))
                    asked.append(QString::fromLocal8Bit(line.mid(7)));
            }
        } else {
            if (!root)
                QCOMPARE(::chmod(nativeFolder.constData(), mode_t(folderMode)), 0);
            printHere(path, count, throughDialog, boxes, asked);
            if (!root)
                ::chmod(nativeFolder.constData(), 0755);
        }
        setRegular.reset();

        // The dialog asks what it asks of any file it would replace, and nothing else.
        const QString overwrite = path + QStringLiteral(" already exists.\\nDo you want to overwrite it?");
        QCOMPARE(asked.join(QStringLiteral(" | ")), throughDialog ? overwrite : QString());

        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList{"cards.pdf"});
        // The same file, written in place or not at all, and still its owner's.
        struct stat is {};
        QCOMPARE(::stat(nativePath.constData(), &is), 0);
        QCOMPARE(is.st_ino, was.st_ino);
        QCOMPARE(is.st_uid, root ? uid_t(fileOwner) : ::geteuid());
        QCOMPARE(is.st_gid, was.st_gid);
        QCOMPARE(is.st_mode, was.st_mode);
        const auto failed = [&path](const QString& why) {
            return QStringList{QStringLiteral("Error printing bingo cards: The file \"%1\" could not be written: %2.")
                                   .arg(path, why)};
        };
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray contents = written.readAll();
        if (!reason.isEmpty()) {
            QCOMPARE(boxes, failed(reason.arg(path)));
            QVERIFY2(contents == before, "a file that was refused has changed");
        } else if (setting == 2 && !boxes.isEmpty()) {
            QCOMPARE(boxes, failed(QStringLiteral("No space left on device")));
        } else {
            QCOMPARE(boxes, QStringList());
            QCOMPARE(PdfText::PageCount(path), int(count));
            QVERIFY2(contents.trimmed().endsWith("%%EOF"), "the job does not end the file");
        }
    }

    // Names whose links the system will not follow are refused before anything is
    // drawn, and nothing is written or made: by the page surface with the system's
    // reason, and in the printer dialog by the toolkit's check. Another user's link
    // in a sticky folder, as /tmp is, where fs.protected_symlinks is on (Debian's
    // default), to a file of root's or to a name in a folder of root's; a loop of
    // two links.
    void linksTheSystemRefuses_data()
    {
        QTest::addColumn<QString>("leadsTo");  // "file", "new name" or "loop"
        QTest::addColumn<bool>("throughDialog");
        QTest::addColumn<QString>("reason");
        for (const bool dialog : {false, true}) {
            const char* how = dialog ? ", in the printer dialog" : "";
            QTest::addRow("another user's link to a file%s", how) << "file" << dialog << "Permission denied";
            QTest::addRow("another user's link to a new name%s", how) << "new name" << dialog << "Permission denied";
            QTest::addRow("loop of two links%s", how) << "loop" << dialog << "Too many levels of symbolic links";
        }
    }
    void linksTheSystemRefuses()
    {
        QFETCH(QString, leadsTo);
        QFETCH(bool, throughDialog);
        QFETCH(QString, reason);
        const bool loop = leadsTo == QLatin1String("loop");
        std::unique_ptr<SystemSetting> setSymlinks;
        if (!loop) {
            if (::geteuid() != 0)
                QSKIP("needs another user's link and a setting of the system's, which only root can make");
            setSymlinks = std::make_unique<SystemSetting>("/proc/sys/fs/protected_symlinks", "1");
            QVERIFY2(setSymlinks->lockError.isEmpty(), qPrintable(setSymlinks->lockError));
            if (!setSymlinks->error.isEmpty())
                QSKIP(qPrintable(QStringLiteral("cannot set fs.protected_symlinks: ") + setSymlinks->error));
        }
        QTemporaryDir dir;
        const QString sticky = dir.filePath(QStringLiteral("sticky"));
        const QString own = dir.filePath(QStringLiteral("own"));
        QVERIFY(QDir().mkdir(sticky) && QDir().mkdir(own));
        QCOMPARE(::chmod(QFile::encodeName(sticky).constData(), 01777), 0);
        const QString chosen = sticky + QStringLiteral("/cards.pdf");
        const QString target = loop ? sticky + QStringLiteral("/other.pdf")
                                    : own + (leadsTo == QLatin1String("file") ? QStringLiteral("/kept.pdf")
                                                                              : QStringLiteral("/new.pdf"));
        const QByteArray before("%PDF-1.4 kept");
        if (leadsTo == QLatin1String("file")) {
            QFile kept(target);
            QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write(before) == before.size());
        }
        QVERIFY(QFile::link(target, chosen));
        if (loop)
            QVERIFY(QFile::link(chosen, target));
        else
            QCOMPARE(::lchown(QFile::encodeName(chosen).constData(), 4242, 4242), 0);

        QStringList asked;
        if (throughDialog) {
            RealDialogDriver dialog(chosen, true);
            dialog.print(3);
            asked = dialog.boxes;
            QVERIFY2(dialog.stayedOpen, "the dialog took the name");
        } else {
            PdfPrinterDialogs pdf;
            pdf.path = chosen;
            PrinterDialogsScope scope(&pdf);
            BingoCards::Instance()->PrintAmericanBingoCards(3);
            CloseAllWindows();
        }
        setSymlinks.reset();

        if (throughDialog) {
            QCOMPARE(asked, QStringList{QStringLiteral("File %1 is not writable.\nPlease choose a different file name.")
                                            .arg(chosen)});
            QCOMPARE(Doubles().dialogs.messageBoxes, QStringList());
        } else {
            QCOMPARE(Doubles().dialogs.messageBoxes,
                     QStringList{QStringLiteral("Error printing bingo cards: The file \"%1\" could not be written: %2.")
                                     .arg(chosen, reason)});
        }
        const auto entries = [](const QString& folder) {
            return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        };
        const QStringList links = loop ? QStringList{"cards.pdf", "other.pdf"} : QStringList{"cards.pdf"};
        QCOMPARE(entries(sticky), links);
        QCOMPARE(entries(own), leadsTo == QLatin1String("file") ? QStringList{"kept.pdf"} : QStringList());
        QVERIFY(QFileInfo(chosen).isSymLink());
        QCOMPARE(QFileInfo(chosen).symLinkTarget(), target);
        if (loop)
            QCOMPARE(QFileInfo(target).symLinkTarget(), chosen);
        if (leadsTo == QLatin1String("file")) {
            QFile kept(target);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), before);
        }
    }

    // A name typed in the printer dialog without a folder is the home folder's, as
    // the dialog makes it for the job, wherever the program was started: the
    // question is about that file, No leaves it as it was, Yes gives it the job,
    // and nothing is made in the working folder.
    void realDialogBareName_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void realDialogBareName()
    {
        QFETCH(bool, overwrite);
        QTemporaryDir home, work;
        const QString inHome = home.filePath(QStringLiteral("cards.pdf"));
        const QByteArray before("%PDF-1.4 the cards printed last week");
        {
            QFile old(inHome);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write(before) == before.size());
        }
        const QByteArray homeWas = qgetenv("HOME");
        const QString workWas = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        qputenv("HOME", QFile::encodeName(home.path()));
        RealDialogDriver dialog(QStringLiteral("cards.pdf"), overwrite);
        dialog.print(2);
        qputenv("HOME", homeWas);
        QDir::setCurrent(workWas);

        QCOMPARE(dialog.boxes, QStringList{inHome + QStringLiteral(" already exists.\nDo you want to overwrite it?")});
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList());
        QCOMPARE(dialog.stayedOpen, !overwrite);
        QCOMPARE(Doubles().dialogs.messageBoxes, QStringList());
        if (overwrite) {
            QCOMPARE(PdfText::PageCount(inHome), 2);
        } else {
            QFile old(inHome);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), before);
        }
    }

    // Where the finished job cannot take the place of a file that came while it was
    // drawn (a name too long for the save's own), the job's end says why in the
    // system's words, the toolkit warns of nothing, and the file that came stays.
    void replacedWhileDrawn()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString(246, u'c') + QStringLiteral(".pdf"));  // a 250-byte name
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        QtPageSurface g(printer);
        g.DrawRect(10, 10, 100, 100);
        const QByteArray came("came while the job was drawn");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(came) == came.size());
        }
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QString error = QStringLiteral("no failure");
        try {
            g.Finish();
        } catch (const RuntimeException& e) {
            error = e.Message();
        }
        QCOMPARE(error, QStringLiteral("The file \"%1\" could not be written: File name too long.").arg(path));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QFileInfo(path).fileName()});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), came);
    }
};

TAVREL_TEST_MAIN(PrintRunsTest)
#include "test_print_runs.moc"
