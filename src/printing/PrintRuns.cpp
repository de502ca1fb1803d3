#include "printing/BingoCards.h"

#include "platform/PageSurface.h"
#include "platform/Printing.h"
#include "platform/RuntimeException.h"
#include "platform/SeededRandom.h"
#include "platform/Services.h"

#include <QPrinter>

#include <limits>
#include <memory>
#include <optional>

namespace {

using PageRoutine = void (*)(PageSurface&, qint64);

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
// program are made here: a copy of a page is drawn again with the same numbers. A
// failure while pages are drawn ends the run with one message box; a cancelled
// dialog ends it silently.
void printPages(qint64 count, PageRoutine drawPage, const QString& errorPrefix)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setResolution(300);
    std::shared_ptr<PageSurface> g = Platform::Printers().ShowPrinterDialog(printer);
    if (!g)
        return;
    std::optional<QString> failure;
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
            // Every copy of a page is the same card: each page draws its numbers
            // from a generator of its own, seeded from one number the run takes
            // from the shared source and the page number. So a copy draws its page
            // again without anything being kept, however many pages there are.
            const quint64 runSeed = static_cast<quint64>(Platform::Random().InRange(
                std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()));
            auto sheetOfCopy = [&](qint64 page) {
                Platform::SeededRandom pageRandom(
                    Platform::SeededRandom::Mix(runSeed, static_cast<quint64>(page)));
                RandomInForce inForce(&pageRandom);
                sheet(page);
            };
            if (g->CollateCopies()) {
                // 1 2 3, 1 2 3
                for (int copy = 1; copy <= copies; ++copy)
                    forEachPage(count, reversed, sheetOfCopy);
            } else {
                // 1 1, 2 2, 3 3
                forEachPage(count, reversed, [&](qint64 page) {
                    for (int copy = 1; copy <= copies; ++copy)
                        sheetOfCopy(page);
                });
            }
        }
        g->Finish();
    } catch (const RuntimeException& e) {
        failure = e.Message();
    }
    g.reset();
    if (failure)
        Platform::MessageBox(errorPrefix + *failure);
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
