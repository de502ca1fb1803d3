#include "dialogs/winLinuxInfo.h"

#include "platform/WindowRegister.h"

winLinuxInfo* winLinuxInfo::Instance()
{
    return ImplicitInstance<winLinuxInfo>();
}

void winLinuxInfo::Layout()
{
    SetTitle(QStringLiteral("Linux Info"));
    SetContentSize(400, 200);
}
