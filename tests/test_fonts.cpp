#include "TestSupport.h"

#include "platform/FontByName.h"
#include "platform/Fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>

// The other tests measure windows, the grid and printed pages in the fonts the
// program is laid out for, whatever fonts the machine prefers (tests/fonts.conf.in).
// These checks say so plainly when that set-up is not in force, rather than leaving
// it to be guessed from a dozen measurements that are a few pixels off.
class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void fontsInForce_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::newRow("System 12 bold: the number grid")
            << Platform::SystemFont(12, true) << "DejaVu Sans" << true;
        QTest::newRow("System 20: plain text") << Platform::SystemFont(20) << "DejaVu Sans" << false;
        QTest::newRow("Consolas: the licence window's button, in the fixed-width stand-in")
            << Platform::FontByName(QStringLiteral("Consolas"), 15, true, QFontDatabase::FixedFont)
            << "DejaVu Sans Mono" << true;
        QTest::newRow("colour emoji: the licence terms")
            << Platform::FontByName(QStringLiteral("Noto Color Emoji"), 12, false) << "Noto Color Emoji" << false;
    }
    void fontsInForce()
    {
        QFETCH(QFont, font);
        QFETCH(QString, family);
        QFETCH(bool, bold);
        const QFontInfo info(font);
        QVERIFY2(info.family() == family,
                 qPrintable(QStringLiteral("%1 in use: is FONTCONFIG_FILE the suite's, and %2 installed "
                                           "(scripts/install-deps.sh)?")
                                .arg(info.family(), family)));
        QCOMPARE(info.bold(), bold);
    }

    // No other font on the machine is there to stand in for a missing glyph. (The
    // toolkit adds its names for the generic families.)
    void noOtherFonts()
    {
        const QStringList expected{QStringLiteral("DejaVu Sans"),      QStringLiteral("DejaVu Sans Mono"),
                                   QStringLiteral("DejaVu Serif"),     QStringLiteral("Monospace"),
                                   QStringLiteral("Nimbus Sans"),      QStringLiteral("Noto Color Emoji"),
                                   QStringLiteral("Sans Serif"),       QStringLiteral("Serif")};
        const QStringList families = QFontDatabase::families();
        QStringList extra;
        for (const QString& family : families) {
            if (!expected.contains(family))
                extra << family;
        }
        QStringList missing;
        for (const QString& family : expected) {
            if (!families.contains(family))
                missing << family;
        }
        const auto names = [](const QStringList& list) {
            return list.isEmpty() ? QStringLiteral("none") : list.join(QStringLiteral(", "));
        };
        QVERIFY2(extra.isEmpty() && missing.isEmpty(),
                 qPrintable(QStringLiteral("Families the suite's fonts (tests/fonts.conf.in) should not have: %1. "
                                           "Missing: %2.")
                                .arg(names(extra), names(missing))));
    }

    // A user who prefers another font for sans-serif (here another font the suite
    // has) does not change the fonts a test measures. The preference has to be
    // in place before the font set-up is read, so a copy of this program checks it.
    void userPreferenceDoesNotReach()
    {
        if (qEnvironmentVariableIsSet("TAVREL_FONTS_CHILD")) {
            QCOMPARE(QFontInfo(Platform::SystemFont(20)).family(), QStringLiteral("DejaVu Sans"));
            return;
        }
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString config = home.filePath(QStringLiteral(".config"));
        QVERIFY(QDir().mkpath(config + QStringLiteral("/fontconfig")));
        QFile preference(config + QStringLiteral("/fontconfig/fonts.conf"));
        QVERIFY(preference.open(QIODevice::WriteOnly));
        preference.write("<?xml version=\"1.0\"?>\n"
                         "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                         "<fontconfig>\n"
                         "  <alias binding=\"strong\">\n"
                         "    <family>sans-serif</family>\n"
                         "    <prefer><family>Noto Color Emoji</family></prefer>\n"
                         "  </alias>\n"
                         "</fontconfig>\n");
        preference.close();

        QProcess child;
        child.setProgram(QStringLiteral("/proc/self/exe"));
        child.setArguments({QStringLiteral("userPreferenceDoesNotReach")});
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVREL_FONTS_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start();
        QVERIFY(child.waitForFinished(kEventWaitMs));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    }
};

TAVREL_TEST_MAIN(FontsTest)
#include "test_fonts.moc"
