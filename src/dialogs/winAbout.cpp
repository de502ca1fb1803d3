#include "dialogs/winAbout.h"

#include "app/App.h"
#include "dialogs/Addresses.h"
#include "dialogs/DialogTexts.h"
#include "dialogs/DonatePayPal.h"
#include "dialogs/winLicense.h"
#include "platform/DesktopImageViewer.h"
#include "platform/DesktopLinkLabel.h"
#include "platform/Fonts.h"
#include "platform/RuntimeException.h"
#include "platform/Services.h"
#include "platform/WindowRegister.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

winAbout* winAbout::Instance()
{
    return ImplicitInstance<winAbout>();
}

void winAbout::Layout()
{
    // No background colour of its own: the platform's window background shows.
    SetTitle(QStringLiteral("About"));
    // No close box: "OK" is the way out.
    SetWindowButtons(false, false, false);
    SetContentSize(234, 398);
    // Not resizable: the designed size is the only size.
    SetMinimumContentSize(234, 398);
    SetMaximumContentSize(234, 398);
    PlaceAt(2);
}

void winAbout::CreateControls()
{
    _CreateControls0();
}

QLabel* winAbout::addLabel(QLabel* label, const QString& name, const QRect& geometry, const QString& text,
                           const QFont& font, const QColor& color, bool multiline)
{
    AddControl(label, name, geometry);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(multiline);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    SetAnchors(label, true, true, false, false);
    return label;
}

QPushButton* winAbout::addButton(const QString& name, const QRect& geometry, const QString& caption)
{
    auto* button = new QPushButton;
    AddControl(button, name, geometry);
    button->setText(caption);
    button->setFont(Platform::SystemFont(12, true));
    button->setFocusPolicy(Qt::StrongFocus);
    SetAnchors(button, true, true, false, false);
    return button;
}

void winAbout::_CreateControls0()
{
    const QColor black(0, 0, 0);
    addLabel(new QLabel, QStringLiteral("lblProgramName"), QRect(10, 7, 212, 35), QStringLiteral("Program Name"),
             Platform::SystemFont(20), black, false);
    addLabel(new QLabel, QStringLiteral("lblVersionNumber"), QRect(10, 54, 212, 27), QStringLiteral("Version Number"),
             Platform::SystemFont(16), black, false);
    addLabel(new QLabel, QStringLiteral("lblCopywrite"), QRect(10, 93, 212, 59),
             QStringLiteral("Copywrite Information\r\n"), Platform::SystemFont(12), black, true);

    // Both buttons are designed default, but a window has one default button, the
    // one Return presses: "OK" takes it. "License Agreement" answers Return while
    // it has the focus (and shows that it has). Space presses the focused button.
    QPushButton* ok = addButton(QStringLiteral("Button1"), QRect(81, 356, 80, 22), QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this, ok] { Button1_Pressed(ok); });

    QFont linkFont = Platform::SystemFont(0);
    linkFont.setUnderline(true);
    auto* link = new DesktopLinkLabel;
    addLabel(link, QStringLiteral("lblLink"), QRect(20, 198, 200, 20), QString::fromLatin1(Addresses::kMakerWebDomain),
             linkFont, QColor(0, 0, 255), false);
    link->MouseDown = [this](DesktopLinkLabel* l, int x, int y) { return lblLink_MouseDown(l, x, y); };

    auto* donate = new DesktopImageViewer;
    AddControl(donate, QStringLiteral("imgDonate"), QRect(24, 239, 190, 105));
    donate->SetImage(DonatePayPal());
    donate->setFocusPolicy(Qt::TabFocus);
    SetAnchors(donate, true, true, false, false);
    donate->MouseDown = [this](DesktopImageViewer* v, int x, int y) { return imgDonate_MouseDown(v, x, y); };

    QPushButton* license =
        addButton(QStringLiteral("btnLicense"), QRect(52, 164, 130, 22), QStringLiteral("License Agreement"));
    license->setAutoDefault(true);
    connect(license, &QPushButton::clicked, this, [this, license] { btnLicense_Pressed(license); });

    // Tab follows the designed tab order; the labels take no focus and are passed over.
    setTabOrder(ok, donate);
    setTabOrder(donate, license);
}

void winAbout::Opening()
{
    Event_Opening();
}

void winAbout::showEvent(QShowEvent* event)
{
    // Each showing starts with the focus on "OK", wherever it was when the window
    // was hidden. A window brought back from an icon keeps its focus.
    if (!event->spontaneous())
        Button1()->setFocus(Qt::OtherFocusReason);
    DesktopWindow::showEvent(event);
}

QLabel* winAbout::lblProgramName() const { return ControlByName<QLabel>(QStringLiteral("lblProgramName")); }
QLabel* winAbout::lblVersionNumber() const { return ControlByName<QLabel>(QStringLiteral("lblVersionNumber")); }
QLabel* winAbout::lblCopywrite() const { return ControlByName<QLabel>(QStringLiteral("lblCopywrite")); }
QPushButton* winAbout::Button1() const { return ControlByName<QPushButton>(QStringLiteral("Button1")); }
DesktopLinkLabel* winAbout::lblLink() const { return ControlByName<DesktopLinkLabel>(QStringLiteral("lblLink")); }
DesktopImageViewer* winAbout::imgDonate() const
{
    return ControlByName<DesktopImageViewer>(QStringLiteral("imgDonate"));
}
QPushButton* winAbout::btnLicense() const { return ControlByName<QPushButton>(QStringLiteral("btnLicense")); }

void winAbout::Event_Opening()
{
    App* app = App::Instance();
    if (!app)
        throw NilObjectException(QStringLiteral("there is no application object"));
    lblProgramName()->setText(DialogTexts::ProgramName(app->ExecutableFile().DisplayName));
    lblVersionNumber()->setText(DialogTexts::VersionText(app->MajorVersion, app->MinorVersion, app->BugVersion));
    lblCopywrite()->setText(DialogTexts::AuthorText());

    // The donation picture, stretched on each axis to the view's size once, so every
    // later showing has it ready. The shared picture itself stays as loaded.
    DesktopImageViewer* view = imgDonate();
    const QImage held = view->Image();
    if (!held.isNull()) {
        QImage stretched(view->width(), view->height(), QImage::Format_ARGB32_Premultiplied);
        stretched.fill(Qt::transparent);
        QPainter p(&stretched);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, stretched.width(), stretched.height()), held,
                    QRect(0, 0, held.width(), held.height()));
        p.end();
        view->SetImage(stretched);
    }
}

void winAbout::Button1_Pressed(QPushButton*)
{
    // Hidden, not closed: the same window comes back at the next Help > "About".
    Instance()->SetVisible(false);
}

void winAbout::btnLicense_Pressed(QPushButton*)
{
    winLicense::Instance()->SetVisible(true);
}

bool winAbout::lblLink_MouseDown(DesktopLinkLabel*, int, int)
{
    Platform::GotoURL(DialogTexts::MakerWebSiteUrl());
    return false;
}

bool winAbout::imgDonate_MouseDown(DesktopImageViewer*, int, int)
{
    Platform::GotoURL(DialogTexts::DonationPageUrl());
    return false;
}
