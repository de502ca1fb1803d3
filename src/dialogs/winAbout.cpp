#include "dialogs/winAbout.h"

#include "platform/WindowRegister.h"

winAbout* winAbout::Instance()
{
    return ImplicitInstance<winAbout>();
}

void winAbout::Layout()
{
    SetTitle(QStringLiteral("About"));
    SetContentSize(234, 398);
}
