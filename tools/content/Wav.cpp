// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Wav.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace brelonka {

QString wavFault(const QString &path)
{
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return QStringLiteral("to nie jest poprawny plik WAV");
    // libsndfile reads past a header whose sizes disagree with the file, and
    // notes it in its log as "(should be ...)"; its other remarks, such as
    // an odd length of sound data that audio programs write, harm nothing.
    char log[4096] = {};
    sf_command(file, SFC_GET_LOG_INFO, log, sizeof log);
    sf_close(file);
    if (std::strstr(log, "(should be"))
        return QStringLiteral("nagłówek pliku WAV podaje złą długość; plik jest uszkodzony albo ucięty");
    if ((info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV)
        return QStringLiteral("to nie jest plik WAV");
    // Plain PCM of 8 to 32 bits, or floats: what audio programs write, and
    // the game plays. Compressed kinds are refused, though the game's decoder
    // reads some of them: a parent is told the one kind that always works.
    switch (info.format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
        break;
    default:
        return QStringLiteral("gra nie odtworzy tego rodzaju pliku WAV; zapisz go jako PCM 16 bitów");
    }
    if (info.frames <= 0)
        return QStringLiteral("nagranie jest puste");
    return {};
}

QString writeWav(const QString &path, const std::vector<short> &samples)
{
    SF_INFO info{};
    info.samplerate = kVoiceRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return QStringLiteral("nie mogę otworzyć pliku do zapisu");
    const sf_count_t written = sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    const int closed = sf_close(file);
    if (written != static_cast<sf_count_t>(samples.size()) || closed != 0)
        return QStringLiteral("zapis nie powiódł się");
    return {};
}

std::vector<short> trimmedAndNormalised(const std::vector<short> &samples)
{
    constexpr int kSilence = 300;                    // about 1 % of full scale
    constexpr std::ptrdiff_t kMargin = kVoiceRate / 50; // 20 ms kept around the sound
    const auto loud = [](short s) { return std::abs(static_cast<int>(s)) > kSilence; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end())
        return {};
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    const auto begin = first - std::min(kMargin, first - samples.begin());
    const auto end = last + std::min(kMargin, samples.end() - last);

    std::vector<short> cut(begin, end);
    int peak = 0;
    for (short s : cut)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    const double gain = 0.9 * 32767.0 / peak;
    for (short &s : cut)
        s = static_cast<short>(std::lround(std::clamp(s * gain, -32768.0, 32767.0)));
    return cut;
}

} // namespace brelonka
