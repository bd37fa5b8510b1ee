// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/RecordPlace.h"
#include "fakes/QtPrinters.h"
#include "fakes/TempFolder.h"

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;

TEST(RecordPlace, AServerAddressBecomesWhatLibpqIsToldWithoutAPassword)
{
    struct Case {
        const char *address;
        const char *host;
        int port;
        const char *user;
        const char *database;
        QList<QPair<QString, QString>> options;
    };
    const std::vector<Case> cases{
        {"postgresql://nauczyciel@szkola.example/brelonka?sslmode=require", "szkola.example", -1, "nauczyciel",
         "brelonka", {{QStringLiteral("sslmode"), QStringLiteral("require")}}},
        {"postgres://127.0.0.1:5433/klasa", "127.0.0.1", 5433, "", "klasa", {}},
        // A socket folder, and names with Polish letters, percent-encoded.
        {"postgresql:///klasa%C5%BC?host=/run/postgresql&application_name=sala%203", "", -1, "", "klasaż",
         {{QStringLiteral("host"), QStringLiteral("/run/postgresql")},
          {QStringLiteral("application_name"), QStringLiteral("sala 3")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        RecordPlace place;
        QString error;
        ASSERT_TRUE(parseServerAddress(QString::fromUtf8(c.address), &place, &error)) << error.toStdString();
        EXPECT_TRUE(place.isServer());
        EXPECT_EQ(place.host, QString::fromUtf8(c.host));
        EXPECT_EQ(place.port, c.port);
        EXPECT_EQ(place.user, QString::fromUtf8(c.user));
        EXPECT_EQ(place.database, QString::fromUtf8(c.database));
        EXPECT_EQ(place.options, c.options);
    }
}

// Once an address may hold a password, no message repeats any of it: each
// says which part is wrong instead.
TEST(RecordPlace, AnAddressWithAPasswordOrAnythingElseOddIsRefusedAndNotRepeated)
{
    const QString pgpass = QStringLiteral("Hasła do serwera nie podaje się w adresie: każdy mógłby je odczytać. "
                                          "Zapisz je w pliku ~/.pgpass (z prawami 600) albo użyj uwierzytelniania "
                                          "serwera, a adres podaj bez hasła.");
    const QString scheme = QStringLiteral("To nie jest adres serwera PostgreSQL: adres zaczyna się od "
                                          "postgresql://, np. postgresql://użytkownik@serwer/baza (i np. "
                                          "?sslmode=require na końcu).");
    const std::vector<std::pair<const char *, QString>> cases{
        {"postgresql://ola:tajne123@szkola/brelonka", pgpass},
        {"postgresql://ola@szkola/brelonka?password=tajne123", pgpass},
        {"postgresql://u@host/db?password=tajne123&Sslmode=disable", pgpass},
        {"postgresql://u@host/db?Sslmode=disable&password=tajne123", pgpass},
        {"postgresql://u@host/db?PASSWORD=tajne123", pgpass},
        {"postgresql://u@host/db?sslmode=verify-full&sslpassword=tajne123", pgpass},
        {"postgresql://u@host/db?sslmode=require;password=tajne123",
         QStringLiteral("Opcja „sslmode” adresu serwera ma w wartości średnik, którego serwer nie zrozumie.")},
        {"postgresql://u@host/db?sslmode=require&Tajne123=1",
         QStringLiteral("Druga opcja adresu serwera (po „?” albo „&”) ma niezrozumiałą nazwę: nazwy opcji "
                        "składają się z małych liter i „_”, np. sslmode.")},
        {"postgresq://u:tajne123@host/db", scheme},
        {"postgresql//u:tajne123@host/db", scheme},
        {"http://u@host/db?password=tajne123", scheme},
        {"mysql://szkola/brelonka", scheme},
        {"postgresql://u@ho st/tajne123", scheme},
        {" ", QStringLiteral("Podaj adres serwera PostgreSQL, np. postgresql://użytkownik@serwer/baza.")},
    };
    for (const auto &[address, message] : cases) {
        SCOPED_TRACE(address);
        RecordPlace place;
        QString error;
        EXPECT_FALSE(parseServerAddress(QString::fromUtf8(address), &place, &error));
        EXPECT_EQ(error, message);
        EXPECT_FALSE(error.contains(QStringLiteral("tajne123"), Qt::CaseInsensitive));
        // Nor does the address the programs would show.
        EXPECT_FALSE(place.shown.contains(QStringLiteral("tajne123"), Qt::CaseInsensitive));
    }
}

TEST(RecordPlace, WithoutAnAddressTheRecordIsTheFileAndChildrenMayExistOnlyOnceItDoes)
{
    TempFolder folder;
    qputenv("XDG_DATA_HOME", folder.file(QStringLiteral("dane")).toUtf8());
    qputenv("XDG_CONFIG_HOME", folder.file(QStringLiteral("ustawienia")).toUtf8());
    RecordPlace place;
    QString error;
    ASSERT_TRUE(recordPlaceOf(QString(), &place, &error));
    EXPECT_FALSE(place.isServer());
    EXPECT_EQ(place.file, folder.file(QStringLiteral("dane/brelonka/dziennik.sqlite")));
    EXPECT_FALSE(childrenMayExist(place));
    EXPECT_TRUE(filesUnder(folder.path()).empty());
    folder.addFile(QStringLiteral("dane/brelonka/dziennik.sqlite"));
    EXPECT_TRUE(childrenMayExist(place));

    // A kept school server wins over the file; the address given wins over both.
    ASSERT_TRUE(keepServerAddress(QStringLiteral("postgresql://szkola/klasa")));
    ASSERT_TRUE(recordPlaceOf(QString(), &place, &error));
    EXPECT_EQ(place.database, QStringLiteral("klasa"));
    EXPECT_TRUE(childrenMayExist(place));
    ASSERT_TRUE(recordPlaceOf(QStringLiteral("postgresql://szkola/inna"), &place, &error));
    EXPECT_EQ(place.database, QStringLiteral("inna"));
    ASSERT_TRUE(keepServerAddress(QString()));
    ASSERT_TRUE(recordPlaceOf(QString(), &place, &error));
    EXPECT_FALSE(place.isServer());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(RecordPlace, AChildsNameIsOneToFortyCharactersAReaderSeesEmojiToo)
{
    EXPECT_EQ(childNameProblem(QStringLiteral(" Ola ")), QString());
    EXPECT_EQ(childNameProblem(QStringLiteral("Zuzia Wójcik-Źdźbło")), QString());
    EXPECT_EQ(childNameProblem(QStringLiteral(" \t")), QStringLiteral("Podaj imię dziecka."));
    EXPECT_EQ(childNameProblem(QString(41, QLatin1Char('a'))), QStringLiteral("Imię może mieć najwyżej 40 znaków."));
    EXPECT_EQ(childNameProblem(QStringLiteral("Ola\tAla")),
              QStringLiteral("Imię nie może mieć znaków sterujących (np. tabulatora)."));
    // An emoji is a character a child's name may have, one a character,
    // joined ones too; what a reader cannot see is refused for what it is.
    EXPECT_EQ(childNameProblem(QStringLiteral("Ola 🦄")), QString());
    EXPECT_EQ(childNameProblem(QStringLiteral("Staś 👩‍🚀❤️")), QString());
    EXPECT_EQ(childNameProblem(QString(39, QLatin1Char('a')) + QStringLiteral("🦄")), QString());
    EXPECT_EQ(childNameProblem(QString(40, QLatin1Char('a')) + QStringLiteral("🦄")),
              QStringLiteral("Imię może mieć najwyżej 40 znaków."));
    EXPECT_EQ(childNameProblem(QStringLiteral("Ola\u202Eala")),
              QStringLiteral("Imię nie może mieć niewidocznych znaków, które zmieniają wygląd albo kierunek tekstu "
                             "(tu U+202E)."));
    EXPECT_EQ(childNameProblem(QStringLiteral("Ola\uE000")),
              QStringLiteral("Imię nie może mieć znaku, którego nie da się pokazać (tu U+E000)."));
    // Half of a pair alone; and emoji newer than the toolkit, and a flag's tags.
    EXPECT_EQ(childNameProblem(QStringLiteral("Ola") + QChar(0xD83E)),
              QStringLiteral("Imię nie może mieć znaku, którego nie da się pokazać (tu U+D83E)."));
    EXPECT_EQ(childNameProblem(QStringLiteral("Ola 🩷🪿")), QString());
    EXPECT_EQ(childNameProblem(QStringLiteral("Ola 🏴󠁧󠁢󠁳󠁣󠁴󠁿")), QString());
}
