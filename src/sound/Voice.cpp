// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/Voice.h"

#include "catalogue/AppPaths.h"

#include <espeak-ng/speak_lib.h>

#ifdef Q_OS_WIN
#include <QFile>
#include <windows.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace brelonka {

namespace {

std::vector<short> *g_collected = nullptr;

int collect(short *samples, int count, espeak_EVENT *)
{
    if (samples && g_collected)
        g_collected->insert(g_collected->end(), samples, samples + count);
    return 0;
}

// Slower than espeak's everyday pace: the listener is learning to read.
constexpr int kWordsPerMinute = 130;

#ifdef Q_OS_WIN
// espeak-ng's Polish data comes with the program, beside its other data.
// espeak-ng opens files by 8-bit names, in the system's code page: a folder
// whose name that page cannot spell is given by its short (8.3) name.
QByteArray voiceDataFolder()
{
    const QString folder = dataFolder();
    const QByteArray encoded = QFile::encodeName(folder);
    if (QFile::decodeName(encoded) == folder)
        return encoded;
    wchar_t shortName[MAX_PATH];
    const DWORD length = GetShortPathNameW(reinterpret_cast<LPCWSTR>(folder.utf16()), shortName, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return encoded;
    return QFile::encodeName(QString::fromWCharArray(shortName, static_cast<qsizetype>(length)));
}
#endif

} // namespace

EspeakVoice::EspeakVoice()
{
#ifdef Q_OS_WIN
    const QByteArray folder = voiceDataFolder();
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, folder.constData(), 0);
#else
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
#endif
    if (rate != kVoiceRate)
        return;
    espeak_SetSynthCallback(collect);
    m_ready = espeak_SetVoiceByName("pl") == EE_OK && espeak_SetParameter(espeakRATE, kWordsPerMinute, 0) == EE_OK;
}

EspeakVoice::~EspeakVoice()
{
    espeak_Terminate();
}

std::vector<short> EspeakVoice::speak(const QString &text, bool ssml)
{
    std::vector<short> samples;
    if (!m_ready)
        return samples;
    g_collected = &samples;
    const QByteArray utf8 = text.toUtf8();
    const unsigned flags = espeakCHARS_UTF8 | (ssml ? espeakSSML : 0u);
    espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0, flags, nullptr,
                 nullptr);
    espeak_Synchronize();
    g_collected = nullptr;
    return samples;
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
