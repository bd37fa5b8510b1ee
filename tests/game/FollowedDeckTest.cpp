// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The deck that follows the child, in the whole game: words dealt by what the
// child did, as the record tells it and as it happens.
#include "catalogue/PictureName.h"
#include "fakes/FakeRecord.h"
#include "fakes/GameFixture.h"

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;
using enum brelonka::ControlId;

namespace {

// Twelve two-syllable words of stage 2, no two syllables alike in a word.
const QStringList kPictures{
    QStringLiteral("bu-ty.jpg"), QStringLiteral("lo-dy.jpg"), QStringLiteral("wa-ta.jpg"), QStringLiteral("ma-pa.jpg"),
    QStringLiteral("lu-pa.jpg"), QStringLiteral("ta-ma.jpg"), QStringLiteral("po-le.jpg"), QStringLiteral("bu-da.jpg"),
    QStringLiteral("wo-da.jpg"), QStringLiteral("me-ta.jpg"), QStringLiteral("da-ma.jpg"), QStringLiteral("tu-ba.jpg")};

struct FollowedGame {
    // past: what the record holds of the child; adaptive: the option.
    explicit FollowedGame(QList<PastWord> past = {}, bool adaptive = true, bool child = true)
    {
        f.prepare(kPictures);
        if (child) {
            f.game->keepRecord(store, clock, QStringLiteral("child-1"));
            f.game->readPastFrom([this, past](QString *) {
                ++reads;
                return std::optional(past);
            });
        }
        f.game->setExerciseOption(ExerciseOption::Adaptive, adaptive ? 1 : 0);
        f.show();
    }
    QString word() const { return spokenNameOf(PictureNameOf(f.game->pictures().selectedName())); }
    // The word on the board laid in its order by the keyboard, then the next.
    void solve()
    {
        for (const WordSyllable &syllable : f.word().syllables) {
            for (int step = 0; step < 10 && f.game->board().highlighted() != syllable.LabelNo; ++step)
                f.game->highlightNext();
            f.game->confirmKey();
        }
        ASSERT_TRUE(f.word().Solved) << word().toStdString();
        next();
    }
    void next()
    {
        f.clock.advance(1000);
        clock.ms += 30'000;
        f.game->BDalejClick();
    }
    // The words dealt after this one, each solved at the first try.
    QStringList nextFive()
    {
        QStringList words;
        for (int n = 0; n < 5; ++n) {
            words.append(word());
            solve();
        }
        return words;
    }

    GameFixture f;
    FakeFactStore store;
    FakeWallClock clock;
    int reads = 0;
};

} // namespace

TEST(FollowedDeck, FourWordsSkippedOrSolvedAfterAWrongOrderComeBackBeforeAnyNewWord)
{
    // Four words being learnt keep new ones waiting: what the board did
    // reaches the deck as trouble.
    FollowedGame skipped;
    QStringList troubled;
    for (int n = 0; n < 4; ++n) {
        troubled.append(skipped.word());
        skipped.f.game->BPominClick();
    }
    EXPECT_TRUE(troubled.contains(skipped.word())) << skipped.word().toStdString();

    FollowedGame wrong;
    troubled.clear();
    for (int n = 0; n < 4; ++n) {
        troubled.append(wrong.word());
        // The second syllable first: a wrong order, then the right one.
        const std::vector<WordSyllable> &syllables = wrong.f.word().syllables;
        for (const int label : {syllables[1].LabelNo, syllables[0].LabelNo}) {
            for (int step = 0; step < 10 && wrong.f.game->board().highlighted() != label; ++step)
                wrong.f.game->highlightNext();
            wrong.f.game->confirmKey();
        }
        wrong.f.game->takeBackKey();
        wrong.f.game->takeBackKey();
        wrong.solve();
    }
    EXPECT_TRUE(troubled.contains(wrong.word())) << wrong.word().toStdString();
}

