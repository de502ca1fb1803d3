#include "printing/BingoCards.h"

#include "platform/PageSurface.h"
#include "platform/Printing.h"
#include "platform/RuntimeException.h"
#include "platform/Services.h"

#include <QPrinter>

#include <memory>

namespace {

using PageRoutine = void (*)(PageSurface&, qint64);

// One print run: a fresh printer at 300 dpi, the printer dialog, then count pages,
// page 1 first, each drawn by drawPage. A failure while pages are drawn ends the run
// with one message box; a cancelled dialog ends it silently.
void printPages(qint64 count, PageRoutine drawPage, const QString& errorPrefix)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setResolution(300);
    std::shared_ptr<PageSurface> g = Platform::Printers().ShowPrinterDialog(printer);
    if (!g)
        return;
    try {
        for (qint64 page = 1; page <= count; ++page) {
            if (page > 1)
                g->NextPage();
            drawPage(*g, page);
            if (page == count)
                break;  // never step past the largest count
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
