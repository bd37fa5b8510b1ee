// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakes/FakeClock.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeSoundOutput.h"
#include "fakes/ScriptedRandom.h"
#include "fakes/TempFolder.h"
#include "windows/GameWindow.h"
#include "windows/SettingsWindow.h"

#include <QLabel>
#include <QtTest>

#include <functional>

namespace brelonka::testing {

struct Fakes {
    FakeDialogs dialogs;
    FakeClock clock;
    ScriptedRandom random;
    FakeSoundOutput sound{[this] { return clock.now(); }};
    GameServices services() { return {dialogs, clock, random, sound, QStringLiteral("okrzyk.wav")}; }
};

// The working folder is ready before the windows are made in it.
struct ButyFolder {
    ButyFolder()
    {
        dir.addPicture(QStringLiteral("Zasoby/bu-ty.jpg"));
        dir.enter();
    }
    TempFolder dir;
};

// The real windows started on "bu-ty": "bu" on Label3, "ty" on Label7.
struct ButyOnScreen : ButyFolder {
    explicit ButyOnScreen(const QStringList &files, const std::function<void(SettingsForm &)> &beforeShow = {})
    {
        for (const QString &file : files)
            dir.addFile(file);
        if (beforeShow)
            beforeShow(settings.form());
        fakes.random.script = {3, 7};
        window.start();
    }

    Fakes fakes;
    GameWindow window{fakes.services()};
    bool created = window.create({1920, 1080});
    SettingsWindow settings{window.game(), fakes.dialogs, fakes.random};
};

// The real windows started on "ba-na-ny": "ba" on Label2, "na" on Label9,
// "ny" on Label4. Read from the top, the labels stand 4 ("ny"), 9 ("na"),
// 2 ("ba"). The window is active, as a desktop makes a window it shows.
struct BananyFolder {
    BananyFolder()
    {
        dir.addPicture(QStringLiteral("Zasoby/ba-na-ny.jpg"));
        dir.addFile(QStringLiteral("Zasoby/oklaski.wav"));
        dir.addFile(QStringLiteral("Zasoby/zle.wav"));
        dir.addFile(QStringLiteral("Sylaby/na.wav"));
        dir.enter();
    }
    TempFolder dir;
};

struct BananyOnScreen : BananyFolder {
    BananyOnScreen()
    {
        fakes.random.script = {2, 9, 4};
        window.start();
        // The offscreen platform activates a window only when asked.
        window.activateWindow();
    }

    Fakes fakes;
    GameWindow window{fakes.services()};
    bool created = window.create({1920, 1080});
    SettingsWindow settings{window.game(), fakes.dialogs, fakes.random};
};

// Presses a label, moves the mouse in steps to where its top-left should
// land (in board coordinates) and releases it there. QTest hands widget
// events straight to the widget, so each goes to the pressed label, at a
// point measured from where the label stands at that moment.
inline void dragLabel(GameWindow &window, int n, QPoint topLeft)
{
    QLabel *label = window.syllableLabel(n);
    const QPoint grip(10, 10);
    const QPoint start = label->pos() + grip;
    const QPoint end = topLeft + grip;
    QTest::mousePress(label, Qt::LeftButton, {}, grip);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(label, start + (end - start) * step / 5 - label->pos());
    QTest::mouseRelease(label, Qt::LeftButton, {}, end - label->pos());
}

} // namespace brelonka::testing
