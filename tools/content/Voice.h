// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

namespace brelonka {

// A voice that turns Polish text into 16-bit mono samples at 22050 Hz.
class Voice {
public:
    virtual ~Voice() = default;
    virtual std::vector<short> speak(const QString &text, bool ssml) = 0;
};

// espeak-ng's Polish voice, used as a library.
class EspeakVoice final : public Voice {
public:
    EspeakVoice();
    ~EspeakVoice() override;

    bool ready() const { return m_ready; }
    std::vector<short> speak(const QString &text, bool ssml) override;

private:
    bool m_ready = false;
};

} // namespace brelonka
