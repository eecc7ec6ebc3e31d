// Checks of Tavrel.dll from a program built for the Microsoft ABI, with no test framework:
// what crosses the boundary between the DLL and its caller beyond plain calls (the
// determinism program covers those). An exception thrown in the DLL is caught here by its
// type, and the container it came from is as it was; the dump writes to a stream this
// program opened, with the library's own digits in any locale; the exported globals are
// read and written through their decorated imports.
//
// Run with TAVREL_MSVC_NEW_LIMIT set (see tests/msvc/crt/new_delete.cpp), so that an
// allocation above that many bytes fails in the DLL as when memory runs out. Prints one
// line per check and a closing count; exits 1 when any check failed.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>

#include <tavrel/tavrel.h>

#include "support/dump_text.h"

namespace {

int passed = 0;
int failed = 0;

void check(bool ok, const char* what)
{
    std::printf("%s %s\n", ok ? "ok    " : "FAILED", what);
    ++(ok ? passed : failed);
}

// The protected index of a list, for telling that a failed call created none.
struct ListWithIndex : AMK_Lin_List {
    using AMK_Lin_List::AMK_Lin_List;
    UTILHashTable* index() const { return GetHashTable(); }
};

// Building a list's index asks for 16 slots of 24 bytes per item at once: above the limit
// for this list, while each node is small.
void bad_alloc_from_the_list()
{
    static int items[1000];
    ListWithIndex list(items, 1000, sizeof items[0]);
    bool caught = false;
    try {
        list.find(&items[500], nullptr);
    } catch (const std::bad_alloc&) {
        caught = true;
    }
    check(caught, "list: std::bad_alloc from the index build reaches the caller by its type");
    bool same = list.num_entry() == 1000 && list.index() == nullptr;
    for (int i = 0; i < 1000 && same; ++i) same = list[i] == &items[i];
    check(same, "list: items, order and the absent index as they were");
}

// A table grows eightfold; the growth that passes the limit fails, leaving every entry.
void bad_alloc_from_the_table()
{
    static int keys[4096];
    UTILHashTable table;
    int added = 0;
    bool caught = false;
    try {
        for (; added < 4096; ++added) table.add(&keys[added] + 1, &keys[added]);
    } catch (const std::bad_alloc&) {
        caught = true;
    }
    check(caught && added > 0, "table: std::bad_alloc from a growth reaches the caller");
    bool same = table.get(&keys[added]) == nullptr;
    for (int i = 0; i < added && same; ++i) same = table.get(&keys[i]) == &keys[i] + 1;
    check(same, "table: every entry as it was, the failed one absent");
}

const char kDump[] = "T\n Affine part : \n"
                     "      36.007812        0.023438       -0.000000\n"
                     "            nan            -inf             inf\n"
                     "12345678.500000        0.000000        1.000000\n"
                     "\n Translation part : \n"
                     "       1.500000       -0.500000        0.000001\n"
                     "\n Scaling part : \n"
                     "       2.000000\n\n";

// Ties at the sixth decimal, which the C runtime's printf rounds up, and the special
// values, which it spells its own way ("nan(ind)").
std::string dump_of_test_transform()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const MKTransf t(MKMatrix(MKVector(36.0078125, 0.0234375, -0.0), MKVector(nan, -inf, inf),
                              MKVector(12345678.5, 4e-7, 1.0)),
                     MKVector(1.5, -0.5, 5.000000000000001e-7), 2.0, 0, 0, 0);
    std::string text;
    if (!tavrel_test::read_dump(t, "T", text))
        return "no temporary file";
    return text;
}

bool same_dump(const char* what)
{
    const std::string text = dump_of_test_transform();
    if (text != kDump)
        std::printf("this dump:\n%s", text.c_str());
    check(text == kDump, what);
    return text == kDump;
}

void dump_to_this_runtimes_stream()
{
    same_dump("dump: to a FILE* of this program, the library's own digits");
    char printed[32];
    const bool comma = std::setlocale(LC_NUMERIC, "de-DE") != nullptr &&
                       std::snprintf(printed, sizeof printed, "%.1f", 1.5) > 0 &&
                       std::strcmp(printed, "1,5") == 0;
    if (!comma) {
        std::printf("skip   dump under a decimal-comma locale: the runtime has none\n");
    } else {
        same_dump("dump: the same under a decimal-comma locale");
    }
    std::setlocale(LC_NUMERIC, "C");
}

void globals_through_their_imports()
{
    check(MK_RESABS == 0.001 && MK_RESNOR == 1e-9 && MK_AREA_TOLERANCE == 0.001,
          "globals: the tolerances and the load-time copy read through the imports");
    check(MKXAxis.x() == 1.0 && MKXAxis.y() == 0.0 && MKZAxis.z() == 1.0 &&
              MKNullUnitVector.x() == 0.0,
          "globals: the predefined unit vectors built when the DLL was loaded");
    const MKVector v(0.3, 0.0, 0.0);
    const bool before = v == MKNullVector;
    MK_RESABS = 0.5;  // the library reads the new value at its next call
    const bool during = v == MKNullVector;
    MK_RESABS = 0.001;
    check(!before && during && !(v == MKNullVector),
          "globals: a tolerance written here is what the DLL reads");
}

}  // namespace

int main()
{
    if (!std::getenv("TAVREL_MSVC_NEW_LIMIT")) {
        std::fprintf(stderr, "TAVREL_MSVC_NEW_LIMIT is not set: the allocation checks need it\n");
        return 2;
    }
    bad_alloc_from_the_list();
    bad_alloc_from_the_table();
    dump_to_this_runtimes_stream();
    globals_through_their_imports();
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
