// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seams/SoundOutput.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class QSoundEffect;

namespace brelonka {

// Plays WAV files through QSoundEffect, which needs no media framework. The
// files named by preload stay loaded, so they start without a file read.
class QtSoundOutput final : public SoundOutput {
public:
    // beepFile: the short sound of beep().
    explicit QtSoundOutput(const QString &beepFile);
    ~QtSoundOutput() override;

    bool play(const QString &path) override;
    void beep() override;
    void preload(const QStringList &paths) override;

private:
    std::unique_ptr<QSoundEffect> load(const QString &path);

    // Ready to play, keyed by absolute path.
    std::map<QString, std::unique_ptr<QSoundEffect>> m_loaded;
    // The sound asked for last, while it may be playing.
    std::unique_ptr<QSoundEffect> m_current;
    QString m_beepFile;
    std::unique_ptr<QSoundEffect> m_beep; // ready
    std::unique_ptr<QSoundEffect> m_beepPlaying;
};

} // namespace brelonka
