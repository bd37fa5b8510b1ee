// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/BoardSettings.h"
#include "game/OptionTypes.h"

#include <QObject>
#include <QString>

#include <array>

namespace brelonka {

// The game window's sound paths that follow from the options.
struct SoundFiles {
    QString ShoutFile;
    QString ApplauseFile;
    QString WrongFile;
};

// Every option of the settings window, starting from the values its form
// designs. A change is announced at once; setting a value to what it already
// is announces nothing.
class Options final : public QObject, public BoardSettings {
    Q_OBJECT

public:
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 10;
    static constexpr int kNoBackground = -1;
    static constexpr int kBackgroundDefaultIndex = 8;

    explicit Options(QString defaultShoutFile);

    bool isOn(CheckBox box) const { return m_checks[index(box)]; }
    void setOn(CheckBox box, bool on);

    DragColourButton dragColour() const { return m_dragColour; }
    RewardButton reward() const { return m_reward; }
    FontButton font() const { return m_font; }
    LetterSize letterSize() const override { return m_letterSize; }
    void choose(DragColourButton button);
    void choose(RewardButton button);
    void choose(FontButton button);
    void choose(LetterSize size);

    // EPoziom: the least syllable count for which the skip button is offered.
    int level() const { return m_level; }
    void setLevel(int level);

    // ComboBox1: the background colour entry, or kNoBackground.
    int backgroundIndex() const { return m_background; }
    void setBackgroundIndex(int index);

    // DEKatalog: the picture folder as text.
    QString folderText() const { return m_folderText; }
    void setFolderText(const QString &text);

    QString defaultShoutFile() const { return m_defaultShoutFile; }
    const SoundFiles &soundFiles() const { return m_soundFiles; }
    void setShoutFile(const QString &path) { m_soundFiles.ShoutFile = path; }
    void setApplauseFile(const QString &path) { m_soundFiles.ApplauseFile = path; }
    // The wrong-order sound of the working folder the game is shown from.
    void setWrongFile(const QString &path) { m_soundFiles.WrongFile = path; }

    void ApplyDefaults();

    bool snapsToLine() const override { return isOn(CheckBox::CBGrid); }
    bool beepsOnSnap() const override { return isOn(CheckBox::CBBeep); }
    bool serifFont() const override { return m_font == FontButton::RBSerif; }

signals:
    // Any option took a new value; the settings window shows it.
    void valueChanged();
    void checkChanged(brelonka::CheckBox box);
    // A font button changed its mark: the one that loses it first, then the new one.
    void fontButtonChanged(brelonka::FontButton button);
    void letterSizeChosen(brelonka::LetterSize size);
    void folderTextChanged();
    // The background entry is to be applied, even when it is the one already chosen.
    void backgroundApplied();

private:
    template <typename T>
    bool change(T &field, T value);
    static std::size_t index(CheckBox box) { return static_cast<std::size_t>(box); }

    QString m_defaultShoutFile;
    SoundFiles m_soundFiles;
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
