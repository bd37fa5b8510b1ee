#include "qt/QtSoundOutput.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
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

bool QtSoundOutput::play(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable() || !soundDataFitsTheFile(path))
        return false;

    // A fresh effect for every sound: destroying the old one stops it, so two
    // sounds never mix, and a file that failed before is tried anew.
    m_effect = std::make_unique<QSoundEffect>();
    QSoundEffect *effect = m_effect.get();
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect] {
        if (effect->status() == QSoundEffect::Error)
            beep();
    });
    effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    effect->play();
    return true;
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
