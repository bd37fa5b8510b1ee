# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plants simple faults in C++ sources one at a time and sees whether the
tests notice. Our own, kept small: Debian packages no mutation tool for C++.

It works on a copy of the tree (build/mutate/tree, its build in
build/mutate/build), so the working tree is never touched, and writes each
fault's fate to build/mutate/results.tsv and each survivor's diff to
build/mutate/survivors/."""

import argparse
import difflib
import filecmp
import json
import os
import random
import re
import shutil
import subprocess
import sys
import time

# ---------------------------------------------------------------- the faults

COMPARISONS = {" < ": " <= ", " <= ": " < ", " > ": " >= ", " >= ": " > ",
               " == ": " != ", " != ": " == "}
LOGIC = {" && ": " || ", " || ": " && "}
BOOLS = {"true": "false", "false": "true"}
# A line that opens with one of these declares something: dropping it does not
# compile, so it is not worth a build.
DECLARATION = re.compile(
    r"^(?!(return|delete|emit|throw|goto|else|case|co_\w+)\b)"
    r"([\w:]+(<.*>)?[\s*&]+)+\w+\s*(=|\{|;|\(|\[)")
STATEMENT_START = re.compile(r"^[A-Za-z_*(\[]")
TABLE_ROW = re.compile(r"^\s*\{.*\},?\s*(//.*)?$")
NUMBER = re.compile(r"(?<![\w.])(\d+)(?![\w.'])")
# "= 0" that makes a function pure virtual is no constant.
PURE = re.compile(r"\)\s*(const\s*)?=\s*0\s*;")
# A member function's declaration in a header: dropped, it does not compile,
# or it was never called.
MEMBER_DECLARATION = re.compile(r"\)\s*(const\s*)?(override\s*)?(=\s*\w+\s*)?;$")
CONDITION = re.compile(r"\b(if|while) \(")
# What opens a class's body: its members' defaults are not planted in.
CLASS_HEAD = re.compile(r"\b(class|struct|union)\s+(\w+)[^;()]*$")


def code_mask(lines):
    """For each line, the line with string and character literals and
    comments blanked out, so faults land only in code."""
    masked = []
    in_block = False
    for line in lines:
        out = []
        i = 0
        while i < len(line):
            c = line[i]
            if in_block:
                if line.startswith("*/", i):
                    in_block = False
                    out.append("  ")
                    i += 2
                else:
                    out.append(" ")
                    i += 1
            elif line.startswith("//", i):
                out.append(" " * (len(line) - i))
                break
            elif line.startswith("/*", i):
                in_block = True
                out.append("  ")
                i += 2
            elif c in "\"'":
                # A raw string or a literal: blank to its end on this line.
                j = i + 1
                while j < len(line) and line[j] != c:
                    j += 2 if line[j] == "\\" else 1
                out.append(c + " " * (min(j, len(line)) - i - 1) + (c if j < len(line) else ""))
                i = j + 1
            else:
                out.append(c)
                i += 1
        masked.append("".join(out)[:len(line)])
    return masked


def closing_paren(code, start):
    depth = 0
    for i in range(start, len(code)):
        if code[i] == "(":
            depth += 1
        elif code[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return -1


def candidates(path, text):
    """Every fault this file can take: (line number, kind, new line)."""
    lines = text.split("\n")
    masked = code_mask(lines)
    found = []
    previous = ""
    table_depth = 0  # inside an aggregate's braces: a table of design values
    scopes = []  # for each open brace, the class whose body it opened, or ""
    whole = "\n".join(masked)
    # A class is constructed when it has a constructor, or private members
    # that no one but its own code can set.
    constructed = {name for name in re.findall(r"^\s*(?:explicit\s+)?(\w+)\s*\(", whole, re.M)
                   if re.search(r"\b(class|struct)\s+%s\b" % name, whole)}
    constructed |= {m.group(2) for m in re.finditer(r"\b(class|struct)\s+(\w+)[^;{]*\{", whole)
                    if re.match(r"(?:[^{}]|\{[^{}]*\})*?^\s*(private|protected)\s*:", whole[m.end():], re.M | re.S)}
    head = ""  # the code since the last brace or semicolon: what a brace opens
    for n, (line, code) in enumerate(zip(lines, masked), start=1):
        stripped = code.strip()
        in_table = table_depth > 0
        # A member's default in a constructed class (`int m_selected = -1;`)
        # is only where the object starts: the constructor or the
        # first use sets most of them again, which makes a fault there
        # equivalent, and the faults of the code that sets and reads the
        # member are planted anyway. Its constants and truths are left alone.
        # A plain aggregate's defaults (a verdict's `ok = true`) are the
        # value every producer starts from, and are planted.
        in_class_body = bool(scopes) and scopes[-1] in constructed
        member_default = (in_class_body and stripped.endswith(";") and "(" not in stripped
                          and not stripped.startswith(("static ", "constexpr ", "inline ")))
        for c in code:
            if c == "{":
                opened = CLASS_HEAD.search(head.strip())
                scopes.append(opened.group(2) if opened else "")
                head = ""
            elif c == "}":
                if scopes:
                    scopes.pop()
                head = ""
            elif c == ";":
                head = ""
            else:
                head += c
        head += " "
        if table_depth or re.search(r"(=\s*|\w)\{\s*$|=\s*\{", code):
            opened = code.count("{") - code.count("}")
            if table_depth or (opened > 0 and re.search(r"=\s*\{\s*$|\w\{\s*$|=\s*\{\{", code)
                               and not re.search(r"\)\s*(const\s*)?(override\s*)?\{\s*$", code)):
                table_depth = max(0, table_depth + opened)
        if not stripped or stripped.startswith("#"):
            continue

        def at(start, old, new, kind):
            found.append((n, kind, line[:start] + new + line[start + len(old):]))

        for table, kind in ((COMPARISONS, "comparison"), (LOGIC, "logic")):
            for old, new in table.items():
                for m in re.finditer(re.escape(old), code):
                    at(m.start(), old, new, kind)
        for old, new in BOOLS.items() if not member_default else ():
            for m in re.finditer(r"\b%s\b" % old, code):
                at(m.start(), old, new, "boolean")
        for m in CONDITION.finditer(code):
            open_at = m.end() - 1
            close_at = closing_paren(code, open_at)
            # A condition that declares a variable cannot be negated as written.
            if close_at > 0 and not re.search(r"[^=!<>]=[^=]", code[open_at + 1:close_at]):
                inner = line[open_at + 1:close_at]
                found.append((n, "negation", line[:open_at + 1] + "!(" + inner + ")" + line[close_at:]))
        if (not in_table and not member_default and not TABLE_ROW.match(code)
                and "enum" not in previous and not PURE.search(code)):
            for m in NUMBER.finditer(code):
                value = int(m.group(1))
                at(m.start(), m.group(1), str(value + 1), "constant")
        if TABLE_ROW.match(code):
            found.append((n, "row", None))
        elif (stripped.endswith(";") and STATEMENT_START.match(stripped)
              and stripped.count("(") == stripped.count(")")
              and not DECLARATION.match(stripped)
              and not re.match(r"^(return\s+\S|using|namespace|friend|typedef|static_assert)", stripped)
              and not (path.endswith(".h") and MEMBER_DECLARATION.search(stripped))
              and previous.rstrip()[-1:] in (";", "{", "}", ":")):
            found.append((n, "statement", None))
        if stripped:
            previous = stripped
    return found


def plant(text, mutant):
    lines = text.split("\n")
    n, _, new = mutant
    if new is None:
        del lines[n - 1]
    else:
        lines[n - 1] = new
    return "\n".join(lines)


def diff(path, text, mutated):
    return "".join(difflib.unified_diff(text.splitlines(True), mutated.splitlines(True),
                                        "a/" + path, "b/" + path, n=1))

# ------------------------------------------------------------------ the pass


def run(cmd, cwd, timeout):
    try:
        done = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              timeout=timeout, text=True, errors="replace")
        return done.returncode, done.stdout
    except subprocess.TimeoutExpired as e:
        return 124, (e.stdout or b"").decode(errors="replace") if isinstance(e.stdout, bytes) else (e.stdout or "")


# The tests labelled slow, in groups from the quickest; together, all of them.
SLOW_GROUPS = ["under_x", "content_tool", "microphone", "real_audio|."]


def tests_catch(build, label_args):
    """Whether the tests fail, and fail again on a second run of the failed
    ones (a failure that does not come back is the machine, not the fault)."""
    ctest = ["ctest", "-j2", "--timeout", "120", "--stop-on-failure", "--no-tests=error"]
    code, _ = run(ctest + label_args, build, 1800)
    if code == 0:
        return False, ""
    code, out = run(["ctest", "-j2", "--timeout", "120", "--rerun-failed"], build, 1800)
    failed = [l.split(" - ", 1)[1].split(" (")[0] for l in out.splitlines() if " - " in l and "(" in l]
    return code != 0, ", ".join(failed[:3])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("root")
    parser.add_argument("files", nargs="*")
    parser.add_argument("--per-file", type=int, default=0,
                        help="faults sampled per file (0: every one)")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--survivors", action="store_true",
                        help="try again only the last pass's survivors")
    parser.add_argument("--quick", action="store_true",
                        help="only the tests not labelled slow: a first look, not a verdict")
    parser.add_argument("--work", default=None,
                        help="the folder of the copy, its build and results (build/mutate)")
    parser.add_argument("--report", action="store_true",
                        help="print the figures of the verdicts reached so far, and stop")
    parser.add_argument("--list", action="store_true",
                        help="print the faults that would be planted, and stop")
    args = parser.parse_intermixed_args()

    root = args.root
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 31)
    work = os.path.abspath(args.work) if args.work else os.path.join(root, "build", "mutate")
    tree = os.path.join(work, "tree")
    build = os.path.join(work, "build")
    results_path = os.path.join(work, "results.tsv")

    earlier = []
    first_line = ""
    if os.path.exists(results_path):
        with open(results_path, encoding="utf-8") as f:
            first_line = f.readline()
    if os.path.exists(results_path):
        with open(results_path, encoding="utf-8") as f:
            earlier = [row.rstrip("\n").split("\t") for row in f
                       if not row.startswith(("#", "file\t"))]
    if args.survivors and args.seed is None:
        # The survivors are the last pass's: its seed is theirs.
        m = re.match(r"# seed (\d+)", first_line)
        seed = int(m.group(1)) if m else seed
    if args.survivors:
        # Those this page explains stay as they are.
        explained = explained_survivors(root)
        survivors = [r for r in earlier if r[5] == "survived" and (r[0], r[1]) not in explained]
        files = sorted({r[0] for r in survivors})
        print(f"again: {len(survivors)} survivors of the last pass that docs/TESTING.md does not explain")
    else:
        files = args.files or sorted(
            os.path.relpath(os.path.join(d, f), root)
            for top in ("src", "tools") for d, _, fs in os.walk(os.path.join(root, top))
            for f in fs if f.endswith((".cpp", ".h")))
        print(f"seed {seed}, {args.per_file or 'every'} fault(s) per file, {len(files)} file(s)")

    plans = []
    for path in files:
        with open(os.path.join(root, path), encoding="utf-8") as f:
            text = f.read()
        every = candidates(path, text)
        if args.survivors:
            # A survivor is found again by its line's text, should lines have moved.
            lines = text.split("\n")
            picked = []
            for r in (r for r in survivors if r[0] == path):
                same = [m for m in every if m[1] == r[2] and lines[m[0] - 1] == r[3]
                        and (m[2] or "") == r[4]]
                if same:
                    picked.append(min(same, key=lambda m: abs(m[0] - int(r[1]))))
                else:
                    print(f"{path}:{r[1]} {r[2]}: the line is gone")
        else:
            rng = random.Random(f"{seed}:{path}")
            picked = every if not args.per_file or len(every) <= args.per_file \
                else sorted(rng.sample(every, args.per_file), key=lambda m: m[0])
        plans.append((path, text, picked))

    if args.report:
        compiled_path = os.path.join(build, "compile_commands.json")
        if os.path.exists(compiled_path):
            with open(compiled_path, encoding="utf-8") as f:
                compiled = {os.path.relpath(entry["file"], tree) for entry in json.load(f)}
            plans = [p for p in plans if not p[0].endswith(".cpp") or p[0] in compiled]
        cache = {}
        verdicts_path = os.path.join(work, "verdicts.tsv")
        if os.path.exists(verdicts_path):
            with open(verdicts_path, encoding="utf-8") as f:
                for row in f:
                    r = row.rstrip("\n").split("\t")
                    cache[(r[0], r[2], r[3], r[4])] = r
        # A verdict is found by its line's text; the line's number is today's.
        keyed = [((path, m[1], text.split("\n")[m[0] - 1], m[2] or ""), m[0])
                 for path, text, picked in plans for m in picked]
        rows = [cache[k][:1] + [str(line)] + cache[k][2:] for k, line in keyed if k in cache]
        keys = [k for k, _ in keyed]
        report(root, rows, seed, work, unjudged=len(keys) - len(rows))
        return 0

    if args.list:
        for path, text, picked in plans:
            for m in picked:
                sys.stdout.write(diff(path, text, plant(text, m)))
        return 0

    # The copy, changed only where the working tree changed, so the build
    # stays incremental from one pass to the next.
    os.makedirs(tree, exist_ok=True)
    listed = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=root,
                            stdout=subprocess.PIPE, check=True).stdout.decode().split("\0")
    listed = [p for p in listed if p and os.path.isfile(os.path.join(root, p))]
    for p in listed:
        source, copy = os.path.join(root, p), os.path.join(tree, p)
        if not os.path.exists(copy) or not filecmp.cmp(source, copy, shallow=False):
            os.makedirs(os.path.dirname(copy), exist_ok=True)
            shutil.copyfile(source, copy)
            shutil.copymode(source, copy)
    keep = set(listed)
    for d, _, fs in os.walk(tree):
        for f in fs:
            if os.path.relpath(os.path.join(d, f), tree) not in keep:
                os.remove(os.path.join(d, f))
    # One cache for every copy: paths below the copy are hashed as relative.
    os.environ.setdefault("CCACHE_DIR", os.path.join(root, "build", "mutate-ccache"))
    os.environ.setdefault("CCACHE_BASEDIR", tree)
    subprocess.run(["cmake", "-S", tree, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug",
                    "-DBRELONKA_WERROR=ON", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON",
                    # Every fault is built twice, planted and taken out again:
                    # ccache makes the second build a look-up. Without debug
                    # information, and linked by gold, each build is quicker.
                    "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache", "-DCMAKE_CXX_FLAGS_DEBUG=-O0",
                    "-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold",
                    # The sample set is made once, not again for every fault in the content tool.
                    "-DBRELONKA_SAMPLES_ONCE=ON"],
                   stdout=subprocess.DEVNULL, check=True)
    # A source this build does not compile (a tool whose library is missing)
    # cannot be judged: it is left out, and said so.
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        compiled = {os.path.relpath(entry["file"], tree) for entry in json.load(f)}
    for path, _, picked in plans:
        if path.endswith(".cpp") and path not in compiled and picked:
            print(f"{path}: not built here; left out")
    plans = [(path, text, picked) for path, text, picked in plans
             if not path.endswith(".cpp") or path in compiled]
    # Every verdict ever reached is kept in verdicts.tsv as it comes, so that
    # a pass cut short goes on where it stopped, and a pass with more faults
    # a file (the same seed picks the same first ones) only adds to it.
    header = f"# seed {seed} per-file {args.per_file} files {' '.join(files)}\n"
    verdicts_path = os.path.join(work, "verdicts.tsv")
    done = {}
    if os.path.exists(verdicts_path):
        with open(verdicts_path, encoding="utf-8") as f:
            for row in f:
                r = row.rstrip("\n").split("\t")
                done[(r[0], r[2], r[3], r[4])] = r
    planned = {(path, m[1], text.split("\n")[m[0] - 1], m[2] or "") for path, text, picked in plans for m in picked}
    resumed = any(key in done for key in planned)
    if args.survivors:
        done = {}
    # A pass that goes on had its unchanged tree built and tested already.
    print("building the copy" + ("" if resumed else " and running every test once") + " ...", flush=True)
    code, out = run(["cmake", "--build", build], tree, 7200)
    if code != 0:
        print(out[-3000:])
        print("the unchanged tree does not build")
        return 1
    code, out = (0, "") if resumed else run(["ctest", "-j2", "--timeout", "300", "--no-tests=error"], build, 3600)
    if code != 0:
        print(out[-3000:])
        print("the unchanged tree fails its tests; no fault can be judged")
        return 1

    log = open(verdicts_path, "a", encoding="utf-8")
    rows = []
    total = sum(len(p) for _, _, p in plans)
    count = 0
    started = time.monotonic()
    for path, text, picked in plans:
        target = os.path.join(tree, path)
        for m in picked:
            count += 1
            key = (path, m[1], text.split("\n")[m[0] - 1], m[2] or "")
            if key in done:
                # Found by its line's text: the line's number is today's.
                rows.append(done[key][:1] + [str(m[0])] + done[key][2:])
                continue
            mutated = plant(text, m)
            change = diff(path, text, mutated)
            with open(target, "w", encoding="utf-8") as f:
                f.write(mutated)
            try:
                code, _ = run(["cmake", "--build", build], tree, 1200)
                if code != 0:
                    status, by = "does-not-compile", ""
                else:
                    caught, by = tests_catch(build, ["-LE", "slow"])
                    # Then the slow ones, the quickest first.
                    for group in [] if args.quick else SLOW_GROUPS:
                        if caught:
                            break
                        caught, by = tests_catch(build, ["-L", "slow", "-R", group])
                    status = "killed" if caught else "survived"
            finally:
                with open(target, "w", encoding="utf-8") as f:
                    f.write(text)
            old_line = text.split("\n")[m[0] - 1]
            rows.append([path, str(m[0]), m[1], old_line, m[2] or "", status, by,
                         change.replace("\n", "\\n")])
            log.write("\t".join(rows[-1]) + "\n")
            log.flush()
            minutes = (time.monotonic() - started) / 60
            print(f"[{count}/{total} {minutes:.0f} min] {path}:{m[0]} {m[1]}: {status}"
                  + (f" by {by}" if by else ""), flush=True)
            if status == "survived":
                sys.stdout.write(change)
    # Put the build back in step with the unchanged tree.
    run(["cmake", "--build", build], tree, 7200)

    log.close()
    if args.survivors:
        # The new verdicts replace the old for the same faults.
        again = {(r[0], r[2], r[3], r[4]): r for r in rows}
        rows = [again.get((r[0], r[2], r[3], r[4]), r) for r in earlier]
    with open(results_path, "w", encoding="utf-8") as f:
        f.write(header if not args.survivors else first_line)
        f.write("file\tline\tkind\told line\tnew line\tstatus\tcaught by\tdiff\n")
        for r in rows:
            f.write("\t".join(r) + "\n")

    survivors_dir = os.path.join(work, "survivors")
    shutil.rmtree(survivors_dir, ignore_errors=True)
    os.makedirs(survivors_dir)
    for r in rows:
        if r[5] == "survived":
            name = f"{r[0].replace('/', '_')}_{r[1]}_{r[2]}.diff"
            with open(os.path.join(survivors_dir, name), "w", encoding="utf-8") as f:
                f.write(r[7].replace("\\n", "\n"))

    report(root, rows, seed, work)
    return 0


def explained_survivors(root):
    """The survivors docs/TESTING.md explains, named there as "- path:line"."""
    explained = set()
    testing = os.path.join(root, "docs", "TESTING.md")
    if os.path.exists(testing):
        with open(testing, encoding="utf-8") as f:
            for line in f:
                m = re.match(r"^- `?([\w/.]+):(\d+)", line)
                if m:
                    explained.add((m.group(1), m.group(2)))
    return explained


def report(root, rows, seed, work, unjudged=0):
    """The figures, per folder and in all."""
    explained = explained_survivors(root)
    folders = {}
    for r in rows:
        tally = folders.setdefault(os.path.dirname(r[0]), dict.fromkeys(
            ("killed", "explained", "unexplained", "does-not-compile"), 0))
        if r[5] == "survived":
            tally["explained" if (r[0], r[1]) in explained else "unexplained"] += 1
        else:
            tally[r[5]] += 1
    print("\n| folder | planted (compiling) | killed | explained | not explained | did not compile |")
    print("|---|---|---|---|---|---|")
    sums = dict.fromkeys(("killed", "explained", "unexplained", "does-not-compile"), 0)
    for folder, t in sorted(folders.items()):
        planted = t["killed"] + t["explained"] + t["unexplained"]
        print(f"| `{folder}` | {planted} | {t['killed']} | {t['explained']} | {t['unexplained']} | {t['does-not-compile']} |")
        for k in sums:
            sums[k] += t[k]
    planted = sums["killed"] + sums["explained"] + sums["unexplained"]
    share = 100 * sums["killed"] / planted if planted else 100
    print(f"| all | {planted} | {sums['killed']} | {sums['explained']} | {sums['unexplained']} | {sums['does-not-compile']} |")
    print(f"\nkilled: {share:.0f} % of {planted}; seed {seed}"
          + (f"; not yet judged: {unjudged}" if unjudged else "")
          + f"; survivors in {work}/survivors")


if __name__ == "__main__":
    sys.exit(main())
