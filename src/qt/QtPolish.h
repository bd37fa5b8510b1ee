// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QCoreApplication;

namespace brelonka {

// The toolkit's own words (Tak, Anuluj, the file dialog's) in Polish like the
// rest of the program, from Qt's translations on the system. Says whether
// they were found; without them those words stay English. An empty folder
// means the system's own (a test names another).
bool installQtPolish(QCoreApplication &app, const QString &folder = {});

} // namespace brelonka
