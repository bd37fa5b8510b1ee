// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The bad content a parent's folder can hold, one table for the game's test
// and the content tool's: each case is added to a good game folder ("bu-ty"
// with every recording and both game sounds), and says what the game and
// the check must make of it.
#include "fakes/TempFolder.h"
#include "fakes/ToneWav.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <functional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace brelonka::testing {

// A tenth of a second of a tone, as the game plays it.
inline QByteArray goodWav()
{
    return toneWav(0.1);
}

inline QByteArray goodJpeg(QSize size = {64, 48})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return buffer.data();
}

// A good folder: "bu-ty" with its recordings, and both game sounds.
inline void makeGoodFolder(const TempFolder &dir)
{
    dir.addFile(QStringLiteral("Zasoby/bu-ty.jpg"), goodJpeg());
    for (const char *wav : {"Zasoby/buty.wav", "Sylaby/bu.wav", "Sylaby/ty.wav", "Sylabizacja/bu-ty.wav",
                            "Zasoby/zle.wav", "Zasoby/oklaski.wav"})
        dir.addFile(QString::fromUtf8(wav), goodWav());
}

// "ko-za" with all its recordings, the picture given.
inline void addKoza(const TempFolder &dir, const QString &pictureName, const QByteArray &picture)
{
    dir.addFile(QStringLiteral("Zasoby/") + pictureName, picture);
    for (const char *wav : {"Zasoby/koza.wav", "Sylaby/ko.wav", "Sylaby/za.wav", "Sylabizacja/ko-za.wav"})
        dir.addFile(QString::fromUtf8(wav), goodWav());
}

// A file named by raw bytes, as another system may have written it.
inline void addRawName(const TempFolder &dir, const QByteArray &name, const QByteArray &bytes)
{
    const QByteArray path = QFile::encodeName(dir.file(QStringLiteral("Zasoby"))) + '/' + name;
    FILE *file = std::fopen(path.constData(), "wb");
    if (!file)
        return;
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
    std::fclose(file);
}

struct BadContent {
    const char *name;
    std::function<void(const TempFolder &)> make;
    // The game: how many pictures it lists (bu-ty included), whether the bad
    // picture shows when it is drawn, and a part of the message it gives at
    // start (empty: none).
    int listed;
    bool shown;
    const char16_t *gameMessage;
    // The check: a part of the line that names the case (empty: it reports
    // nothing but what any folder without those recordings would).
    const char16_t *check;
};

