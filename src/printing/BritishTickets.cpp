#include "printing/BingoCards.h"

#include "platform/RuntimeException.h"

// Placeholder until the ticket routines land.
QVector<qint64> BingoCards::GenerateSixTicketsWithAll90Numbers()
{
    throw RuntimeException(QStringLiteral("British tickets are not available yet"));
}
void BingoCards::PlaceNumbersInSingleTicket(QVector<qint64>&, qint64, const QVector<qint64>&) {}
void BingoCards::PlaceColumnNumbers(QVector<qint64>&, qint64, qint64, const QVector<qint64>&) {}
void BingoCards::EnsureFiveNumbersPerRow(QVector<qint64>&, qint64) {}
qint64 BingoCards::GetColumnForNumber(qint64) { return 0; }
qint64 BingoCards::Min(qint64 a, qint64 b) { return a < b ? a : b; }
void BingoCards::DrawSixBritishBingoTickets(PageSurface&, qint64)
{
    throw RuntimeException(QStringLiteral("British tickets are not available yet"));
}
void BingoCards::DrawSingleTicket(PageSurface&, const QVector<qint64>&, qint64, qint64, qint64, qint64, qint64, qint64,
                                  qint64)
{
}
