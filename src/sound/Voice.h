// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

namespace brelonka {

// The voice's rate, which the recordings made with it keep.
inline constexpr int kVoiceRate = 22050;

// A voice that turns Polish text into 16-bit mono samples at 22050 Hz.
class Voice {
public:
    virtual ~Voice() = default;
    virtual std::vector<short> speak(const QString &text, bool ssml) = 0;
};

// espeak-ng's Polish voice, used as a library.
class EspeakVoice final : public Voice {
public:
    EspeakVoice();
    ~EspeakVoice() override;

    bool ready() const { return m_ready; }
    std::vector<short> speak(const QString &text, bool ssml) override;

private:
    bool m_ready = false;
};

// Cuts silence from both ends and raises the loudest sample to nine tenths of full scale.
std::vector<short> trimmedAndNormalised(const std::vector<short> &samples);

} // namespace brelonka

// The voice module's one entry point: the game loads the voice only when a
// syllable has no recording. Its voice says the text trimmed and
// normalised, as a recording made with it; null when it cannot start.
extern "C" brelonka::Voice *brelonka_open_voice();
