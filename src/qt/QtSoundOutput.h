#pragma once

#include "seams/SoundOutput.h"

#include <QString>

#include <memory>

class QSoundEffect;

namespace brelonka {

// Plays WAV files through QSoundEffect, which needs no media framework.
class QtSoundOutput final : public SoundOutput {
public:
    // beepFile: the short sound of beep().
    explicit QtSoundOutput(const QString &beepFile);
    ~QtSoundOutput() override;

    bool play(const QString &path) override;
    void beep() override;

private:
    std::unique_ptr<QSoundEffect> m_effect;
    std::unique_ptr<QSoundEffect> m_beep;
};

} // namespace brelonka
