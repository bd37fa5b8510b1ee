#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace brelonka {

inline constexpr int kSyllableLabels = 10;
// The main menu's strip at the top of the window; every control's place is
// measured in the area below it.
inline constexpr int kMenuBarHeight = 25;

// The game window's geometry as the form designs it: the window's size
// including the menu, and the controls that the screen fitting reads or moves.
struct GameLayout {
    QSize window{1016, 708};
    QRect Image1{8, 26, 385, 377};
    std::array<QRect, kSyllableLabels> labels{{
        {520, 6, 160, 59},   // Label1
        {735, 353, 160, 59}, // Label2
        {472, 80, 160, 59},  // Label3
        {728, 123, 160, 59}, // Label4
        {866, 278, 160, 59}, // Label5
        {648, 216, 160, 59}, // Label6
        {438, 181, 160, 59}, // Label7
        {527, 335, 160, 59}, // Label8
        {412, 276, 160, 59}, // Label9
        {816, 36, 188, 59},  // Label10
    }};
    QRect lg{7, 418, 500, 1};
    QRect ld{7, 525, 500, 1};
    QRect ll{7, 418, 1, 107};
    QRect lp{506, 418, 1, 107};
    QRect ltrim{4, 503, 550, 1};
    QRect BDalej{666, 600, 165, 64};
    QRect BMieszaj{846, 600, 63, 46};
    QRect BGraj{40, 593, 105, 39};
    QRect BSylabizuj{156, 593, 105, 39};
    QRect BTipForNextLabel{40, 640, 62, 39};
    QRect BPodpowiedz{120, 640, 48, 39};
    QRect BPomin{187, 640, 44, 39};
};

// What the start-up records for the rest of the run.
struct FittedLayout {
    GameLayout layout;
    std::array<int, kSyllableLabels> HomeLeft{};
    std::array<int, kSyllableLabels> HomeTop{};
    int FrameBaseWidth = 0;
    int FrameBaseHeight = 0;
};

// Grows the window by a share of the spare screen and spreads the syllable
// labels apart in proportion; then records the home positions and the frame's
// base size. The screen is the whole primary screen in pixels.
FittedLayout fitToScreen(const GameLayout &design, QSize screen);

} // namespace brelonka
