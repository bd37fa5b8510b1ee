// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/RecordPlace.h"

#include "catalogue/AppPaths.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace brelonka {

namespace {

const QString kAddressKey = QStringLiteral("serwer");

// The query's keys and values reach libpq as key='value'; a key is a word
// and the toolkit's driver turns ';' into a space, so neither can hide a
// second option in a value.
bool plainKey(const QString &key)
{
    static const QRegularExpression word(QStringLiteral("^[a-z_]+$"));
    return word.match(key).hasMatch();
}

// "Pierwsza", "Druga", ... as a sentence begins; "11." past the tenth.
QString ordinalText(int n)
{
    static const char16_t *const kOrdinals[]{u"Pierwsza", u"Druga",   u"Trzecia", u"Czwarta", u"Piąta",
                                             u"Szósta",   u"Siódma", u"Ósma",    u"Dziewiąta", u"Dziesiąta"};
    if (n >= 1 && n <= 10)
        return QString::fromUtf16(kOrdinals[n - 1]);
    return QStringLiteral("%1.").arg(n);
}

} // namespace

QString recordFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/brelonka/dziennik.sqlite");
}

QString recordSettingPath()
{
    return configFolder() + QStringLiteral("/dziennik.ini");
}

QString keptServerAddress()
{
    if (!QFileInfo::exists(recordSettingPath()))
        return {};
    return QSettings(recordSettingPath(), QSettings::IniFormat).value(kAddressKey).toString().trimmed();
}

bool keepServerAddress(const QString &address)
{
    QSettings settings(recordSettingPath(), QSettings::IniFormat);
    if (address.trimmed().isEmpty())
        settings.remove(kAddressKey);
    else
        settings.setValue(kAddressKey, address.trimmed());
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool parseServerAddress(const QString &address, RecordPlace *place, QString *error)
{
    if (address.trimmed().isEmpty()) {
        *error = QStringLiteral("Podaj adres serwera PostgreSQL, np. postgresql://użytkownik@serwer/baza.");
        return false;
    }
    // An address may hold a password anywhere, in a part mistyped too, so no
    // message repeats any of it: each names the part that is wrong.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("postgresql") && scheme != QLatin1String("postgres"))) {
        *error = QStringLiteral("To nie jest adres serwera PostgreSQL: adres zaczyna się od postgresql://, np. "
                                "postgresql://użytkownik@serwer/baza (i np. ?sslmode=require na końcu).");
        return false;
    }
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    // libpq's password, and the password of an SSL key (sslpassword).
    const bool passwordGiven = !url.password().isEmpty()
        || std::any_of(items.begin(), items.end(), [](const QPair<QString, QString> &item) {
               return item.first.contains(QLatin1String("password"), Qt::CaseInsensitive);
           });
    if (passwordGiven) {
        *error = QStringLiteral("Hasła do serwera nie podaje się w adresie: każdy mógłby je odczytać. Zapisz je w "
                                "pliku ~/.pgpass (z prawami 600) albo użyj uwierzytelniania serwera, a adres "
                                "podaj bez hasła.");
        return false;
    }
    RecordPlace parsed;
    parsed.kind = RecordPlace::Kind::Server;
    parsed.host = url.host(QUrl::FullyDecoded);
    parsed.port = url.port(-1);
    parsed.user = url.userName(QUrl::FullyDecoded);
    parsed.database = url.path(QUrl::FullyDecoded).mid(1);
    parsed.shown = url.toString(QUrl::RemovePassword | QUrl::RemoveFragment);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const auto &[key, value] = items.at(i);
        if (!plainKey(key)) {
            *error = QStringLiteral("%1 opcja adresu serwera (po „?” albo „&”) ma niezrozumiałą nazwę: nazwy opcji "
                                    "składają się z małych liter i „_”, np. sslmode.")
                         .arg(ordinalText(static_cast<int>(i) + 1));
            return false;
        }
        if (value.contains(QLatin1Char(';'))) {
            *error = QStringLiteral("Opcja „%1” adresu serwera ma w wartości średnik, którego serwer nie zrozumie.")
                         .arg(key);
            return false;
        }
        parsed.options.append({key, value});
    }
    *place = parsed;
    return true;
}

bool recordPlaceOf(const QString &givenAddress, RecordPlace *place, QString *error)
{
    const QString address = givenAddress.isEmpty() ? keptServerAddress() : givenAddress;
    if (!address.isEmpty())
        return parseServerAddress(address, place, error);
    place->kind = RecordPlace::Kind::File;
    place->file = recordFilePath();
    place->shown = place->file;
    return true;
}

bool childrenMayExist(const RecordPlace &place)
{
    return place.isServer() || QFileInfo::exists(place.file);
}

QString childNameProblem(const QString &name)
{
    constexpr int kMostCharacters = 40;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("Podaj imię dziecka.");
    // Half of a pair of surrogates alone is no character at all.
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c.isHighSurrogate() && i + 1 < trimmed.size() && trimmed.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return QStringLiteral("Imię nie może mieć znaku, którego nie da się pokazać (tu U+%1).")
                .arg(QString::number(c.unicode(), 16).toUpper());
    }
    // Characters as Unicode counts them: an emoji is one or a few (joined
    // ones), never two halves.
    const QList<uint> characters = trimmed.toUcs4();
    if (characters.size() > kMostCharacters)
        return QStringLiteral("Imię może mieć najwyżej %1 znaków.").arg(kMostCharacters);
    for (const uint c : characters) {
        const auto code = QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0')).toUpper();
        // What joins emoji and what writes a flag's tags: 👩‍🚀, 🏴󠁧󠁢󠁳󠁣󠁴󠁿.
        const bool ofEmoji = c == 0x200D || (c >= 0xE0020 && c <= 0xE007F);
        // Emoji newer than the toolkit's tables (🩷, 🪿) are not yet assigned there.
        const bool newerEmoji = c >= 0x1F000 && c <= 0x1FAFF;
        switch (QChar::category(c)) {
        case QChar::Other_Control:
            return QStringLiteral("Imię nie może mieć znaków sterujących (np. tabulatora).");
        case QChar::Other_Format:
            if (ofEmoji)
                break;
            // Among them the marks that turn a text around (U+202E).
            return QStringLiteral("Imię nie może mieć niewidocznych znaków, które zmieniają wygląd albo kierunek "
                                  "tekstu (tu %1).")
                .arg(code);
        case QChar::Other_NotAssigned:
            if (newerEmoji)
                break;
            [[fallthrough]];
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
            return QStringLiteral("Imię nie może mieć znaku, którego nie da się pokazać (tu %1).").arg(code);
        default:
            break;
        }
    }
    return {};
}

} // namespace brelonka
