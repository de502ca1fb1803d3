#include "printing/BingoCards.h"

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
