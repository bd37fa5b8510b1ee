#pragma once

#include "settings/OptionTypes.h"

#include <QString>

#include <array>

namespace brelonka {

// What runs when an option changes. A check box's reaction runs on every
// change; a font button's on being chosen and on being un-chosen; a letter
// size's only on being chosen; the folder's whenever its text changes.
class OptionReactions {
public:
    virtual ~OptionReactions() = default;

    virtual void DEKatalogChange() = 0;
    virtual void CBNoObrazChange() = 0;
    virtual void CBNextLabelChange() = 0;
    virtual void CBPodpGlosChange() = 0;
    virtual void CBPodpPismoChange() = 0; // also the reaction of CBPodpZgas
    virtual void CBPominChange() = 0;
    virtual void RBSmallClick(LetterSize sender) = 0;
    virtual void RBDefaultChange(FontButton sender) = 0;
    virtual void ComboBox1Change() = 0;
};

// The game window's sound paths that follow from the options.
struct SoundFiles {
    QString ShoutFile;
    QString ApplauseFile;
    QString WrongFile;
};

// Every option of the settings window, starting from the values its form
// designs. Setting a value to what it already is runs nothing.
class Options {
public:
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 10;
    static constexpr int kNoBackground = -1;
    static constexpr int kBackgroundDefaultIndex = 8;

    Options(SoundFiles &soundFiles, QString defaultShoutFile);

    // The settings window's rules, attached once they exist.
    void setReactions(OptionReactions *reactions) { m_reactions = reactions; }

    bool isOn(CheckBox box) const { return m_checks[index(box)]; }
    void setOn(CheckBox box, bool on);

    DragColourButton dragColour() const { return m_dragColour; }
    RewardButton reward() const { return m_reward; }
    FontButton font() const { return m_font; }
    LetterSize letterSize() const { return m_letterSize; }
    void choose(DragColourButton button);
    void choose(RewardButton button);
    void choose(FontButton button);
    void choose(LetterSize size);

    // EPoziom: the least syllable count for which the skip button is offered.
    int level() const { return m_level; }
    void setLevel(int level);

    // ComboBox1: the background colour entry, or kNoBackground.
    int backgroundIndex() const { return m_background; }
    void setBackgroundIndex(int index) { m_background = index; }

    // DEKatalog: the picture folder as text.
    QString folderText() const { return m_folderText; }
    void setFolderText(const QString &text);

    QString defaultShoutFile() const { return m_defaultShoutFile; }

    void ApplyDefaults();

private:
    static int index(CheckBox box) { return static_cast<int>(box); }

    void react(void (OptionReactions::*reaction)());

    OptionReactions *m_reactions = nullptr;
    SoundFiles &m_soundFiles;
    QString m_defaultShoutFile;

    std::array<bool, kCheckBoxCount> m_checks{};
    DragColourButton m_dragColour = DragColourButton::RBPink;
    RewardButton m_reward = RewardButton::RBPrzeplot;
    FontButton m_font = FontButton::RBDefault;
    LetterSize m_letterSize = LetterSize::RBMedium;
    int m_level = 1;
    int m_background = kNoBackground;
    QString m_folderText;
};

} // namespace brelonka
