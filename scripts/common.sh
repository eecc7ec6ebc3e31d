# Sourced by the scripts: the job count, and how a build tree of CMakePresets.json is run.
#
# TAVREL_JOBS (default: the number of cores) is how many compile jobs and how many tests
# run at once. It reaches `cmake --build` and `ctest` as CMAKE_BUILD_PARALLEL_LEVEL and
# CTEST_PARALLEL_LEVEL, which both read natively, and the scripts' own parallel loops read
# it too. For example: TAVREL_JOBS=2 bash scripts/test.sh
TAVREL_JOBS=${TAVREL_JOBS:-$(nproc 2>/dev/null || echo 2)}
case $TAVREL_JOBS in
  '' | *[!0-9]* | 0) echo "TAVREL_JOBS must be a whole number of jobs, not '$TAVREL_JOBS'" >&2; exit 2 ;;
esac
export TAVREL_JOBS CMAKE_BUILD_PARALLEL_LEVEL=$TAVREL_JOBS CTEST_PARALLEL_LEVEL=$TAVREL_JOBS

# workflow <preset>: configures and builds the tree out/<preset> and runs its tests, as the
# workflow preset of that name in CMakePresets.json says. The heading goes to stderr, so
# that a caller may silence the build alone.
workflow() {
  echo "=== out/$1: $(cmake --list-presets=workflow | sed -n "s/^ *\"$1\" *- //p")" >&2
  cmake --workflow --preset "$1"
}
