#!/usr/bin/env bash
# Checks the naming style of our sources with clang-tidy (.clang-tidy) and their layout with
# clang-format, on the build folder that scripts/build.sh made. Prints only what it finds.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! report=$(run-clang-tidy -p build -quiet -use-color=0 "^$PWD/(src|tests|tools)/" 2>&1); then
  grep -A3 -E "(error|warning):" <<<"$report" || echo "$report"
  exit 1
fi
find src tests tools -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror
