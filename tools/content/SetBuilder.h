// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

namespace brelonka {

class Voice;

struct BuildResult {
    int pictures = 0;
    int recordings = 0;
    QString error;
};

// Makes a game folder from a word list: a picture for every word in Zasoby,
// then every missing recording. Files already there are left as they are; a
// bad word list writes nothing at all.
BuildResult buildSet(const QString &wordList, const QString &folder, Voice &voice,
                     const std::function<void(int, int, const QString &)> &progress = {});

} // namespace brelonka
