// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cmath>

namespace brelonka::testing {

inline constexpr int kToneRate = 22050;

// A 16-bit mono PCM WAV file holding a tone, standing in for a recorded word.
inline QByteArray toneWav(double seconds, double frequency = 440.0)
{
    const int samples = static_cast<int>(seconds * kToneRate);
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        const auto value = static_cast<qint16>(12000 * std::sin(2 * M_PI * frequency * i / kToneRate));
        qToLittleEndian(value, pcm.data() + 2 * i);
    }
    QByteArray wav;
    const auto u32 = [&wav](quint32 v) { wav.append(reinterpret_cast<const char *>(&v), 4); };
    const auto u16 = [&wav](quint16 v) { wav.append(reinterpret_cast<const char *>(&v), 2); };
    wav.append("RIFF");
    u32(36 + static_cast<quint32>(pcm.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);             // PCM
    u16(1);             // mono
    u32(kToneRate);
    u32(kToneRate * 2); // bytes per second
    u16(2);             // bytes per frame
    u16(16);            // bits per sample
    wav.append("data");
    u32(static_cast<quint32>(pcm.size()));
    return wav + pcm;
}

} // namespace brelonka::testing
