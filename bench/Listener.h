// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QtEndian>

#include <cstdlib>

namespace brelonka::bench {

// Listens to the null sink's monitor; a sound's onset is the first loud
// sample after a mark. Both the game and its floor are heard the same way,
// so the recorder's own delay cancels out of their difference.
class Listener {
public:
    static constexpr int kRate = 44100;

    Listener()
    {
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("-d"), QStringLiteral("nullspk.monitor"), QStringLiteral("--raw"),
                       QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"), QStringLiteral("--channels=1"),
                       QStringLiteral("--latency-msec=2")});
        QObject::connect(&m_parec, &QProcess::readyReadStandardOutput,
                         [this] { m_heard += m_parec.readAllStandardOutput(); });
    }
    ~Listener()
    {
        m_parec.kill();
        m_parec.waitForFinished();
    }

    bool ready()
    {
        QElapsedTimer wait;
        wait.start();
        while (m_heard.isEmpty() && wait.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return !m_heard.isEmpty();
    }
    qsizetype mark()
    {
        QCoreApplication::processEvents();
        return m_heard.size();
    }
    // Milliseconds from the mark to the first loud sample, or -1.
    double onsetAfter(qsizetype mark, int waitMs)
    {
        listen(waitMs);
        const qsizetype first = firstLoud(mark, kLoud);
        return first < 0 ? -1 : static_cast<double>(first - mark) / 2 / kRate * 1000;
    }
    // Milliseconds from the first to the last sample above a whisper after
    // the mark: how long a sound was heard, whatever silence its file holds.
    double heardAfter(qsizetype mark, int waitMs)
    {
        listen(waitMs);
        const qsizetype first = firstLoud(mark, kWhisper);
        qsizetype last = first;
        for (qsizetype at = first; first >= 0 && at + 1 < m_heard.size(); at += 2) {
            if (std::abs(qFromLittleEndian<qint16>(m_heard.constData() + at)) > kWhisper)
                last = at;
        }
        return first < 0 ? 0 : static_cast<double>(last - first) / 2 / kRate * 1000;
    }

private:
    // Well above the null sink's digital silence, well below a voice.
    static constexpr int kLoud = 300;
    static constexpr int kWhisper = 100;

    void listen(int waitMs)
    {
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < waitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    qsizetype firstLoud(qsizetype mark, int threshold) const
    {
        for (qsizetype at = mark - (mark % 2); at + 1 < m_heard.size(); at += 2) {
            if (std::abs(qFromLittleEndian<qint16>(m_heard.constData() + at)) > threshold)
                return at;
        }
        return -1;
    }

    QProcess m_parec;
    QByteArray m_heard;
};

} // namespace brelonka::bench
