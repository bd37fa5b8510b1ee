// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace brelonka {

// A syllable as it sounds, so that none offered beside another sounds like
// it: ó is u, rz is ż, ch is h.
inline QString soundOf(const QString &syllable)
{
    QString sound = syllable.toLower();
    sound.replace(QStringLiteral("ó"), QStringLiteral("u"));
    sound.replace(QStringLiteral("rz"), QStringLiteral("ż"));
    sound.replace(QStringLiteral("ch"), QStringLiteral("h"));
    return sound;
}

} // namespace brelonka
