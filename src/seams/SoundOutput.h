// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace brelonka {

// The system's sound service: one sound at a time, played in the background.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Stops what this program is playing and starts the file, which plays
    // to its last sample unless another is asked for. Returns false when the
    // file cannot be read or played.
    virtual bool play(const QString &path) = 0;
    // A short beep; it sounds over a playing file and does not stop it.
    virtual void beep() = 0;
    // Loads these files ahead, so that playing one of them starts at once;
    // what an earlier call loaded and this one does not name may be let go.
    virtual void preload(const QStringList &paths) { Q_UNUSED(paths) }
    // How loud what starts from now on plays, 1 as recorded.
    virtual void setVolume(double level) { Q_UNUSED(level) }
    // Says the text in a synthetic Polish voice, in place of a recording
    // that is not there, as play() would; false when there is no voice.
    virtual bool speak(const QString &text)
    {
        Q_UNUSED(text)
        return false;
    }
};

} // namespace brelonka
