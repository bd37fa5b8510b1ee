// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder check over a list of names, one per line of the input.
#include "catalogue/FolderCheck.h"
#include "catalogue/PictureList.h"
#include "fuzz/FuzzInput.h"

using namespace brelonka;
using namespace brelonka::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList names = QString::fromUtf8(bytesOf(data, size)).split(QLatin1Char('\n'));
    PictureList list;
    list.setNames(QStringLiteral("/gra/Zasoby"), names);
    const FolderVerdict verdict = SprawdzPoprawnoscZasobow(list);
    if (verdict.ok) {
        for (const QString &name : names)
            require(pictureNameFault(name).isEmpty());
    } else {
        // The first bad name is the one reported, and the list stands on it.
        const auto first = std::find_if(names.begin(), names.end(),
                                        [](const QString &name) { return !pictureNameFault(name).isEmpty(); });
        require(first != names.end() && *first == verdict.badName);
        require(list.selectedName() == verdict.badName);
        require(!verdict.message.isEmpty());
    }
    return 0;
}
