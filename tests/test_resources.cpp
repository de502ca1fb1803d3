/*
 * Checks the program's resource files: the icon compiled into the binary, the desktop entry, the
 * Windows manifest, the help documents placed beside the program in the build tree and in an
 * install, and the Windows resource script, which is compiled and then written back as text. The
 * file helpers resolve paths under the source directory and return empty results when a file
 * cannot be opened, so a missing file shows up as a failed comparison. The help-document test
 * skips without TAVREL_EXE_DIR, and the resource-script test skips without the cross windres.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
QString sourcePath(const QString& relative)
{
    // TAVREL_SOURCE_DIR is a string literal given by the build; for example,
    // "resources/Docs/help.css" is joined onto it with a '/' separator.
    return QDir(QStringLiteral(TAVREL_SOURCE_DIR)).filePath(relative);
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // A missing or unopenable file gives an empty array, which the help-document test rejects
    // through its isEmpty check.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString readText(const QString& path)
{
    QFile f(path);
    // Text mode turns CRLF line ends into '\n', so the newline-bounded searches in desktopEntry
    // also match a file saved with Windows line ends. On failure the result is empty, and every
    // contains check fails.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(f.readAll());
}
} // namespace

class ResourcesTest : public QObject {
    Q_OBJECT
private slots:
    void applicationIconIsBuiltIn()
    {
        // Loads from the Qt resource system, so this works only if the PNG is compiled into the
        // test binary, and its size must be exactly 256 by 256.
        const QImage icon(QStringLiteral(":/icon/tavrel-bingo.png"));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(256, 256));
        // The application-wide icon must already be set before this test runs.
        QVERIFY(!QApplication::windowIcon().isNull());
        // The .ico file is only checked for existence in the source tree and is never loaded.
        QVERIFY(QFile::exists(sourcePath(QStringLiteral("resources/icon/tavrel-bingo.ico"))));
    }

    void desktopEntry()
    {
        // Each key is searched with a newline on both sides so that it matches a whole line;
        // "Name=Tavrel Bingo Extra" would not pass. A key on the last line passes only if a line
        // end follows it.
        const QString entry = readText(sourcePath(QStringLiteral("resources/tavrel-bingo.desktop")));
        QVERIFY(entry.startsWith(QStringLiteral("[Desktop Entry]")));
        QVERIFY(entry.contains(QStringLiteral("\nName=Tavrel Bingo\n")));
        QVERIFY(entry.contains(QStringLiteral("\nExec=\"Tavrel Bingo\"\n")));
        QVERIFY(entry.contains(QStringLiteral("\nIcon=tavrel-bingo\n")));
        QVERIFY(entry.contains(QStringLiteral("\nType=Application\n")));
    }

    void manifest()
    {
        const QString m = readText(sourcePath(QStringLiteral("resources/TavrelBingo.manifest")));
        // These are plain substring checks; the XML structure and the order of elements are not
        // validated.
        QVERIFY(m.contains(QStringLiteral("level=\"asInvoker\"")));
        QVERIFY(m.contains(QStringLiteral("PerMonitorV2")));
        QVERIFY(m.contains(QStringLiteral("<longPathAware")));
        QVERIFY(m.contains(QStringLiteral("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"")));
    }

    // The help documents and the stylesheet they share lie in "Docs" beside the
    // program, in the build tree and where it is installed.
    void helpDocumentsLieBesideTheProgram_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("build tree") << false;
        QTest::newRow("installed") << true;
    }
    void helpDocumentsLieBesideTheProgram()
    {
        QFETCH(bool, installed);
        QString programFolder = qEnvironmentVariable("TAVREL_EXE_DIR");
        if (programFolder.isEmpty())
            QSKIP("TAVREL_EXE_DIR is not set; run through ctest");
        // Each data row gets a fresh prefix, and the directory and its contents are deleted when
        // prefix goes out of scope.
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        if (installed) {
            // Installing writes its manifest into the build tree; take it away again.
            const QString manifest = QStringLiteral(TAVREL_BINARY_DIR "/install_manifest.txt");
            // Recorded before installing, so a manifest already left by an earlier install is kept
            // and only one created by this run is removed.
            const bool hadManifest = QFile::exists(manifest);
            QProcess install;
            install.start(QStringLiteral(TAVREL_CMAKE_COMMAND),
                          {QStringLiteral("--install"), QStringLiteral(TAVREL_BINARY_DIR), QStringLiteral("--prefix"),
                           prefix.path()});
            // A timeout of -1 waits without limit; the result is false only if the process could
            // not start or crashed.
            QVERIFY(install.waitForFinished(-1));
            // The manifest is removed before the exit-code check, because a failing QVERIFY2
            // returns at once and would leave the file behind.
            if (!hadManifest)
                QFile::remove(manifest);
            QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
            programFolder = prefix.filePath(QStringLiteral(TAVREL_INSTALL_BINDIR));
            // The installed program name contains a space and has no extension, matching the
            // quoted Exec line in the desktop entry.
            QVERIFY(QFileInfo(programFolder + QStringLiteral("/Tavrel Bingo")).isExecutable());
        }
        const QStringList files{QStringLiteral("help.css"), QStringLiteral("American-Style-Bingo.html"),
                                QStringLiteral("British-Style-90-Ball-Bingo.html"),
                                QStringLiteral("Bingo_Game_Variations_Reference.html")};
        for (const QString& file : files) {
            const QByteArray shipped = readBytes(sourcePath(QStringLiteral("resources/Docs/") + file));
            QVERIFY2(!shipped.isEmpty(), qPrintable(file));
            // Compared byte for byte. A file missing beside the program reads as empty and so
            // differs from the non-empty shipped copy.
            QVERIFY2(readBytes(programFolder + QStringLiteral("/Docs/") + file) == shipped, qPrintable(file));
        }
    }

    // The Windows resource script is compiled by the resource compiler and read back,
    // so a slip in it cannot wait for a Windows build to show.
    void versionBlockCompiles()
    {
        // Only the MinGW cross resource compiler is looked for on PATH, so a host without it skips
        // this test instead of failing it.
        const QString windres = QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-windres"));
        if (windres.isEmpty())
            QSKIP("x86_64-w64-mingw32-windres is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString res = dir.filePath(QStringLiteral("out.res"));
        QProcess compile;
        // The script is passed as the relative name TavrelBingo.rc, so windres runs inside the
        // resources folder.
        compile.setWorkingDirectory(sourcePath(QStringLiteral("resources")));
        // The plain C preprocessor will do: the script includes no headers.
        compile.start(windres, {QStringLiteral("--preprocessor=cpp"), QStringLiteral("-i"), QStringLiteral("TavrelBingo.rc"), QStringLiteral("-O"),
                                QStringLiteral("res"), QStringLiteral("-o"), res});
        // The wait is capped at 60 seconds and returns false on a timeout or if the process fails
        // to start.
        QVERIFY(compile.waitForFinished(60000));
        QVERIFY2(compile.exitCode() == 0, compile.readAllStandardError().constData());

        QProcess decompile;
        // Reads the binary .res back as resource-script text on standard output, and the checks
        // below search that text.
        decompile.start(windres, {QStringLiteral("-i"), res, QStringLiteral("-J"), QStringLiteral("res"),
                                  QStringLiteral("-O"), QStringLiteral("rc")});
        QVERIFY(decompile.waitForFinished(60000));
        QCOMPARE(decompile.exitCode(), 0);
        const QString rc = QString::fromUtf8(decompile.readAllStandardOutput());

        // " ?" allows an optional space after each comma, since the written-back spacing may vary.
        QVERIFY(rc.contains(QRegularExpression(QStringLiteral("FILEVERSION 1, ?2, ?0, ?0"))));
        QVERIFY(rc.contains(QRegularExpression(QStringLiteral("PRODUCTVERSION 1, ?2, ?0, ?0"))));
        // File flags 0: the compiler leaves a zero FILEFLAGS out when it writes the script back.
        QVERIFY(!rc.contains(QRegularExpression(QStringLiteral("FILEFLAGS 0x0*[1-9a-fA-F]"))));
        // \b stops 0x1 from matching a longer value such as 0x10.
        QVERIFY(rc.contains(QRegularExpression(QStringLiteral("FILETYPE 0x1\\b"))));  // an application
        const QList<QPair<QString, QString>> fields = {
            {"CompanyName", "Tavrel Software"}, {"FileVersion", "1.2.0.0"},        {"FileDescription", ""},
            {"ProductVersion", "1.2.0.0"},      {"ProductName", "Tavrel Bingo"},   {"OriginalFilename", "Tavrel Bingo.exe"},
            {"InternalName", "Tavrel Bingo"},   {"LongVersion", "Tavrel Software"}, {"PackageInfo", ""},
            {"Release", "Final"}};
        for (const auto& [key, value] : fields) {
            // Only the value is regex-escaped. An empty value, as for FileDescription, requires
            // exactly VALUE "FileDescription", "".
            const QRegularExpression re(QStringLiteral("VALUE \"%1\", \"%2\"").arg(key, QRegularExpression::escape(value)));
            QVERIFY2(rc.contains(re), qPrintable(key));
        }
        // Counts every occurrence of VALUE ", so any string beyond these ten plus the Translation
        // entry (eleven in all) fails the test.
        QCOMPARE(rc.count(QStringLiteral("VALUE \"")), fields.size() + 1);  // plus the translation
        // Either case is accepted for the final hex letter of the string-table block name.
        QVERIFY(rc.contains(QRegularExpression(QStringLiteral("\"040904[bB]0\""))));
        // Accepts either of the two spellings the written-back script may use for the manifest
        // resource.
        QVERIFY(rc.contains(QStringLiteral("MANIFEST")) || rc.contains(QStringLiteral("24 ")));
        QVERIFY(rc.contains(QStringLiteral("ICON")));
    }
};

TAVREL_TEST_MAIN(ResourcesTest)
#include "test_resources.moc"
