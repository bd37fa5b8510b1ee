#include "qt/QtSoundOutput.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace brelonka {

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
    if (!file.isFile() || !file.isReadable())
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
