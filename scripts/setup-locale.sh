#!/usr/bin/env bash
# Makes a locale available to the tests when it is missing, by generating it from Debian's
# `locales` sources: scripts/setup-locale.sh [name, default de_DE.UTF-8]. The dump's locale
# test runs under a decimal-comma locale and skips, saying so, where there is none; so this
# never fails a run: it says what it could not do and carries on.
set -uo pipefail
cd "$(dirname "$0")/.."

name=${1:-de_DE.UTF-8}
source_name=${name%%.*}
charmap=${name#*.}

normalised() { tr '[:upper:]' '[:lower:]' | sed 's/utf-\?8/utf8/'; }
if locale -a 2>/dev/null | normalised | grep -qx "$(echo "$name" | normalised)"; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    as_root=(sudo -n)
  else
    echo "setup-locale.sh: $name is missing and cannot be generated without root;" \
         "the tests that need it will skip" >&2
    exit 0
  fi
fi
scripts/setup.sh locales >/dev/null || true
if "${as_root[@]}" localedef -i "$source_name" -f "$charmap" "$name" 2>/dev/null; then
  echo "Generated the locale $name"
else
  echo "setup-locale.sh: could not generate $name; the tests that need it will skip" >&2
fi
exit 0
