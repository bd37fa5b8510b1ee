// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/PictureName.h"
#include "exercises/PictureChoice.h"
#include "exercises/Steps.h"
#include "fakes/FakeRecord.h"
#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace brelonka;
using namespace brelonka::testing;
using enum ControlId;
using Kind = Fact::Kind;

namespace {

// The words of the pictures to choose among, in their places.
QStringList choices(const GameFixture &f)
{
    QStringList words;
    for (const auto &[place, path] : f.display.choices) {
        if (f.control(kChoicePictures[static_cast<std::size_t>(place - 1)]).visible)
            words.append(QFileInfo(path).completeBaseName());
    }
    return words;
}

QString dealt(const GameFixture &f)
{
    return QFileInfo(f.game->pictures().selectedName()).completeBaseName();
}

// The word as it is said: "ko-ło" is "koło".
QString spokenOf(const QString &word)
{
    return spokenNameOf(PictureNameOf(word + QStringLiteral(".jpg")));
}

int placeOf(const GameFixture &f, const QString &word)
{
    return static_cast<int>(choices(f).indexOf(word));
}

QStringList spoken(const GameFixture &f)
{
    QStringList texts;
    for (const auto &said : f.sound.spoken)
        texts.append(said.path);
    return texts;
}

// Deals until the word is on the board (a few nexts at most).
bool dealUntil(GameFixture &f, const QString &word)
{
    for (int i = 0; i < 40 && !f.game->exitCode(); ++i) {
        if (dealt(f) == word)
            return true;
        f.game->BDalejClick();
    }
    return false;
}

// The words come again and again: a word can be waited for.
void start(GameFixture &f, const QStringList &pictures, ExerciseId exercise)
{
    f.prepare(pictures);
    f.settings->set(Option::CBNoRepeat, false);
    f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(exercise));
    f.show();
}

} // namespace

// Ten words, four first syllables: ko-, ma-, lo-, ry-.
const QStringList kTenWords{"ko-za.jpg", "ko-ty.jpg", "kot.jpg",  "ma-ma.jpg", "ma-li-na.jpg",
                            "lo-dy.jpg", "lo-kó-wa.jpg", "ry-ba.jpg", "ry-sie.jpg", "ko-ło.jpg"};

TEST(FirstSyllable, TheOthersBeginWithOtherSyllablesEachItsOwnAndThePictureIsNamedByItsPlaceAlone)
{
    GameFixture f;
    start(f, kTenWords, ExerciseId::First);
    ASSERT_EQ(f.game->exercises().exercise(), ExerciseId::First);
    for (int word = 0; word < 10 && !f.game->exitCode(); ++word) {
        const QString heard = syllablesOf(dealt(f)).first();
        SCOPED_TRACE(dealt(f).toStdString());
        const QStringList shown = choices(f);
        ASSERT_EQ(shown.size(), 4) << shown.join(u' ').toStdString();
        EXPECT_EQ(shown.count(dealt(f)), 1);
        QStringList firsts;
        for (const QString &other : shown) {
            if (other != dealt(f))
                firsts.append(syllablesOf(other).first());
        }
        // "kot" begins otherwise than "ko-za": a syllable of its own.
        EXPECT_FALSE(firsts.contains(heard));
        firsts.removeDuplicates();
        EXPECT_EQ(firsts.size(), 3) << "the others begin alike: " << firsts.join(u' ').toStdString();
        // The syllable written in the frame and said, in the voice: no recording.
        EXPECT_EQ(f.label(1).caption, heard);
        EXPECT_TRUE(f.label(1).visible);
        EXPECT_FALSE(f.control(Image1).visible);
        f.clock.advance(1000);
        EXPECT_EQ(spoken(f).last(), heard);
        f.game->chooseControl(kChoicePictures[static_cast<std::size_t>(placeOf(f, dealt(f)))]);
        EXPECT_TRUE(f.control(BDalej).enabled);
        f.game->BDalejClick();
    }
}

