// The About, licence, speech and Linux information windows.
#include "TestSupport.h"

#include "caller/BingoWindow.h"
#include "dialogs/Addresses.h"
#include "dialogs/DialogTexts.h"
#include "dialogs/DonatePayPal.h"
#include "platform/DesktopRadioGroup.h"
#include "dialogs/winAbout.h"
#include "dialogs/winLicense.h"
#include "dialogs/winLinuxInfo.h"
#include "dialogs/winSpeech.h"
#include "platform/AppPictures.h"
#include "platform/DesktopBevelButton.h"
#include "platform/DesktopImageViewer.h"
#include "platform/DesktopLinkLabel.h"
#include "platform/DesktopTextArea.h"
#include "platform/WindowRegister.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrlQuery>

#include <functional>

namespace {

// The platform's line end, used both to build the expected licence and to split the real one, so
// the line counts below hold wherever the tests run.
const QString kEol = Platform::EndOfLine();

// The licence terms, line by line, for a program named programName.
QString expectedLicense(const QString& programName)
{
    const QStringList lines = {
        QStringLiteral("\U0001F4C4 Software License Agreement"),
        QString(),
        QStringLiteral("Software Title: ") + programName,
        QStringLiteral("Copyright \u00A9 Tavrel Software. All rights reserved."),
        QString(),
        QStringLiteral("License Type: Freeware"),
        QString(),
        QStringLiteral("\U0001F4A1 If you find this software useful, please consider supporting its development "
                       "through a voluntary donation."),
        QString(),
        QStringLiteral("\u2696\uFE0F Terms of Use"),
        QStringLiteral("You may use this software free of charge, at home, in clubs and at events."),
        QStringLiteral("You may pass on unchanged copies of this software, free of charge."),
        QStringLiteral("You may not sell this software or offer it as part of a paid product."),
        QStringLiteral("Commercial use beyond these terms needs a separate license from Tavrel Software."),
        QString(),
        QStringLiteral("\u26A0\uFE0F Disclaimer"),
        QStringLiteral("This software is provided \"as is\", without warranty of any kind, express or implied. "
                       "In no event shall the author be liable for any damages arising from its use."),
        QString(),
        QStringLiteral("\U0001F4AC Contact"),
        QStringLiteral("For donations, commercial licensing, or inquiries, please visit:"),
        QStringLiteral("\U0001F310 tavrel.example.com"),
        QStringLiteral("\u2709\uFE0F support@tavrel.example.com"),
    };
    // join puts kEol only between entries, so the 22 lines give 21 line ends and nothing trails
    // the last line.
    return lines.join(kEol);
}

// A picture of the given size in four coloured quarters: red, blue on top; green,
// yellow below.
QImage quarters(int width, int height)
{
    // The four fills together cover every pixel, so no uninitialised memory is ever read. For an
    // odd size the right and lower parts take the extra pixel: a width of 95 gives 47 columns on
    // the left and 48 on the right.
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter p(&image);
    p.fillRect(0, 0, width / 2, height / 2, Qt::red);
    p.fillRect(width / 2, 0, width - width / 2, height / 2, Qt::blue);
    p.fillRect(0, height / 2, width / 2, height - height / 2, Qt::green);
    p.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::yellow);
    return image;
}

// Stands in for the picture file: it counts how often the loader is asked and keeps the names of
// the last request. A default-built one has a null picture, which is how donationPictureMissing
// gets "no picture".
struct CountingLoader {
    QImage picture;
    int calls = 0;
    QStringList lastNames;
};

void installLoader(CountingLoader& source)
{
    // The lambda holds source by reference, so the CountingLoader must outlive every load it
    // answers; init and cleanup clear the loader so that no test leaves it pointing at a destroyed
    // local.
    DonatePayPalSource::SetLoader([&source](const QStringList& names) {
        ++source.calls;
        source.lastNames = names;
        return source.picture;
    });
}

bool isReservedExampleHost(const QString& host)
{
    for (const char* domain : {"example.com", "example.org", "example.net"}) {
        const QString d = QString::fromLatin1(domain);
        // Accepts the bare reserved domain or any subdomain of it. The leading dot in the suffix
        // test means a host that only ends in the same letters, without a dot before them, is not
        // accepted.
        if (host == d || host.endsWith(QLatin1Char('.') + d))
            return true;
    }
    return false;
}

// Opens the About window from the Help menu and waits until it is the active
// window with the focus on "OK"; nothing if it never gets there.
winAbout* openAboutWithFocusOnOk()
{
    // The menu action's result is not checked here; callers learn of failure only through the null
    // return.
    BingoWindow::Instance()->_HelpAbout_Action();
    winAbout* about = winAbout::Instance();
    // qWaitFor keeps processing events while it polls, so window activation and focus have time to
    // arrive. The result is false if both conditions do not hold within kEventWaitMs.
    const bool ready = QTest::qWaitFor(
        [about] { return about->isActiveWindow() && QApplication::focusWidget() == about->Button1(); }, kEventWaitMs);
    return ready ? about : nullptr;
}

} // namespace

