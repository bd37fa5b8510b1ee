// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/blend/BlendSyllables.h"

#include "board/Board.h"
#include "catalogue/PictureList.h"
#include "catalogue/PictureName.h"
#include "exercises/Exercises.h"
#include "exercises/SoundsAlike.h"
#include "sound/Speech.h"

#include <QSet>

namespace brelonka {

// Picks the pictures that stand beside the dealt one and says the dealt word for the child to
// find. othersFor() ranks the dealable pictures by likeness to the word, and prompt() says it, by
// its own recording or in steps of one syllable. Those steps run on the host's clock after
// prompt() has returned, so a new prompt(), stopPrompt() and leave() each stop them.
std::unique_ptr<Exercise> makeBlendSyllables(ExerciseHost &host)
{
    return std::make_unique<BlendSyllables>(host);
}

QString blendNotPlayable(const PictureList &pictures, const QList<int> &dealable)
{
    QSet<QString> words;
    for (const int index : dealable) {
        // Counted by the spoken name in lower case, so that two pictures of one word make one
        // choice.
        words.insert(spokenNameOf(PictureNameOf(pictures.at(index))).toLower());
        if (words.size() >= PictureChoice::kLeastChoices)
            return {};
    }
    return QStringLiteral("„Co słyszysz?” potrzebuje co najmniej trzech różnych słów do wyboru, a w tym katalogu "
                          "(albo etapie) jest ich mniej. Dodaj słowa albo wybierz inne ćwiczenie.");
}

BlendSyllables::BlendSyllables(ExerciseHost &host)
    : PictureChoice(host)
    , m_steps(host.clock())
{
}

// A word that begins as the one heard ranks first, one as long next.
QList<int> BlendSyllables::othersFor(int dealt)
{
    const PictureList &pictures = host().pictures();
    const QStringList heard = syllablesOf(PictureNameOf(pictures.at(dealt)));
    const QString first = heard.isEmpty() ? QString() : soundOf(heard.first());
    QList<std::pair<int, int>> candidates;
    for (const int index : host().dealable()) {
        const QStringList syllables = syllablesOf(PictureNameOf(pictures.at(index)));
        if (syllables.isEmpty())
            continue;
        // The beginning outweighs the length: for "ma-ma" heard, "ma-pa" gets 3, "ma-li-na" 2,
        // "ko-za" 1 and "dom" 0.
        const int rank = (soundOf(syllables.first()) == first ? 2 : 0) + (syllables.size() == heard.size() ? 1 : 0);
        candidates.append({index, rank});
    }
    return pick(candidates, dealt, kMostChoices - 1);
}

void BlendSyllables::prompt(bool delayed)
{
    // Before the early return too, or steps left from an earlier prompt would talk over the
    // recording.
    m_steps.stop();
    Speech &speech = host().speech();
    if (speech.sayOwnSyllabified(delayed))
        return;
    // A copy, kept by the handler: the board may hold another word by the time a step comes.
    const std::vector<WordSyllable> syllables = host().board().word().syllables;
    // A new word waits as the game's delay does, for its picture to be seen.
    m_steps.run(
        static_cast<int>(syllables.size()),
        [this, syllables](int n) { host().speech().sayToFind(syllables[static_cast<std::size_t>(n - 1)].Text, false); },
        {}, !delayed);
}

void BlendSyllables::leave()
{
    m_steps.stop();
    PictureChoice::leave();
}

void BlendSyllables::stopPrompt()
{
    m_steps.stop();
}

} // namespace brelonka
