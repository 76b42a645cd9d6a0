#!/usr/bin/env bash
# Checks the naming style of our sources with clang-tidy (.clang-tidy) and their layout with
# clang-format, on the build folder that scripts/build.sh made. Prints only what it finds.
set -euo pipefail
cd "$(dirname "$0")/.."
# The build's GCC-only warning options are unknown to clang, which reads the same commands.
if ! report=$(run-clang-tidy -p build -quiet -extra-arg=-Wno-unknown-warning-option \
  "^$PWD/(src|tests|tools)/" 2>&1); then
  sed "s/\x1b\[[0-9;]*m//g" <<<"$report" | grep -A3 -E "(error|warning):" || echo "$report"
  exit 1
fi
find src tests tools -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror
