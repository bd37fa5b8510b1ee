// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <algorithm>
#include <set>

using namespace brelonka;
using namespace brelonka::testing;

namespace {

// Words of stages 2 (ma-ma, wo-da), 3 (ko-za), 4 (kot) and 7 (kro-wa).
const QStringList kPictures{"ma-ma.jpg", "ko-za.jpg", "kot.jpg", "kro-wa.jpg", "wo-da.jpg"};

std::set<QString> wordsDealt(GameFixture &f, int count)
{
    std::set<QString> dealt;
    for (int i = 0; i < count && !f.game->exitCode(); ++i) {
        dealt.insert(f.game->pictures().selectedName());
        f.game->BDalejClick();
    }
    return dealt;
}

} // namespace

TEST(Exercises, UntouchedTheyLeaveTheGameAsItWas)
{
    const ExerciseOptions options;
    EXPECT_TRUE(options.untouched());
    EXPECT_EQ(options.stage(), 0);
    EXPECT_FALSE(options.capitals());
    EXPECT_EQ(options.exercise(), ExerciseId::Build);
    ExerciseOptions changed;
    EXPECT_TRUE(changed.set(ExerciseOption::Stage, 99));
    EXPECT_EQ(changed.stage(), kLastStage);
    EXPECT_FALSE(changed.set(ExerciseOption::Stage, kLastStage));
    EXPECT_FALSE(changed.untouched());
}

TEST(Exercises, AStageDealsOnlyTheWordsOfItAndTheStagesBefore)
{
    GameFixture f;
    f.prepare(kPictures);
    f.game->setExerciseOption(ExerciseOption::Stage, 3);
    // Each word once: the three of stages 2 and 3, then the deck is used up.
    f.show({0, 1, 2, 0, 1, 2, 0, 1, 2});
    EXPECT_EQ(wordsDealt(f, 3), (std::set<QString>{"ma-ma.jpg", "ko-za.jpg", "wo-da.jpg"}));
    EXPECT_TRUE(f.game->exitCode().has_value());

    GameFixture every;
    every.prepare(kPictures);
    every.show({0, 1, 2, 3, 4});
    EXPECT_EQ(wordsDealt(every, 5).size(), 5u);
}

TEST(Exercises, AStageWithoutAWordInTheFolderIsToldAndEveryWordPlays)
{
    GameFixture f;
    f.prepare({"kro-wa.jpg", "kot.jpg"});
    f.game->setExerciseOption(ExerciseOption::Stage, 2);
    f.show({0});
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_TRUE(f.dialogs.messages[0].text.contains(QStringLiteral("etapu 2")));
    EXPECT_FALSE(f.game->exitCode().has_value());
    EXPECT_EQ(f.game->exercises().stage(), 0);
}

TEST(Exercises, CapitalsAreWrittenOnTheBoardWhileTheWordStaysAsItIs)
{
    GameFixture f;
    f.start({"ży-ra-fa.jpg"}, {1, 2, 3});
    f.game->setExerciseOption(ExerciseOption::Capitals, 1);
    QStringList shown;
    QStringList captions;
    for (const WordSyllable &syllable : f.word().syllables) {
        shown.append(f.label(syllable.LabelNo).shown);
        captions.append(f.label(syllable.LabelNo).caption);
    }
    EXPECT_EQ(shown, (QStringList{"ŻY", "RA", "FA"}));
    EXPECT_EQ(captions, (QStringList{"ży", "ra", "fa"}));
    // Laid in order by the keyboard, the word in capitals is solved.
    for (const WordSyllable &syllable : f.word().syllables) {
        for (int step = 0; step < 10 && f.game->board().highlighted() != syllable.LabelNo; ++step)
            f.game->highlightNext();
        f.game->confirmKey();
    }
    EXPECT_TRUE(f.word().Solved);
    f.game->setExerciseOption(ExerciseOption::Capitals, 0);
    EXPECT_EQ(f.label(1).shown, f.label(1).caption);
}

