// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/MediaPlayer.h"

#include "catalogue/ResourceFolder.h"
#include "seams/SoundOutput.h"
#include "seams/Timer.h"

#include <QFileInfo>

namespace brelonka {

TMediaPlayerSki::TMediaPlayerSki(SoundOutput &output, Timer &TimerOpozniacz)
    : m_output(output)
    , m_delay(TimerOpozniacz)
{
    m_delay.setHandler([this] { PlayNow(); });
}

bool TMediaPlayerSki::play(const QString &path, bool delayed)
{
    const QString spelt = existingSpelling(path);
    if (!QFileInfo::exists(spelt))
        return false;
    m_fileName = spelt;
    m_text.clear();
    start(delayed);
    return true;
}

void TMediaPlayerSki::speak(const QString &text, bool delayed)
{
    m_fileName.clear();
    m_text = text;
    start(delayed);
}

void TMediaPlayerSki::start(bool delayed)
{
    if (delayed)
        m_delay.switchOn();
    else
        PlayNow();
}

void TMediaPlayerSki::preload(const QStringList &paths)
{
    QStringList existing;
    for (const QString &path : paths) {
        const QString spelt = existingSpelling(path);
        if (QFileInfo::exists(spelt) && !existing.contains(spelt))
            existing.append(spelt);
    }
    m_output.preload(existing);
}

void TMediaPlayerSki::PlayNow()
{
    // The file is played under its own name: the sound service takes full
    // Unicode paths, so no temporary copy is needed and nothing is written.
    if (!m_text.isEmpty())
        m_output.speak(m_text);
    else if (!m_output.play(m_fileName))
        m_output.beep();
    m_delay.switchOff();
}

} // namespace brelonka
