#ifndef TAVREL_TESTS_SUPPORT_DUMP_TEXT_H
#define TAVREL_TESTS_SUPPORT_DUMP_TEXT_H

// What MKTransf::debug writes, read back from a temporary file.

#include <cstdio>
#include <string>

#include <tavrel/transform.h>

namespace tavrel_test {

// False when no temporary file could be had.
inline bool read_dump(const MKTransf& t, const char* label, std::string& text)
{
    text.clear();
    // Under Wine, tmpfile() now and then fails while many test programs make temporary
    // files side by side (seen once in a full parallel run); a new try gets one.
    std::FILE* f = nullptr;
    for (int attempt = 0; !f && attempt < 100; ++attempt) f = std::tmpfile();
    if (!f)
        return false;
    t.debug(label, f);
    std::rewind(f);
    char buf[512];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
    return true;
}

}  // namespace tavrel_test

#endif  // TAVREL_TESTS_SUPPORT_DUMP_TEXT_H