TEST(FollowedDeck, AWordSolvedAtTheFirstTryDoesNotComeBackWithinFive)
{
    FollowedGame game;
    const QString first = game.word();
    game.solve();
    EXPECT_FALSE(game.nextFive().contains(first)) << first.toStdString();
}

TEST(FollowedDeck, ItStartsFromThePastTheRecordHolds)
{
    // Four words with trouble a minute ago: one of them comes first, no new word.
    const qint64 ago = FakeWallClock().ms - 60'000;
    QList<PastWord> past;
    for (const char *word : {"lo-dy", "bu-ty", "ma-pa", "ta-ma"}) {
        const QStringList syllables = QString::fromUtf8(word).split(QLatin1Char('-'));
        past.append({syllables.join(QString()), ago, Answer::Trouble, syllables, {}, false});
    }
    FollowedGame game(past);
    EXPECT_TRUE(QStringList({QStringLiteral("lody"), QStringLiteral("buty"), QStringLiteral("mapa"),
                             QStringLiteral("tama")})
                    .contains(game.word()))
        << game.word().toStdString();
    EXPECT_EQ(game.reads, 1);
    game.nextFive();
    EXPECT_EQ(game.reads, 1) << "the past is read once";
}

TEST(FollowedDeck, TheStageChosenByHandStillLimitsTheWords)
{
    GameFixture f;
    FakeFactStore store;
    FakeWallClock clock;
    // Stage 2 words, and kot (4) and koza (3), which the deck would deal
    // early: one syllable, or nearer the target.
    QStringList pictures = kPictures;
    pictures << QStringLiteral("kot.jpg") << QStringLiteral("ko-za.jpg");
    f.prepare(pictures);
    f.game->keepRecord(store, clock, QStringLiteral("child-1"));
    f.game->readPastFrom([](QString *) { return std::optional(QList<PastWord>()); });
    f.game->setExerciseOption(ExerciseOption::Adaptive, 1);
    f.game->setExerciseOption(ExerciseOption::Stage, 2);
    f.show();
    for (int n = 0; n < 20; ++n) {
        const QString picture = f.game->pictures().selectedName();
        EXPECT_TRUE(picture != QStringLiteral("kot.jpg") && picture != QStringLiteral("ko-za.jpg")) << n;
        f.clock.advance(1000);
        clock.ms += 30'000;
        f.game->BPominClick();
    }
}

TEST(FollowedDeck, OffOrWithoutAChildTheDeckIsTheGamesOwn)
{
    // The same script deals the same words with the option off, and with it
    // on but nobody chosen; the past is never read.
    QStringList dealt[3];
    int n = 0;
    for (const auto &[adaptive, child] : {std::pair(false, false), std::pair(false, true), std::pair(true, false)}) {
        FollowedGame game({}, adaptive, child);
        dealt[n++] = game.nextFive();
        EXPECT_EQ(game.reads, 0);
        EXPECT_FALSE(game.f.game->followsChild());
    }
    EXPECT_EQ(dealt[0], dealt[1]);
    EXPECT_EQ(dealt[0], dealt[2]);
}

TEST(FollowedDeck, APastThatCannotBeReadIsToldAndTheChildPlaysOn)
{
    GameFixture f;
    FakeFactStore store;
    FakeWallClock clock;
    f.prepare(kPictures);
    f.game->keepRecord(store, clock, QStringLiteral("child-1"));
    f.game->readPastFrom([](QString *error) {
        *error = QStringLiteral("serwer nie odpowiada");
        return std::optional<QList<PastWord>>();
    });
    f.game->setExerciseOption(ExerciseOption::Adaptive, 1);
    f.show();
    ASSERT_EQ(f.dialogs.messages.size(), 1U);
    EXPECT_TRUE(f.dialogs.messages[0].text.contains(QStringLiteral("serwer nie odpowiada")));
    EXPECT_FALSE(f.game->pictures().selectedName().isEmpty());
}
