// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Decoding a recording from a parent's folder into the samples the game
// plays, from any bytes.
#include "fuzz/FuzzInput.h"
#include "qt/SoundChannel.h"

using namespace brelonka;
using namespace brelonka::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto sound = decodeSound(scratchFile(bytesOf(data, size), QStringLiteral("nagranie.wav")));
    if (size < 12)
        require(sound == nullptr);
    if (sound) {
        require(sound->format.isValid());
        require(!sound->samples.isEmpty() && sound->samples.size() % sound->format.bytesPerFrame() == 0);
        require(sound->format.durationForBytes(static_cast<qint32>(sound->samples.size())) <= 120'000'000 + 40'000);
    }
    return 0;
}
