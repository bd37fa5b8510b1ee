// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/Recorder.h"

#include "content/Wav.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>

namespace brelonka {

// Records the default microphone as mono and returns 16-bit samples at kVoiceRate. start() opens
// the device, read() runs as bytes arrive, mixing the channels and reporting the peak, and stop()
// collects the last bytes and resamples. A set m_source marks a running recording: start() then
// does nothing, and without it stop() returns no samples.
Recorder::Recorder() = default;

Recorder::~Recorder()
{
    if (m_source)
        m_source->stop();
}

QString Recorder::start()
{
    if (m_source)
        return {};
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        return QStringLiteral("Nie znalazłem mikrofonu. Podłącz go i spróbuj jeszcze raz.");
    QAudioFormat wanted;
    wanted.setSampleRate(kVoiceRate);
    wanted.setChannelCount(1);
    wanted.setSampleFormat(QAudioFormat::Int16);
    // The device may insist on its own rate, channels and sample type, so read() and stop() go by
    // m_format.
    m_format = device.isFormatSupported(wanted) ? wanted : device.preferredFormat();
    m_mono.clear();
    m_source = std::make_unique<QAudioSource>(device, m_format);
    m_input = m_source->start();
    if (!m_input) {
        // Otherwise the next start() would take this failed one for a running recording.
        m_source.reset();
        return QStringLiteral("Nie mogę nagrywać z mikrofonu %1.").arg(device.description());
    }
    connect(m_input, &QIODevice::readyRead, this, &Recorder::read);
    return {};
}

void Recorder::read()
{
    const QByteArray bytes = m_input->readAll();
    const int channels = std::max(1, m_format.channelCount());
    const int frameBytes = m_format.bytesPerFrame();
    if (frameBytes <= 0)
        return;
    float peak = 0;
    for (qsizetype at = 0; at + frameBytes <= bytes.size(); at += frameBytes) {
        float sum = 0;
        // Channels are averaged: 0.5 and 0.1 give 0.3.
        for (int channel = 0; channel < channels; ++channel)
            sum += m_format.normalizedSampleValue(bytes.constData() + at + channel * m_format.bytesPerSample());
        const float value = sum / static_cast<float>(channels);
        peak = std::max(peak, std::abs(value));
        m_mono.push_back(value);
    }
    emit level(std::min(1.0, static_cast<double>(peak)));
}

std::vector<short> Recorder::stop()
{
    if (!m_source)
        return {};
    // Must come before the source goes, since m_input belongs to it.
    read();
    m_source->stop();
    m_source.reset();
    m_input = nullptr;
    // To the voice's rate, by straight lines between the device's samples.
    std::vector<short> samples;
    // A device at twice the voice's rate gives step 2, every other sample; at half the rate, step
    // 0.5 adds midpoints.
    const double step = static_cast<double>(m_format.sampleRate()) / kVoiceRate;
    // The bound keeps i + 1 inside m_mono; fewer than two samples give nothing.
    for (double at = 0; at + 1 < static_cast<double>(m_mono.size()); at += step) {
        const auto i = static_cast<std::size_t>(at);
        const double part = at - static_cast<double>(i);
        const double value = m_mono[i] * (1 - part) + m_mono[i + 1] * part;
        samples.push_back(static_cast<short>(std::clamp(value, -1.0, 1.0) * 32767));
    }
    return samples;
}

} // namespace brelonka
