// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/OptionTypes.h"
#include "seams/Colour.h"

#include <QRect>

#include <array>
#include <optional>
#include <utility>
#include <string_view>

namespace brelonka {

// The settings window as its form designs it: one row per control, in the
// order they are created (a group before what lies in it).
enum class SettingsKind {
    Group,       // a frame; its controls are placed in its client area
    // The buttons of such a frame carry no rectangle of their own in the table (RBArial and
    // RBSmall have {}), so their places have to be worked out from the frame. RadioGroup2 holds
    // six of them in a height of 199, RadioGroup1 four in 137.
    RadioColumn, // a frame whose buttons stand in one column, equal heights
    Check,       // an option's check box
    // The rows of one group name the same option and differ in value. In a plain Group each has
    // its own position, as RBOklaski at {6, 27}; in a RadioColumn it has none.
    Radio,       // a radio button of one of the four groups
    // Label6 continues the sentence that CBPomin's caption begins, and EPoziom supplies its
    // number. kSpokenNames therefore gives CBPomin the whole sentence; a change of wording has to
    // be made in both places.
    Text,        // a fixed text
    // These rows name no option. "+" and "-" say little when read aloud, so BPlus and BMinus have
    // entries in kSpokenNames.
    Button,
    Level,       // EPoziom, the level shown as a number
    // The row's caption is only "..."; the number itself is not part of the table.
    Count,       // LCount
    List,        // ListBox1
    // One row stands for two controls. The button has no row, but kSpokenNames knows it as
    // DEKatalogButton.
    Folder,      // DEKatalog with its folder-choice button
    Preview,     // LLitera
    // The choice of the background colour. The colours of the dragged syllable are Radio rows with
    // a paint instead.
    Colours,     // ComboBox1
};

// A drag-colour button painted like a push button.
inline constexpr Colour kButtonFace = Colour::toolkitDefault();

// The table fills this aggregate by position, so a new field belongs at the end with a default;
// put in the middle it would shift the values of the rows after it. The views do not own their
// text: they may point only to string literals or other text that outlives the row.
struct SettingsRow {
    std::u16string_view name;   // the control's name, also its object name
    // Has to repeat the name of an earlier Group or RadioColumn row letter for letter; the
    // compiler does not notice a misspelt one.
    std::u16string_view parent; // the frame it lies in; empty: the window
    SettingsKind kind;
    // Position, then width and height, counted from the parent's client area. CBNoGlos at {25, 14}
    // in GroupBox1 at {24, 8} lies at 49, 22 in the window, plus whatever the frame's own border
    // and title take.
    QRect rect;                 // an empty size: as large as its contents
    // Trailing blanks count: the drag-colour buttons are as large as their contents, so trimming
    // "Zielony        " would narrow the painted area.
    std::u16string_view caption;
    bool bold = false;
    // EPoziom asks for 16 and LLitera for 43, while most rows leave 0 and get the window's font
    // height.
    int pixels = 0;             // font height; 0: the window's
    // Empty for controls that hold no setting, such as frames, texts and push buttons. An optional
    // keeps "no option" apart from every real one.
    std::optional<Option> option = std::nullopt; // the option it shows and sets
    // A Radio row that leaves this out still compiles and counts as place 0, which could clash
    // with another button of its group.
    int value = 0;              // Radio: the button's place in its group
    // Empty means nothing is painted, which differs from kButtonFace: RBBlack has the latter, a
    // colour left to the toolkit.
    std::optional<Colour> paint = std::nullopt; // the background a drag-colour button is painted on
};

// Wide enough for the rightmost fixed rectangle, CBRemember, which ends at 872 + 240 = 1112, and
// tall enough for BOK, which ends at 482 + 52 = 534. A control placed further out needs a larger
// size here.
inline constexpr QSize kSettingsClientSize{1117, 592};
inline constexpr int kSettingsFontPixels = 11;
inline constexpr int kRadioColumnMargin = 6;
inline constexpr int kFolderButtonWidth = 23;
inline constexpr int kColourItemHeight = 13;

namespace settings_rows {

// The radio groups use different enum types, but a row has a single int for the place, so each
// enumerator is converted here.
constexpr int button(auto b) { return static_cast<int>(b); }

using enum SettingsKind;
using enum Option;

// The order matters: a frame must precede its contents. Colours are written blue first, so
// 0xFF0000 is pure blue and 0x0000D9 is a red of 217; read as RGB, the blue and red buttons would
// swap hues.
inline constexpr std::array kRows{
    SettingsRow{u"GroupBox1", u"", Group, {24, 8, 292, 93}, u"Sposób prezentacji"},
    SettingsRow{u"CBNoGlos", u"GroupBox1", Check, {25, 14, 0, 0}, u"Nie wypowiadaj wyrazu przy wejściu do zapytania",
                false, 0, CBNoGlos},
    SettingsRow{u"CBNoObraz", u"GroupBox1", Check, {25, 39, 0, 0}, u"Nie pokazuj obrazków", false, 0, CBNoObraz},
    SettingsRow{u"GroupBox2", u"", Group, {23, 118, 293, 138}, u"Podpowiedzi"},
    SettingsRow{u"CBNextLabel", u"GroupBox2", Check, {22, 6, 0, 0}, u"Zezwalaj na podpowiadanie kolejnej sylaby",
                false, 0, CBNextLabel},
    SettingsRow{u"CBPodpGlos", u"GroupBox2", Check, {22, 35, 0, 0}, u"Zezwalaj na uzyskiwanie podpowiedzi głosowej",
                false, 0, CBPodpGlos},
    SettingsRow{u"CBPodpPismo", u"GroupBox2", Check, {22, 64, 0, 0}, u"Zezwalaj na uzyskiwanie podpowiedzi pisemnej",
                false, 0, CBPodpPismo},
    SettingsRow{u"CBPodpZgas", u"GroupBox2", Check, {22, 94, 0, 0}, u"Ukryj klawisz podpowiedzi po pierwszym użyciu",
                false, 0, CBPodpZgas},
    SettingsRow{u"CBPomin", u"", Check, {7, 271, 339, 23}, u"Zezwalaj na pominięcie obrazka bez układania wyrazu,",
                true, 0, CBPomin},
    SettingsRow{u"Label6", u"", Text, {8, 294, 0, 0}, u"jeżeli liczba sylab w wyrazie jest większa lub równa ",
                true},
    SettingsRow{u"EPoziom", u"", Level, {317, 289, 26, 28}, u"", true, 16, EPoziom},
    SettingsRow{u"BPlus", u"", Button, {347, 286, 16, 16}, u"+", true},
    SettingsRow{u"BMinus", u"", Button, {347, 305, 16, 16}, u"-", true, 15},
    SettingsRow{u"CBNoRepeat", u"", Check, {7, 325, 139, 23}, u"Nie powtarzaj obrazków", false, 0, CBNoRepeat},
    SettingsRow{u"GroupBox3", u"", Group, {8, 361, 217, 86}, u"Dociąganie"},
    SettingsRow{u"CBGrid", u"GroupBox3", Check, {7, 6, 0, 0}, u"Dociągaj sylaby do linii poziomej", false, 0,
                CBGrid},
    SettingsRow{u"CBBeep", u"GroupBox3", Check, {7, 31, 0, 0}, u"Sygnał dźwiękowy po dociągnięciu", false, 0,
                CBBeep},
    SettingsRow{u"GroupBox5", u"", Group, {295, 361, 153, 143}, u"Nagroda"},
    SettingsRow{u"RBOkrzyk", u"GroupBox5", Radio, {6, 2, 0, 0}, u"okrzyk 'tryumfu'", false, 0, RewardButtons,
                button(RewardButton::RBOkrzyk)},
    SettingsRow{u"RBOklaski", u"GroupBox5", Radio, {6, 27, 0, 0}, u"oklaski", false, 0, RewardButtons,
                button(RewardButton::RBOklaski)},
    SettingsRow{u"RBPrzeplot", u"GroupBox5", Radio, {6, 54, 0, 0}, u"losowo", false, 0, RewardButtons,
                button(RewardButton::RBPrzeplot)},
    SettingsRow{u"RBNoAward", u"GroupBox5", Radio, {5, 82, 0, 0}, u"bez nagrody", false, 0, RewardButtons,
                button(RewardButton::RBNoAward)},
    SettingsRow{u"BOK", u"", Button, {36, 482, 111, 52}, u"OK", true},
    SettingsRow{u"BDomyslne", u"", Button, {160, 482, 111, 28}, u"Wartości domyśne"},
    SettingsRow{u"Label1", u"", Text, {368, 8, 0, 0}, u"Liczba obrazków typu jpg w aktualnym katalogu :"},
    SettingsRow{u"LCount", u"", Count, {603, 9, 0, 0}, u"...", true},
    SettingsRow{u"ListBox1", u"", List, {368, 27, 248, 189}, u""},
    SettingsRow{u"Label2", u"", Text, {368, 227, 0, 0}, u"Wczytaj dźwięk i obrazki z dysku :", true},
    SettingsRow{u"DEKatalog", u"", Folder, {368, 245, 254, 21}, u"", false, 0, DEKatalog},
    SettingsRow{u"GroupBox4", u"", Group, {462, 311, 160, 201}, u"Kolor przeciąganej sylaby"},
    SettingsRow{u"RBBlack", u"GroupBox4", Radio, {19, 7, 0, 0}, u"Czarny", true, 0, DragColourButtons,
                button(DragColourButton::RBBlack), kButtonFace},
    SettingsRow{u"RBBlue", u"GroupBox4", Radio, {19, 30, 0, 0}, u"Niebieski     ", false, 0, DragColourButtons,
                button(DragColourButton::RBBlue), Colour::fromBgr(0xFF0000)},
    SettingsRow{u"RBMaroon", u"GroupBox4", Radio, {19, 58, 0, 0}, u"Kasztanowy", false, 0, DragColourButtons,
                button(DragColourButton::RBMaroon), Colour::fromBgr(0x000080)},
    SettingsRow{u"RBGreen", u"GroupBox4", Radio, {19, 83, 0, 0}, u"Zielony        ", false, 0, DragColourButtons,
                button(DragColourButton::RBGreen), Colour::fromBgr(0x008000)},
    SettingsRow{u"RBRed", u"GroupBox4", Radio, {19, 109, 0, 0}, u"Czerwony    ", false, 0, DragColourButtons,
                button(DragColourButton::RBRed), Colour::fromBgr(0x0000D9)},
    SettingsRow{u"RBPink", u"GroupBox4", Radio, {19, 138, 0, 0}, u"Różowy       ", false, 0, DragColourButtons,
                button(DragColourButton::RBPink), Colour::fromBgr(0xFF00FF)},
    SettingsRow{u"RadioGroup2", u"", RadioColumn, {668, 9, 152, 199}, u"Czcionka"},
    SettingsRow{u"RBDefault", u"RadioGroup2", Radio, {}, u"Domyślna", false, 0, FontButtons,
                button(FontButton::RBDefault)},
    SettingsRow{u"RBArial", u"RadioGroup2", Radio, {}, u"Arial", false, 0, FontButtons,
                button(FontButton::RBArial)},
    SettingsRow{u"RBArialBlack", u"RadioGroup2", Radio, {}, u"Arial Black", false, 0, FontButtons,
                button(FontButton::RBArialBlack)},
    SettingsRow{u"RBCenturyGothic", u"RadioGroup2", Radio, {}, u"Century Gothic", false, 0, FontButtons,
                button(FontButton::RBCenturyGothic)},
    SettingsRow{u"RBVerdana", u"RadioGroup2", Radio, {}, u"Verdana", false, 0, FontButtons,
                button(FontButton::RBVerdana)},
    SettingsRow{u"RBSerif", u"RadioGroup2", Radio, {}, u"Szeryfowa - TNR", false, 0, FontButtons,
                button(FontButton::RBSerif)},
    SettingsRow{u"LLitera", u"", Preview, {658, 213, 131, 51}, u"wie-ża", true, 43},
    SettingsRow{u"RadioGroup1", u"", RadioColumn, {668, 358, 113, 137}, u"Wielkość liter"},
    SettingsRow{u"RBSmall", u"RadioGroup1", Radio, {}, u"małe", false, 0, LetterSizeButtons,
                button(LetterSize::RBSmall)},
    SettingsRow{u"RBMedium", u"RadioGroup1", Radio, {}, u"średnie", false, 0, LetterSizeButtons,
                button(LetterSize::RBMedium)},
    SettingsRow{u"RBBig", u"RadioGroup1", Radio, {}, u"duże", false, 0, LetterSizeButtons,
                button(LetterSize::RBBig)},
    SettingsRow{u"RBHuge", u"RadioGroup1", Radio, {}, u"Ogromne (72)", false, 0, LetterSizeButtons,
                button(LetterSize::RBHuge)},
    SettingsRow{u"Label7", u"", Text, {792, 370, 0, 0}, u"Kolor Tła", true},
    SettingsRow{u"ComboBox1", u"", Colours, {792, 385, 120, 19}, u"kolor Tła ...", false, 0, ComboBox1},
    SettingsRow{u"CBPlayOnMouseEnter", u"", Check, {872, 16, 176, 23}, u"Odtwarzaj sylabę po najechaniu", false, 0,
                CBPlayOnMouseEnter},
    SettingsRow{u"CBRemember", u"", Check, {872, 45, 240, 23}, u"Zapamiętaj ustawienia na następny raz", false, 0,
                CBRemember},
};

} // namespace settings_rows

// A reference, not a copy. It gives the rest of the program the table alone, while the short
// enumerator names such as Text and List stay inside settings_rows.
inline constexpr const auto &kSettingsRows = settings_rows::kRows;

// What a screen reader says of the controls whose own caption does not say
// it (the others are read by their captions).
inline constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 9> kSpokenNames{{
    {u"CBPomin", u"Zezwalaj na pominięcie obrazka bez układania wyrazu, jeżeli liczba sylab w wyrazie jest "
                 u"większa lub równa poziomowi"},
    {u"EPoziom", u"Poziom: najmniejsza liczba sylab, przy której można pominąć obrazek"},
    {u"BPlus", u"Podnieś poziom"},
    {u"BMinus", u"Obniż poziom"},
    {u"ListBox1", u"Obrazki w wybranym katalogu"},
    {u"DEKatalog", u"Katalog z obrazkami i dźwiękami"},
    {u"DEKatalogButton", u"Wybierz katalog z obrazkami"},
    {u"LLitera", u"Podgląd wielkości i kroju liter"},
    {u"ComboBox1", u"Kolor tła"},
}};

} // namespace brelonka
