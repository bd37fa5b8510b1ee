// SPDX-FileCopyrightText: 2027 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

namespace brelonka {

// From now on the end of a session (SIGTERM), a hang-up (SIGHUP) or Ctrl+C
// (SIGINT) ends the event loop as closing the window does, so that what
// follows the loop still runs: the word on the board is recorded unfinished.
// On Windows the end of the session is noted, and what follows the loop runs
// on aboutToQuit, since the system may end the process before the loop returns.
void quitOnTermination(QCoreApplication &app);

// Whether the loop ended for one of those signals: nobody may be there to
// answer a question any more.
bool terminationAsked();

} // namespace brelonka
