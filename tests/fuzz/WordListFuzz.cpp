// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The content tool's word list, from any bytes.
#include "content/WordList.h"
#include "catalogue/FolderCheck.h"
#include "fuzz/FuzzInput.h"

using namespace brelonka;
using namespace brelonka::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const WordListResult result = readWordList(scratchFile(bytesOf(data, size), QStringLiteral("slowa.tsv")));
    if (result.error.isEmpty()) {
        // Every word it accepts names a picture the game accepts.
        for (const WordEntry &entry : result.words)
            require(pictureNameFault(entry.word + QStringLiteral(".jpg")).isEmpty());
    }
    return 0;
}
