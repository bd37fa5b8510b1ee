#pragma once

#include <QString>

namespace brelonka {

// The system's sound service: one sound at a time, played in the background.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Stops what this program is playing and starts the file. Returns false
    // when the file cannot be started; a failure found later, while the file
    // is decoded, is answered with the beep by the output itself.
    virtual bool play(const QString &path) = 0;
    // A short beep; it sounds over a playing file and does not stop it.
    virtual void beep() = 0;
};

} // namespace brelonka
