// MKStringTokenizer against the C library's strtok_r, on arbitrary bytes: two buffers (with
// zero bytes inside them too, where the string ends early), up to four delimiter sets of
// any non-zero bytes (the empty set too), and two tokenizers that start anywhere in either
// buffer, continue with any set, are copied onto each other or made anew. Every call must
// return the token strtok_r returns on a twin of the buffer, and afterwards both buffers
// must hold exactly the twins' bytes. Buffers and sets are allocated at their exact size, so
// that a read past a terminating zero is caught.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string.h>
#include <vector>

#include <tavrel/tokenizer.h>

#include "fuzz/fuzz_input.h"

namespace {

using tavrel_fuzz::FuzzInput;

// A zero-terminated copy of `bytes` in an allocation of exactly its size.
std::unique_ptr<char[]> exact_string(const std::vector<char>& bytes)
{
    std::unique_ptr<char[]> s(new char[bytes.size() + 1]);
    if (!bytes.empty())
        std::memcpy(s.get(), bytes.data(), bytes.size());
    s[bytes.size()] = '\0';
    return s;
}

struct Buffer {
    std::size_t length = 0;  // bytes before the final terminator (zeros inside allowed)
    std::unique_ptr<char[]> text;
    std::unique_ptr<char[]> twin;  // what strtok_r works on
};

// A tokenizer and the state of its twin: strtok_r's save pointer, valid once started.
struct Tokenizer {
    MKStringTokenizer tok;
    bool started = false;
    int buffer = 0;
    char* save = nullptr;
};

class Harness {
public:
    explicit Harness(FuzzInput& in) : m_in(in)
    {
        const unsigned sets = 1 + m_in.below(4);
        for (unsigned k = 0; k < sets; ++k) {
            std::vector<char> bytes;
            for (unsigned len = m_in.below(6); len > 0; --len) {
                const char c = static_cast<char>(m_in.byte());
                if (c != '\0')
                    bytes.push_back(c);
            }
            m_delims.push_back(exact_string(bytes));
        }
        for (Buffer& b : m_buffers) {
            std::vector<char> bytes;
            for (unsigned len = m_in.below(48); len > 0; --len)
                bytes.push_back(static_cast<char>(m_in.byte()));
            b.length = bytes.size();
            b.text = exact_string(bytes);
            b.twin = exact_string(bytes);
        }
    }

    void run()
    {
        while (!m_in.done()) {
            step();
            for (const Buffer& b : m_buffers)
                FUZZ_CHECK(std::memcmp(b.text.get(), b.twin.get(), b.length + 1) == 0);
        }
    }

private:
    const char* pick_delims()
    {
        return m_delims[m_in.below(static_cast<unsigned>(m_delims.size()))].get();
    }

    // The token's offset in its buffer, or -1 for none.
    static long offset(const char* token, const char* base)
    {
        return token == nullptr ? -1 : static_cast<long>(token - base);
    }

    void step()
    {
        const unsigned op = m_in.byte();
        const int which = op & 1;
        Tokenizer& t = m_tokenizers[which];
        switch ((op >> 1) % 5) {
        case 0: {
            tavrel_fuzz::begin("start on a string", which);
            t.buffer = m_in.flag() ? 1 : 0;
            Buffer& b = m_buffers[t.buffer];
            const std::size_t start = m_in.below(static_cast<unsigned>(b.length) + 1);
            const char* delims = pick_delims();
            char* got = t.tok.MKStrTokR(b.text.get() + start, delims);
            char* expected = strtok_r(b.twin.get() + start, delims, &t.save);
            t.started = true;
            FUZZ_CHECK(offset(got, b.text.get()) == offset(expected, b.twin.get()));
            break;
        }
        case 1:
        case 2: {
            tavrel_fuzz::begin("continue", which);
            const char* delims = pick_delims();
            Buffer& b = m_buffers[t.buffer];
            char* got = t.tok.MKStrTokR(nullptr, delims);
            char* expected = t.started ? strtok_r(nullptr, delims, &t.save) : nullptr;
            FUZZ_CHECK(offset(got, b.text.get()) == offset(expected, b.twin.get()));
            break;
        }
        case 3: {
            tavrel_fuzz::begin("copy onto the other tokenizer", which);
            Tokenizer& other = m_tokenizers[1 - which];
            other.tok = t.tok;
            other.started = t.started;
            other.buffer = t.buffer;
            other.save = t.save;
            break;
        }
        default:
            tavrel_fuzz::begin("a new tokenizer", which);
            t.tok = MKStringTokenizer();
            t.started = false;
            break;
        }
    }

    FuzzInput& m_in;
    std::vector<std::unique_ptr<char[]>> m_delims;
    Buffer m_buffers[2];
    Tokenizer m_tokenizers[2];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return tavrel_fuzz::run_harness<Harness>(data, size);
}
