// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// brelonka-bench-sound-WAY FILE...: plays each file through one way of
// playing sounds into the null sink and prints, per file, when its first
// sample was heard and how long it was heard, and the resident memory before
// and after the way started and loaded the files. Each way is a program of
// its own, linked only to what that way needs, so the memory is the way's.

#include "Listener.h"
#include "Measures.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <unistd.h>

#if defined(WAY_QSOUNDEFFECT) || defined(WAY_QSOUNDEFFECT_PADDED)
#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>
#elif defined(WAY_QAUDIOSINK)
#include "qt/SoundChannel.h"
#elif defined(WAY_SDL2_MIXER)
#include <QFile>
#include <SDL.h>
#include <SDL_mixer.h>
#elif defined(WAY_CANBERRA)
#include <QFile>
#include <canberra.h>
#endif

using namespace brelonka::bench;

namespace {

// Plays a file loaded before; a new play cuts the one before.
class Way {
public:
    virtual ~Way() = default;
    virtual void load(const QString &path) = 0;
    virtual void play(const QString &path) = 0;
};

void waitMs(int ms)
{
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

#if defined(WAY_QSOUNDEFFECT) || defined(WAY_QSOUNDEFFECT_PADDED)
// The toolkit's sound effect, as the game used it: a fresh effect loaded
// ahead for every play.
class EffectWay final : public Way {
public:
    void load(const QString &path) override { m_ready[path] = loaded(path); }
    void play(const QString &path) override
    {
        m_playing = std::move(m_ready[path]);
        m_playing->play();
        m_ready[path] = loaded(path);
    }

private:
    static QUrl source(const QString &path)
    {
#ifdef WAY_QSOUNDEFFECT_PADDED
        // A quarter second of silence after the last sample, in memory: the
        // effect takes any address its network access reads, data: too.
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QByteArray wav = file.readAll();
        const qsizetype data = wav.indexOf("data");
        const quint32 rate = qFromLittleEndian<quint32>(wav.constData() + 28);
        const quint16 frame = qFromLittleEndian<quint16>(wav.constData() + 32);
        const quint32 pad = rate / 4 * frame;
        wav.append(QByteArray(pad, '\0'));
        qToLittleEndian<quint32>(qFromLittleEndian<quint32>(wav.constData() + data + 4) + pad, wav.data() + data + 4);
        qToLittleEndian<quint32>(static_cast<quint32>(wav.size() - 8), wav.data() + 4);
        return QUrl(QStringLiteral("data:audio/wav;base64,") + QString::fromLatin1(wav.toBase64()));
#else
        return QUrl::fromLocalFile(path);
#endif
    }
    static std::unique_ptr<QSoundEffect> loaded(const QString &path)
    {
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(source(path));
        QElapsedTimer wait;
        wait.start();
        while (effect->status() != QSoundEffect::Ready && effect->status() != QSoundEffect::Error
               && wait.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return effect;
    }
    std::map<QString, std::unique_ptr<QSoundEffect>> m_ready;
    std::unique_ptr<QSoundEffect> m_playing;
};
using ChosenWay = EffectWay;
#elif defined(WAY_QAUDIOSINK)
// The game's own: the decoded sound handed whole to an audio sink, which is
// closed only after the server has played it.
class SinkWay final : public Way {
public:
    void load(const QString &path) override { m_ready[path] = brelonka::decodeSound(path); }
    void play(const QString &path) override { m_channel.play(m_ready[path]); }

private:
    std::map<QString, std::shared_ptr<const brelonka::Pcm>> m_ready;
    brelonka::SoundChannel m_channel;
};
using ChosenWay = SinkWay;
#elif defined(WAY_SDL2_MIXER)
// The game library's mixer: a device kept open, each sound a chunk on one channel.
class MixerWay final : public Way {
public:
    MixerWay()
    {
        SDL_Init(SDL_INIT_AUDIO);
        // 512 frames: the mixer's low-latency setting for sound effects.
        Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 512);
    }
    ~MixerWay() override
    {
        for (auto &[path, chunk] : m_ready)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_Quit();
    }
    void load(const QString &path) override { m_ready[path] = Mix_LoadWAV(QFile::encodeName(path).constData()); }
    void play(const QString &path) override { Mix_PlayChannel(0, m_ready[path], 0); }

private:
    std::map<QString, Mix_Chunk *> m_ready;
};
using ChosenWay = MixerWay;
#elif defined(WAY_CANBERRA)
// The desktop's event sounds: the server plays the file on a stream of its
// own; a new sound cancels the one before by its id.
class CanberraWay final : public Way {
public:
    CanberraWay()
    {
        ca_context_create(&m_context);
        ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, "Brelonka", nullptr);
        ca_context_open(m_context);
    }
    ~CanberraWay() override { ca_context_destroy(m_context); }
    void load(const QString &) override {}
    void play(const QString &path) override
    {
        ca_context_cancel(m_context, 1);
        ca_context_play(m_context, 1, CA_PROP_MEDIA_FILENAME, QFile::encodeName(path).constData(),
                        CA_PROP_MEDIA_ROLE, "game", nullptr);
    }

private:
    ca_context *m_context = nullptr;
};
using ChosenWay = CanberraWay;
#else
// No way at all: the memory of the program around the ways.
class NoWay final : public Way {
public:
    void load(const QString &) override {}
    void play(const QString &) override {}
};
using ChosenWay = NoWay;
#endif

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: %s FILE...\n", argv[0]);
        return 2;
    }
    Listener listener;
    if (!listener.ready()) {
        std::fprintf(stderr, "nothing heard from nullspk.monitor: is the null sink there?\n");
        return 1;
    }
    const double before = residentMiB(::getpid());
    auto way = std::make_unique<ChosenWay>();
    for (const QString &file : files)
        way->load(QFileInfo(file).absoluteFilePath());
    waitMs(300);
    std::printf("rss_before_mib=%.2f\nrss_after_mib=%.2f\n", before, residentMiB(::getpid()));

    constexpr int kTrials = 5;
    for (const QString &file : files) {
        std::vector<double> onsets;
        std::vector<double> heard;
        for (int i = 0; i < kTrials; ++i) {
            const qsizetype mark = listener.mark();
            way->play(QFileInfo(file).absoluteFilePath());
            heard.push_back(listener.heardAfter(mark, 1500));
            onsets.push_back(listener.onsetAfter(mark, 0));
        }
        const QString key = QFileInfo(file).completeBaseName();
        std::printf("%s_onset_ms=%.1f\n%s_heard_ms=%.1f\n", qPrintable(key), median(onsets), qPrintable(key),
                    median(heard));
    }
    return 0;
}
