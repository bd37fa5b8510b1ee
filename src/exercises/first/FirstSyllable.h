// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/PictureChoice.h"

namespace brelonka {

// "Pierwsza sylaba": a syllable is said and written; of three or four
// pictures the child picks the one whose word begins with it. The others
// begin with other syllables.
class FirstSyllable final : public PictureChoice {
public:
    explicit FirstSyllable(ExerciseHost &host);

    bool layOut() override;

protected:
    QList<int> othersFor(int dealt) override;
    void prompt(bool delayed) override;

private:
    QString m_syllable;
};

} // namespace brelonka
