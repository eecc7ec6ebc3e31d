// The re-entrant tokenizer. The position is the one piece of state: it stands on the
// character where the next scan begins, on the string's terminating zero once the string
// is used up, and is null until a string is given.

#include <cassert>

#include <tavrel/tokenizer.h>

namespace {

// Whether byte `c` is one of the zero-terminated `delims`; the terminator itself never is.
bool is_delimiter(char c, const char* delims)
{
    for (const char* d = delims; *d != '\0'; ++d) {
        if (*d == c)
            return true;
    }
    return false;
}

}  // namespace

MKStringTokenizer::MKStringTokenizer() : m_next(nullptr) {}

MKStringTokenizer::~MKStringTokenizer() = default;

char* MKStringTokenizer::MKStrTokR(char* const str, const char* const delims)
{
    assert(delims != nullptr);
    if (str != nullptr)
        m_next = str;
    if (m_next == nullptr || *m_next == '\0')
        return nullptr;

    char* p = m_next;
    while (*p != '\0' && is_delimiter(*p, delims)) ++p;
    m_next = p;
    if (*p == '\0')
        return nullptr;

    char* const token = p;
    while (*p != '\0' && !is_delimiter(*p, delims)) ++p;
    if (*p != '\0') {
        *p = '\0';
        ++p;
    }
    m_next = p;
    return token;
}