namespace {

// "Znajdź sylabę" on one word, its syllables' recordings beside it: the
// syllables laid out on the labels of the script.
struct Finding {
    Finding(const char *picture, std::initializer_list<const char *> syllables, std::initializer_list<int> labels)
    {
        f.prepare({QString::fromUtf8(picture)});
        for (const char *syllable : syllables)
            f.dir.addFile(QStringLiteral("Sylaby/%1.wav").arg(QString::fromUtf8(syllable)));
        f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(ExerciseId::Find));
        f.show(labels);
        f.clock.advance(1000); // the first syllable, said after the word's delay
    }
    // The recordings played since the last look, by their names.
    QStringList heard()
    {
        QStringList names;
        const QStringList all = f.played();
        for (qsizetype i = seen; i < all.size(); ++i)
            names.append(QFileInfo(all[i]).completeBaseName());
        seen = all.size();
        return names;
    }
    // What the voice said since the last look.
    QStringList voiced()
    {
        QStringList texts;
        for (std::size_t i = seenSpoken; i < f.sound.spoken.size(); ++i)
            texts.append(f.sound.spoken[i].path);
        seenSpoken = f.sound.spoken.size();
        return texts;
    }
    bool inFrame(int n) const
    {
        const std::vector<int> out = f.game->board().syllablesToPlace();
        return std::ranges::find(out, n) == out.end();
    }
    GameFixture f;
    qsizetype seen = 0;
    std::size_t seenSpoken = 0;
};

} // namespace

TEST(FindTheSyllable, TheSyllableHeardIsTouchedAndGoesToItsPlaceAWrongOneIsSaid)
{
    // ba on label 2, na on 5, ny on 8.
    Finding find("ba-na-ny.jpg", {"ba", "na", "ny"}, {2, 5, 8});
    EXPECT_EQ(find.heard(), QStringList{"ba"});
    const std::size_t beeps = find.f.sound.beeps.size();

    find.f.click(5);
    EXPECT_EQ(find.heard(), QStringList{"na"});
    EXPECT_FALSE(find.inFrame(5));

    find.f.click(2);
    EXPECT_TRUE(find.inFrame(2));
    EXPECT_GT(find.f.sound.beeps.size(), beeps);
    find.f.clock.advance(1000);
    EXPECT_EQ(find.heard(), QStringList{"na"});
    // A syllable found stays found: touched again, it is no answer.
    find.f.click(2);
    EXPECT_TRUE(find.heard().isEmpty());

    find.f.click(5);
    find.f.clock.advance(1000);
    EXPECT_EQ(find.heard(), QStringList{"ny"});
    find.f.click(8);
    EXPECT_TRUE(find.f.word().Solved);
    // The word found whole is heard whole, and no reward cuts it off.
    for (const char *file : {"Zasoby/banany.wav", "Zasoby/oklaski.wav", "okrzyk.wav"})
        find.f.dir.addFile(QString::fromUtf8(file));
    find.f.clock.advance(1000);
    EXPECT_EQ(find.heard(), QStringList{"banany"});
    EXPECT_TRUE(find.voiced().isEmpty());
}

TEST(FindTheSyllable, WithoutRecordingsTheVoiceSaysWhatWouldHaveBeenPlayed)
{
    Finding find("ba-na-ny.jpg", {"na"}, {2, 5, 8});
    EXPECT_EQ(find.voiced(), QStringList{"ba"});
    find.f.click(8);
    EXPECT_EQ(find.voiced(), QStringList{"ny"});
    find.f.click(5);
    EXPECT_EQ(find.heard(), QStringList{"na"});
    EXPECT_TRUE(find.voiced().isEmpty());
    for (int n : {2, 5, 8}) {
        find.f.click(n);
        find.f.clock.advance(1000);
    }
    ASSERT_TRUE(find.f.word().Solved);
    EXPECT_EQ(find.voiced(), (QStringList{"ny", "banany"}));
    EXPECT_EQ(find.heard(), QStringList{"na"});
}

TEST(FindTheSyllable, NothingIsDraggedNorSaidByPointingAndEqualSyllablesAreEitherOne)
{
    Finding three("ba-na-ny.jpg", {"ba", "na", "ny"}, {2, 5, 8});
    three.heard();
    // A drag is a touch: the syllable stays where it lies, and being the
    // wrong one, is said.
    const QPoint home = three.f.label(5).rect.topLeft();
    three.f.drop(5, home + QPoint(300, 0));
    EXPECT_EQ(three.f.label(5).rect.topLeft(), home);
    EXPECT_EQ(three.heard(), QStringList{"na"});
    three.f.game->labelEntered(8);
    EXPECT_TRUE(three.heard().isEmpty());

    // ma on labels 3 and 6: the second first is as right.
    Finding find("ma-ma.jpg", {"ma"}, {3, 6});
    find.f.click(6);
    EXPECT_TRUE(find.inFrame(6));
    find.f.click(3);
    EXPECT_TRUE(find.f.word().Solved);
}

