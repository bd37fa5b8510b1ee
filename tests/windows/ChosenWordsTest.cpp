// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game of chosen words (--words): the windows given only those pictures of
// Zasoby, as start-up gives them, deal each once and end the deck.
#include "catalogue/PictureList.h"
#include "catalogue/ResourceFolder.h"
#include "catalogue/WordChoice.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeSoundOutput.h"
#include "fakes/SeededRandom.h"
#include "fakes/TempFolder.h"
#include "windows/GameWindow.h"
#include "windows/SettingsWindow.h"

#include <QPushButton>
#include <QtTest>

#include <future>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;

// Chooses three of five pictures by their plain words, hands the names to the settings window
// through a future, and plays with the real skip button until the game ends. The title tells how
// many pictures the game took, the names collected on the way tell which, and the single message
// tells that the deck ran out.
class ChosenWordsTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheChosenWordsAreDealtThenTheDeckEnds_data()
    {
        QTest::addColumn<int>("seed");
        // Different seeds may deal in different orders, and the outcome must be the same for each.
        for (int seed : {1, 7, 42})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }

    void onlyTheChosenWordsAreDealtThenTheDeckEnds()
    {
        QFETCH(int, seed);
        TempFolder dir;
        for (const char *picture : {"bu-ty.jpg", "ko-za.jpg", "lo-dy.jpg", "ry-ba.jpg", "ża-ba.jpg"})
            dir.addFile(QStringLiteral("Zasoby/") + QString::fromUtf8(picture));
        dir.enter();
        // The words are given without hyphens, so "lody" has to find "lo-dy.jpg". The names are
        // read from the current folder, hence after enter().
        const WordChoice choice = chooseWords(PictureList::readNames(kResourceFolder),
                                              wordsOfList(QStringLiteral("lody,koza,żaba")));
        std::promise<QStringList> chosen;
        // Set before the future is handed over, so whoever asks for the names gets them without
        // waiting.
        chosen.set_value(choice.pictures);

        FakeDialogs dialogs;
        FakeClock clock;
        SeededRandom random(static_cast<std::uint32_t>(seed));
        FakeSoundOutput sound;
        GameWindow window({dialogs, clock, random, sound, QStringLiteral("okrzyk.wav")});
        QVERIFY(window.create({1920, 1080}));
        SettingsWindow settings(window.game(), dialogs, random, &window, chosen.get_future().share());
        settings.form().set(Option::CBPomin, true);
        settings.form().set(Option::EPoziom, 1);
        window.start();
        QCOMPARE(window.game().window().title, QStringLiteral("Liczba obrazkow : 3"));

        QStringList dealt;
        // The limit of 10 turns a game that does not end into a failed comparison instead of an
        // endless loop.
        while (!window.game().exitCode() && dealt.size() < 10) {
            dealt.append(window.game().pictures().selectedName());
            QTest::mouseClick(window.button(BPomin), Qt::LeftButton);
        }
        // Sorting takes away the order of dealing but keeps repeats, so a word dealt twice would
        // still make the lists differ.
        dealt.sort();
        QCOMPARE(dealt, QStringList({"ko-za.jpg", "lo-dy.jpg", "ża-ba.jpg"}));
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QVERIFY(dialogs.messages[0].text.startsWith(QStringLiteral("Wszystkie obrazki zostaly wyswietlone")));
    }
};

QTEST_MAIN(ChosenWordsTest)
#include "ChosenWordsTest.moc"
