// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtSoundOutput.h"

#include "sound/Voice.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMediaDevices>

namespace brelonka {

namespace {

// The voice module beside the program, loaded once and kept to the end;
// null, told once, when it cannot be loaded or its voice cannot start.
Voice *moduleVoice()
{
    static const std::unique_ptr<Voice> voice = [] {
        QLibrary module(QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                        + QStringLiteral(BRELONKA_VOICE_MODULE)));
        auto open = reinterpret_cast<decltype(&brelonka_open_voice)>(module.resolve("brelonka_open_voice"));
        if (!open) {
            qWarning("Brak syntezatora mowy (%s): sylaby bez nagrań nie będą czytane.",
                     qUtf8Printable(module.errorString()));
            return std::unique_ptr<Voice>();
        }
        std::unique_ptr<Voice> opened(open());
        if (!opened)
            qWarning("Polski głos espeak-ng nie działa (pakiet espeak-ng-data): sylaby bez nagrań nie będą "
                     "czytane.");
        return opened;
    }();
    return voice.get();
}

} // namespace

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

bool QtSoundOutput::speak(const QString &text)
{
    start();
    std::shared_ptr<const Pcm> &sound = m_spoken[text];
    if (!sound) {
        Voice *voice = moduleVoice();
        if (!voice)
            return false;
        sound = monoSound(voice->speak(text, false), kVoiceRate);
    }
    return m_voice.play(sound);
}

void QtSoundOutput::beep()
{
    start();
    // The X bell is silent on most desktops; it is only the last resort.
    if (!m_beeper.play(m_beep))
        QApplication::beep();
}

} // namespace brelonka
