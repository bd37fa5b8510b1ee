// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/first/FirstSyllable.h"

#include "board/Board.h"
#include "catalogue/PictureList.h"
#include "catalogue/PictureName.h"
#include "exercises/Exercises.h"
#include "exercises/SoundsAlike.h"
#include "sound/Speech.h"

#include <QHash>
#include <QSet>

namespace brelonka {

namespace {

// The first syllable as it sounds; empty for a name without syllables.
QString firstSound(const QString &pictureName)
{
    const QStringList syllables = syllablesOf(PictureNameOf(pictureName));
    return syllables.isEmpty() ? QString() : soundOf(syllables.first());
}

} // namespace

std::unique_ptr<Exercise> makeFirstSyllable(ExerciseHost &host)
{
    return std::make_unique<FirstSyllable>(host);
}

// No picture of these has two others that begin otherwise.
QString firstSyllableNotPlayable(const PictureList &pictures, const QList<int> &dealable)
{
    // Each word once: two pictures of one word are no two choices.
    QHash<QString, int> perSound;
    QSet<QString> seen;
    int words = 0;
    for (const int index : dealable) {
        const QString sound = firstSound(pictures.at(index));
        const QString word = spokenNameOf(PictureNameOf(pictures.at(index))).toLower();
        if (sound.isEmpty() || seen.contains(word))
            continue;
        seen.insert(word);
        ++perSound[sound];
        ++words;
    }
    for (auto it = perSound.cbegin(); it != perSound.cend(); ++it) {
        if (words - it.value() >= PictureChoice::kLeastChoices - 1)
            return {};
    }
    return QStringLiteral("„Pierwsza sylaba” potrzebuje co najmniej trzech obrazków, których słowa zaczynają się "
                          "od różnych sylab, a w tym katalogu (albo etapie) ich nie ma. Dodaj słowa albo wybierz "
                          "inne ćwiczenie.");
}

FirstSyllable::FirstSyllable(ExerciseHost &host)
    : PictureChoice(host)
{
}

bool FirstSyllable::layOut()
{
    if (!PictureChoice::layOut())
        return false;
    const Word &word = host().board().word();
    m_syllable = word.syllables.empty() ? QString() : word.syllables.front().Text;
    writeInFrame(m_syllable);
    return true;
}

// Those that begin otherwise, each with a first syllable of its own while
// the folder has enough: two beginning alike would tell the child less.
QList<int> FirstSyllable::othersFor(int dealt)
{
    const PictureList &pictures = host().pictures();
    const QString sound = firstSound(pictures.at(dealt));
    QList<std::pair<int, int>> candidates;
    for (const int index : host().dealable()) {
        const QString other = firstSound(pictures.at(index));
        if (!other.isEmpty() && other != sound)
            candidates.append({index, 0});
    }
    const QList<int> shuffled = pick(candidates, dealt, static_cast<int>(candidates.size()));
    QList<int> others;
    QSet<QString> sounds;
    for (const int index : shuffled) {
        if (others.size() < kMostChoices - 1 && !sounds.contains(firstSound(pictures.at(index)))) {
            sounds.insert(firstSound(pictures.at(index)));
            others.append(index);
        }
    }
    for (const int index : shuffled) {
        if (others.size() < kMostChoices - 1 && !others.contains(index))
            others.append(index);
    }
    return others;
}

void FirstSyllable::prompt(bool delayed)
{
    host().speech().sayToFind(m_syllable, delayed);
}

} // namespace brelonka
