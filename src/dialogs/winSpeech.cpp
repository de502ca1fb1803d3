#include "dialogs/winSpeech.h"

#include "platform/WindowRegister.h"

winSpeech* winSpeech::Instance()
{
    return ImplicitInstance<winSpeech>();
}

void winSpeech::Layout()
{
    SetTitle(QStringLiteral("Speech"));
    SetContentSize(300, 150);
}
