// The text dump of a transform: the only text the library writes, and only on request.
//
// Implementation notes. Each number is written as the C locale's "%15.6f" writes it: the
// exact binary value correctly rounded to six decimals, ties to even, right-aligned in
// fifteen characters; "inf", "-inf", "nan" and "-nan" for the others. The digits are made
// here, not by the C runtime's printf, so that the text is the same on every platform and
// runtime (runtimes differ in how they round exact ties, 36.0078125 say, and in how they
// spell a NaN) and whatever locale the caller set (a decimal-comma LC_NUMERIC would turn
// the point into a comma). The stream receives the finished bytes of one line per write.
//
// The digits: a finite double is m * 2^e with an integer m below 2^53. Then m * 10^6 * 2^e
// is the number of millionths; for e >= 0 it is an integer, for e < 0 it is rounded to
// the nearest integer by its bits below 2^-e, ties to even. That integer, below 2^1044,
// is held in 32-bit limbs and turned into decimal nine digits at a time.

#include <cstdint>
#include <cstdio>
#include <cstring>

#include <tavrel/transform.h>

namespace {

// A non-negative integer below 2^(32 * kLimbs), least significant limb first.
class Natural {
public:
    explicit Natural(std::uint64_t v)
    {
        m_limb[0] = static_cast<std::uint32_t>(v);
        m_limb[1] = static_cast<std::uint32_t>(v >> 32);
        m_size = m_limb[1] != 0 ? 2 : m_limb[0] != 0 ? 1 : 0;
    }