inline const std::vector<BadContent> &badContent()
{
    static const std::vector<BadContent> table{
        {"a JPEG cut short",
         [](const TempFolder &dir) {
             // Half of it: the decoder would fill the rest with grey.
             const QByteArray whole = goodJpeg({640, 480});
             addKoza(dir, QStringLiteral("ko-za.jpg"), whole.first(whole.size() / 2));
         },
         2, false, u"", u"ko-za.jpg: obrazek jest uszkodzony"},
        {"a 0-byte picture", [](const TempFolder &dir) { addKoza(dir, QStringLiteral("ko-za.jpg"), {}); }, 2, false,
         u"", u"ko-za.jpg: obrazek jest uszkodzony"},
        {"a JPEG claiming 65000 x 65000 pixels",
         [](const TempFolder &dir) {
             QByteArray jpeg = goodJpeg();
             const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
             qToBigEndian<quint16>(65000, jpeg.data() + frame + 5);
             qToBigEndian<quint16>(65000, jpeg.data() + frame + 7);
             addKoza(dir, QStringLiteral("ko-za.jpg"), jpeg);
         },
         2, false, u"", u"ko-za.jpg: obrazek jest uszkodzony"},
        {"a PNG named .jpg",
         [](const TempFolder &dir) {
             QImage image(32, 24, QImage::Format_RGB32);
             image.fill(Qt::yellow);
             QBuffer png;
             png.open(QIODevice::WriteOnly);
             image.save(&png, "PNG");
             addKoza(dir, QStringLiteral("ko-za.jpg"), png.data());
         },
         2, true, u"", u""},
        {"a folder named .jpg", [](const TempFolder &dir) { dir.makeFolder(QStringLiteral("Zasoby/ko-za.jpg")); }, 1,
         false, u"", u"ko-za.jpg: to katalog, a nie obrazek"},
        {"a FIFO named .jpg",
         [](const TempFolder &dir) { ::mkfifo(QFile::encodeName(dir.file(QStringLiteral("Zasoby/ko-za.jpg"))), 0644); },
         1, false, u"", u"ko-za.jpg: to nie jest zwykły plik"},
        {"a dangling symlink named .jpg",
         [](const TempFolder &dir) {
             QFile::link(dir.file(QStringLiteral("nie-ma.jpg")), dir.file(QStringLiteral("Zasoby/ko-za.jpg")));
         },
         1, false, u"", u"ko-za.jpg: dowiązanie nie prowadzi do pliku"},
        {"a looping symlink named .jpg",
         [](const TempFolder &dir) {
             QFile::link(dir.file(QStringLiteral("Zasoby/ko-za.jpg")), dir.file(QStringLiteral("Zasoby/ko-za.jpg")));
         },
         1, false, u"", u"ko-za.jpg: dowiązanie nie prowadzi do pliku"},
        {"a name that is not UTF-8",
         [](const TempFolder &dir) { addRawName(dir, QByteArray("\xBF\xB3ko-za.jpg"), goodJpeg()); }, 1, false, u"",
         u"nazwa pliku nie jest zapisana w UTF-8"},
        {"a name in NFD with recordings in NFC",
         [](const TempFolder &dir) {
             dir.addFile(QStringLiteral("Zasoby/z\u0307a-ba.jpg"), goodJpeg());
             for (const QString &wav : {QStringLiteral("Zasoby/\u017Caba.wav"), QStringLiteral("Sylaby/\u017Ca.wav"),
                                        QStringLiteral("Sylaby/ba.wav"), QStringLiteral("Sylabizacja/\u017Ca-ba.wav")})
                 dir.addFile(wav, goodWav());
         },
         2, true, u"", u""},
        {"a name in NFC with recordings in NFD",
         [](const TempFolder &dir) {
             dir.addFile(QStringLiteral("Zasoby/\u017Ca-ba.jpg"), goodJpeg());
             for (const QString &wav : {QStringLiteral("Zasoby/z\u0307aba.wav"), QStringLiteral("Sylaby/z\u0307a.wav"),
                                        QStringLiteral("Sylaby/ba.wav"), QStringLiteral("Sylabizacja/z\u0307a-ba.wav")})
                 dir.addFile(wav, goodWav());
         },
         2, true, u"", u""},
        {"a name with a newline",
         [](const TempFolder &dir) { addKoza(dir, QStringLiteral("ko-\nza.jpg"), QByteArray("no picture")); }, 2,
         false, u"", u"ko-\\nza.jpg: Wykryto błędną nzwę obrazka : ko-\\nza.jpg Popraw"},
        {"a name of 250 bytes",
         [](const TempFolder &dir) {
             addKoza(dir, QString(60, QLatin1Char('k')) + QStringLiteral("-") + QString(185, QLatin1Char('z'))
                              + QStringLiteral(".jpg"),
                     goodJpeg());
         },
         // The check names koza's recordings, which no picture is of.
         2, true, u"", u"koza.wav: nie ma obrazka z tym słowem"},
        {"a word of 11 syllables",
         [](const TempFolder &dir) { dir.addFile(QStringLiteral("Zasoby/a-b-c-d-e-f-g-h-i-j-k.jpg"), goodJpeg()); },
         2, false, u"Wykryto zbyt dużą liczbę sylab (11)", u"Wykryto zbyt dużą liczbę sylab (11)"},
        {"a WAV of 0 bytes", [](const TempFolder &dir) { dir.addFile(QStringLiteral("Zasoby/buty.wav"), {}); }, 1,
         true, u"", u"buty.wav: nagranie nie daje się odczytać"},
        {"a WAV of random bytes",
         [](const TempFolder &dir) {
             QByteArray noise(4000, Qt::Uninitialized);
             for (qsizetype i = 0; i < noise.size(); ++i)
                 noise[i] = static_cast<char>((i * 7919 + 13) % 251);
             dir.addFile(QStringLiteral("Zasoby/buty.wav"), noise);
         },
         1, true, u"", u"buty.wav: nagranie nie daje się odczytać"},
        {"a WAV with a lying RIFF size",
         [](const TempFolder &dir) {
             QByteArray wav = goodWav();
             qToLittleEndian<quint32>(0x7FFFFFF0, wav.data() + 4);
             qToLittleEndian<quint32>(0x7FFFFFF0, wav.data() + 40);
             dir.addFile(QStringLiteral("Zasoby/buty.wav"), wav);
         },
         1, true, u"", u"buty.wav: nagranie nie daje się odczytać"},
        {"a WAV the player cannot play",
         [](const TempFolder &dir) {
             QByteArray wav = goodWav();
             qToLittleEndian<quint16>(0x55, wav.data() + 20); // MPEG Layer 3 inside a WAV
             dir.addFile(QStringLiteral("Sylaby/bu.wav"), wav);
         },
         1, true, u"", u"bu.wav: nagranie nie daje się odczytać"},
    };
    return table;
}

} // namespace brelonka::testing
