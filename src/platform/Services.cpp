/*
 * Real Qt implementations of the platform services, each kept in a function-local ServiceSlot so
 * that a test's replacement set through a Set* function is used while set, and the real one is
 * made on its first use. The dialogs turn a MessageDialog's icon number and three button
 * descriptions into a message box and map the pressed button back to a DialogButton. The random
 * source is seeded from two draws of the system's random device, mixed into one 64-bit seed.
 */
#include "platform/Services.h"

#include "platform/MessageBoxes.h"
#include "platform/MessageDialog.h"
#include "platform/QtSpeaker.h"
#include "platform/SeededRandom.h"
#include "platform/ServiceSlot.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <random>

namespace Platform {
namespace {

class QtUrlOpener final : public UrlOpener {
public:
    void GotoURL(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

class QtDialogs final : public Dialogs {
public:
    DialogButton ShowModal(const MessageDialog& dialog) override
    {
        MessageBoxOfWholeLines box;
        box.setWindowTitle(dialog.Title);
        box.setText(dialog.Message);
        // Any IconType outside 0 to 3 shows no icon.
        switch (dialog.IconType) {
        case 0: box.setIcon(QMessageBox::Information); break;
        case 1: box.setIcon(QMessageBox::Warning); break;
        case 2: box.setIcon(QMessageBox::Critical); break;
        case 3: box.setIcon(QMessageBox::Question); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        // The action button is always added and only hidden when not Visible, so it can still
        // serve as the default and as the button compared against below.
        QPushButton* action = box.addButton(dialog.ActionButton.Caption, QMessageBox::AcceptRole);
        action->setVisible(dialog.ActionButton.Visible);
        QPushButton* alternate = nullptr;
        if (dialog.AlternateActionButton.Visible)
            alternate = box.addButton(dialog.AlternateActionButton.Caption, QMessageBox::DestructiveRole);
        QPushButton* cancel = nullptr;
        if (dialog.CancelButton.Visible) {
            cancel = box.addButton(dialog.CancelButton.Caption, QMessageBox::RejectRole);
            // Escape presses Cancel, so closing by Escape answers as cancelled through the clicked
            // button.
            box.setEscapeButton(cancel);
        }
        // With no visible cancel button the action button is the default even when not marked
        // Default.
        if (dialog.ActionButton.Default || !cancel)
            box.setDefaultButton(action);
        box.exec();
        // A dialog closed without a button (by the window manager, or by code)
        // answers as cancelled, so nothing is done that the user did not choose.
        QAbstractButton* pressed = box.clickedButton();
        if (pressed == action)
            return DialogButton::Action;
        // clickedButton is null for a dialog closed without a button; without the null check an
        // absent alternate would match it and answer Alternate.
        if (alternate && pressed == alternate)
            return DialogButton::Alternate;
        return DialogButton::Cancel;
    }

    void MessageBox(const QString& text) override
    {
        MessageBoxOfWholeLines box;
        box.setWindowTitle(QGuiApplication::applicationName());
        // The message may hold a file name or a failure's own words: shown as they
        // are, never read as markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }
};

class QtScreens final : public Screens {
public:
    // One area per screen, in the order QGuiApplication lists them; no screens give an empty list.
    QList<QRect> AvailableAreas() override
    {
        QList<QRect> areas;
        const auto screens = QGuiApplication::screens();
        for (const QScreen* screen : screens)
            areas.append(screen->availableGeometry());
        return areas;
    }
};

// The shared source, seeded anew for every run of the program.
class SystemRandom final : public SeededRandom {
public:
    SystemRandom() : SeededRandom(Mix(std::random_device{}(), std::random_device{}())) {}
};

// Function-local statics are made on the first call, so each slot exists whatever order other
// static objects are initialised in.
ServiceSlot<Speaker, QtSpeaker>& speechSlot() { static ServiceSlot<Speaker, QtSpeaker> s; return s; }
ServiceSlot<UrlOpener, QtUrlOpener>& urlSlot() { static ServiceSlot<UrlOpener, QtUrlOpener> s; return s; }
ServiceSlot<Dialogs, QtDialogs>& dialogSlot() { static ServiceSlot<Dialogs, QtDialogs> s; return s; }
ServiceSlot<Screens, QtScreens>& screenSlot() { static ServiceSlot<Screens, QtScreens> s; return s; }
ServiceSlot<RandomSource, SystemRandom>& randomSlot() { static ServiceSlot<RandomSource, SystemRandom> s; return s; }

} // namespace

// A setter returns the replacement set before, which is nullptr while the real service was in
// force, so passing that value back restores the earlier state.
Speaker& Speech() { return speechSlot().get(); }
Speaker* SetSpeech(Speaker* s) { return speechSlot().set(s); }
UrlOpener& Urls() { return urlSlot().get(); }
UrlOpener* SetUrls(UrlOpener* o) { return urlSlot().set(o); }
Dialogs& MessageDialogs() { return dialogSlot().get(); }
Dialogs* SetMessageDialogs(Dialogs* d) { return dialogSlot().set(d); }
Screens& ScreenList() { return screenSlot().get(); }
Screens* SetScreenList(Screens* s) { return screenSlot().set(s); }
RandomSource& Random() { return randomSlot().get(); }
RandomSource* SetRandom(RandomSource* r) { return randomSlot().set(r); }

QString EndOfLine()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

} // namespace Platform