TEST(FirstSyllable, AWrongPictureGreysTheSyllableIsSaidAgainAndTheRightOneEndsTheWord)
{
    GameFixture f;
    FakeFactStore store;
    FakeWallClock clock;
    f.prepare(kTenWords);
    f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(ExerciseId::First));
    f.game->keepRecord(store, clock, QStringLiteral("child-1"));
    f.show();
    f.clock.advance(1000);
    const QString heard = syllablesOf(dealt(f)).first();
    const int right = placeOf(f, dealt(f));
    const int wrong = (right + 1) % 4;
    const QString wrongWord = choices(f).at(wrong);
    const ControlId wrongBox = kChoicePictures[static_cast<std::size_t>(wrong)];
    const auto said = f.sound.spoken.size();
    f.game->chooseControl(wrongBox);
    EXPECT_FALSE(f.control(wrongBox).enabled);
    f.game->chooseControl(wrongBox); // greyed: no second answer
    f.clock.advance(PictureChoice::kAgainMs);
    ASSERT_EQ(f.sound.spoken.size(), said + 1);
    EXPECT_EQ(f.sound.spoken.back().path, heard);
    EXPECT_FALSE(f.control(BDalej).enabled);

    f.game->chooseControl(kChoicePictures[static_cast<std::size_t>(right)]);
    EXPECT_TRUE(f.control(BDalej).enabled);
    EXPECT_EQ(f.label(1).caption, spokenOf(dealt(f)));
    for (std::size_t i = 0; i < kChoicePictures.size(); ++i)
        EXPECT_EQ(f.control(kChoicePictures[i]).visible, static_cast<int>(i) == right);
    // The word found is said whole.
    EXPECT_EQ(f.sound.spoken.back().path, spokenOf(dealt(f)));
    ASSERT_EQ(store.kinds(), (std::vector{Kind::WordMet, Kind::AnswerGiven, Kind::AnswerGiven, Kind::WordEnded}));
    EXPECT_EQ(store.facts[0].exercise, QStringLiteral("first"));
    // Each answer as the word is said.
    EXPECT_EQ(store.facts[1].syllable, spokenOf(wrongWord));
    EXPECT_EQ(store.facts[1].wanted, spokenOf(dealt(f)));
    EXPECT_EQ(store.facts[2].syllable, spokenOf(dealt(f)));
    EXPECT_EQ(f.game->record()->lastWord()->answer, Answer::Trouble);
    // The keys: Enter, the word done, deals the next word, whose pictures
    // the arrows then go through, past a greyed one.
    f.game->confirmKey();
    EXPECT_FALSE(f.control(BDalej).enabled);
    f.game->highlightNext();
    EXPECT_EQ(f.game->highlightedControl(), Choice1);
    const int nextRight = placeOf(f, dealt(f));
    for (int i = 0; i < nextRight; ++i)
        f.game->highlightNext();
    f.game->confirmKey();
    EXPECT_TRUE(f.control(BDalej).enabled);
    EXPECT_EQ(f.game->record()->lastWord()->answer, Answer::FirstTry);
}

TEST(FirstSyllable, AFolderThatCannotMakeThreeIsToldAndKeepsTheExerciseItHad)
{
    struct Case {
        const char *why;
        QStringList pictures;
    };
    const Case cases[]{
        {"a single word", {"ko-za.jpg"}},
        {"two words", {"ko-za.jpg", "ma-ma.jpg"}},
        {"every word begins alike", {"ko-za.jpg", "ko-ty.jpg", "ko-ło.jpg", "ko-ra.jpg"}},
        {"one word begins otherwise, which has no second other", {"ko-za.jpg", "ko-ty.jpg", "ma-ma.jpg"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture f;
        f.prepare(c.pictures);
        f.show();
        f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(ExerciseId::First));
        const bool refused = f.game->exercises().exercise() == ExerciseId::Build;
        if (std::string_view(c.why).starts_with("one word")) {
            // ma-ma has ko-za and ko-ty beside it: only ma-ma is dealt.
            EXPECT_FALSE(refused);
            for (int i = 0; i < 5 && !f.game->exitCode(); ++i) {
                EXPECT_EQ(dealt(f), QStringLiteral("ma-ma"));
                f.game->BDalejClick();
            }
            continue;
        }
        EXPECT_TRUE(refused);
        ASSERT_EQ(f.dialogs.messages.size(), 1u);
        EXPECT_TRUE(f.dialogs.messages.front().text.contains(QStringLiteral("„Pierwsza sylaba” potrzebuje")))
            << f.dialogs.messages.front().text.toStdString();
        EXPECT_TRUE(f.display.choices.empty());
    }
}

TEST(BlendSyllables, TheOthersShareTheFirstSyllableFirstThenTheNumberOfSyllables)
{
    // For ko-za: ko-ty shares both, ko-ma-ry the first, lo-dy and ry-ba the
    // number; kot and dom neither.
    GameFixture f;
    start(f, {"ko-za.jpg", "ko-ty.jpg", "ko-ma-ry.jpg", "lo-dy.jpg", "ry-ba.jpg", "kot.jpg", "dom.jpg"},
          ExerciseId::Blend);
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(dealUntil(f, QStringLiteral("ko-za")));
        QStringList shown = choices(f);
        ASSERT_EQ(shown.size(), 4);
        shown.removeOne(QStringLiteral("ko-za"));
        EXPECT_TRUE(shown.contains(QStringLiteral("ko-ty"))) << shown.join(u' ').toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("ko-ma-ry"))) << shown.join(u' ').toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("kot")) || shown.contains(QStringLiteral("dom")))
            << shown.join(u' ').toStdString();
        f.game->BDalejClick();
    }
}

