// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Wav.h"

#include <QFile>

#include "sound/SoundFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace brelonka {

QString wavFault(const QString &path)
{
    SF_INFO info{};
    SNDFILE *file = openSoundFile(path, SFM_READ, &info);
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
    SNDFILE *file = openSoundFile(path, SFM_WRITE, &info);
    if (!file)
        return QStringLiteral("nie mogę otworzyć pliku do zapisu");
    const sf_count_t written = sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    const int closed = sf_close(file);
    if (written != static_cast<sf_count_t>(samples.size()) || closed != 0)
        return QStringLiteral("zapis nie powiódł się");
    return {};
}

} // namespace brelonka
