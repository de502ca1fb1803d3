/*
 * Builds a small fixed-size dialog that turns spoken calls on or off. It holds a two-item radio
 * group and OK and Cancel buttons. Event_Opening, called from Opening, presets the choice from
 * BingoWindow's Speech flag: index 0 means on, 1 means off. OK stores index 0 as true and any
 * other index as false, then closes. Cancel only closes. The only state shared is
 * BingoWindow::Instance()->Speech, so "Speech On" must stay the first item.
 */
#include "dialogs/winSpeech.h"

#include "caller/BingoWindow.h"
#include "platform/DesktopRadioGroup.h"
#include "platform/Fonts.h"
#include "platform/WindowRegister.h"

#include <QPushButton>

winSpeech* winSpeech::Instance()
{
    return ImplicitInstance<winSpeech>();
}

void winSpeech::Layout()
{
    // No background colour of its own: the platform's window background shows.
    SetTitle(QStringLiteral("Tavrel Bingo - Speech On/Off"));
    SetWindowButtons(false, false, false);
    SetContentSize(221, 119);
    // Not resizable: the designed size is the only size.
    SetMinimumContentSize(221, 119);
    SetMaximumContentSize(221, 119);
    PlaceAt(1);
}

void winSpeech::CreateControls()
{
    _CreateControls0();
}

void winSpeech::_CreateControls0()
{
    auto* choice = new DesktopRadioGroup;
    AddControl(choice, QStringLiteral("radSpeech"), QRect(52, 20, 112, 45));
    choice->setFont(Platform::SystemFont(14, true));
    choice->SetItems(QStringLiteral("Speech On\r\nSpeech Off"));
    // "Off" is only the designed default; Event_Opening overwrites it each time the window opens.
    choice->SetSelectedIndex(1);
    SetAnchors(choice, true, true, false, false);

    auto* ok = new QPushButton;
    // The buttons are 80 wide: Cancel spans 20 to 100 and OK spans 121 to 201, leaving a 20-pixel
    // right margin in the 221-pixel content.
    AddControl(ok, QStringLiteral("btnOk"), QRect(121, 77, 80, 22));
    ok->setText(QStringLiteral("OK"));
    ok->setFont(Platform::SystemFont(12, true));
    ok->setAutoDefault(false);
    ok->setDefault(false);
    SetAnchors(ok, true, true, false, false);
    // QPushButton::clicked carries no sender, so the lambda passes the button the handler expects.
    connect(ok, &QPushButton::clicked, this, [this, ok] { btnOk_Pressed(ok); });

    auto* cancel = new QPushButton;
    AddControl(cancel, QStringLiteral("btnCancel"), QRect(20, 77, 80, 22));
    cancel->setText(QStringLiteral("Cancel"));
    cancel->setFont(Platform::SystemFont(12, true));
    cancel->setAutoDefault(false);
    cancel->setDefault(false);
    SetAnchors(cancel, true, true, false, false);
    connect(cancel, &QPushButton::clicked, this, [this, cancel] { btnCancel_Pressed(cancel); });
}

void winSpeech::Opening()
{
    Event_Opening();
}

DesktopRadioGroup* winSpeech::radSpeech() const { return ControlByName<DesktopRadioGroup>(QStringLiteral("radSpeech")); }
QPushButton* winSpeech::btnOk() const { return ControlByName<QPushButton>(QStringLiteral("btnOk")); }
QPushButton* winSpeech::btnCancel() const { return ControlByName<QPushButton>(QStringLiteral("btnCancel")); }

void winSpeech::Event_Opening()
{
    radSpeech()->SetSelectedIndex(BingoWindow::Instance()->Speech ? 0 : 1);
}

void winSpeech::btnOk_Pressed(QPushButton*)
{
    const int index = radSpeech()->SelectedIndex();
    // Only the first item turns speech on; any other index stores false.
    BingoWindow::Instance()->Speech = (index == 0);
    Close();
}

void winSpeech::btnCancel_Pressed(QPushButton*)
{
    Close();
}
