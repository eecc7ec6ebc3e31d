#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any of them is missing.
# Usage: scripts/setup.sh [extra Debian packages...]
#
# A package counts as present only when dpkg reports it "install ok installed" (one that
# was removed but not purged does not). Missing ones are installed with apt-get, as root
# or through sudo, which must not need a password (sudo -n: a script must not stop at a
# prompt). Where that cannot be done (no apt-get, no sudo, sudo asks for a password), the
# script lists the packages to install by hand and fails. On a system without dpkg it
# cannot tell what is installed: it names the packages and carries on.
set -euo pipefail

packages=(cmake ninja-build g++ pkgconf libgtest-dev libbenchmark-dev "$@")

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "setup.sh: no dpkg here, so installed packages cannot be checked. The build needs" \
       "(Debian names): ${packages[*]}" >&2
  exit 0
fi

installed() {
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

cannot_install() {
  echo "setup.sh: cannot install the missing packages: $1." >&2
  echo "Install them by hand, then run this again:" >&2
  echo "  ${2:-sudo apt-get update && sudo apt-get install} ${missing[*]}" >&2
  exit 1
}

# sudo resets the environment, so DEBIAN_FRONTEND is passed on the command line.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if ! command -v apt-get >/dev/null 2>&1; then
  cannot_install "there is no apt-get" "(with the system's package manager, Debian names)"
elif [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    cannot_install "not running as root, and there is no sudo"
  elif ! sudo -n true 2>/dev/null; then
    cannot_install "not running as root, and sudo needs a password"
  fi
  as_root=(sudo -n "${as_root[@]}")
fi

echo "Installing: ${missing[*]}"
# Another apt-get or dpkg holding the lock is waited for, not taken as a failure.
apt_options=(-o DPkg::Lock::Timeout=600)
"${as_root[@]}" apt-get "${apt_options[@]}" update
"${as_root[@]}" apt-get "${apt_options[@]}" install -y --no-install-recommends "${missing[@]}"

still_missing=()
for p in "${missing[@]}"; do
  installed "$p" || still_missing+=("$p")
done
if [ ${#still_missing[@]} -ne 0 ]; then
  echo "setup.sh: apt-get finished, but these are still not installed: ${still_missing[*]}" >&2
  exit 1
fi
