#!/usr/bin/env bash
# Checks that every text a user reads has a finished German, French and Spanish translation:
# lupdate reads the sources into copies of resources/translations/*.ts, so no tracked file
# changes, and each message that is new or unfinished there is named with its file and line.
# Usage: scripts/check-translations.sh [project folder]   (default: this checkout)
# After adding or changing a text: cmake --build build --target update_translations, translate
# it in the .ts files (Qt Linguist, or by hand), and run this again.
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
lupdate=$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/resources/translations/kronvik_*.ts "$work"/
# The same reading of the sources as the build's (resources/CMakeLists.txt), with lines.
"$lupdate" -silent -I "$root/src" -locations absolute \
  -tr-function-alias QT_TRANSLATE_NOOP+=KRONVIK_TRANSLATE_NOOP,QT_TRANSLATE_NOOP+=KRONVIK_MESSAGE \
  "$root/src" -ts "$work"/kronvik_*.ts
python3 - "$root" "$work"/kronvik_*.ts <<'PY'
import os
import sys
import xml.etree.ElementTree as ET

root, files = sys.argv[1], sys.argv[2:]
problems = []
for path in files:
    ts = ET.parse(path).getroot()
    language = ts.get("language")
    for context in ts.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") != "unfinished":
                continue
            state = "unfinished" if (translation.text or "").strip() else "not translated"
            for location in message.findall("location"):
                where = os.path.relpath(os.path.normpath(os.path.join(
                    os.path.dirname(path), location.get("filename"))), root)
                problems.append("%s:%s: %s message %s in %s: %r" % (
                    where, location.get("line"), language, state, name,
                    message.findtext("source")))
for problem in sorted(problems):
    print(problem)
if problems:
    print("%d message(s) lack a finished translation; see scripts/check-translations.sh"
          % len(problems))
    sys.exit(1)
PY
