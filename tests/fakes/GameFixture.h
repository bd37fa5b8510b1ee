// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakes/FakeClock.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeSoundOutput.h"
#include "fakes/ScriptedRandom.h"
#include "fakes/TempFolder.h"
#include "game/SettingsForm.h"
#include "game/Game.h"
#include "seams/PictureDisplay.h"
#include "seams/TextMeasure.h"

#include <map>
#include <memory>

namespace brelonka::testing {

// Text half as wide per letter as the font is large: easy to reckon with.
class FakeTextMeasure final : public TextMeasure {
public:
    QSize measure(const QString &text, const LabelFont &font) override
    {
        const int size = font.pointSize > 0 ? font.pointSize : font.pixelSize;
        return {static_cast<int>(text.size()) * size / 2, size + 10};
    }
};

class FakePictureDisplay final : public PictureDisplay {
public:
    void load(const QString &path) override { loaded.append(path); }
    void loadChoice(int n, const QString &path) override { choices[n] = path; }
    QStringList loaded;
    std::map<int, QString> choices; // the pictures to choose among, by their place
};

// A whole game on fakes, in a scratch working folder, started the way the
// program starts: the game window, then the settings with their defaults,
// then the first round.
class GameFixture {
public:
    // Creates the windows' rules with the pictures in Zasoby; the options can
    // be changed before the game window is shown.
    void prepare(const QStringList &pictures, QSize screen = {1366, 768})
    {
        for (const QString &picture : pictures)
            dir.addFile(QStringLiteral("Zasoby/") + picture);
        dir.makeFolder(QStringLiteral("Zasoby"));
        dir.enter();
        game = std::make_unique<Game>(Game::Services{dialogs, clock, random, sound, measure, display,
                                                     QStringLiteral("okrzyk.wav")});
        game->FormCreate(screen);
        settings = std::make_unique<SettingsForm>(*game, dialogs, random);
        settings->FormCreate();
    }

    // Shows the game window; the script feeds the random draws that follow.
    void show(std::initializer_list<int> script = {})
    {
        random.script = script;
        game->FormShow();
    }

    void start(const QStringList &pictures, std::initializer_list<int> script = {}, QSize screen = {1366, 768})
    {
        prepare(pictures, screen);
        show(script);
    }

    const BoardView &view() const { return game->view(); }
    const Control &control(ControlId id) const { return game->view()[id]; }
    const Word &word() const { return game->word(); }
    const WindowView &window() const { return game->window(); }
    const TextLabel &label(int n) const { return game->view().label(n); }
    const Options &options() const { return game->options(); }

    // A drag of label n whose top-left ends at the point, then its release.
    void drop(int n, QPoint topLeft)
    {
        hold(n, topLeft);
        game->labelClicked(n);
        game->labelReleased(n);
    }

    // A drag of label n whose top-left ends at the point, not yet released.
    void hold(int n, QPoint topLeft)
    {
        game->labelPressed(n, label(n).rect.topLeft(), false);
        game->labelMoved(n, topLeft, true);
    }

    // A press and release on the label without moving.
    void click(int n)
    {
        game->labelPressed(n, label(n).rect.topLeft(), false);
        game->labelClicked(n);
        game->labelReleased(n);
    }

    QStringList played() const
    {
        QStringList paths;
        for (const auto &playback : sound.playbacks)
            paths.append(playback.path);
        return paths;
    }

    TempFolder dir;
    FakeDialogs dialogs;
    FakeClock clock;
    ScriptedRandom random;
    FakeSoundOutput sound{[this] { return clock.now(); }};
    FakeTextMeasure measure;
    FakePictureDisplay display;
    std::unique_ptr<Game> game;
    std::unique_ptr<SettingsForm> settings;
};

} // namespace brelonka::testing
