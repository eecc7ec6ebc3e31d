#!/usr/bin/env bash
# Builds the API reference with Doxygen, which fails on any warning (an undocumented public
# name included), with the figures drawn afresh. Installs Doxygen, Graphviz and Python 3
# when they are missing, so that the test runs after it also check the committed figures
# (docs.figures). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

scripts/setup.sh doxygen graphviz
workflow docs