TEST(FindTheSyllable, TheKeyboardAndATouchAnswerAsTheMouseDoes)
{
    Finding find("ba-na-ny.jpg", {"ba", "na", "ny"}, {2, 5, 8});
    find.heard();
    // The arrows reach a syllable without saying it; Space answers.
    for (int step = 0; step < 10 && find.f.game->board().highlighted() != 5; ++step)
        find.f.game->highlightNext();
    EXPECT_TRUE(find.heard().isEmpty());
    find.f.game->confirmKey();
    EXPECT_EQ(find.heard(), QStringList{"na"});
    for (int step = 0; step < 10 && find.f.game->board().highlighted() != 2; ++step)
        find.f.game->highlightNext();
    find.f.game->confirmKey();
    EXPECT_TRUE(find.inFrame(2));

    // A tap: the finger lands (entering the label), presses and lifts.
    find.f.game->labelEntered(5);
    find.f.game->labelPressed(5, find.f.label(5).rect.topLeft(), true);
    find.f.game->labelClicked(5);
    find.f.game->labelReleased(5);
    EXPECT_TRUE(find.inFrame(5));
}

namespace {

// "Znajdź sylabę" in a folder of these pictures, on the first of them: the
// others are skipped until it is dealt.
void findIn(GameFixture &f, const QStringList &pictures)
{
    f.prepare(pictures);
    f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(ExerciseId::Find));
    f.show();
    for (qsizetype round = 0; round < pictures.size() && f.game->pictures().selectedName() != pictures.front(); ++round)
        f.game->BPominClick();
}

} // namespace

// A word of one syllable is no choice: syllables of the folder's other words
// lie beside it, at least three in all. A wrong one greys for a moment, in
// neither the default colour nor the one a syllable under the finger takes,
// and is no part of the word; the right one ends it, and the others go.
TEST(FindTheSyllable, AShortWordIsFoundAmongAtLeastThreeSyllablesAndAWrongOneGreysForAMoment)
{
    GameFixture f;
    findIn(f, {QStringLiteral("kot.jpg"), QStringLiteral("ba-na-ny.jpg"), QStringLiteral("ko-za.jpg")});
    ASSERT_EQ(f.game->pictures().selectedName(), QStringLiteral("kot.jpg"));
    f.clock.advance(1000);

    const std::vector<int> choices = f.game->board().syllablesToPlace();
    ASSERT_GE(choices.size(), 3u);
    int right = 0;
    QStringList others;
    for (const int n : choices) {
        EXPECT_TRUE(f.label(n).visible);
        const QString syllable = f.game->board().syllableOn(n);
        if (syllable == QStringLiteral("kot"))
            right = n;
        else
            others.append(syllable);
    }
    ASSERT_NE(right, 0);
    EXPECT_EQ(others.size(), static_cast<qsizetype>(choices.size()) - 1);
    EXPECT_EQ(QSet<QString>(others.begin(), others.end()).size(), others.size());
    for (const QString &other : others)
        EXPECT_TRUE(QStringList({"ba", "na", "ny", "ko", "za"}).contains(other)) << other.toStdString();

    const int wrong = choices.front() == right ? choices.back() : choices.front();
    f.game->labelEntered(wrong);
    const Colour underFinger = f.label(wrong).colour;
    f.click(wrong);
    EXPECT_FALSE(f.word().Solved);
    EXPECT_NE(f.label(wrong).colour, underFinger);
    EXPECT_NE(f.label(wrong).colour, kDefaultColour);
    f.clock.advance(1000);
    EXPECT_EQ(f.label(wrong).colour, kDefaultColour);

    f.click(right);
    EXPECT_TRUE(f.word().Solved);
    EXPECT_FALSE(f.label(wrong).visible);
}

// A syllable that sounds like one of the word's own is no other choice: the
// child would hear the right one and be told it is wrong.
TEST(FindTheSyllable, NoChoiceSoundsLikeOneOfTheWordsOwn)
{
    GameFixture f;
    findIn(f, {QStringLiteral("mu-cha.jpg"), QStringLiteral("ha.jpg"), QStringLiteral("ró-ża.jpg")});
    ASSERT_EQ(f.game->pictures().selectedName(), QStringLiteral("mu-cha.jpg"));
    for (const int n : f.game->board().syllablesToPlace()) {
        const QString syllable = f.game->board().syllableOn(n);
        EXPECT_TRUE(syllable == QStringLiteral("mu") || syllable == QStringLiteral("cha")
                    || syllable == QStringLiteral("ża"))
            << syllable.toStdString();
    }
}
