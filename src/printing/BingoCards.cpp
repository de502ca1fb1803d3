/*
 * Builds and runs the print window. It holds a title label, a card-count field, a three-item style
 * group, Print and Cancel buttons and a hidden "Working" label, each at a fixed place and found
 * again by name through the accessors. CreateControls builds them, then gives the count field the
 * focus with its "1" selected. The field's key filter passes only digits, backspace, delete and
 * arrows. Print shows the working label, runs the chosen style's print routine with the typed
 * count, hides the label and closes the window; Cancel just closes it.
 */
#include "printing/BingoCards.h"

#include "platform/DesktopRadioGroup.h"
#include "platform/DesktopTextField.h"
#include "platform/Fonts.h"
#include "platform/TextConversion.h"
#include "platform/WindowRegister.h"

#include <QLabel>
#include <QPushButton>

#include <limits>

namespace {
const QColor kBackground(0xF0, 0xF0, 0xF0);

// Every control of the window: "System" bold, anchored left and top, no tab stop.
void applyControlFont(QWidget* control, double size)
{
    // Only the font is set here; each control's anchors and focus policy are set where it is
    // built.
    control->setFont(Platform::SystemFont(size, true));
}

void setTextColor(QWidget* control, const QColor& color)
{
    // Both roles are set: labels paint with WindowText and editable fields with Text, so one call
    // colours either kind.
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    control->setPalette(pal);
}
} // namespace

BingoCards* BingoCards::Instance()
{
    return ImplicitInstance<BingoCards>();
}

void BingoCards::Layout()
{
    SetBackgroundColor(kBackground);
    SetTitle(QStringLiteral("Tavrel Bingo - Print Cards"));
    SetMinimumContentSize(64, 64);
    SetMaximumContentSize(32000, 32000);
    SetContentSize(207, 238);
    // Not resizable: the content area keeps its designed size.
    Content()->setFixedSize(207, 238);
    SetWindowButtons(true, false, false);
    PlaceAt(1);
}

void BingoCards::CreateControls()
{
    _CreateControls0();
    // The count takes typing as soon as the window opens: it holds the focus with its
    // text selected, so a typed count replaces the "1". It stays out of the Tab order.
    DesktopTextField* count = txtNumberOfBarcodes();
    // setFocus succeeds despite the field's ClickFocus policy, because the policy only limits
    // focus moved by the user.
    count->setFocus(Qt::OtherFocusReason);
    count->selectAll();
}

void BingoCards::_CreateControls0()
{
    auto* cardsLabel = new QLabel;
    AddControl(cardsLabel, QStringLiteral("lblNumberOfCards"), QRect(20, 20, 167, 20));
    applyControlFont(cardsLabel, 12);
    setTextColor(cardsLabel, QColor(0, 0, 0));
    cardsLabel->setText(QStringLiteral("Number Of Cards: To Print"));
    cardsLabel->setAlignment(Qt::AlignCenter);
    cardsLabel->setWordWrap(false);
    SetAnchors(cardsLabel, true, true, false, false);

    auto* count = new DesktopTextField;
    AddControl(count, QStringLiteral("txtNumberOfBarcodes"), QRect(20, 42, 167, 22));
    // Tab skips the field, but a click or setFocus still puts the cursor in it.
    count->setFocusPolicy(Qt::ClickFocus);  // takes typing, but is no tab stop
    applyControlFont(count, 12);
    QPalette pal = count->palette();
    pal.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
    pal.setColor(QPalette::Text, QColor(0, 0, 0));
    count->setPalette(pal);
    count->setFrame(true);
    count->setAlignment(Qt::AlignCenter);
    count->setMaxLength(std::numeric_limits<int>::max());  // no length limit
    count->setText(QStringLiteral("1"));
    SetAnchors(count, true, true, false, false);
    // The handler's answer goes back to the field: true consumes the key, false lets it be typed.
    count->KeyDown = [this](DesktopTextField* field, const QString& key) {
        return txtNumberOfBarcodes_KeyDown(field, key);
    };

    auto* print = new QPushButton;
    AddControl(print, QStringLiteral("btnPrint"), QRect(20, 155, 80, 22));
    applyControlFont(print, 12);
    print->setText(QStringLiteral("Print"));
    print->setAutoDefault(false);
    print->setDefault(false);
    SetAnchors(print, true, true, false, false);
    // The clicked button is handed to the handler, which here ignores it.
    connect(print, &QPushButton::clicked, this, [this, print] { btnPrint_Pressed(print); });

    auto* cancel = new QPushButton;
    AddControl(cancel, QStringLiteral("btnCancel"), QRect(107, 155, 80, 22));
    applyControlFont(cancel, 12);
    cancel->setText(QStringLiteral("Cancel"));
    cancel->setAutoDefault(false);
    cancel->setDefault(false);
    SetAnchors(cancel, true, true, false, false);
    connect(cancel, &QPushButton::clicked, this, [this, cancel] { btnCancel_Pressed(cancel); });

    auto* working = new QLabel;
    AddControl(working, QStringLiteral("lblWorking"), QRect(20, 183, 167, 35));
    applyControlFont(working, 24);
    setTextColor(working, QColor(0xFF, 0, 0));
    working->setText(QStringLiteral("Working"));
    working->setAlignment(Qt::AlignCenter);
    working->setWordWrap(false);
    working->setVisible(false);
    SetAnchors(working, true, true, false, false);

    auto* style = new DesktopRadioGroup;
    AddControl(style, QStringLiteral("radStyle"), QRect(20, 76, 167, 67));
    applyControlFont(style, 12);
    // Item order fixes the indexes btnPrint_Pressed switches on: 0 American, 1 British, 2 British
    // (Modified).
    style->SetItems(QStringLiteral("American Style\r\nBritish Style\r\nBritish Style (Modified)"));
    // The window opens with British Style chosen.
    style->SetSelectedIndex(1);
    SetAnchors(style, true, true, false, false);
}

