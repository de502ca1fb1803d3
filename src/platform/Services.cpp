#include "platform/Services.h"

#include "platform/MessageDialog.h"
#include "platform/QtSpeaker.h"
#include "platform/SeededRandom.h"
#include "platform/ServiceSlot.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>
#include <random>

namespace Platform {
namespace {

class QtUrlOpener final : public UrlOpener {
public:
    void GotoURL(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

// The text with each stretch that offers no place to break a line and is wider
// than width (a long file path, say) given a zero-width space between each two of
// its characters, so that it can break anywhere.
QString breakableWithin(const QString& text, const QFontMetrics& metrics, int width)
{
    QString result;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (int from = 0; from < text.size();) {
        int to = breaks.toNextBoundary();
        if (to <= from)
            to = int(text.size());
        const QString stretch = text.mid(from, to - from);
        if (metrics.horizontalAdvance(stretch) <= width) {
            result += stretch;
        } else {
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, stretch);
            for (int start = 0; start < stretch.size();) {
                int end = characters.toNextBoundary();
                if (end <= start)
                    end = int(stretch.size());
                if (start > 0)
                    result += QChar(0x200B);
                result += stretch.mid(start, end - start);
                start = end;
            }
        }
        from = to;
    }
    return result;
}

// A message box whose lines each stand whole where the box can be wide enough.
// QMessageBox on its own wraps a message at about 500 pixels, and keeps a box within
// a limit of its own: on a screen up to 1024 pixels wide its whole width, else the
// screen's width less 480, at most 1000 pixels. Each time the box shows, its text
// is given the width of its longest line, as far as the box stays within that
// limit; a longer line wraps at that width.
class MessageBoxOfWholeLines final : public QMessageBox {
protected:
    void showEvent(QShowEvent* event) override
    {
        if (!event->spontaneous())
            keepLinesWhole();
        QMessageBox::showEvent(event);
    }

private:
    void keepLinesWhole()
    {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QScreen* shownOn = screen();
        if (!label || !layout() || !shownOn)
            return;
        const int screenWidth = shownOn->availableGeometry().width();
        const int widestBox = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);

        label->setMinimumWidth(0);
        label->setWordWrap(false);
        layout()->invalidate();
        // What the box needs beside the text: its margins and the icon (or, where
        // its buttons are wider than the text, more).
        const int besideText = layout()->totalMinimumSize().width() - label->minimumSizeHint().width();
        const int widestText = std::min(widestBox - besideText, screenWidth - 100);
        if (widestText <= 0)
            return;
        // A word wider than that would be cut off: the box asks for such a word to
        // be broken anywhere, but its text is laid out afresh with breaks between
        // words only. Plain text is given places to break inside such a word.
        const bool plain =
            textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
        const QString breakable = plain ? breakableWithin(text(), label->fontMetrics(), widestText) : text();
        if (breakable != text()) {
            setText(breakable);
            label->setWordWrap(false);
        }
        label->setMinimumWidth(std::min(label->minimumSizeHint().width(), widestText));
    }
};

class QtDialogs final : public Dialogs {
public:
    DialogButton ShowModal(const MessageDialog& dialog) override
    {
        MessageBoxOfWholeLines box;
        box.setWindowTitle(dialog.Title);
        box.setText(dialog.Message);
        switch (dialog.IconType) {
        case 0: box.setIcon(QMessageBox::Information); break;
        case 1: box.setIcon(QMessageBox::Warning); break;
        case 2: box.setIcon(QMessageBox::Critical); break;
        case 3: box.setIcon(QMessageBox::Question); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        QPushButton* action = box.addButton(dialog.ActionButton.Caption, QMessageBox::AcceptRole);
        action->setVisible(dialog.ActionButton.Visible);
        QPushButton* alternate = nullptr;
        if (dialog.AlternateActionButton.Visible)
            alternate = box.addButton(dialog.AlternateActionButton.Caption, QMessageBox::DestructiveRole);
        QPushButton* cancel = nullptr;
        if (dialog.CancelButton.Visible) {
            cancel = box.addButton(dialog.CancelButton.Caption, QMessageBox::RejectRole);
            box.setEscapeButton(cancel);
        }
        if (dialog.ActionButton.Default || !cancel)
            box.setDefaultButton(action);
        box.exec();
        // A dialog closed without a button (by the window manager, or by code)
        // answers as cancelled, so nothing is done that the user did not choose.
        QAbstractButton* pressed = box.clickedButton();
        if (pressed == action)
            return DialogButton::Action;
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

ServiceSlot<Speaker, QtSpeaker>& speechSlot() { static ServiceSlot<Speaker, QtSpeaker> s; return s; }
ServiceSlot<UrlOpener, QtUrlOpener>& urlSlot() { static ServiceSlot<UrlOpener, QtUrlOpener> s; return s; }
ServiceSlot<Dialogs, QtDialogs>& dialogSlot() { static ServiceSlot<Dialogs, QtDialogs> s; return s; }
ServiceSlot<Screens, QtScreens>& screenSlot() { static ServiceSlot<Screens, QtScreens> s; return s; }
ServiceSlot<RandomSource, SystemRandom>& randomSlot() { static ServiceSlot<RandomSource, SystemRandom> s; return s; }

} // namespace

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
