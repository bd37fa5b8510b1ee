// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's voice as a module: espeak-ng is mapped only by a game that has
// a syllable without a recording to say.
#include "sound/Voice.h"

#include <memory>

namespace {

// Said as a recording made with the voice would sound: no silence to wait
// through before the syllable, and as loud as the recordings beside it.
class RecordingLikeVoice final : public brelonka::Voice {
public:
    bool ready() const { return m_voice.ready(); }
    std::vector<short> speak(const QString &text, bool ssml) override
    {
        return brelonka::trimmedAndNormalised(m_voice.speak(text, ssml));
    }

private:
    brelonka::EspeakVoice m_voice;
};

} // namespace

extern "C" __attribute__((visibility("default"))) brelonka::Voice *brelonka_open_voice()
{
    auto voice = std::make_unique<RecordingLikeVoice>();
    return voice->ready() ? voice.release() : nullptr;
}
