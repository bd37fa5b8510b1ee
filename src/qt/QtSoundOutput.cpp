// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtSoundOutput.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>

namespace brelonka {

QtSoundOutput::QtSoundOutput(const QString &beepFile)
{
    if (QFileInfo(beepFile).isFile())
        m_beepFile = QFileInfo(beepFile).absoluteFilePath();
}

QtSoundOutput::~QtSoundOutput() = default;

void QtSoundOutput::start()
{
    if (m_started)
        return;
    m_started = true;
    // The first sink would otherwise connect to the server at the first touch.
    QMediaDevices::defaultAudioOutput();
    if (!m_beepFile.isEmpty())
        m_beep = decodeSound(m_beepFile);
    load(m_wanted);
    m_wanted.clear();
}

bool QtSoundOutput::play(const QString &path)
{
    start();
    const QString key = QFileInfo(path).absoluteFilePath();
    const auto ready = m_loaded.find(key);
    std::shared_ptr<const Pcm> sound = ready != m_loaded.end() ? ready->second : decodeSound(key);
    // A sound that cannot be played stops the one before all the same: the
    // child asked for another.
    return m_voice.play(std::move(sound));
}

void QtSoundOutput::preload(const QStringList &paths)
{
    if (m_started)
        load(paths);
    else
        m_wanted = paths;
}

void QtSoundOutput::load(const QStringList &paths)
{
    std::map<QString, std::shared_ptr<const Pcm>> loaded;
    for (const QString &path : paths) {
        const QString key = QFileInfo(path).absoluteFilePath();
        if (loaded.contains(key))
            continue;
        const auto known = m_loaded.find(key);
        std::shared_ptr<const Pcm> sound = known != m_loaded.end() ? known->second : decodeSound(key);
        // One that fails is tried anew when it is played.
        if (sound)
            loaded.emplace(key, std::move(sound));
    }
    m_loaded = std::move(loaded);
}

void QtSoundOutput::beep()
{
    start();
    // The X bell is silent on most desktops; it is only the last resort.
    if (!m_beeper.play(m_beep))
        QApplication::beep();
}

} // namespace brelonka
