// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/SoundOutput.h"

#include "qt/SoundChannel.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace brelonka {

// Plays WAV files (anything libsndfile reads) through Qt's audio sink. Nothing
// of the sound system is touched before start(), so that a window shows
// before its sounds are read; playing starts it too.
class QtSoundOutput final : public SoundOutput {
public:
    // beepFile: the short sound of beep().
    explicit QtSoundOutput(const QString &beepFile);
    ~QtSoundOutput() override;

    // Connects to the sound server and reads the beep and the sounds asked
    // for so far.
    void start();

    bool play(const QString &path) override;
    void beep() override;
    void preload(const QStringList &paths) override;
    // The voice is a module of its own (espeak-ng), loaded at the first
    // text to say: a game whose syllables all have recordings never maps it.
    bool speak(const QString &text) override;
    void setVolume(double level) override
    {
        m_voice.setVolume(level);
        m_beeper.setVolume(level);
    }

private:
    void load(const QStringList &paths);

    bool m_started = false;
    QStringList m_wanted; // asked for before the start
    // Ready to play, keyed by absolute path.
    std::map<QString, std::shared_ptr<const Pcm>> m_loaded;
    QString m_beepFile;
    std::shared_ptr<const Pcm> m_beep;
    // Said once, kept: a syllable is said again and again.
    std::map<QString, std::shared_ptr<const Pcm>> m_spoken;
    // Kept apart: a beep sounds over a word instead of cutting it off.
    SoundChannel m_voice;
    SoundChannel m_beeper;
};

} // namespace brelonka
