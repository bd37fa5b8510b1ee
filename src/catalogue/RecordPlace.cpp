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
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    const QString shownAddress = url.isValid() ? url.toString(QUrl::RemovePassword) : QStringLiteral("(błędny adres)");
    if (!url.isValid() || (scheme != QLatin1String("postgresql") && scheme != QLatin1String("postgres"))) {
        *error = QStringLiteral("„%1” nie jest adresem serwera PostgreSQL. Podaj go tak: "
                                "postgresql://użytkownik@serwer/baza (np. ?sslmode=require na końcu).")
                     .arg(shownAddress);
        return false;
    }
    const QUrlQuery query(url);
    bool passwordGiven = !url.password().isEmpty();
    RecordPlace parsed;
    parsed.kind = RecordPlace::Kind::Server;
    parsed.host = url.host(QUrl::FullyDecoded);
    parsed.port = url.port(-1);
    parsed.user = url.userName(QUrl::FullyDecoded);
    parsed.database = url.path(QUrl::FullyDecoded).mid(1);
    parsed.shown = shownAddress;
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("password")) {
            passwordGiven = true;
            continue;
        }
        if (!plainKey(key) || value.contains(QLatin1Char(';'))) {
            *error = QStringLiteral("Adres serwera %1 ma niezrozumiałą opcję „%2”.").arg(shownAddress, key);
            return false;
        }
        parsed.options.append({key, value});
    }
    if (passwordGiven) {
        *error = QStringLiteral("Hasła do serwera nie podaje się w adresie: każdy mógłby je odczytać. Zapisz je w "
                                "pliku ~/.pgpass (z prawami 600) albo użyj uwierzytelniania serwera, a adres "
                                "podaj bez hasła.");
        return false;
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
    if (trimmed.size() > kMostCharacters)
        return QStringLiteral("Imię może mieć najwyżej %1 znaków.").arg(kMostCharacters);
    for (const QChar c : trimmed) {
        if (!c.isPrint())
            return QStringLiteral("Imię nie może mieć znaków sterujących (np. tabulatora).");
    }
    return {};
}

} // namespace brelonka
