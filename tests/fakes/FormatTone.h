// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QString>

#include <sndfile.h>

#include <cmath>
#include <vector>

namespace brelonka::testing {

// A 440 Hz tone at half loudness, mono, written by libsndfile as a WAV file of
// the given sample format (SF_FORMAT_PCM_24, SF_FORMAT_FLOAT ...), as an audio
// program would write it; a format that names its kind of file
// (SF_FORMAT_AIFF | SF_FORMAT_PCM_16) is written as that kind. False when
// libsndfile cannot write that format. Each of several channels carries the
// same tone.
inline bool writeFormatTone(const QString &path, int format, int rate, double seconds, int channels = 1)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = (format & SF_FORMAT_TYPEMASK) ? format : SF_FORMAT_WAV | format;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const auto frames = static_cast<std::size_t>(std::lround(seconds * rate));
    std::vector<double> tone(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5 * std::sin(2 * M_PI * 440.0 * static_cast<double>(i / static_cast<std::size_t>(channels)) / rate);
    sf_writef_double(file, tone.data(), static_cast<sf_count_t>(frames));
    return sf_close(file) == 0;
}

} // namespace brelonka::testing
