// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/PictureChoice.h"
#include "exercises/Steps.h"

namespace brelonka {

// "Co słyszysz?": the word is said syllable by syllable (its own
// syllabified recording, else its syllables' recordings a pause apart,
// else the voice); of three or four pictures the child picks the word
// heard. The others share its first syllable or its number of syllables
// where the folder has such words, so that the whole word must be heard.
class BlendSyllables final : public PictureChoice {
public:
    explicit BlendSyllables(ExerciseHost &host);

    void leave() override;

protected:
    QList<int> othersFor(int dealt) override;
    void prompt(bool delayed) override;
    void stopPrompt() override;

private:
    Steps m_steps;
};

} // namespace brelonka
