// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Captions.h"

#include "board/Board.h"
#include "game/ExerciseOptions.h"
#include "game/Options.h"
#include "seams/Timer.h"

#include <QFileInfo>

#include <algorithm>

namespace brelonka {

namespace {

// Turns sounds into captions on the board, each taken away again by a timer. heard() sorts a sound
// by its file into wrong, reward or speech, while beeped() marks the snap line instead. The two
// have a timer each, so neither cuts the other short, and switchedOff() clears both at once.
const QString kUnwrittenSyllable = QStringLiteral("♪");
const QString kRewardCaption = QStringLiteral("★ ★ ★");

bool sameSoundFile(const QString &path, const QString &file)
{
    // Only the file names are compared, whatever the folder or case: "a/Brawo.wav" is
    // "b/brawo.WAV". Without the checks for empty, a sound spoken without a file would match an
    // option left unset.
    return !path.isEmpty() && !file.isEmpty()
        && QFileInfo(path).fileName().compare(QFileInfo(file).fileName(), Qt::CaseInsensitive) == 0;
}

} // namespace

Captions::Captions(Services services)
    : m_services(std::move(services))
    , m_shown(m_services.clock.createTimer(kShownMs))
    , m_snapMarked(m_services.clock.createTimer(kSnapMarkMs))
{
    // The timer is switched off by its own handler, so that a caption is taken away once.
    m_shown->setHandler([this] {
        m_shown->switchOff();
        m_services.board.hideCaption();
        m_services.changed();
    });
    m_snapMarked->setHandler([this] {
        m_snapMarked->switchOff();
        m_services.board.markSnapLine(false);
        m_services.changed();
    });
}

Captions::~Captions() = default;

void Captions::heard(const QString &path, const QString &text)
{
    const ExerciseOptions &exercises = m_services.exercises;
    if (!exercises.captions())
        return;
    Board &board = m_services.board;
    const SoundFiles &files = m_services.options.soundFiles();
    if (sameSoundFile(path, files.WrongFile)) {
        board.showCaption(CaptionKind::Wrong, {});
    } else if (sameSoundFile(path, files.ApplauseFile) || sameSoundFile(path, files.ShoutFile)) {
        board.showCaption(CaptionKind::Reward, kRewardCaption);
    } else {
        // Without a text, the file's name stands for it: "dom.wav" is written as "dom".
        QString said = text.isEmpty() ? QFileInfo(path).completeBaseName() : text;
        // In "Znajdź sylabę" the syllable to find is heard, not read, unless asked.
        const auto isSyllable = [&said](const std::vector<WordSyllable> &syllables) {
            return std::ranges::any_of(syllables, [&said](const WordSyllable &syllable) {
                return syllable.Text.compare(said, Qt::CaseInsensitive) == 0;
            });
        };
        // The added syllables are hidden as well as the word's own, since a wrong choice is said
        // aloud too.
        if (exercises.exercise() == ExerciseId::Find && !exercises.findLetters()
            && (isSyllable(board.word().syllables) || isSyllable(board.word().others)))
            said = kUnwrittenSyllable;
        board.showCaption(CaptionKind::Speech, exercises.capitals() ? said.toUpper() : said);
    }
    // Off and on again, so that a new caption gets its full time and not what the last one left.
    m_shown->switchOff();
    m_shown->switchOn();
    m_services.changed();
}

void Captions::beeped()
{
    if (!m_services.exercises.captions())
        return;
    m_services.board.markSnapLine(true);
    m_snapMarked->switchOff();
    m_snapMarked->switchOn();
    m_services.changed();
}

void Captions::switchedOff()
{
    // Both timers stop too, or they would later clear what is already cleared.
    m_shown->switchOff();
    m_snapMarked->switchOff();
    m_services.board.hideCaption();
    m_services.board.markSnapLine(false);
}

} // namespace brelonka
