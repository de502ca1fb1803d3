#pragma once

#include <QString>
#include <QUrl>

// Texts and addresses that the About and licence windows build.
namespace DialogTexts {

// The program's name as the About and licence windows show it: the executable's
// display name without its extension. Only a final dot and three letters or digits
// (".exe") count as an extension; any other name, and a name of four characters or
// fewer, is kept whole.
QString ProgramName(const QString& displayName);

// The program name of the running executable.
QString RunningProgramName();

// "major.minor.bug" in plain decimal.
QString VersionText(int major, int minor, int bug);

// The About window's three author lines, joined by the platform's line end.
QString AuthorText();

// The licence terms: 22 lines joined by the platform's line end, none after the last.
QString LicenseText(const QString& programName);

// The maker's web site (the About window's link) and the donation page (its picture).
QUrl MakerWebSiteUrl();
QUrl DonationPageUrl();

} // namespace DialogTexts
