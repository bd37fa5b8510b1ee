#include "qt/QtSoundOutput.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>
#include <QSoundEffect>
#include <QUrl>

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
    // Loaded once and kept apart from the word's effect: a beep sounds over
    // a word that is playing instead of cutting it off.
    m_beep = std::make_unique<QSoundEffect>();
    m_beep->setSource(QUrl::fromLocalFile(QFileInfo(beepFile).absoluteFilePath()));
}

QtSoundOutput::~QtSoundOutput() = default;

std::shared_ptr<QSoundEffect> QtSoundOutput::load(const QString &path)
{
    auto effect = std::make_shared<QSoundEffect>();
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

    // Two sounds never mix: the one playing stops first.
    if (m_current)
        m_current->stop();
    std::shared_ptr<QSoundEffect> effect = m_loaded.value(file.absoluteFilePath());
    if (!effect || effect->status() == QSoundEffect::Error)
        effect = load(path);
    m_current = effect;
    effect->play();
    return true;
}

void QtSoundOutput::preload(const QStringList &paths)
{
    QHash<QString, std::shared_ptr<QSoundEffect>> loaded;
    for (const QString &path : paths) {
        const QFileInfo file(path);
        const QString key = file.absoluteFilePath();
        if (loaded.contains(key) || !file.isFile() || !file.isReadable() || !soundDataFitsTheFile(path))
            continue;
        std::shared_ptr<QSoundEffect> effect = m_loaded.value(key);
        loaded.insert(key, effect && effect->status() != QSoundEffect::Error ? effect : load(path));
    }
    // A sound let go while it plays goes on: m_current keeps it.
    m_loaded = std::move(loaded);
}

void QtSoundOutput::beep()
{
    // The X bell is silent on most desktops; it is only the last resort.
    if (m_beep && m_beep->status() != QSoundEffect::Error)
        m_beep->play();
    else
        QApplication::beep();
}

} // namespace brelonka
