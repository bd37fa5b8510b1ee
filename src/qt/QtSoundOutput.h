#pragma once

#include "seams/SoundOutput.h"

#include <QHash>
#include <QString>
#include <QStringList>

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
    std::shared_ptr<QSoundEffect> load(const QString &path);

    // Keyed by absolute path.
    QHash<QString, std::shared_ptr<QSoundEffect>> m_loaded;
    // The sound asked for last, while it may be playing.
    std::shared_ptr<QSoundEffect> m_current;
    std::unique_ptr<QSoundEffect> m_beep;
};

} // namespace brelonka
