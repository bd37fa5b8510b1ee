// SPDX-FileCopyrightText: 2026 Brelonka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a fuzz target over files and folders of inputs, without the fuzzer:
// the corpus as a regression test in every build.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <cstdio>

// Gathers the input files named on the command line, walking folders recursively, and feeds each
// one's bytes to the linked fuzz target in sorted order. The target's set-up, if it has one, runs
// once before the first input. A broken rule aborts the process inside the target, so the closing
// message is reached only when every input held.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
// Weak, so a target that defines no set-up still links; the address is then null, which main tests
// before calling.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) __attribute__((weak));

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    QStringList inputs;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(path).isDir()) {
            QDirIterator files(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext())
                inputs.append(files.next());
        } else {
            inputs.append(path);
        }
    }
    // Folder listings come in no fixed order; sorting makes runs repeatable.
    inputs.sort();
    // An empty corpus fails, so a wrong path cannot pass as a successful run.
    if (inputs.isEmpty()) {
        std::fprintf(stderr, "no inputs\n");
        return 1;
    }
    for (const QString &input : inputs) {
        QFile file(input);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(input));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()));
    }
    std::printf("%lld inputs ran clean\n", static_cast<long long>(inputs.size()));
    return 0;
}
