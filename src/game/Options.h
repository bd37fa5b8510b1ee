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
    explicit Options(QString defaultShoutFile);

    // Any option but the folder, as its schema row counts it (a check box: 0
    // or 1; a radio group: its button's place).
    int value(Option id) const { return m_values[index(id)]; }
    // A new value, brought within the option's limits; its reaction runs.
    void set(Option id, int value);

    bool isOn(Option box) const { return value(box) != 0; }
    void setOn(Option box, bool on) { set(box, on); }

    // The chosen button of a radio group.
    template <typename Button>
    Button chosen() const
    {
        return static_cast<Button>(value(optionOf(Button{})));
    }
    DragColourButton dragColour() const { return chosen<DragColourButton>(); }
    RewardButton reward() const { return chosen<RewardButton>(); }
    FontButton font() const { return chosen<FontButton>(); }
    LetterSize letterSize() const override { return chosen<LetterSize>(); }
    template <typename Button>
    void choose(Button button)
    {
        set(optionOf(button), static_cast<int>(button));
    }

    int level() const { return value(Option::EPoziom); }
    void setLevel(int level) { set(Option::EPoziom, level); }

    // The background colour entry; below 0 before the defaults choose one.
    int backgroundIndex() const { return value(Option::ComboBox1); }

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

    bool snapsToLine() const override { return isOn(Option::CBGrid); }
    bool beepsOnSnap() const override { return isOn(Option::CBBeep); }
    bool serifFont() const override { return font() == FontButton::RBSerif; }

signals:
    // Any option took a new value; the settings window shows it.
    void valueChanged();
    void checkChanged(brelonka::Option box);
    // A font button changed its mark: the one that loses it first, then the new one.
    void fontButtonChanged(brelonka::FontButton button);
    void letterSizeChosen(brelonka::LetterSize size);
    void folderTextChanged();
    // The background entry is to be applied, even when it is the one already chosen.
    void backgroundApplied();

private:
    template <typename T>
    bool change(T &field, T value);
    static std::size_t index(Option id) { return static_cast<std::size_t>(id); }

    QString m_defaultShoutFile;
    SoundFiles m_soundFiles;
    std::array<int, kOptionCount> m_values{};
    QString m_folderText;
};

} // namespace brelonka
