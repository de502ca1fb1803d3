#include "printing/BingoCards.h"

#include "platform/RuntimeException.h"

// Placeholder until the British Style (Modified) card lands.
QVector<qint64> BingoCards::GenerateBingoNumbers()
{
    throw RuntimeException(QStringLiteral("British Style (Modified) cards are not available yet"));
}
void BingoCards::DrawBingoCard(PageSurface&, qint64)
{
    throw RuntimeException(QStringLiteral("British Style (Modified) cards are not available yet"));
}
