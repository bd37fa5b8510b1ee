// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/RecordPlace.h"
#include "seams/Record.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace brelonka {

// What the game asks of the record. The game loads the database code (a
// module of its own) only when children may exist, so that a start without
// them maps no database library at all; this header holds nothing of it.
class RecordAccess {
public:
    virtual ~RecordAccess() = default;
    // Empty, with a Polish message in *error, when they cannot be read.
    virtual std::optional<QList<Child>> children(QString *error) = 0;
    // The child of that name; a new name is added when addWhenNew.
    virtual std::optional<Child> childNamed(const QString &name, bool addWhenNew, QString *error) = 0;
    // The child's words met, oldest first; empty, with the message, when
    // they cannot be read.
    virtual std::optional<QList<PastWord>> pastWords(const Child &child, QString *error) = 0;
    // Marks the child as playing in this game while this access lasts;
    // false when another game plays them now (here or on another machine
    // of the same server).
    virtual bool holdChild(const Child &child) = 0;
    // Writes facts on a thread of its own; its first failure is told to
    // onFailure on that thread, and onWritingAgain once what waited is
    // written after all.
    virtual std::unique_ptr<FactStore> writer(std::function<void(const QString &)> onFailure,
                                              std::function<void()> onWritingAgain) = 0;
};

// Loads the module and opens the record there; null, with the message in
// *error, when either fails.
std::unique_ptr<RecordAccess> openRecordModule(const RecordPlace &place, QString *error);

} // namespace brelonka

// The module's one entry point.
extern "C" brelonka::RecordAccess *brelonka_open_record(const brelonka::RecordPlace *place, QString *error);