    void multiply(std::uint32_t f)
    {
        std::uint64_t carry = 0;
        for (int i = 0; i < m_size; ++i) {
            carry += static_cast<std::uint64_t>(m_limb[i]) * f;
            m_limb[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0)
            m_limb[m_size++] = static_cast<std::uint32_t>(carry);
    }

    void shift_left(int bits)
    {
        if (m_size == 0)
            return;
        const int limbs = bits / 32;
        const int rest = bits % 32;
        m_limb[m_size + limbs] = 0;
        for (int i = m_size - 1; i >= 0; --i) {
            const std::uint64_t v = static_cast<std::uint64_t>(m_limb[i]) << rest;
            m_limb[i + limbs + 1] |= static_cast<std::uint32_t>(v >> 32);
            m_limb[i + limbs] = static_cast<std::uint32_t>(v);
        }
        for (int i = 0; i < limbs; ++i) m_limb[i] = 0;
        m_size += limbs + 1;
        trim();
    }

    // Divides by 2^bits, rounding to nearest, ties to even.
    void shift_right_rounded(int bits)
    {
        if (bits > 32 * m_size) {  // the value is below 2^(bits - 1): under half
            m_size = 0;
            return;
        }
        const bool half = bit(bits - 1);
        bool below_half = false;
        for (int i = 0; i < bits - 1 && !below_half; ++i) below_half = bit(i);
        const int limbs = bits / 32;
        const int rest = bits % 32;
        for (int i = 0; i + limbs < m_size; ++i) {
            std::uint64_t v = m_limb[i + limbs] >> rest;
            if (rest != 0 && i + limbs + 1 < m_size)
                v |= static_cast<std::uint64_t>(m_limb[i + limbs + 1]) << (32 - rest);
            m_limb[i] = static_cast<std::uint32_t>(v);
        }
        m_size -= limbs;
        trim();
        if (half && (below_half || bit(0)))
            add_one();
    }

    // Divides by d and returns the remainder.
    std::uint32_t divide(std::uint32_t d)
    {
        std::uint64_t rem = 0;
        for (int i = m_size - 1; i >= 0; --i) {
            const std::uint64_t v = (rem << 32) | m_limb[i];
            m_limb[i] = static_cast<std::uint32_t>(v / d);
            rem = v % d;
        }
        trim();
        return static_cast<std::uint32_t>(rem);
    }

    bool is_zero() const { return m_size == 0; }

private:
    // Room for the largest double's millionths (below 2^1044) and a shift's spill limb.
    static constexpr int kLimbs = 34;

    bool bit(int i) const { return i / 32 < m_size && ((m_limb[i / 32] >> (i % 32)) & 1u) != 0; }
    void add_one()
    {
        int i = 0;
        while (i < m_size && ++m_limb[i] == 0) ++i;
        if (i == m_size)
            m_limb[m_size++] = 1;
    }
    void trim()
    {
        while (m_size > 0 && m_limb[m_size - 1] == 0) --m_size;
    }

    std::uint32_t m_limb[kLimbs] = {};
    int m_size = 0;
};

// Room for one number: the largest double has 309 digits before the point.
constexpr int kNumberChars = 1 + 309 + 1 + 6 + 1;
constexpr int kFieldWidth = 15;

// Writes x as "%15.6f" in the C locale would, with a terminating zero; returns the length.
int format_fixed6(double x, char* out)
{
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    const bool negative = (u >> 63) != 0;
    const int biased = static_cast<int>((u >> 52) & 0x7ff);
    const std::uint64_t fraction = u & ((std::uint64_t{1} << 52) - 1);

    char text[kNumberChars];
    int len = 0;
    if (negative)
        text[len++] = '-';
    if (biased == 0x7ff) {
        std::memcpy(text + len, fraction != 0 ? "nan" : "inf", 3);
        len += 3;
    } else {
        // x = m * 2^e; subnormals have no implicit bit and the smallest exponent.
        const std::uint64_t m = biased != 0 ? fraction | (std::uint64_t{1} << 52) : fraction;
        const int e = (biased != 0 ? biased : 1) - 1075;
        Natural millionths(m);
        millionths.multiply(1000000);
        if (e >= 0)
            millionths.shift_left(e);
        else
            millionths.shift_right_rounded(-e);

        // Decimal digits, least significant first, nine from each division; at least
        // seven, so that a zero stands before the point.
        char digits[(kNumberChars / 9 + 1) * 9];
        int n = 0;
        do {
            std::uint32_t chunk = millionths.divide(1000000000);
            for (int k = 0; k < 9; ++k, chunk /= 10)
                digits[n++] = static_cast<char>('0' + chunk % 10);
        } while (!millionths.is_zero());
        while (n > 7 && digits[n - 1] == '0') --n;
        for (int i = n - 1; i >= 6; --i) text[len++] = digits[i];
        text[len++] = '.';
        for (int i = 5; i >= 0; --i) text[len++] = digits[i];
    }

    const int pad = len < kFieldWidth ? kFieldWidth - len : 0;
    std::memset(out, ' ', static_cast<std::size_t>(pad));
    std::memcpy(out + pad, text, static_cast<std::size_t>(len));
    out[pad + len] = '\0';
    return pad + len;
}

// One line of numbers separated by one blank, then `end`, in one write.
void write_row(std::FILE* stream, const double* values, int count, const char* end)
{
    char line[3 * (kNumberChars + kFieldWidth) + 2];
    int len = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            line[len++] = ' ';
        len += format_fixed6(values[i], line + len);
    }
    for (; *end; ++end) line[len++] = *end;
    std::fwrite(line, 1, static_cast<std::size_t>(len), stream);
}

}  // namespace

void MKTransf::debug(const char* label, std::FILE* stream) const
{
    if (!stream)
        return;
    if (label)
        std::fputs(label, stream);  // verbatim: a label is never a format
    std::fputs("\n Affine part : \n", stream);
    for (int i = 0; i < 3; ++i) {
        const double row[3] = {m_affine.element(i, 0), m_affine.element(i, 1),
                               m_affine.element(i, 2)};
        write_row(stream, row, 3, "\n");
    }
    std::fputs("\n Translation part : \n", stream);
    const double translation[3] = {m_translation.x(), m_translation.y(), m_translation.z()};
    write_row(stream, translation, 3, "\n");
    std::fputs("\n Scaling part : \n", stream);
    write_row(stream, &m_scaling, 1, "\n\n");
}
