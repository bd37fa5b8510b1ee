#pragma once

#include "seams/SoundOutput.h"

#include <memory>

class QSoundEffect;

namespace brelonka {

// Plays WAV files through QSoundEffect, which needs no media framework.
class QtSoundOutput final : public SoundOutput {
public:
    QtSoundOutput();
    ~QtSoundOutput() override;

    bool play(const QString &path) override;
    void beep() override;

private:
    std::unique_ptr<QSoundEffect> m_effect;
};

} // namespace brelonka
