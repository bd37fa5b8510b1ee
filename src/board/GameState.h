#pragma once

#include "app/GameLayout.h"
#include "settings/Options.h"
#include "settings/OptionTypes.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

namespace brelonka {


// Which mouse events a syllable label answers: all of them, only enter, leave
// and click, or none (with the default cursor).
enum class LabelMode { Full, ClickOnly, Frozen };

struct LabelFont {
    QString family;
    int pointSize = 0; // used when set; otherwise pixelSize
    int pixelSize = 0;
    bool bold = true;

    bool operator==(const LabelFont &) const = default;
};

// Measures a caption in a font the way the window's labels will show it.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual QSize measure(const QString &text, const LabelFont &font) = 0;
};

// A control's place in the board's coordinates. Moving keeps the size.
struct Placed {
    QRect rect;

    int left() const { return rect.left(); }
    int top() const { return rect.top(); }
    int width() const { return rect.width(); }
    int height() const { return rect.height(); }
    void setLeft(int left) { rect.moveLeft(left); }
    void setTop(int top) { rect.moveTop(top); }
};

// A label of the game window whose size follows its caption and font.
struct TextLabel : Placed {
    QString caption;
    LabelFont font;
    bool visible = false;
    Colour colour = 0;
    LabelMode mode = LabelMode::Full;
};

// A control whose place, visibility and enabled state the rules set.
struct Control : Placed {
    bool visible = true;
    bool enabled = true;

    void setWidth(int width) { rect.setWidth(width); }
    void setHeight(int height) { rect.setHeight(height); }
};

// A label's bit in a set of label numbers 1 to 10.
inline quint16 labelBit(int n)
{
    return static_cast<quint16>(1u << n);
}

struct WordSyllable {
    int LabelNo = 0;
    QString Text;
};

// Everything the game window shows, and the state of the word on the board.
// Board coordinates are those of the area below the menu.
struct GameState {
    // The window. A move is asked for once and then left to the user.
    std::optional<QPoint> moveWindowTo;
    QPoint windowPos;
    QSize windowSize;
    QString title;
    Colour background = kDefaultColour;

    Control Image1;
    std::array<TextLabel, kSyllableLabels> labels;  // Label1 .. Label10
    std::array<TextLabel, kSyllableLabels> dashes;  // LKreska01 .. LKreska10
    TextLabel LMS;
    Control lg, ld, ll, lp, ltrim;
    Control BDalej, BMieszaj, BGraj, BSylabizuj, BTipForNextLabel, BPodpowiedz, BPomin, BSplitter;

    // The word. Entries 1 .. SyllableCount are the current word in reading order.
    std::array<WordSyllable, kSyllableLabels + 1> WordSyllables;
    int SyllableCount = 0;
    std::array<int, kSyllableLabels> HomeLeft{};
    std::array<int, kSyllableLabels> HomeTop{};
    int FrameBaseWidth = 0;
    int FrameBaseHeight = 0;

    bool Dragging = false;
    bool Solved = false;
    bool SplitShown = false;
    QString SolvedWord;
    bool ClickedInFrame = false;
    int ClickedLabel = 0;
    Colour DragColour = 0;
    QPoint LastCursorPos;
    QPoint NewCursorPos;

    SoundFiles files;

    TextLabel &label(int n) { return labels.at(static_cast<std::size_t>(n - 1)); }
    const TextLabel &label(int n) const { return labels.at(static_cast<std::size_t>(n - 1)); }
    TextLabel &dash(int n) { return dashes.at(static_cast<std::size_t>(n - 1)); }
    const TextLabel &dash(int n) const { return dashes.at(static_cast<std::size_t>(n - 1)); }
};

} // namespace brelonka
