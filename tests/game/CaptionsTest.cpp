// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/GameFixture.h"
#include "fakes/QtPrinters.h"
#include "sound/MediaPlayer.h"

#include <gtest/gtest.h>

using namespace brelonka;
using namespace brelonka::testing;
using enum ControlId;

namespace {

// bu-ty with every recording it may play, bu on label 1 and ty on label 2.
void startButy(GameFixture &f, bool captions)
{
    for (const char *file : {"Zasoby/buty.wav", "Sylaby/bu.wav", "Sylaby/ty.wav", "Zasoby/zle.wav",
                             "Zasoby/oklaski.wav"})
        f.dir.addFile(QString::fromLatin1(file));
    f.prepare({QStringLiteral("bu-ty.jpg")});
    f.game->setExerciseOption(ExerciseOption::Captions, captions ? 1 : 0);
    f.show({1, 2});
}

CaptionView caption(const GameFixture &f)
{
    return f.view().caption;
}

} // namespace

// Each sound's twin appears as the sound starts, not when it is asked for,
// and goes once it has been read.
TEST(Captions, EverySoundOfABuiltWordHasItsTwinWhenItIsHeard)
{
    GameFixture f;
    startButy(f, true);
    // The word waits for the delay timer: so does its caption.
    EXPECT_FALSE(caption(f).shown);
    f.clock.advance(TMediaPlayerSki::kDelayMs);
    ASSERT_EQ(f.played().size(), 1);
    EXPECT_TRUE(caption(f).shown);
    EXPECT_EQ(caption(f).kind, CaptionKind::Speech);
    EXPECT_EQ(caption(f).text, QStringLiteral("buty"));
    f.clock.advance(2000);
    EXPECT_FALSE(caption(f).shown);

    f.click(2);
    EXPECT_EQ(caption(f).text, QStringLiteral("ty"));
    // ty, then bu: the wrong order's sound, and the snap beeps.
    f.game->highlightNext();
    f.game->highlightNext();
    f.game->confirmKey();
    EXPECT_TRUE(caption(f).snapMarked);
    f.clock.advance(400);
    EXPECT_FALSE(caption(f).snapMarked);
    f.game->confirmKey();
    EXPECT_EQ(caption(f).kind, CaptionKind::Wrong);
    EXPECT_TRUE(f.played().last().endsWith(QStringLiteral("zle.wav")));
    f.game->takeBackKey();
    f.game->takeBackKey();
    f.game->highlightNext();
    f.game->confirmKey();
    f.game->confirmKey();
    ASSERT_TRUE(f.word().Solved);
    f.clock.advance(700); // the solved word, then the reward
    EXPECT_TRUE(f.played().last().endsWith(QStringLiteral("oklaski.wav")));
    EXPECT_EQ(caption(f).kind, CaptionKind::Reward);
    EXPECT_TRUE(caption(f).shown);
}

TEST(Captions, OffTheBoardShowsNoTwinWhateverIsHeard)
{
    GameFixture f;
    startButy(f, false);
    f.clock.advance(TMediaPlayerSki::kDelayMs);
    f.click(2);
    f.drop(2, {f.control(ll).left() + 20, f.control(ltrim).top()});
    f.drop(1, {f.control(ll).left() + 400, f.control(ltrim).top()});
    ASSERT_GE(f.played().size(), 3);
    EXPECT_FALSE(caption(f).shown || caption(f).snapMarked);
    // Switched off while shown, a caption goes at once.
    f.game->setExerciseOption(ExerciseOption::Captions, 1);
    f.click(1);
    ASSERT_TRUE(caption(f).shown);
    f.game->setExerciseOption(ExerciseOption::Captions, 0);
    EXPECT_FALSE(caption(f).shown);
}

// "Znajdź sylabę" is played by ear: the syllable to find is captioned by a
// sign, or by its letters when asked; the voice's text is captioned as a
// recording's; capitals are written as the board writes them.
TEST(Captions, TheSyllableToFindIsASignUnlessItsLettersAreAskedFor)
{
    struct Case {
        bool letters;
        bool capitals;
        const char *shown;
    };
    const Case cases[]{{false, false, "♪"}, {true, false, "bu"}, {true, true, "BU"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown);
        GameFixture f;
        f.prepare({QStringLiteral("bu-ty.jpg"), QStringLiteral("ko-za.jpg")});
        f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(ExerciseId::Find));
        f.game->setExerciseOption(ExerciseOption::Captions, 1);
        f.game->setExerciseOption(ExerciseOption::FindLetters, c.letters ? 1 : 0);
        f.game->setExerciseOption(ExerciseOption::Capitals, c.capitals ? 1 : 0);
        f.show({0, 1, 2});
        f.clock.advance(TMediaPlayerSki::kDelayMs);
        ASSERT_FALSE(f.sound.spoken.empty()); // no recording: the voice
        const QString heard = f.sound.spoken.back().path;
        ASSERT_TRUE(heard == QStringLiteral("bu") || heard == QStringLiteral("ko")) << heard.toStdString();
        QString expected = QString::fromUtf8(c.shown);
        if (c.letters)
            expected = c.capitals ? heard.toUpper() : heard;
        EXPECT_EQ(caption(f).text, expected);
    }
}

// A machine that cannot play a sound (no sound card, no voice) still shows
// its twin: the child who reads it is served all the same.
TEST(Captions, ASoundTheMachineCannotPlayIsCaptionedAllTheSame)
{
    GameFixture f;
    f.sound.voiced = false;
    f.dir.addFile(QStringLiteral("Zasoby/buty.wav"));
    f.prepare({QStringLiteral("bu-ty.jpg")});
    f.sound.unplayable.insert(f.game->pictures().pictureFolder() + QStringLiteral("buty.wav"));
    f.game->setExerciseOption(ExerciseOption::Captions, 1);
    f.show({0, 1, 2});
    f.clock.advance(TMediaPlayerSki::kDelayMs);
    ASSERT_TRUE(f.sound.playbacks.empty()) << f.played().join(u' ').toStdString();
    EXPECT_TRUE(caption(f).shown);
    EXPECT_EQ(caption(f).text, QStringLiteral("buty"));
    f.game->setExerciseOption(ExerciseOption::Exercise, static_cast<int>(ExerciseId::Count));
    f.game->BGrajClick(); // the word again, by a voice that is not there
    EXPECT_TRUE(f.sound.spoken.empty());
    EXPECT_TRUE(caption(f).shown);
}
