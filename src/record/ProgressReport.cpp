// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/ProgressReport.h"

#include "record/RecordKeys.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

namespace brelonka {

namespace {

QDateTime localMetTime(const WordProgress &row)
{
    return QDateTime::fromMSecsSinceEpoch(row.metMs, QTimeZone(row.utcOffsetS));
}

QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString secondsOf(const WordProgress &row)
{
    if (!row.endMs)
        return {};
    return QString::number(std::max<qint64>(0, *row.endMs - row.metMs) / 1000);
}

} // namespace

QByteArray progressCsv(const QList<WordProgress> &rows)
{
    QString csv = QStringLiteral("child,met_at,folder,word,picture,outcome,wrong_orders,wrong_places,hints,seconds\r\n");
    for (const WordProgress &row : rows) {
        const QStringList fields{csvField(row.child),
                                 localMetTime(row).toString(Qt::ISODate),
                                 csvField(row.folder),
                                 csvField(row.word),
                                 csvField(row.picture),
                                 outcomeKey(row.outcome),
                                 QString::number(row.wrongOrders),
                                 QString::number(row.wrongPlaces),
                                 QString::number(row.hints),
                                 secondsOf(row)};
        csv += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return csv.toUtf8();
}

QString progressText(const QList<WordProgress> &rows)
{
    QString text;
    for (const WordProgress &row : rows) {
        QString line = QStringLiteral("%1, %2: %3 (%4) – %5; złe ułożenia: %6, sylaby nie na miejscu: %7, "
                                      "podpowiedzi: %8")
                           .arg(row.child, localMetTime(row).toString(QStringLiteral("yyyy-MM-dd HH:mm")), row.word,
                                row.picture, outcomeText(row.outcome))
                           .arg(row.wrongOrders)
                           .arg(row.wrongPlaces)
                           .arg(row.hints);
        if (const QString seconds = secondsOf(row); !seconds.isEmpty())
            line += QStringLiteral(", %1 s").arg(seconds);
        text += line + QLatin1Char('\n');
    }
    return text;
}

} // namespace brelonka
