// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The school server's address (--database, "Serwer szkoły"), from any text.
#include "catalogue/RecordPlace.h"
#include "fuzz/FuzzInput.h"

#include <QRegularExpression>

using namespace brelonka;
using namespace brelonka::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString address = QString::fromUtf8(bytesOf(data, size));
    RecordPlace place;
    QString error;
    if (parseServerAddress(address, &place, &error)) {
        // What libpq is told holds no password, and no option a value could hide.
        require(place.isServer() && error.isEmpty());
        static const QRegularExpression plainKey(QStringLiteral("^[a-z_]+$"));
        for (const auto &[key, value] : place.options) {
            require(plainKey.match(key).hasMatch() && key != QLatin1String("password"));
            require(!value.contains(QLatin1Char(';')));
        }
        return 0;
    }
    // A refusal repeats nothing of the address but an option's plain name.
    static const QRegularExpression refusal(QStringLiteral(
        "^(Podaj adres serwera PostgreSQL, np\\. postgresql://użytkownik@serwer/baza\\."
        "|To nie jest adres serwera PostgreSQL: adres zaczyna się od postgresql://, np\\. "
        "postgresql://użytkownik@serwer/baza \\(i np\\. \\?sslmode=require na końcu\\)\\."
        "|Hasła do serwera nie podaje się w adresie: .*podaj bez hasła\\."
        "|(Pierwsza|Druga|Trzecia|Czwarta|Piąta|Szósta|Siódma|Ósma|Dziewiąta|Dziesiąta|\\d+\\.) opcja adresu serwera "
        "\\(po „\\?” albo „&”\\) ma niezrozumiałą nazwę: nazwy opcji składają się z małych liter i „_”, np\\. "
        "sslmode\\."
        "|Opcja „[a-z_]+” adresu serwera ma w wartości średnik, którego serwer nie zrozumie\\.)$"));
    require(refusal.match(error).hasMatch());
    return 0;
}
