#pragma once

#include "board/LetterSize.h"
#include "seams/Colour.h"

#include <QString>

namespace brelonka {

enum class CheckBox {
    CBNoGlos,
    CBNoObraz,
    CBNextLabel,
    CBPodpGlos,
    CBPodpPismo,
    CBPodpZgas,
    CBPomin,
    CBNoRepeat,
    CBGrid,
    CBBeep,
    CBPlayOnMouseEnter,
};
inline constexpr int kCheckBoxCount = 11;

enum class DragColourButton { RBBlack, RBBlue, RBMaroon, RBGreen, RBRed, RBPink };
enum class RewardButton { RBOkrzyk, RBOklaski, RBPrzeplot, RBNoAward };
enum class FontButton { RBDefault, RBArial, RBArialBlack, RBCenturyGothic, RBVerdana, RBSerif };

Colour colourOf(DragColourButton button);
// "default" stands for the toolkit's default font.
QString fontNameOf(FontButton button);

} // namespace brelonka
