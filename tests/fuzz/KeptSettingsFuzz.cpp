// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kept settings and the kept exercises, from any file: what is read back
// is only what the game could have written.
#include "fuzz/FuzzInput.h"
#include "game/ExerciseOptions.h"
#include "game/KeptExercises.h"
#include "game/KeptOptions.h"
#include "game/OptionSchema.h"

using namespace brelonka;
using namespace brelonka::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    if (const std::optional<KeptOptions> kept = readKeptOptions(scratchFile(bytes, QStringLiteral("brelonka.ini")))) {
        for (const auto &[id, value] : kept->values) {
            const OptionRow &row = schemaOf(id);
            require(row.kind != OptionKind::Folder && value >= row.least && value <= row.most);
        }
    }
    for (const QString &child : {QString(), QStringLiteral("c1")}) {
        for (const auto &[id, value] : readKeptExercises(scratchFile(bytes, QStringLiteral("cwiczenia.ini")), child)) {
            const ExerciseRow &row = rowOf(id);
            require(value >= row.least && value <= row.most);
        }
    }
    return 0;
}
