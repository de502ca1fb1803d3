/*
 * Builds the texts and links that the About and licence windows show: the program name cut from
 * the executable's display name, the version string, and the author and licence lines joined by
 * the platform line end, plus two URLs built from the Addresses constants.
 */
#include "dialogs/DialogTexts.h"

#include "app/App.h"
#include "dialogs/Addresses.h"
#include "platform/RuntimeException.h"
#include "platform/Services.h"

#include <QStringList>
#include <QUrlQuery>

namespace DialogTexts {

// "Bingo.exe" (n=9) has a dot at index 5 and letters after it, so it gives "Bingo"; "Bingo.tar.gz"
// has 'r' at n-4 and stays whole; ".exe" has n=4 and stays whole, so the result is never empty.
QString ProgramName(const QString& displayName)
{
    const qsizetype n = displayName.size();
    if (n < 5 || displayName.at(n - 4) != QLatin1Char('.'))
        return displayName;
    // isLetterOrNumber accepts any Unicode letter or digit, not only ASCII ones.
    for (qsizetype i = n - 3; i < n; ++i) {
        if (!displayName.at(i).isLetterOrNumber())
            return displayName;
    }
    return displayName.left(n - 4);
}

QString RunningProgramName()
{
    // Throws when there is no application object, rather than showing an empty name.
    App* app = App::Instance();
    if (!app)
        throw NilObjectException(QStringLiteral("there is no application object"));
    return ProgramName(app->ExecutableFile().DisplayName);
}

QString VersionText(int major, int minor, int bug)
{
    // No zero padding is added, so 1, 2, 0 gives "1.2.0".
    return QString::number(major) + QLatin1Char('.') + QString::number(minor) + QLatin1Char('.') +
           QString::number(bug);
}

QString AuthorText()
{
    const QStringList lines = {
        QStringLiteral("Created by Tavrel Software"),
        QStringLiteral("Copyright \u00A9 Tavrel Software"),
        QStringLiteral("All rights reserved."),
    };
    // join puts a line end between lines but none after the last one.
    return lines.join(Platform::EndOfLine());
}

QString LicenseText(const QString& programName)
{
    // The empty QString entries become blank lines in the joined text.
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
        QStringLiteral("\U0001F310 ") + QLatin1String(Addresses::kMakerWebDomain),
        QStringLiteral("\u2709\uFE0F ") + QLatin1String(Addresses::kSupportEmail),
    };
    return lines.join(Platform::EndOfLine());
}

QUrl MakerWebSiteUrl()
{
    return QUrl(QString::fromLatin1(Addresses::kMakerWebSite));
}

QUrl DonationPageUrl()
{
    // setQuery replaces any query already in the page constant with the single key and value pair.
    QUrl url(QString::fromLatin1(Addresses::kDonationPage));
    QUrlQuery query;
    query.addQueryItem(QString::fromLatin1(Addresses::kDonationQueryKey),
                       QString::fromLatin1(Addresses::kDonationButtonId));
    url.setQuery(query);
    return url;
}

} // namespace DialogTexts
