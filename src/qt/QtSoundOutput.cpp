// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtSoundOutput.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QSoundEffect>
#include <QUrl>

#include <map>

namespace brelonka {

namespace {

// Whether the file is a RIFF WAVE whose sound data lies whole within it.
// Qt's sample loader waits for the bytes a file promises: an empty file, one
// cut short, or one whose header claims more would stall its loading thread,
// and the next sound would hang the program as it replaces the effect.
bool soundDataFitsTheFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return false;
    qint64 at = 12;
    while (at + 8 <= size) {
        file.seek(at);
        const QByteArray chunk = file.read(8);
        const qint64 length = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("data"))
            return at + 8 + length <= size;
        at += 8 + length + (length & 1);
    }
    return false;
}

} // namespace

QtSoundOutput::QtSoundOutput(const QString &beepFile)
{
    if (!QFileInfo(beepFile).isFile())
        return;
    // Kept apart from the word's effect: a beep sounds over a word that is
    // playing instead of cutting it off.
    m_beepFile = QFileInfo(beepFile).absoluteFilePath();
    m_beep = load(m_beepFile);
}

QtSoundOutput::~QtSoundOutput() = default;

std::unique_ptr<QSoundEffect> QtSoundOutput::load(const QString &path)
{
    auto effect = std::make_unique<QSoundEffect>();
    QSoundEffect *raw = effect.get();
    // Only the sound the child asked for answers its failure with the beep;
    // one loaded ahead fails quietly and is tried anew when it is played.
    QObject::connect(raw, &QSoundEffect::statusChanged, raw, [this, raw] {
        if (raw->status() == QSoundEffect::Error && m_current.get() == raw)
            beep();
    });
    effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    return effect;
}

bool QtSoundOutput::play(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable() || !soundDataFitsTheFile(path))
        return false;

    // Every sound plays on an effect of its own, which nothing played before:
    // in the benchmark, effects of Qt 6.4 played a second time stayed silent
    // at some touches. Destroying the one before stops it, so two sounds
    // never mix, and a file that failed before is tried anew.
    const QString key = file.absoluteFilePath();
    std::unique_ptr<QSoundEffect> effect;
    if (const auto ready = m_loaded.find(key); ready != m_loaded.end()) {
        effect = std::move(ready->second);
        // The same syllable touched again finds another one ready; its sound
        // comes from the toolkit's sample cache, not from the disk.
        ready->second = load(key);
    }
    if (!effect || effect->status() == QSoundEffect::Error)
        effect = load(key);
    m_current = std::move(effect);
    m_current->play();
    return true;
}

void QtSoundOutput::preload(const QStringList &paths)
{
    std::map<QString, std::unique_ptr<QSoundEffect>> loaded;
    for (const QString &path : paths) {
        const QFileInfo file(path);
        const QString key = file.absoluteFilePath();
        if (loaded.contains(key) || !file.isFile() || !file.isReadable() || !soundDataFitsTheFile(path))
            continue;
        const auto known = m_loaded.find(key);
        const bool keep = known != m_loaded.end() && known->second->status() != QSoundEffect::Error;
        loaded.emplace(key, keep ? std::move(known->second) : load(key));
    }
    // A sound that plays goes on: m_current is no loaded one.
    m_loaded = std::move(loaded);
}

void QtSoundOutput::beep()
{
    // The X bell is silent on most desktops; it is only the last resort.
    if (!m_beep || m_beep->status() == QSoundEffect::Error) {
        QApplication::beep();
        return;
    }
    m_beepPlaying = std::move(m_beep);
    m_beepPlaying->play();
    m_beep = load(m_beepFile);
}

} // namespace brelonka
