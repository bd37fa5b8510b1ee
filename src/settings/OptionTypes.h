#pragma once

#include <QString>
#include <QtGlobal>

namespace brelonka {

// Colours as 0x00BBGGRR, red in the low byte.
using Colour = quint32;
// Stands for the toolkit's own default colour (of text, or of a window).
inline constexpr Colour kDefaultColour = 0x20000000;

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
enum class LetterSize { RBSmall, RBMedium, RBBig, RBHuge };

Colour colourOf(DragColourButton button);
// "default" stands for the toolkit's default font.
QString fontNameOf(FontButton button);
int pointSizeOf(LetterSize size);

inline const QString kDefaultFontName = QStringLiteral("default");

} // namespace brelonka