// QtTest calls init before and cleanup after each private slot, and for each data row of a slot
// that has a _data function, so every case starts with no windows open.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Closes anything a previous case left open, so Instance() calls below start from a fresh
        // window unless a case opens one itself.
        CloseAllWindows();
        // The recorded URL openings are emptied so each case sees only the URLs it caused itself.
        Doubles().urls.opened.clear();
        // An empty loader removes any CountingLoader installed earlier, whose captured reference
        // would otherwise point at a finished test's local.
        DonatePayPalSource::SetLoader({});
        // The speech cases compare against this starting value; speechCancelLeavesSpeech relies on
        // it being on.
        BingoWindow::Instance()->Speech = true;
    }
    void cleanup()
    {
        CloseAllWindows();
        DonatePayPalSource::SetLoader({});
    }

    // ---- Program name and texts -------------------------------------------------

    void programName_data()
    {
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("expected");
        // Taken together the rows expect a dot standing four characters from the end, with at
        // least one character before it, to be cut off with what follows, whatever the letters
        // are. All other names stay whole: a two-letter extension, a name that is only the
        // extension, a name without a dot, and the empty string.
        QTest::newRow("windows executable") << "Caller.exe" << "Caller";
        QTest::newRow("name with a space") << "Tavrel Bingo.exe" << "Tavrel Bingo";
        QTest::newRow("upper-case extension") << "Tavrel Bingo.EXE" << "Tavrel Bingo";
        // The name contains a character outside the Basic Multilingual Plane, which takes two
        // UTF-16 units; the row expects the extension to be found all the same.
        QTest::newRow("counted in characters") << QStringLiteral("Bing\u00F6 \U0001F3B1.exe")
                                               << QStringLiteral("Bing\u00F6 \U0001F3B1");
        QTest::newRow("linux executable") << "Tavrel Bingo" << "Tavrel Bingo";
        QTest::newRow("no extension, ends in a version") << "Bingo 1.2.0" << "Bingo 1.2.0";
        QTest::newRow("dot too far left") << "bingo.tar" << "bingo";
        QTest::newRow("four-character suffix without dot") << "Bingoexe1" << "Bingoexe1";
        QTest::newRow("extension of two characters") << "Bingo.gz" << "Bingo.gz";
        QTest::newRow("shortest with extension") << "a.exe" << "a";
        QTest::newRow("extension alone") << ".exe" << ".exe";
        QTest::newRow("three characters") << "abc" << "abc";
        QTest::newRow("empty") << "" << "";
    }
    void programName()
    {
        QFETCH(QString, displayName);
        QFETCH(QString, expected);
        QCOMPARE(DialogTexts::ProgramName(displayName), expected);
    }

    void versionText()
    {
        QCOMPARE(DialogTexts::VersionText(10, 0, 7), QStringLiteral("10.0.7"));
    }

    void licenseTextShape()
    {
        const QString text = DialogTexts::LicenseText(QStringLiteral("Tavrel Bingo"));
        QCOMPARE(text, expectedLicense(QStringLiteral("Tavrel Bingo")));
        // Twenty-one line ends for 22 lines, and none at the end.
        QCOMPARE(text.count(kEol), 21);
        QVERIFY(!text.endsWith(kEol));
        QVERIFY(text.startsWith(QStringLiteral("\U0001F4C4 ")));
        QVERIFY(text.endsWith(QString::fromLatin1(Addresses::kSupportEmail)));

        const QStringList lines = text.split(kEol);
        QCOMPARE(lines.size(), 22);
        QList<int> empty;
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).isEmpty())
                empty.append(i + 1);
        }
        // Line numbers here are counted from one (i + 1), matching the empty entries of
        // expectedLicense.
        QCOMPARE(empty, (QList<int>{2, 5, 7, 9, 15, 18}));
        // Two line ends in a row stand only at the empty lines, never three.
        QCOMPARE(text.count(kEol + kEol), 6);
        QVERIFY(!text.contains(kEol + kEol + kEol));

        QCOMPARE(lines.at(2), QStringLiteral("Software Title: Tavrel Bingo"));
        QCOMPARE(lines.at(7), QStringLiteral("\U0001F4A1 If you find this software useful, please consider supporting "
                                             "its development through a voluntary donation."));
        QCOMPARE(lines.at(9), QStringLiteral("\u2696\uFE0F Terms of Use"));
        QCOMPARE(lines.at(15), QStringLiteral("\u26A0\uFE0F Disclaimer"));
        QCOMPARE(lines.at(18), QStringLiteral("\U0001F4AC Contact"));
        QCOMPARE(lines.at(19), QStringLiteral("For donations, commercial licensing, or inquiries, please visit:"));
        QCOMPARE(lines.at(20), QStringLiteral("\U0001F310 ") + QLatin1String(Addresses::kMakerWebDomain));
        QCOMPARE(lines.at(21), QStringLiteral("\u2709\uFE0F ") + QLatin1String(Addresses::kSupportEmail));
        // The lines written for us name the holder and say the software comes as is.
        QVERIFY(lines.at(3).contains(QStringLiteral("Tavrel Software")));
        QVERIFY(lines.at(16).contains(QStringLiteral("\"as is\"")));
        for (int i : {10, 11, 12, 13})
            QVERIFY2(!lines.at(i).isEmpty(), qPrintable(QString::number(i + 1)));
    }

    void licenseEmoji_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("selector");
        QTest::newRow("1 page") << 1 << QStringLiteral("\U0001F4C4") << false;
        QTest::newRow("8 bulb") << 8 << QStringLiteral("\U0001F4A1") << false;
        // The selector column marks the symbols that the text follows with the variation selector
        // U+FE0F; the others are written without it.
        QTest::newRow("10 scales") << 10 << QStringLiteral("\u2696") << true;
        QTest::newRow("16 warning") << 16 << QStringLiteral("\u26A0") << true;
        QTest::newRow("19 speech balloon") << 19 << QStringLiteral("\U0001F4AC") << false;
        QTest::newRow("21 globe") << 21 << QStringLiteral("\U0001F310") << false;
        QTest::newRow("22 envelope") << 22 << QStringLiteral("\u2709") << true;
    }
    void licenseEmoji()
    {
        QFETCH(int, line);
        QFETCH(QString, symbol);
        QFETCH(bool, selector);
        const QString text = DialogTexts::LicenseText(QStringLiteral("Tavrel Bingo"));
        // The line column counts from one, so the line is looked up at line - 1.
        const QString l = text.split(kEol).at(line - 1);
        const QString emoji = symbol + (selector ? QStringLiteral("\uFE0F") : QString());
        QVERIFY2(l.startsWith(emoji + QLatin1Char(' ')), qPrintable(l));
        // Exactly one space after the emoji, and no variation selector elsewhere.
        QVERIFY(l.size() > emoji.size() + 1);
        QVERIFY(l.at(emoji.size() + 1) != QLatin1Char(' '));
        // The only variation selector allowed is the one right after the symbol, and only for
        // those symbols that carry one.
        QCOMPARE(l.count(QChar(0xFE0F)), selector ? 1 : 0);
    }

    void addresses()
    {
        const QUrl site = DialogTexts::MakerWebSiteUrl();
        QVERIFY(site.isValid());
        QCOMPARE(site.host(), QString::fromLatin1(Addresses::kMakerWebDomain));
        // The site address may be the bare host, with or without a trailing slash, but no deeper
        // path.
        QVERIFY(site.path().isEmpty() || site.path() == QStringLiteral("/"));
        QVERIFY(!site.hasQuery());
        QVERIFY(isReservedExampleHost(site.host()));
        // The support mail address must belong to the same domain as the web site.
        QVERIFY(QString::fromLatin1(Addresses::kSupportEmail)
                    .endsWith(QLatin1Char('@') + QLatin1String(Addresses::kMakerWebDomain)));

        const QUrl donate = DialogTexts::DonationPageUrl();
        QVERIFY(donate.isValid());
        QVERIFY(isReservedExampleHost(donate.host()));
        QCOMPARE(donate.path(), QStringLiteral("/donate/"));
        const QUrlQuery query(donate);
        // Exactly one query item is allowed: the button identifier.
        QCOMPARE(query.queryItems().size(), 1);
        QCOMPARE(query.queryItems().at(0).first, QStringLiteral("hosted_button_id"));
        QCOMPARE(query.queryItems().at(0).second, QString::fromLatin1(Addresses::kDonationButtonId));
    }

    // ---- About window -----------------------------------------------------------

    void aboutTexts()
    {
        // The menu action reports success as a truth value, which the test requires.
        QVERIFY(BingoWindow::Instance()->_HelpAbout_Action());
        winAbout* about = winAbout::Instance();
        QVERIFY(about->isVisible());
        QCOMPARE(about->Title(), QStringLiteral("About"));
        // The label shows the executable's display name passed through ProgramName.
        QCOMPARE(about->lblProgramName()->text(),
                 DialogTexts::ProgramName(App::Instance()->ExecutableFile().DisplayName));
        QCOMPARE(about->lblProgramName()->text(), QStringLiteral("test_dialogs"));  // no extension: kept whole
        QCOMPARE(about->lblVersionNumber()->text(), QStringLiteral("1.2.0"));
        const QString authors = about->lblCopywrite()->text();
        // Three lines of authors, none of them empty and no line end after the last.
        QCOMPARE(authors.count(kEol), 2);
        QVERIFY(!authors.endsWith(kEol));
        for (const QString& l : authors.split(kEol))
            QVERIFY(!l.isEmpty());
        QCOMPARE(about->lblLink()->text(), QString::fromLatin1(Addresses::kMakerWebDomain));
        QVERIFY(about->lblLink()->font().underline());
        // Pure blue text, underlined, like a hyperlink.
        QCOMPARE(about->lblLink()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }

    void aboutDesign()
    {
        winAbout* about = winAbout::Instance();
        // Instance() builds the window without showing it.
        QVERIFY(!about->isVisible());  // built hidden
        QCOMPARE(QSize(about->Width(), about->Height()), QSize(234, 398));
        // Not resizable: the content area has one size.
        QCOMPARE(about->Content()->minimumSize(), QSize(234, 398));
        QCOMPARE(about->Content()->maximumSize(), QSize(234, 398));
        // No close button in the title bar, so the window is left only through its buttons or the
        // keyboard.
        QVERIFY(!(about->windowFlags() & Qt::WindowCloseButtonHint));
        // The designed place of each control, as x, y, width and height within the content area.
        const struct {
            const char* name;
            QRect geometry;
        } controls[] = {
            {"lblProgramName", {10, 7, 212, 35}}, {"lblVersionNumber", {10, 54, 212, 27}},
            {"lblCopywrite", {10, 93, 212, 59}},  {"Button1", {81, 356, 80, 22}},
            {"lblLink", {20, 198, 200, 20}},      {"imgDonate", {24, 239, 190, 105}},
            {"btnLicense", {52, 164, 130, 22}},
        };
        for (const auto& c : controls) {
            // ControlByName returns null for an unknown name; QVERIFY2 then reports which name was
            // missing.
            QWidget* w = about->ControlByName<QWidget>(QString::fromLatin1(c.name));
            QVERIFY2(w, c.name);
            QCOMPARE(w->geometry(), c.geometry);
        }
        QCOMPARE(about->Button1()->text(), QStringLiteral("OK"));
        QCOMPARE(about->btnLicense()->text(), QStringLiteral("License Agreement"));
    }

    void aboutHiddenAndShownAgain()
    {
        BingoWindow::Instance()->_HelpAbout_Action();
        QPointer<winAbout> first = winAbout::Instance();
        QVERIFY(first->isVisible());
        // A mark that a second opening would overwrite.
        first->lblProgramName()->setText(QStringLiteral("marked"));

        first->Button1()->click();
        // Runs pending deleteLater requests now. If OK had closed and deleted the window, the
        // QPointer would be null afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first);  // hidden, not closed
        QVERIFY(!first->isVisible());
        // The same object is still the window Instance() hands out.
        QCOMPARE(winAbout::Instance(), first.data());

        BingoWindow::Instance()->_HelpAbout_Action();
        QCOMPARE(winAbout::Instance(), first.data());
        QVERIFY(first->isVisible());
        // The mark survives, so showing the window again does not rebuild or refill it.
        QCOMPARE(first->lblProgramName()->text(), QStringLiteral("marked"));
        QCOMPARE(VisibleWindowsOf<winAbout>(), 1);
    }

    // The keyboard: the buttons and the picture take the focus in their designed
    // tab order (OK 3, picture 5, "License Agreement" 6), the labels never.
    void aboutTabOrder()
    {
        winAbout* about = openAboutWithFocusOnOk();
        QVERIFY(about);
        // Starting from OK, Tab goes to the picture, then to "License Agreement", and then wraps
        // back round to OK.
        const QList<QWidget*> forward = {about->imgDonate(), about->btnLicense(), about->Button1()};
        for (QWidget* next : forward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Shift+Tab walks the same ring in the other direction and ends back on OK.
        const QList<QWidget*> backward = {about->btnLicense(), about->imgDonate(), about->Button1()};
        for (QWidget* next : backward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // The four labels must never take keyboard focus, so Tab skips them.
        for (QWidget* label : {static_cast<QWidget*>(about->lblProgramName()),
                               static_cast<QWidget*>(about->lblVersionNumber()),
                               static_cast<QWidget*>(about->lblCopywrite()), static_cast<QWidget*>(about->lblLink())})
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    // Return presses the window's default button, "OK", unless a focused button
    // answers it; Space presses the focused button.
    void aboutKeys_data()
    {
        // A value of 3 wraps all the way round the tab ring back to OK.
        QTest::addColumn<int>("tabs");  // Tab presses after opening: 0 OK, 1 picture, 2 licence button
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("license");
        const int none = Qt::NoModifier;
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("Return on OK") << 0 << int(Qt::Key_Return) << none << true << false;
        QTest::newRow("Space on OK") << 0 << int(Qt::Key_Space) << none << true << false;
        // Return and keypad Enter on the picture go to the default button and hide the window.
        // Space on the picture does nothing: the window stays open and no URL is opened.
        QTest::newRow("Return on the picture") << 1 << int(Qt::Key_Return) << none << true << false;
        QTest::newRow("keypad Enter on the picture") << 1 << int(Qt::Key_Enter) << keypad << true << false;
        QTest::newRow("Space on the picture") << 1 << int(Qt::Key_Space) << none << false << false;
        QTest::newRow("Return on License Agreement") << 2 << int(Qt::Key_Return) << none << false << true;
        QTest::newRow("Space on License Agreement") << 2 << int(Qt::Key_Space) << none << false << true;
        // After three Tabs the focus is on OK again, and Return behaves as at the start.
        QTest::newRow("Return back on OK") << 3 << int(Qt::Key_Return) << none << true << false;
    }
    void aboutKeys()
    {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, hidden);
        QFETCH(bool, license);
        winAbout* about = openAboutWithFocusOnOk();
        QVERIFY(about);
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

        // The int columns are converted back to a key and its modifiers; keypad Enter needs
        // KeypadModifier to arrive as that key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(about->isVisible(), !hidden);
        QCOMPARE(VisibleWindowsOf<winLicense>(), license ? 1 : 0);
        // No key opens an address, not even on the donation picture; only a mouse press does that.
        QVERIFY(Doubles().urls.opened.isEmpty());
    }

    // Each showing starts with the focus on "OK", wherever it was when the window
    // was hidden: Space then presses "OK".
    void aboutShownAgainWithFocusOnOk_data()
    {
        QTest::addColumn<int>("tabs");  // as in aboutKeys
        QTest::addColumn<bool>("byReturn");  // else hidden by code
        QTest::newRow("picture, Return") << 1 << true;
        QTest::newRow("picture, hidden by code") << 1 << false;
        QTest::newRow("License Agreement, hidden by code") << 2 << false;
    }
    void aboutShownAgainWithFocusOnOk()
    {
        QFETCH(int, tabs);
        QFETCH(bool, byReturn);
        winAbout* about = openAboutWithFocusOnOk();
        QVERIFY(about);
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Precondition: the focus has moved away from OK before the window is hidden, so the check
        // below tests that focus really is reset.
        QVERIFY(QApplication::focusWidget() != about->Button1());
        if (byReturn)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            about->SetVisible(false);
        QVERIFY(!about->isVisible());
        // The main window active again, as a window manager makes it.
        BingoWindow::Instance()->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(BingoWindow::Instance()->isActiveWindow(), kEventWaitMs);

        BingoWindow::Instance()->_HelpAbout_Action();
        QCOMPARE(winAbout::Instance(), about);
        QTRY_VERIFY_WITH_TIMEOUT(about->isActiveWindow(), kEventWaitMs);
        // Both the window's remembered focus widget and the application's focus must be OK.
        // Checking only one of them could pass while a key press still went to the old widget.
        QCOMPARE(about->focusWidget(), static_cast<QWidget*>(about->Button1()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(about->Button1()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // Space goes to OK, which hides the window without opening the licence.
        QVERIFY(!about->isVisible());
        QCOMPARE(VisibleWindowsOf<winLicense>(), 0);
    }

    void aboutClicksOpenAddresses()
    {
        BingoWindow::Instance()->_HelpAbout_Action();
        winAbout* about = winAbout::Instance();
        // The press lands inside the link label and opens the maker's site at once, without
        // waiting for a release.
        QTest::mousePress(about->lblLink(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(Doubles().urls.opened, (QList<QUrl>{DialogTexts::MakerWebSiteUrl()}));
        QTest::mousePress(about->imgDonate(), Qt::LeftButton, {}, QPoint(180, 100));
        // The press on the picture adds the donation page after the site, in that order.
        QCOMPARE(Doubles().urls.opened, (QList<QUrl>{DialogTexts::MakerWebSiteUrl(), DialogTexts::DonationPageUrl()}));
        // Both handlers let the click go on wherever it lands.
        QCOMPARE(about->lblLink_MouseDown(about->lblLink(), -3, 400), false);
        QCOMPARE(about->imgDonate_MouseDown(about->imgDonate(), 0, 0), false);
    }

    void donationPictureStretched_data()
    {
        QTest::addColumn<QSize>("source");
        // Picture sizes that need squeezing in width only, widening with squeezing in height, or
        // no change, to reach the 190 by 105 view.
        QTest::newRow("380 x 105, squeezed") << QSize(380, 105);
        QTest::newRow("95 x 210, widened and squeezed") << QSize(95, 210);
        QTest::newRow("view size") << QSize(190, 105);
    }
    void donationPictureStretched()
    {
        QFETCH(QSize, source);
        CountingLoader loader;
        loader.picture = quarters(source.width(), source.height());
        // The loader must be in place before the first Instance() in this case, because the
        // picture is loaded when the window is built.
        installLoader(loader);

        winAbout* about = winAbout::Instance();
        const QImage shown = about->imgDonate()->Image();
        // The shown image takes the view's size, the width and height of imgDonate in the design
        // table, whatever the source size was.
        QCOMPARE(shown.size(), QSize(190, 105));
        // Each quarter of the picture fills a quarter of the view.
        QCOMPARE(QColor(shown.pixel(47, 26)), QColor(Qt::red));
        QCOMPARE(QColor(shown.pixel(142, 26)), QColor(Qt::blue));
        QCOMPARE(QColor(shown.pixel(47, 78)), QColor(Qt::green));
        QCOMPARE(QColor(shown.pixel(142, 78)), QColor(Qt::yellow));
        // The kept picture is not changed by the stretching.
        QCOMPARE(DonatePayPal().size(), source);
        // The loader is asked for exactly one file name.
        QCOMPARE(loader.lastNames, QStringList{QStringLiteral("DonatePayPal.png")});
    }

    void donationPictureLoadedOnce()
    {
        CountingLoader loader;
        loader.picture = quarters(380, 210);
        installLoader(loader);
        // The first window is built here, which loads the picture. Closing it and flushing
        // deferred deletes means the next Instance() has to build a new window.
        winAbout::Instance()->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        winAbout* second = winAbout::Instance();
        // Still only one load: the second window reuses the kept picture.
        QCOMPARE(loader.calls, 1);
        QCOMPARE(second->imgDonate()->Image().size(), QSize(190, 105));
    }

    void donationPictureMissing()
    {
        CountingLoader loader;  // yields no picture
        installLoader(loader);
        BingoWindow::Instance()->_HelpAbout_Action();
        winAbout* about = winAbout::Instance();
        QVERIFY(about->isVisible());
        // A missing picture leaves the view empty, but the rest of the window is built as usual.
        QVERIFY(about->imgDonate()->Image().isNull());
        QCOMPARE(about->lblVersionNumber()->text(), QStringLiteral("1.2.0"));
        QTest::mousePress(about->imgDonate(), Qt::LeftButton, {}, QPoint(10, 10));
        // The donation page still opens on a press on the empty picture.
        QCOMPARE(Doubles().urls.opened, (QList<QUrl>{DialogTexts::DonationPageUrl()}));
        // Nothing was kept, so the next use tries the file again.
        QVERIFY(DonatePayPal().isNull());
        // Two loads: one when the window was built, one from the DonatePayPal() call above, since
        // a null result is not kept.
        QCOMPARE(loader.calls, 2);
    }

    void donationPictureShipped()
    {
        // With no loader installed, the picture is looked up among the application's own pictures.
        const QImage picture = Platform::OpenPictureFromApp({QStringLiteral("DonatePayPal.png")});
        QVERIFY(!picture.isNull());
        QVERIFY(Platform::OpenPictureFromApp({QStringLiteral("NoSuchPicture.png")}).isNull());
        // A path that climbs out of the picture folder gives a null image, like a missing file.
        QVERIFY(Platform::OpenPictureFromApp({QStringLiteral("../icon/tavrel-bingo.png")}).isNull());
        // The kept donation picture has the same size as the picture loaded straight from the
        // file.
        QCOMPARE(DonatePayPal().size(), picture.size());
    }

    // ---- Licence window ---------------------------------------------------------

    void licenseWindow()
    {
        QVERIFY(BingoWindow::Instance()->_HelpLicense_Action());
        winLicense* license = winLicense::Instance();
        QVERIFY(license->isVisible());
        QCOMPARE(license->Title(), QStringLiteral("License Agreement"));
        QCOMPARE(QSize(license->Width(), license->Height()), QSize(600, 576));
        QVERIFY(!(license->windowFlags() & Qt::WindowCloseButtonHint));
        // The licence names the program as ProgramName gives it for this test executable.
        QCOMPARE(license->txtLicense()->Text(), expectedLicense(QStringLiteral("test_dialogs")));
        // The text area fills the width and leaves 39 pixels at the bottom: 576 - 39 = 537.
        QCOMPARE(license->txtLicense()->geometry(), QRect(0, 0, 600, 537));
        // The text fits, and its vertical scroll bar shows all the same.
        QVERIFY(QTest::qWaitForWindowExposed(license, kEventWaitMs));
        // Waiting for the window to be exposed lets the layout settle; only then does the
        // visibility of the scroll bars mean anything.
        QVERIFY(license->txtLicense()->verticalScrollBar()->isVisible());
        QVERIFY(!license->txtLicense()->horizontalScrollBar()->isVisible());
        // The button keeps 95 pixels from the right edge and 33 from the bottom: 600 - 95 = 505
        // and 576 - 33 = 543.
        QCOMPARE(license->btnOK()->geometry(), QRect(505, 543, 84, 24));
        QCOMPARE(license->btnOK()->Caption(), QStringLiteral("OK"));
        QCOMPARE(license->btnOK()->BackgroundColor(), QColor(128, 255, 128));
        QVERIFY(license->btnOK()->HasBackgroundColor());
        // Consolas or the platform's fixed-width font: every letter equally wide.
        const QFontMetrics fm(license->btnOK()->font());
        // In a proportional font 'i' is narrower than 'W'; equal advances show a fixed-width font.
        QCOMPARE(fm.horizontalAdvance(QLatin1Char('i')), fm.horizontalAdvance(QLatin1Char('W')));
        QVERIFY(license->btnOK()->font().bold());
    }

    void licenseResizes()
    {
        winLicense* license = winLicense::Instance();
        license->SetWidth(800);
        license->SetHeight(700);
        // The same margins as at 600 by 576: 700 - 39 = 661 for the text, 800 - 95 = 705 and 700 -
        // 33 = 667 for the button.
        QCOMPARE(license->txtLicense()->geometry(), QRect(0, 0, 800, 661));
        QCOMPARE(license->btnOK()->geometry(), QRect(705, 667, 84, 24));
        license->SetWidth(300);
        license->SetHeight(200);
        // At 300 by 200: 200 - 39 = 161, 300 - 95 = 205 and 200 - 33 = 167.
        QCOMPARE(license->txtLicense()->geometry(), QRect(0, 0, 300, 161));
        QCOMPARE(license->btnOK()->geometry(), QRect(205, 167, 84, 24));
    }

    void licenseOneWindowThenFresh()
    {
        BingoWindow::Instance()->_HelpAbout_Action();
        winAbout* about = winAbout::Instance();
        about->btnLicense()->click();
        QPointer<winLicense> first = winLicense::Instance();
        // The edited text shows whether a later opening rebuilt the window.
        first->txtLicense()->SetText(QStringLiteral("edited"));
        about->btnLicense()->click();
        BingoWindow::Instance()->_HelpLicense_Action();
        // Neither the second click nor the menu creates another window or resets its text.
        QCOMPARE(VisibleWindowsOf<winLicense>(), 1);
        QCOMPARE(winLicense::Instance(), first.data());
        QCOMPARE(first->txtLicense()->Text(), QStringLiteral("edited"));
        QVERIFY(about->isVisible());  // the About window is left as it was

        first->btnOK()->click();
        QVERIFY(!first->isVisible());
        // After OK, Instance() hands out a new window even though the old one has not been deleted
        // yet.
        winLicense* second = winLicense::Instance();
        QVERIFY(second != first.data());
        QCOMPARE(second->txtLicense()->Text(), expectedLicense(QStringLiteral("test_dialogs")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Once deferred deletes run, the old window is gone and the QPointer has become null.
        QVERIFY(!first);
    }

    // ---- Speech window ----------------------------------------------------------

    void speechPreset_data()
    {
        QTest::addColumn<bool>("speech");
        QTest::addColumn<int>("index");
        // Index 0 is "Speech On" and index 1 is "Speech Off".
        QTest::newRow("on") << true << 0;
        QTest::newRow("off") << false << 1;
    }
    void speechPreset()
    {
        QFETCH(bool, speech);
        QFETCH(int, index);
        BingoWindow::Instance()->Speech = speech;
        QVERIFY(BingoWindow::Instance()->_SpeechOnOff_Action());
        winSpeech* w = winSpeech::Instance();
        QVERIFY(w->isVisible());
        QCOMPARE(w->radSpeech()->SelectedIndex(), index);
        QCOMPARE(w->radSpeech()->Items(), (QStringList{QStringLiteral("Speech On"), QStringLiteral("Speech Off")}));
        QCOMPARE(w->Title(), QStringLiteral("Tavrel Bingo - Speech On/Off"));
        QCOMPARE(QSize(w->Width(), w->Height()), QSize(221, 119));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    }

    void speechOkStoresAndCloses_data()
    {
        QTest::addColumn<bool>("before");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("after");
        QTest::newRow("switch off") << true << 1 << false;
        QTest::newRow("switch on") << false << 0 << true;
        QTest::newRow("unchanged on") << true << 0 << true;
    }
    void speechOkStoresAndCloses()
    {
        QFETCH(bool, before);
        QFETCH(int, choice);
        QFETCH(bool, after);
        BingoWindow::Instance()->Speech = before;
        BingoWindow::Instance()->_SpeechOnOff_Action();
        QPointer<winSpeech> w = winSpeech::Instance();
        // Changing the selection alone does not touch BingoWindow::Speech; only OK stores it.
        w->radSpeech()->SetSelectedIndex(choice);
        w->btnOk()->click();
        QCOMPARE(BingoWindow::Instance()->Speech, after);
        // The window leaves the register as soon as OK is pressed, before it is actually deleted.
        QVERIFY(!WindowRegister::Find(QString::fromLatin1(winSpeech::kFullClassName)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
        // A fresh window is preset from the stored value.
        QCOMPARE(winSpeech::Instance()->radSpeech()->SelectedIndex(), after ? 0 : 1);
    }

    void speechCancelLeavesSpeech()
    {
        BingoWindow::Instance()->_SpeechOnOff_Action();
        QPointer<winSpeech> w = winSpeech::Instance();
        // Picks "Speech Off" without confirming it.
        w->radSpeech()->SetSelectedIndex(1);
        // The menu again shows the same window with the choice as the user left it.
        BingoWindow::Instance()->_SpeechOnOff_Action();
        QCOMPARE(winSpeech::Instance(), w.data());
        QCOMPARE(w->radSpeech()->SelectedIndex(), 1);
        QCOMPARE(VisibleWindowsOf<winSpeech>(), 1);

        w->btnCancel()->click();
        // Cancel stores nothing: Speech keeps the true set in init.
        QVERIFY(BingoWindow::Instance()->Speech);
        QVERIFY(!WindowRegister::Find(QString::fromLatin1(winSpeech::kFullClassName)));
        // The fresh window is preset from the unchanged value, so the choice left in the cancelled
        // window is lost.
        QCOMPARE(winSpeech::Instance()->radSpeech()->SelectedIndex(), 0);
    }

    // ---- Linux information window -----------------------------------------------

    void linuxInfo()
    {
        QVERIFY(BingoWindow::Instance()->_HelpLinuxInfo_Action());
        QPointer<winLinuxInfo> w = winLinuxInfo::Instance();
        QVERIFY(w->isVisible());
        QCOMPARE(w->Title(), QStringLiteral("Tavrel Bingo - Linux Info"));
        QCOMPARE(QSize(w->Width(), w->Height()), QSize(349, 217));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        // Unlike the other windows, this one has close and minimise buttons, but no maximise
        // button.
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w->Label1()->text(), QStringLiteral("If you want to use speech on Linux"));
        QCOMPARE(w->Label2()->text(), QStringLiteral("You need to install espeak."));
        QCOMPARE(w->Label3()->text(), QStringLiteral("Run the following two commands"));
        QCOMPARE(w->Label4()->text(), QStringLiteral("in your terminal."));

        const QString commands = w->txtCommands()->Text();
        QCOMPARE(commands, QStringLiteral("sudo apt update\r\nsudo apt install espeak"));
        // 15 characters for the first command, 2 for CR LF and 23 for the second: 40 in all.
        QCOMPARE(commands.size(), 40);
        // Shown on two lines.
        QTextDocument* doc = w->txtCommands()->document();
        // The CR LF pair becomes a single block break in the document, and not two.
        QCOMPARE(doc->blockCount(), 2);
        QCOMPARE(doc->firstBlock().text(), QStringLiteral("sudo apt update"));
        QCOMPARE(doc->lastBlock().text(), QStringLiteral("sudo apt install espeak"));
        QVERIFY(!w->txtCommands()->verticalScrollBar()->isVisible());

        // What the user typed is lost once the window is closed and opened again.
        w->txtCommands()->SetText(QStringLiteral("typed"));
        BingoWindow::Instance()->_HelpLinuxInfo_Action();
        QCOMPARE(winLinuxInfo::Instance(), w.data());
        // Showing the window again keeps what was typed; only closing it throws that away.
        QCOMPARE(w->txtCommands()->Text(), QStringLiteral("typed"));
        // After Close, Instance() builds a window that is filled with the commands again.
        w->Close();
        QCOMPARE(winLinuxInfo::Instance()->txtCommands()->Text(),
                 QStringLiteral("sudo apt update\r\nsudo apt install espeak"));
        QCOMPARE(VisibleWindowsOf<winLinuxInfo>(), 1);
    }

    void textAreaKeepsLineEnds_data()
    {
        QTest::addColumn<QString>("text");
        // Each row uses one style of line end, including an empty line and a lone CR, plus emoji
        // outside the Basic Multilingual Plane.
        QTest::newRow("CR LF") << QStringLiteral("one\r\ntwo\r\n\r\nthree");
        QTest::newRow("LF") << QStringLiteral("one\ntwo\n\nthree");
        QTest::newRow("CR") << QStringLiteral("one\rtwo");
        QTest::newRow("emoji") << QStringLiteral("\u2709\uFE0F mail\n\U0001F310 web");
    }
    void textAreaKeepsLineEnds()
    {
        QFETCH(QString, text);
        DesktopTextArea area;
        area.SetText(text);
        // Text() must give back exactly what SetText() received, line ends included.
        QCOMPARE(area.Text(), text);
    }

    void textAreaShowsSelectedEmojiInColour()
    {
        // The check needs that font family to be installed; without it the case is skipped, not
        // failed.
        if (!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
            QSKIP("no colour emoji font installed");
        DesktopTextArea area;
        area.SetText(QStringLiteral("a \u2696\uFE0F Terms"));
        // A cursor placed at a position reports the format of the character to its left.
        const auto familiesAt = [&area](int position) {
            QTextCursor cursor(area.document());
            cursor.setPosition(position);
            return cursor.charFormat().fontFamilies().toStringList();
        };
        // The format left of a position: the symbol has the emoji font, the rest not.
        QCOMPARE(familiesAt(3), QStringList{QStringLiteral("Noto Color Emoji")});
        QVERIFY(!familiesAt(2).contains(QStringLiteral("Noto Color Emoji")));
        QVERIFY(!familiesAt(4).contains(QStringLiteral("Noto Color Emoji")));
        QVERIFY(!familiesAt(6).contains(QStringLiteral("Noto Color Emoji")));
        // Applying fonts to the symbol does not change the text.
        QCOMPARE(area.Text(), QStringLiteral("a \u2696\uFE0F Terms"));
        // Setting the text and its emoji formats leaves no undo step behind.
        QVERIFY(!area.document()->isUndoAvailable());
    }
};

TAVREL_TEST_MAIN(DialogsTest)
#include "test_dialogs.moc"
