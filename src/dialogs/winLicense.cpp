#include "dialogs/winLicense.h"

#include "platform/WindowRegister.h"

winLicense* winLicense::Instance()
{
    return ImplicitInstance<winLicense>();
}

void winLicense::Layout()
{
    SetTitle(QStringLiteral("License"));
    SetContentSize(600, 576);
}
