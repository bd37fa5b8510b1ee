// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/SoundOutput.h"

#include <QSet>

#include <functional>
#include <vector>

namespace brelonka::testing {

// Records what would have been heard, and when.
class FakeSoundOutput final : public SoundOutput {
public:
    // play and speak share this record: path holds the file for the one and the spoken text for
    // the other, and at is what the clock gave during the call.
    struct Playback {
        QString path;
        long at;
    };

    // Without a clock, each entry is stamped 0. The clock is read anew for each recorded sound, so
    // whatever it captures must still exist then.
    explicit FakeSoundOutput(std::function<long()> now = [] { return 0L; })
        : m_now(std::move(now))
    {
    }

    bool play(const QString &path) override
    {
        // A refused path returns before the recording, so playbacks never lists it.
        if (unplayable.contains(path))
            return false;
        playbacks.push_back({path, m_now()});
        return true;
    }
    void beep() override { beeps.push_back(m_now()); }
    void preload(const QStringList &paths) override { preloads.push_back(paths); }
    void setVolume(double level) override { volume = level; }
    bool speak(const QString &text) override
    {
        // Without a voice the text is refused and leaves no entry in spoken.
        if (!voiced)
            return false;
        spoken.push_back({text, m_now()});
        return true;
    }

    QSet<QString> unplayable;
    double volume = 1.0;
    bool voiced = true;
    std::vector<Playback> playbacks;
    std::vector<Playback> spoken; // the texts the voice said
    std::vector<long> beeps;
    std::vector<QStringList> preloads;

private:
    std::function<long()> m_now;
};

} // namespace brelonka::testing
