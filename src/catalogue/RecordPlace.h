// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace brelonka {

// Where the children and their record live: a file on this machine, or a
// school's PostgreSQL server. Nothing here opens a database or makes a file,
// so a start without children can ask where the record would be for free.
struct RecordPlace {
    enum class Kind { File, Server };
    Kind kind = Kind::File;
    QString file; // Kind::File: the SQLite file
    // Kind::Server: what libpq is told. No password is ever among them:
    // it comes from ~/.pgpass or the server's own authentication.
    QString host;
    int port = -1;
    QString user;
    QString database;
    QList<QPair<QString, QString>> options; // the URL's query: sslmode=require ...
    // What the user may be shown: the address as given, without a password.
    QString shown;

    bool isServer() const { return kind == Kind::Server; }
};

// The file on this machine: dziennik.sqlite in the user's data folder.
QString recordFilePath();

// Where a teacher keeps the school server's address for every program:
// dziennik.ini in the configuration folder.
QString recordSettingPath();
QString keptServerAddress();
// Keeps the address, or forgets it when empty; false when the file cannot
// be written.
bool keepServerAddress(const QString &address);

// A libpq URL (postgresql://user@host:port/db?sslmode=require). Refused, with
// a Polish message in *error, when it is no such URL or holds a password.
bool parseServerAddress(const QString &address, RecordPlace *place, QString *error);

// The place the programs use: the address given with --database, else the
// kept one, else the file. False, with the message, on a bad address.
bool recordPlaceOf(const QString &givenAddress, RecordPlace *place, QString *error);

// Whether children can have been added at all: a server is named, or the
// file exists. False means the game plays as for nobody in particular.
bool childrenMayExist(const RecordPlace &place);

// What is wrong with a child's name a parent gave, in Polish; empty when
// nothing is: one to 40 printable characters, spaces around left out.
QString childNameProblem(const QString &name);

} // namespace brelonka