TEST(BlendSyllables, TheWordIsHeardFromItsSyllabifiedRecordingElseSyllableBySyllable)
{
    struct Case {
        const char *folder;
        QStringList files;
        QStringList played;     // the recordings heard, in order
        QStringList spokenText; // what the voice said
    };
    const Case cases[]{
        {"its syllabified recording", {"Sylabizacja/ko-za.wav", "Sylaby/ko.wav"}, {"Sylabizacja/ko-za.wav"}, {}},
        {"its syllables' recordings", {"Sylaby/ko.wav", "Sylaby/za.wav"}, {"Sylaby/ko.wav", "Sylaby/za.wav"}, {}},
        {"one recording, the voice for the other", {"Sylaby/za.wav"}, {"Sylaby/za.wav"}, {"ko"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder);
        GameFixture f;
        for (const QString &file : c.files)
            f.dir.addFile(file);
        start(f, {"ko-za.jpg", "lo-dy.jpg", "ry-ba.jpg"}, ExerciseId::Blend);
        ASSERT_TRUE(dealUntil(f, QStringLiteral("ko-za")));
        f.sound.playbacks.clear();
        f.sound.spoken.clear();
        f.game->BGrajClick(); // said again, as at the start
        f.clock.advance(2 * Steps::kPauseMs + 100);
        QStringList played;
        for (const auto &playback : f.sound.playbacks)
            played.append(playback.path);
        EXPECT_EQ(played, c.played);
        EXPECT_EQ(spoken(f), c.spokenText);
        // Heard again, it is no hint.
        EXPECT_TRUE(f.control(BGraj).visible);
    }
}

// A deck that deals only words the exercise cannot lay out, or a folder
// whose pictures repeat one word: every word dealt shows its pictures, or
// the game says why and builds the word instead.
TEST(FirstSyllable, EveryWordDealtShowsItsPicturesOrTheBuildingTakesOver)
{
    struct Case {
        const char *folder;
        QStringList pictures;
        bool playable;
    };
    const Case cases[]{
        {"ko has three others, no ma word has two", {"ma-ma.jpg", "ma-pa.jpg", "ma-ła.jpg", "kot.jpg"}, true},
        {"one word in two pictures", {"kot.jpg", "Kot.jpg", "dom.jpg"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder);
        GameFixture f;
        f.prepare(c.pictures);
        f.settings->set(Option::CBNoRepeat, false);
        f.show();
        f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(ExerciseId::First));
        EXPECT_EQ(f.game->exercises().exercise() == ExerciseId::First, c.playable);
        for (int word = 0; word < 30 && c.playable; ++word) {
            ASSERT_EQ(choices(f).size(), 4);
            EXPECT_TRUE(choices(f).contains(dealt(f)));
            f.game->BDalejClick();
        }
        if (!c.playable) {
            ASSERT_EQ(f.dialogs.messages.size(), 1u);
            EXPECT_TRUE(f.dialogs.messages.front().text.contains(QStringLiteral("„Pierwsza sylaba” potrzebuje")));
            EXPECT_TRUE(f.display.choices.empty());
        }
    }
    // A deck that deals ma words again and again (never one twice in a
    // row): the first word that can be played is shown instead.
    GameFixture f;
    f.prepare(cases[0].pictures);
    f.settings->set(Option::CBNoRepeat, false);
    f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(ExerciseId::First));
    ASSERT_TRUE(f.game->pictures().at(1).startsWith(QStringLiteral("ma-")));
    ASSERT_TRUE(f.game->pictures().at(2).startsWith(QStringLiteral("ma-")));
    for (int i = 0; i < 100; ++i)
        f.random.script.push_back(1 + i % 2);
    f.game->FormShow();
    EXPECT_EQ(dealt(f), QStringLiteral("kot"));
    EXPECT_EQ(choices(f).size(), 4);
}
