/*
 * Builds the licence window. Layout sets the title, the window buttons, the size limits and the
 * placement. CreateControls adds a scrolling, styled text area over most of the content and a
 * green OK button below it. The text area starts empty and is filled only when the window opens:
 * Opening calls Event_Opening, which puts in DialogTexts' licence text for the running program's
 * name. The accessors find controls by the names passed to AddControl, so those strings must stay
 * identical in both places.
 */
#include "dialogs/winLicense.h"

#include "dialogs/DialogTexts.h"
#include "platform/DesktopBevelButton.h"
#include "platform/DesktopTextArea.h"
#include "platform/FontByName.h"
#include "platform/Fonts.h"
#include "platform/WindowRegister.h"

winLicense* winLicense::Instance()
{
    return ImplicitInstance<winLicense>();
}

void winLicense::Layout()
{
    // No background colour of its own: the platform's window background shows in
    // the button's band; the text area covers the rest.
    SetTitle(QStringLiteral("License Agreement"));
    SetWindowButtons(false, false, false);
    // The limits run from 64 to 32000 pixels, so the window is resizable, and the text area,
    // anchored on all four sides, follows it.
    SetMinimumContentSize(64, 64);
    SetMaximumContentSize(32000, 32000);
    SetContentSize(600, 576);
    PlaceAt(2);
}

void winLicense::CreateControls()
{
    _CreateControls0();
}

void winLicense::_CreateControls0()
{
    auto* text = new DesktopTextArea;
    // A height of 537 leaves a 39-pixel band (537 to 576) for the 24-pixel OK button at y 543.
    AddControl(text, QStringLiteral("txtLicense"), QRect(0, 0, 600, 537));
    text->SetBackgroundColor(QColor(255, 255, 255));
    text->SetTextColor(QColor(0, 0, 0));
    text->setFont(Platform::SystemFont(14, false));
    text->SetAllowStyledText(true);
    text->AllowSpellChecking = true;
    text->SetHasVerticalScrollbar(true);
    text->SetHasHorizontalScrollbar(false);
    text->SetHasBorder(true);
    text->SetReadOnly(false);
    text->SetAllowTabs(false);
    // This stays empty until Event_Opening; the licence text is not built while the controls are
    // created.
    text->SetText(QString());
    // Editable, so it takes the focus when clicked, but is no tab stop.
    text->setFocusPolicy(Qt::ClickFocus);
    SetAnchors(text, true, true, true, true);

    auto* ok = new DesktopBevelButton;
    AddControl(ok, QStringLiteral("btnOK"), QRect(505, 543, 84, 24));
    ok->SetBackgroundColor(QColor(128, 255, 128));
    ok->SetTextColor(QColor(0, 0, 0));
    ok->SetCaption(QStringLiteral("OK"));
    // Consolas where it is installed, else the platform's fixed-width font.
    ok->setFont(Platform::FontByName(QStringLiteral("Consolas"), 15, true, QFontDatabase::FixedFont));
    ok->SetHasBackgroundColor(true);
    ok->setFocusPolicy(Qt::ClickFocus);
    SetAnchors(ok, false, false, true, true);

    connect(ok, &DesktopBevelButton::Pressed, this, &winLicense::btnOK_Pressed);
}

void winLicense::Opening()
{
    Event_Opening();
}

DesktopTextArea* winLicense::txtLicense() const
{
    return ControlByName<DesktopTextArea>(QStringLiteral("txtLicense"));
}

DesktopBevelButton* winLicense::btnOK() const
{
    return ControlByName<DesktopBevelButton>(QStringLiteral("btnOK"));
}

void winLicense::Event_Opening()
{
    // This dereferences the looked-up control, so CreateControls must have added "txtLicense"
    // before the window opens.
    txtLicense()->SetText(DialogTexts::LicenseText(DialogTexts::RunningProgramName()));
}

void winLicense::btnOK_Pressed(DesktopBevelButton*)
{
    // The button argument is unused; the window that closes is the one Instance() returns.
    Instance()->Close();
}
