#include "printing/BingoCards.h"

#include "platform/RuntimeException.h"
#include "platform/WindowRegister.h"

BingoCards* BingoCards::Instance()
{
    return ImplicitInstance<BingoCards>();
}

void BingoCards::Layout()
{
    SetTitle(QStringLiteral("Tavrel Bingo - Print Cards"));
    SetContentSize(207, 238);
}

void BingoCards::PrintBingoCards(qint64) {}
void BingoCards::PrintBritishBingoTickets(qint64) {}
void BingoCards::PrintAmericanBingoCards(qint64) {}

QVector<qint64> BingoCards::GenerateAmericanBingoNumbers()
{
    throw RuntimeException(QStringLiteral("American cards are not available yet"));
}

void BingoCards::DrawAmericanBingoCard(PageSurface&, qint64)
{
    throw RuntimeException(QStringLiteral("American cards are not available yet"));
}
