// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAudioFormat>
#include <QObject>

#include <memory>
#include <vector>

class QAudioSource;
class QIODevice;

namespace brelonka {

// Records from the desktop's default microphone. The sound comes out mono, at
// the voice's rate, whatever the device gives.
class Recorder final : public QObject {
    Q_OBJECT

public:
    Recorder();
    ~Recorder() override;

    // Empty, or why recording cannot start.
    QString start();
    bool recording() const { return m_source != nullptr; }
    // The samples since start, 16-bit at the voice's rate.
    std::vector<short> stop();

signals:
    // The loudest sample of the latest piece, 0 to 1, for a level meter.
    void level(double peak);

private:
    void read();

    std::unique_ptr<QAudioSource> m_source;
    QIODevice *m_input = nullptr;
    QAudioFormat m_format;
    std::vector<float> m_mono;
};

} // namespace brelonka
