#!/usr/bin/env bash
# Refreshes the interface baseline tests/abi/libTavrel.abi from the library as it is now:
# the deliberate step after a change of the exported interface (see "The binary interface"
# in the README for when SOVERSION must rise with it). Review `git diff` of the baseline,
# then commit it together with the change.
set -euo pipefail
exec "$(dirname "$0")/check-abi.sh" --update
