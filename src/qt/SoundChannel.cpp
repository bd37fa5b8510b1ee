// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/SoundChannel.h"

#include <QAudioSink>
#include <QFile>

#include "sound/SoundFile.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace brelonka {

namespace {

// The stream's buffer, which is also its latency: a sound starts once this
// much of it lies with the server. Shorter sounds are padded with silence.
constexpr int kBufferMs = 40;
// No word lasts longer (a reward is a few seconds); what a file holds
// beyond it is not played.
constexpr int kLongestSeconds = 120;
constexpr int kMostChannels = 8;
// A stream stays open this long after its sound's last sample was due, so
// that the server plays what it holds even when it started late.
constexpr int kTailMs = 1000;

int durationMs(const Pcm &sound)
{
    return static_cast<int>(sound.format.durationForBytes(static_cast<qint32>(sound.samples.size())) / 1000);
}

std::shared_ptr<const Pcm> padded(std::shared_ptr<Pcm> sound)
{
    if (sound->samples.isEmpty())
        return nullptr;
    const qsizetype least = sound->format.bytesForDuration(kBufferMs * 1000);
    if (sound->samples.size() < least)
        sound->samples.append(least - sound->samples.size(), '\0');
    return sound;
}

} // namespace

std::shared_ptr<const Pcm> decodeSound(const QString &path)
{
    SF_INFO info{};
    SNDFILE *file = openSoundFile(path, SFM_READ, &info);
    if (!file)
        return nullptr;
    auto sound = std::make_shared<Pcm>();
    if (info.channels > 0 && info.channels <= kMostChannels && info.samplerate > 0) {
        sound->format.setSampleRate(info.samplerate);
        sound->format.setChannelCount(info.channels);
        sound->format.setSampleFormat(QAudioFormat::Int16);
        // Read until the file ends, whatever its header promises: a file cut
        // short gives the frames it holds, and a header that lies about its
        // length asks for no memory.
        const qsizetype frameBytes = qsizetype(info.channels) * 2;
        const qsizetype most = qsizetype(kLongestSeconds) * info.samplerate * frameBytes;
        // Read as floats, which libsndfile scales from any sample format
        // alike; read as integers, a float file would come out silent.
        constexpr sf_count_t kChunkFrames = 1 << 16;
        std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames * info.channels));
        while (sound->samples.size() < most) {
            const qsizetype at = sound->samples.size();
            const sf_count_t wanted = std::min<sf_count_t>(kChunkFrames, (most - at) / frameBytes);
            const sf_count_t read = std::max<sf_count_t>(sf_readf_float(file, chunk.data(), wanted), 0);
            sound->samples.resize(at + qsizetype(read) * frameBytes);
            auto *out = reinterpret_cast<qint16 *>(sound->samples.data() + at);
            for (sf_count_t i = 0; i < read * info.channels; ++i)
                out[i] = static_cast<qint16>(std::lround(std::clamp(chunk[static_cast<std::size_t>(i)], -1.0F, 1.0F) * 32767));
            if (read < wanted)
                break;
        }
    }
    sf_close(file);
    return padded(std::move(sound));
}

std::shared_ptr<const Pcm> monoSound(const std::vector<short> &samples, int rate)
{
    auto sound = std::make_shared<Pcm>();
    sound->format.setSampleRate(rate);
    sound->format.setChannelCount(1);
    sound->format.setSampleFormat(QAudioFormat::Int16);
    sound->samples = QByteArray(reinterpret_cast<const char *>(samples.data()),
                                static_cast<qsizetype>(samples.size() * sizeof(short)));
    return padded(std::move(sound));
}

SoundChannel::SoundChannel()
{
    m_feed.setInterval(20);
    QObject::connect(&m_feed, &QTimer::timeout, [this] { feed(); });
    m_release.setSingleShot(true);
    QObject::connect(&m_release, &QTimer::timeout, [this] {
        if (m_sound && m_written < m_sound->samples.size())
            m_release.start(kTailMs);
        else
            stop();
    });
}

SoundChannel::~SoundChannel() = default;

bool SoundChannel::play(std::shared_ptr<const Pcm> sound)
{
    stop();
    if (!sound)
        return false;
    auto sink = std::make_unique<QAudioSink>(sound->format);
    sink->setBufferSize(sound->format.bytesForDuration(kBufferMs * 1000));
    sink->setVolume(m_volume);
    QIODevice *stream = sink->start();
    if (!stream)
        return false;
    m_sink = std::move(sink);
    m_stream = stream;
    m_sound = std::move(sound);
    m_written = 0;
    feed();
    m_release.start(durationMs(*m_sound) + kTailMs);
    return true;
}

void SoundChannel::feed()
{
    const qsizetype size = m_sound->samples.size();
    // The server takes more than its buffer: handing a word over whole keeps
    // it playing whatever the window does meanwhile.
    while (m_written < size) {
        const qint64 taken = m_stream->write(m_sound->samples.constData() + m_written, size - m_written);
        if (taken <= 0)
            break;
        m_written += taken;
    }
    if (m_written < size)
        m_feed.start();
    else
        m_feed.stop();
}

void SoundChannel::stop()
{
    m_feed.stop();
    m_release.stop();
    m_stream = nullptr;
    m_sink.reset(); // closing the stream drops what the server still holds
    m_sound.reset();
}

} // namespace brelonka
