// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The content tool's WAV check, from any bytes.
#include "content/Wav.h"
#include "fuzz/FuzzInput.h"

using namespace brelonka;
using namespace brelonka::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString fault = wavFault(scratchFile(bytesOf(data, size), QStringLiteral("nagranie.wav")));
    if (size < 12)
        require(!fault.isEmpty());
    return 0;
}
