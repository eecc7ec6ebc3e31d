// The determinism test: runs the seeded workload over the whole interface and compares
// every result bit, family by family, with the golden file compiled in. The same golden
// file serves every platform (Linux, Windows), every build of the library (any
// optimisation, any flags a caller passes) and every compiler.
//
//   tavrel_determinism              check; exit status 1 at any difference
//   tavrel_determinism --write F    write a new golden file to F (see
//                                   scripts/update-determinism-golden.sh)

#include <cstdio>
#include <cstring>

#include "recorder.h"
#include "workload.h"

namespace {

const char* const kGolden[] = {
#include "golden.inc"
    "",  // so that an empty golden file still compiles
};

}  // namespace

int main(int argc, char** argv)
{
    using namespace tavrel_determinism;
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
        Recorder recorder(nullptr);
        run_workload(recorder);
        std::FILE* out = std::fopen(argv[2], "w");
        if (!out) {
            std::perror(argv[2]);
            return 2;
        }
        recorder.write_golden(out);
        std::fclose(out);
        std::printf("%ld operations written to %s\n", recorder.total_operations(), argv[2]);
        return 0;
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--write golden.inc]\n", argv[0]);
        return 2;
    }
    const std::vector<FamilyGolden> golden = parse_golden(kGolden,
                                                          sizeof kGolden / sizeof kGolden[0]);
    Recorder recorder(&golden);
    run_workload(recorder);
    return recorder.finish();
}
