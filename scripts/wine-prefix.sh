# Sourced by the scripts that run Windows programs under Wine (test-windows.sh,
# test-msvc.sh). Sets $wine and $wineserver, and gives Wine a prefix of its own in a fresh
# temporary folder ($WINEPREFIX): wine_start builds it once before the tests (building a
# prefix takes several seconds, and a first program in an unbuilt one can hang) and keeps
# its server running through them; on exit the server is stopped and the folder removed.

# Debian's wine64 keeps its loader and server off the PATH, in /usr/lib/wine.
find_tool() {
  local name
  for name in "$@"; do
    if command -v "$name" >/dev/null 2>&1; then command -v "$name"; return; fi
    if [ -x "/usr/lib/wine/$name" ]; then echo "/usr/lib/wine/$name"; return; fi
  done
  echo "none of $* found" >&2
  return 1
}
wine=$(find_tool wine64 wine)
wineserver=$(find_tool wineserver64 wineserver)

export WINEPREFIX
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tavrel-wine.XXXXXX")
wine_cleanup() {
  "$wineserver" -k >/dev/null 2>&1 || true
  "$wineserver" -w >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
}
trap wine_cleanup EXIT
trap 'exit 130' INT TERM

export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and asking for them would stall the start.
export WINEDLLOVERRIDES="mscoree,mshtml="

# Starts the prefix's server for the whole run and builds the prefix now, once, so that the
# test programs, started side by side, neither race to create it nor each pay for a start.
wine_start() {
  "$wineserver" -p
  if ! "$wine" wineboot --init >"$WINEPREFIX/boot.log" 2>&1; then
    cat "$WINEPREFIX/boot.log" >&2
    return 1
  fi
}
