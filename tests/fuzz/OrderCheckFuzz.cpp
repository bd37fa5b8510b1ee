// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The order check over any positions: the input is a word, then drags of
// its syllables to arbitrary points of the screen, each dropped there. After
// every event the board's rules must hold.
#include "fakes/BoardInvariants.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeSoundOutput.h"
#include "fakes/GameFixture.h"
#include "fuzz/FuzzInput.h"
#include "game/SettingsForm.h"

#include <QCoreApplication>

#include <cstdio>

using namespace brelonka;
using namespace brelonka::fuzzing;
using namespace brelonka::testing;

namespace {

// A small linear congruential generator that each input reseeds from its
// first byte, so an input replays the same draws.
class LcgRandom final : public RandomSource {
public:
    int random(int n) override
    {
        m_state = m_state * 1103515245u + 12345u;
        return n <= 1 ? 0 : static_cast<int>((m_state >> 8) % static_cast<unsigned>(n));
    }
    void seed(std::uint32_t value) override { m_state = value; }

private:
    std::uint32_t m_state = 1;
};

// Words of one to ten syllables; the first byte picks one.
const QStringList kWords{
    QStringLiteral("kot.jpg"),         QStringLiteral("bu-ty.jpg"),         QStringLiteral("ko-ko-ko.jpg"),
    QStringLiteral("ża-ba.jpg"),       QStringLiteral("a-b-c-d-e-f-g-h-i-j.jpg"),
    QStringLiteral("hi-po-po-tam.jpg"), QStringLiteral("ma-ma.jpg"),
};

struct World {
    World()
    {
        dir.makeFolder(QStringLiteral("Zasoby"));
        for (const QString &word : kWords)
            dir.addFile(QStringLiteral("Zasoby/") + word);
        dir.enter();
        game = std::make_unique<Game>(
            Game::Services{dialogs, clock, random, sound, measure, display, QStringLiteral("okrzyk.wav")});
        game->FormCreate({1366, 768});
        settings = std::make_unique<SettingsForm>(*game, dialogs, random);
        settings->FormCreate();
        settings->set(Option::CBNoRepeat, false);
        game->FormShow();
    }

    TempFolder dir;
    FakeDialogs dialogs;
    FakeClock clock;
    LcgRandom random;
    FakeSoundOutput sound;
    FakeTextMeasure measure;
    FakePictureDisplay display;
    std::unique_ptr<Game> game;
    std::unique_ptr<SettingsForm> settings;
};

void check(const Game &game, std::size_t event)
{
    const QString broken = boardInvariantsBroken(game, true);
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "after event %zu: %s\n", event, qPrintable(broken));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static World world;
    Game &game = *world.game;
    if (size < 1)
        return 0;
    // A new word, drawn by the first byte; the deck repeats freely.
    world.random.seed(data[0]);
    game.BDalejClick();
    std::size_t at = 1;
    std::size_t event = 0;
    // Each drag: a syllable (by its place in the word) and the point where it is let go.
    while (at + 5 <= size && game.word().count() > 0) {
        const int index = data[at] % game.word().count();
        const int n = game.word().syllables[static_cast<std::size_t>(index)].LabelNo;
        const int x = (data[at + 1] << 8 | data[at + 2]) % 1600 - 100;
        const int y = (data[at + 3] << 8 | data[at + 4]) % 900 - 100;
        at += 5;
        const QPoint from = game.view().label(n).rect.topLeft();
        game.labelPressed(n, from, false);
        game.labelMoved(n, QPoint(x, y), true);
        game.labelClicked(n);
        game.labelReleased(n);
        check(game, ++event);
        world.clock.advance(700);
        check(game, ++event);
        if (game.word().Solved)
            break;
    }
    return 0;
}
