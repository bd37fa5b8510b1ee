// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;

namespace brelonka {

// A sound decoded into memory: what the sound server is handed.
struct Pcm {
    QAudioFormat format;
    QByteArray samples;
};

// The file's sound as 16-bit samples at its own rate and channels, at most
// two minutes of it, and padded with silence to the stream's buffer; null
// when the file is no sound libsndfile can read, or holds no sample.
std::shared_ptr<const Pcm> decodeSound(const QString &path);
// Mono samples at that rate, padded alike; null when there are none.
std::shared_ptr<const Pcm> monoSound(const std::vector<short> &samples, int rate);

// One sound at a time on a stream of the sound server's own. A sound is
// handed over whole and the stream is closed only once the server has
// played it: closing it earlier drops what the server still holds, the last
// tenth of a second of every word. A new sound closes it at once.
class SoundChannel {
public:
    SoundChannel();
    ~SoundChannel();
    SoundChannel(const SoundChannel &) = delete;
    SoundChannel &operator=(const SoundChannel &) = delete;

    bool play(std::shared_ptr<const Pcm> sound);
    void stop();
    // For what starts from now on.
    void setVolume(double level) { m_volume = level; }

private:
    void feed();

    std::unique_ptr<QAudioSink> m_sink;
    QIODevice *m_stream = nullptr; // the sink's
    double m_volume = 1.0;
    std::shared_ptr<const Pcm> m_sound;
    qsizetype m_written = 0;
    QTimer m_feed;    // hands over what did not fit at once
    QTimer m_release; // closes the stream once the server has played it all
};

} // namespace brelonka
