/*
 * Stands in for the game window and turns each call into a line of one shared log, so a test can
 * check what was changed and in which order. Button states and the background are also kept as
 * last set, for tests that care only about the outcome. Nothing is filtered: setting the same
 * state twice logs it twice.
 */
#pragma once

#include "settings/GameControls.h"

#include <QStringList>

#include <map>

namespace brelonka::testing {

// Remembers the game window's state and logs every change in order.
class FakeGameControls final : public GameControls {
public:
    void setButtonVisible(GameButton button, bool shown) override
    {
        visible[button] = shown;
        // The flag is written as 1 or 0, as in "visible BDalej 1".
        log.append(QStringLiteral("visible %1 %2").arg(name(button)).arg(shown));
    }
    void setButtonEnabled(GameButton button, bool on) override
    {
        enabled[button] = on;
        log.append(QStringLiteral("enabled %1 %2").arg(name(button)).arg(on));
    }
    void setPictureVisible(bool shown) override { log.append(QStringLiteral("picture %1").arg(shown)); }
    void setBackgroundColour(Colour colour) override
    {
        background = colour;
        // In hex without padding, so leading zeros are lost: 0x00ff00 reads "ff00".
        log.append(QStringLiteral("background %1").arg(colour, 0, 16));
    }
    void letterSizeChosen(LetterSize size) override
    {
        // Logged in points, not as the enum's value.
        log.append(QStringLiteral("letter size %1").arg(pointSizeOf(size)));
    }
    void fontChosen(const QString &fontName) override { log.append(QStringLiteral("font ") + fontName); }
    void pictureFolderChanged() override { log.append(QStringLiteral("folder")); }

    static QString name(GameButton button)
    {
        // With no default case, a compiler that checks enum switches can point out a button added
        // without a name.
        switch (button) {
        case GameButton::BDalej:
            return QStringLiteral("BDalej");
        case GameButton::BTipForNextLabel:
            return QStringLiteral("BTipForNextLabel");
        case GameButton::BPodpowiedz:
            return QStringLiteral("BPodpowiedz");
        case GameButton::BPomin:
            return QStringLiteral("BPomin");
        case GameButton::BGraj:
            return QStringLiteral("BGraj");
        case GameButton::BSylabizuj:
            return QStringLiteral("BSylabizuj");
        }
        return {};
    }

    QStringList log;
    // Holds only buttons that were set. Reading another with [] gives false and adds it, so use
    // find() to tell "hidden" from "never touched".
    std::map<GameButton, bool> visible;
    std::map<GameButton, bool> enabled;
    Colour background = 0;
};

} // namespace brelonka::testing
