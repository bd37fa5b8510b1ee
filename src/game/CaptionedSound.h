// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/SoundOutput.h"

#include <functional>

namespace brelonka {

// The game's sound output as the board and the player see it: every sound
// goes on to the real output unchanged, and each one is told at the moment
// it is to start, for its visual twin ("Napisy do dźwięków"): also when the
// machine cannot play it (no sound card, no voice), for the child who reads
// the twin is served all the same. The player asks only for files that are
// there.
class CaptionedSound final : public SoundOutput {
public:
    struct Heard {
        std::function<void(const QString &path)> played;
        std::function<void(const QString &text)> spoken;
        std::function<void()> beeped;
    };

    explicit CaptionedSound(SoundOutput &output)
        : m_output(output)
    {
    }
    void tellWhatIsHeard(Heard heard) { m_heard = std::move(heard); }

    bool play(const QString &path) override
    {
        const bool played = m_output.play(path);
        if (m_heard.played)
            m_heard.played(path);
        return played;
    }
    void beep() override
    {
        m_output.beep();
        if (m_heard.beeped)
            m_heard.beeped();
    }
    void preload(const QStringList &paths) override { m_output.preload(paths); }
    void setVolume(double level) override { m_output.setVolume(level); }
    bool speak(const QString &text) override
    {
        const bool said = m_output.speak(text);
        if (m_heard.spoken)
            m_heard.spoken(text);
        return said;
    }

private:
    SoundOutput &m_output;
    Heard m_heard;
};

} // namespace brelonka
