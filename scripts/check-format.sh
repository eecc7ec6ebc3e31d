#!/usr/bin/env bash
# Checks that every C and C++ file tracked by git is laid out as .clang-format says, without
# changing any file. Lists each place that differs and exits non-zero when there is one.
# Installs clang-format when it is missing. To reformat instead:
#   git ls-files -z -- '*.c' '*.cc' '*.cpp' '*.h' '*.hpp' | xargs -0 clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."

command -v "${CLANG_FORMAT:-clang-format}" >/dev/null 2>&1 || scripts/setup.sh clang-format
clang_format=${CLANG_FORMAT:-clang-format}

# Only sources kept in git: build trees (out/, with the generated export.h) are not.
git ls-files -z -- '*.c' '*.cc' '*.cpp' '*.h' '*.hpp' |
  xargs -0 --no-run-if-empty "$clang_format" --dry-run -Werror
echo "Formatting checked."
