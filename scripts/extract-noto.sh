#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The sample pictures are Noto Emoji drawings kept as SVG files in
# content/noto/, so that the build draws them sharp at any size and needs
# neither the network nor an emoji font. This script takes the drawings that
# content/words.tsv names from the Iconify packaging of Noto Emoji on npm, at a
# pinned version whose tarball must match a known SHA-256, and writes each one
# as a standalone SVG beside the set's licence. Run it after changing the word
# list and commit what it writes; the build never runs it. The tarball is kept
# in build/noto-cache, so later runs work offline. Same input, same bytes.
# Usage: scripts/extract-noto.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

version=1.2.9
sha256=3e918d88fc945c0bb3d468dbace6f88caef67f01c9f0e7bcae0915a042e8f1ad
# The package names its licence but ships no text of it, so the text comes
# from Debian's copy of the Apache License 2.0, checked all the same.
apache=/usr/share/common-licenses/Apache-2.0
apache_sha256=cfc7749b96f63bd31c3c42b5c471bf756814053e847c10f3eb003417bc523d30

cache="$root/build/noto-cache"
tarball="$cache/iconify-json-noto-$version.tgz"
words="$root/content/words.tsv"
out="$root/content/noto"

matches() { echo "$1  $2" | sha256sum --check --status; }

mkdir -p "$cache"
if [ ! -f "$tarball" ] || ! matches "$sha256" "$tarball"; then
    rm -f "$tarball"
    (cd "$cache" && npm pack --silent "@iconify-json/noto@$version" >/dev/null)
fi
if ! matches "$sha256" "$tarball"; then
    echo "extract-noto: $tarball is not the tarball this script was written for" >&2
    exit 1
fi
if [ ! -f "$apache" ] || ! matches "$apache_sha256" "$apache"; then
    echo "extract-noto: $apache is missing or not the Apache License 2.0 text" >&2
    exit 1
fi

mkdir -p "$out"
python3 - "$tarball" "$words" "$out" "$apache" "$version" <<'EOF'
import json
import os
import re
import sys
import tarfile

tarball, words_path, out, apache_path, version = sys.argv[1:]


def fail(message):
    sys.exit("extract-noto: " + message)


with tarfile.open(tarball, "r:gz") as tar:
    def member(name):
        return json.load(tar.extractfile("package/" + name))
    icons_json = member("icons.json")
    info = member("info.json")

icons = icons_json["icons"]
aliases = icons_json.get("aliases", {})

wanted = []
with open(words_path, encoding="utf-8") as f:
    for number, line in enumerate(f, 1):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        # The name becomes a file name, so nothing but the set's own spelling.
        if len(fields) != 2 or not re.fullmatch(r"[a-z0-9]+(-[a-z0-9]+)*", fields[1]):
            fail(f"{words_path}:{number}: expected a word, a tab and an icon name")
        if fields[1] not in wanted:
            wanted.append(fields[1])

# Iconify leaves out whatever equals the default: the box's origin is 0 0 and
# its size is the set's, or 16 x 16 when the set names none.
defaults = {"left": 0, "top": 0, "width": 16, "height": 16}
defaults.update({k: icons_json[k] for k in defaults if k in icons_json})


def resolve(name):
    """The icon's body and box, following aliases; the nearer one wins."""
    chain = []
    while name not in icons:
        if name not in aliases:
            fail(f"no icon named {name!r} in @iconify-json/noto {version}")
        if name in chain:
            fail(f"the aliases of {name!r} go round in a circle")
        chain.append(name)
        name = aliases[name]["parent"]
    box = dict(defaults)
    for data in [icons[name]] + [aliases[a] for a in reversed(chain)]:
        if any(data.get(k) for k in ("rotate", "hFlip", "vFlip")):
            fail(f"{name!r} is turned or flipped, which this script does not draw")
        box.update({k: data[k] for k in defaults if k in data})
    return icons[name]["body"], box, chain


def number(value):
    return str(int(value)) if float(value).is_integer() else repr(float(value))


resolved_aliases = []
for name in wanted:
    body, box, chain = resolve(name)
    if chain:
        resolved_aliases.append(f"{name} -> {aliases[chain[-1]]['parent']}")
    view_box = " ".join(number(box[k]) for k in ("left", "top", "width", "height"))
    xlink = ' xmlns:xlink="http://www.w3.org/1999/xlink"' if "xlink:" in body else ""
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg"{xlink} viewBox="{view_box}">'
           f"{body}</svg>\n")
    with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
        f.write(svg)

# A word taken off the list takes its picture along.
for file in sorted(os.listdir(out)):
    if file.endswith(".svg") and file[:-4] not in wanted:
        os.remove(os.path.join(out, file))

author = info.get("author", {})
licence = info.get("license", {})
with open(apache_path, encoding="utf-8") as f:
    apache_text = f.read()
with open(os.path.join(out, "LICENSE"), "w", encoding="utf-8", newline="\n") as f:
    f.write(f"The SVG files in this folder are drawings of {info['name']}, by "
            f"{author.get('name', 'Google Inc')} and the Noto Emoji contributors\n"
            f"({author.get('url', '')}), taken from the npm package "
            f"@iconify-json/noto {version}.\n"
            f"They are under the {licence.get('title', 'Apache 2.0')} licence "
            f"({licence.get('spdx', 'Apache-2.0')}), whose text follows.\n\n")
    f.write(apache_text)

print(f"extract-noto: {len(wanted)} pictures in {out}")
for line in resolved_aliases:
    print(f"extract-noto: alias {line}")
EOF
