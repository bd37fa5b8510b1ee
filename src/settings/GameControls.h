#pragma once

#include "settings/OptionTypes.h"

namespace brelonka {

enum class GameButton { BDalej, BTipForNextLabel, BPodpowiedz, BPomin, BGraj, BSylabizuj };

// What the settings window changes in the game window the moment an option changes.
class GameControls {
public:
    virtual ~GameControls() = default;

    virtual void setButtonVisible(GameButton button, bool visible) = 0;
    virtual void setButtonEnabled(GameButton button, bool enabled) = 0;
    virtual void setPictureVisible(bool visible) = 0;
    virtual void setBackgroundColour(Colour colour) = 0;
    // The board's reactions to a new letter size and to a font's button.
    virtual void letterSizeChosen(LetterSize size) = 0;
    virtual void fontChosen(const QString &fontName) = 0;
    // The picture list now reads another folder (or the same one again).
    virtual void pictureFolderChanged() = 0;
};

} // namespace brelonka
