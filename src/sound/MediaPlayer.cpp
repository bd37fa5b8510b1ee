#include "sound/MediaPlayer.h"

#include "platform/Timer.h"
#include "sound/SoundOutput.h"

#include <QFileInfo>

namespace brelonka {

TMediaPlayerSki::TMediaPlayerSki(SoundOutput &output, Timer &TimerOpozniacz)
    : m_output(output)
    , m_delay(TimerOpozniacz)
{
}

void TMediaPlayerSki::Play()
{
    if (Delayed)
        m_delay.switchOn();
    else
        PlayNow();
}

void TMediaPlayerSki::PlayNow()
{
    // The file is played under its own name: the sound service takes full
    // Unicode paths, so no temporary copy is needed and nothing is written.
    if (!m_output.play(FileName))
        m_output.beep();
    m_delay.switchOff();
}

bool playIfExists(TMediaPlayerSki &player, const QString &path, bool delayed)
{
    if (!QFileInfo::exists(path))
        return false;
    player.FileName = path;
    player.Delayed = delayed;
    player.Play();
    return true;
}

} // namespace brelonka