QLabel* BingoCards::lblNumberOfCards() const { return ControlByName<QLabel>(QStringLiteral("lblNumberOfCards")); }
DesktopTextField* BingoCards::txtNumberOfBarcodes() const
{
    return ControlByName<DesktopTextField>(QStringLiteral("txtNumberOfBarcodes"));
}
QPushButton* BingoCards::btnPrint() const { return ControlByName<QPushButton>(QStringLiteral("btnPrint")); }
QPushButton* BingoCards::btnCancel() const { return ControlByName<QPushButton>(QStringLiteral("btnCancel")); }
QLabel* BingoCards::lblWorking() const { return ControlByName<QLabel>(QStringLiteral("lblWorking")); }
DesktopRadioGroup* BingoCards::radStyle() const { return ControlByName<DesktopRadioGroup>(QStringLiteral("radStyle")); }

bool BingoCards::txtNumberOfBarcodes_KeyDown(DesktopTextField*, const QString& key)
{
    // Digits go into the field.
    if (key >= QLatin1String("0") && key <= QLatin1String("9"))
        return false;
    // So do backspace, delete and the four arrow keys.
    const char32_t code = key.isEmpty() ? 0 : key.toUcs4().value(0);
    // The key's first code point is checked; an empty key gives 0. The arrows count as the range
    // of codes from kLeftArrow to kDownArrow.
    if (code == DesktopTextField::kBackspace || code == DesktopTextField::kDelete ||
        (code >= DesktopTextField::kLeftArrow && code <= DesktopTextField::kDownArrow))
        return false;
    // Everything else is consumed.
    return true;
}

void BingoCards::btnPrint_Pressed(QPushButton*)
{
    // The label stays up for the whole print run, which returns only after the printer dialog and
    // every page are done.
    lblWorking()->setVisible(true);
    // The index follows the item order set in _CreateControls0; any other value prints nothing.
    switch (radStyle()->SelectedIndex()) {
    case 0:
        // The field's text is read again in each case, so only the chosen routine converts it.
        PrintAmericanBingoCards(Platform::ToInteger(txtNumberOfBarcodes()->text()));
        break;
    case 1:
        PrintBritishBingoTickets(Platform::ToInteger(txtNumberOfBarcodes()->text()));
        break;
    case 2:
        PrintBingoCards(Platform::ToInteger(txtNumberOfBarcodes()->text()));
        break;
    default:
        break;
    }
    lblWorking()->setVisible(false);
    // The window closes whether the run printed, was cancelled in its dialog or ended with an
    // error message.
    Close();
}

void BingoCards::btnCancel_Pressed(QPushButton*)
{
    Close();
}
