#include "printing/BingoCards.h"

#include "platform/PageSurface.h"
#include "platform/Printing.h"
#include "platform/RuntimeException.h"
#include "platform/Services.h"

#include <QPrinter>
#include <QVector>

#include <memory>
#include <vector>

namespace {

using PageRoutine = void (*)(PageSurface&, qint64);

// Passes the shared random source's numbers on and keeps those of one page, so
// that the page can be drawn again with the very same numbers: a copy of a card
// is the same card.
class PageDraws final : public Platform::RandomSource {
public:
    explicit PageDraws(Platform::RandomSource& source) : m_source(source) {}

    void Record(QVector<qint64>& into)
    {
        m_record = &into;
        m_replay = nullptr;
    }
    void Replay(const QVector<qint64>& from)
    {
        m_replay = &from;
        m_record = nullptr;
        m_next = 0;
    }

    qint64 InRange(qint64 min, qint64 max) override
    {
        if (m_replay)  // the page asks again for what it asked before, in the same order
            return qBound(min, m_replay->value(m_next++, min), max);
        const qint64 v = m_source.InRange(min, max);
        if (m_record)
            m_record->append(v);
        return v;
    }

private:
    Platform::RandomSource& m_source;
    QVector<qint64>* m_record = nullptr;
    const QVector<qint64>* m_replay = nullptr;
    qsizetype m_next = 0;
};

// Puts a random source in force for one scope and then the one before it again.
class RandomInForce {
public:
    explicit RandomInForce(Platform::RandomSource* random) : m_before(Platform::SetRandom(random)) {}
    ~RandomInForce() { Platform::SetRandom(m_before); }
    RandomInForce(const RandomInForce&) = delete;
    RandomInForce& operator=(const RandomInForce&) = delete;

private:
    Platform::RandomSource* m_before;
};

// Calls f with the page numbers 1 to count, or count down to 1 when reversed.
template <class F>
void forEachPage(qint64 count, bool reversed, F f)
{
    for (qint64 i = 1; i <= count; ++i) {
        f(reversed ? count - i + 1 : i);
        if (i == count)
            break;  // never step past the largest count
    }
}

// One print run: a fresh printer at 300 dpi, the printer dialog, then count pages,
// numbered from 1, each drawn by drawPage on a sheet of its own, page 1 first unless
// the dialog asked for the last page first. Copies that the printer leaves to the
// program are made here: a copy of a page is drawn again from the same numbers. A
// failure while pages are drawn ends the run with one message box; a cancelled
// dialog ends it silently.
void printPages(qint64 count, PageRoutine drawPage, const QString& errorPrefix)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setResolution(300);
    std::shared_ptr<PageSurface> g = Platform::Printers().ShowPrinterDialog(printer);
    if (!g)
        return;
    try {
        bool firstSheet = true;
        auto sheet = [&](qint64 page) {
            if (!firstSheet)
                g->NextPage();
            firstSheet = false;
            drawPage(*g, page);
        };
        const int copies = g->Copies();
        const bool reversed = g->LastPageFirst();
        if (copies <= 1) {
            forEachPage(count, reversed, sheet);
        } else {
            PageDraws draws(Platform::Random());
            RandomInForce inForce(&draws);
            if (g->CollateCopies()) {
                // 1 2 3, 1 2 3: every page's numbers are kept for the copies.
                std::vector<QVector<qint64>> kept;
                for (int copy = 1; copy <= copies; ++copy) {
                    qint64 index = 0;
                    forEachPage(count, reversed, [&](qint64 page) {
                        if (copy == 1) {
                            kept.emplace_back();
                            draws.Record(kept.back());
                        } else {
                            draws.Replay(kept[static_cast<size_t>(index)]);
                        }
                        ++index;
                        sheet(page);
                    });
                }
            } else {
                // 1 1, 2 2, 3 3: one page's numbers at a time.
                forEachPage(count, reversed, [&](qint64 page) {
                    QVector<qint64> numbers;
                    for (int copy = 1; copy <= copies; ++copy) {
                        if (copy == 1)
                            draws.Record(numbers);
                        else
                            draws.Replay(numbers);
                        sheet(page);
                    }
                });
            }
        }
        g->Finish();
    } catch (const RuntimeException& e) {
        Platform::MessageBox(errorPrefix + e.Message());
    }
}

} // namespace

void BingoCards::PrintAmericanBingoCards(qint64 count)
{
    printPages(count, &BingoCards::DrawAmericanBingoCard, QStringLiteral("Error printing bingo cards: "));
}

void BingoCards::PrintBritishBingoTickets(qint64 count)
{
    printPages(count, &BingoCards::DrawSixBritishBingoTickets, QStringLiteral("Error printing British bingo tickets: "));
}

void BingoCards::PrintBingoCards(qint64 count)
{
    printPages(count, &BingoCards::DrawBingoCard, QStringLiteral("Error printing bingo cards: "));
}
