/*
 * Builds a fixed-size window that tells Linux users how to get speech. Layout sets a light grey
 * background, the title and one unchanging 349 by 217 content size. CreateControls makes four
 * bold, plain-text labels from a table, each styled the same way, and below them a bordered text
 * area that holds the two terminal commands. Unlike the labels, which take no text interaction,
 * the command area is editable and takes the focus when clicked. The accessors look controls up by
 * the names given to AddControl.
 */
#include "dialogs/winLinuxInfo.h"

#include "platform/DesktopTextArea.h"
#include "platform/Fonts.h"
#include "platform/WindowRegister.h"

#include <QLabel>

winLinuxInfo* winLinuxInfo::Instance()
{
    return ImplicitInstance<winLinuxInfo>();
}

void winLinuxInfo::Layout()
{
    SetBackgroundColor(QColor(240, 240, 240));
    SetTitle(QStringLiteral("Tavrel Bingo - Linux Info"));
    SetWindowButtons(true, true, false);
    SetContentSize(349, 217);
    // Not resizable: the designed size is the only size.
    SetMinimumContentSize(349, 217);
    SetMaximumContentSize(349, 217);
    PlaceAt(1);
}

void winLinuxInfo::CreateControls()
{
    _CreateControls0();
}

void winLinuxInfo::_CreateControls0()
{
    // Each row gives one label's control name, position and text, so adding a label needs only a
    // new row in the table.
    struct LabelDesign {
        const char* name;
        QRect geometry;
        const char* text;
    };
    // The width of 309 is 349 minus a 20-pixel margin on each side. Label2 ends at y 58 and Label3
    // starts at 79, so a 21-pixel gap splits the two sentences; Label4 ends at 125, 12 pixels
    // above the command area at 137.
    const LabelDesign labels[] = {
        {"Label1", QRect(20, 12, 309, 22), "If you want to use speech on Linux"},
        {"Label2", QRect(20, 36, 309, 22), "You need to install espeak."},
        {"Label3", QRect(20, 79, 309, 22), "Run the following two commands"},
        {"Label4", QRect(20, 103, 309, 22), "in your terminal."},
    };
    for (const LabelDesign& d : labels) {
        auto* label = new QLabel;
        AddControl(label, QString::fromLatin1(d.name), d.geometry);
        // A QLabel draws its text in the palette's WindowText role, so the colour is set on a copy
        // of the palette, which is then handed back.
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
        label->setPalette(pal);
        label->setText(QString::fromLatin1(d.text));
        // Plain text, so nothing in the wording is read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setFont(Platform::SystemFont(18, true));
        // Without wrapping, each sentence must fit in 309 pixels at bold 18 points, or it is cut
        // off.
        label->setWordWrap(false);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        SetAnchors(label, true, true, false, false);
    }

    auto* commands = new DesktopTextArea;
    // Sixty pixels fit the two command lines at 16 points, with no scrollbars.
    AddControl(commands, QStringLiteral("txtCommands"), QRect(20, 137, 309, 60));
    commands->SetBackgroundColor(QColor(255, 255, 255));
    commands->SetTextColor(QColor(0, 0, 0));
    commands->setFont(Platform::SystemFont(16, false));
    commands->SetHasBorder(true);
    commands->SetHasVerticalScrollbar(false);
    commands->SetHasHorizontalScrollbar(false);
    commands->AllowSpellChecking = false;
    commands->SetAllowStyledText(false);
    commands->SetAllowTabs(false);
    commands->SetReadOnly(false);
    commands->SetTextAlignment(1);
    // There are two lines, one command each, joined by a CR LF pair.
    commands->SetText(QStringLiteral("sudo apt update\r\nsudo apt install espeak"));
    // Editable, so it takes the focus when clicked, but is no tab stop.
    commands->setFocusPolicy(Qt::ClickFocus);
    SetAnchors(commands, true, true, false, false);
}

// Each name must match its row in the label table.
QLabel* winLinuxInfo::Label1() const { return ControlByName<QLabel>(QStringLiteral("Label1")); }
QLabel* winLinuxInfo::Label2() const { return ControlByName<QLabel>(QStringLiteral("Label2")); }
QLabel* winLinuxInfo::Label3() const { return ControlByName<QLabel>(QStringLiteral("Label3")); }
QLabel* winLinuxInfo::Label4() const { return ControlByName<QLabel>(QStringLiteral("Label4")); }
DesktopTextArea* winLinuxInfo::txtCommands() const
{
    return ControlByName<DesktopTextArea>(QStringLiteral("txtCommands"));
}
