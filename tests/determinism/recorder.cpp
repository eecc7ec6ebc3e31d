// The determinism recorder: hashing, the golden file, the report.

#include "recorder.h"

#include <cinttypes>
#include <cstdlib>

namespace tavrel_determinism {

namespace {

std::string hex64(std::uint64_t h)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, h);
    return text;
}

std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ') ++j;
        if (j > i)
            out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace

std::vector<FamilyGolden> parse_golden(const char* const* lines, std::size_t count)
{
    std::vector<FamilyGolden> families;
    for (std::size_t i = 0; i < count; ++i) {
        const std::vector<std::string> w = words(lines[i]);
        if (w.size() == 4 && w[0] == "F") {
            FamilyGolden f;
            f.name = w[1];
            f.operations = std::strtol(w[2].c_str(), nullptr, 10);
            f.hash = w[3];
            families.push_back(f);
        } else if (w.size() == 3 && w[0] == "B" && !families.empty()) {
            families.back().block_hashes.push_back(w[1]);
            families.back().checks += w[2];
        }
    }
    return families;
}

Operation& Operation::in(const MKMatrix& m)
{
    double e[9];
    for (int i = 0; i < 9; ++i) e[i] = m.element(i / 3, i % 3);
    return put_in(e, 9);
}

Operation& Operation::in(const MKTransf& t)
{
    in(t.get_affine_part()).in(t.get_translation_part()).in(t.get_scaling_part());
    return in(t.get_rotate_flag()).in(t.get_reflect_flag()).in(t.get_shear_flag());
}

Operation& Operation::in(const MKInterval& i)
{
    const double v[3] = {i.low(), i.high(), static_cast<double>(i.type())};
    return put_in(v, 3);
}

Operation& Operation::out(const MKMatrix& m)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out(m.element(i, j));
    return *this;
}

Operation& Operation::out(const MKTransf& t)
{
    out(t.get_affine_part()).out(t.get_translation_part()).out(t.get_scaling_part());
    return out(t.get_rotate_flag()).out(t.get_reflect_flag()).out(t.get_shear_flag());
}

Operation& Operation::out(const std::string& text)
{
    word(text.size());
    for (unsigned char c : text) word(c);
    return *this;
}

Operation& Operation::put_in(const double* x, int n)
{
    m_inputs.insert(m_inputs.end(), x, x + n);
    m_input_sizes.push_back(n);
    return *this;
}

void Recorder::begin_family(const char* name)
{
    m_current = FamilyGolden();
    m_current.name = name;
    m_family_hash = 0;
    m_index = 0;
    m_reported = false;
    m_pending.clear();
    m_expected = nullptr;
    if (m_golden) {
        for (const FamilyGolden& f : *m_golden)
            if (f.name == name)
                m_expected = &f;
        if (!m_expected) {
            std::printf("FAIL %s: not in the golden file (scripts/update-determinism-golden.sh "
                        "writes a new one)\n",
                        name);
            ++m_failures;
            m_reported = true;
        }
    }
}

Operation& Recorder::op(const char* name)
{
    if (m_open)
        finish_op();
    m_op.m_name = name;
    m_op.m_inputs.clear();
    m_op.m_input_sizes.clear();
    m_op.m_hash = 0x243f6a8885a308d3u;
    m_open = true;
    return m_op;
}

std::string Recorder::describe_op() const
{
    std::string text = m_current.name + " operation #" + std::to_string(m_index) + ", " +
                       m_op.m_name + "(";
    std::size_t k = 0;
    for (std::size_t i = 0; i < m_op.m_input_sizes.size(); ++i) {
        if (i)
            text += ", ";
        const int n = m_op.m_input_sizes[i];
        if (n == 0)
            text += "null";
        if (n > 1)
            text += "{";
        for (int j = 0; j < n; ++j, ++k) {
            char num[32];
            std::snprintf(num, sizeof num, "%s%a", j ? ", " : "", m_op.m_inputs[k]);
            text += num;
        }
        if (n > 1)
            text += "}";
    }
    return text + ")";
}

void Recorder::finish_op()
{
    m_open = false;
    const char check = kCheckDigits[m_op.m_hash >> 58];
    m_family_hash = mix(m_family_hash ^ m_op.m_hash);
    m_current.checks += check;
    if (m_expected && !m_reported && m_pending.empty()) {
        const std::size_t at = static_cast<std::size_t>(m_index);
        if (at >= m_expected->checks.size() || m_expected->checks[at] != check)
            m_pending = describe_op();
    }
    ++m_index;
    ++m_total;
    if (m_index % kBlock == 0)
        finish_block();
}

void Recorder::finish_block()
{
    const std::string hash = hex64(m_family_hash);
    const long block = (m_index - 1) / kBlock;
    m_current.block_hashes.push_back(hash);
    if (!m_expected || m_reported)
        return;
    const std::size_t b = static_cast<std::size_t>(block);
    if (b < m_expected->block_hashes.size() && m_expected->block_hashes[b] == hash) {
        m_pending.clear();
        return;
    }
    ++m_failures;
    m_reported = true;
    if (!m_pending.empty())
        std::printf("FAIL %s: first differing operation: %s\n", m_current.name.c_str(),
                    m_pending.c_str());
    else
        std::printf("FAIL %s: a result of operations #%ld to #%ld differs\n",
                    m_current.name.c_str(), block * kBlock, m_index - 1);
}

void Recorder::end_family()
{
    if (m_open)
        finish_op();
    if (m_index % kBlock != 0)
        finish_block();
    m_current.operations = m_index;
    m_current.hash = hex64(m_family_hash);
    if (m_expected && !m_reported) {
        if (m_expected->operations != m_index || m_expected->hash != m_current.hash) {
            ++m_failures;
            std::printf("FAIL %s: %ld operations where the golden file has %ld\n",
                        m_current.name.c_str(), m_index, m_expected->operations);
        }
    }
    if (m_golden)
        std::printf("%-24s %6ld operations %s\n", m_current.name.c_str(), m_index,
                    m_reported ? "DIFFER" : "same bits");
    m_written.push_back(m_current);
}

int Recorder::finish()
{
    if (m_golden) {
        for (const FamilyGolden& f : *m_golden) {
            bool ran = false;
            for (const FamilyGolden& w : m_written) ran = ran || w.name == f.name;
            if (!ran) {
                std::printf("FAIL %s: in the golden file but not in the workload\n",
                            f.name.c_str());
                ++m_failures;
            }
        }
    }
    std::printf("%zu families, %ld operations: %s\n", m_written.size(), m_total,
                m_failures ? "MISMATCH" : "all as in the golden file");
    return m_failures ? 1 : 0;
}

void Recorder::write_golden(std::FILE* out) const
{
    std::fprintf(out,
                 "// Results of the determinism workload, one hash per family and per block of %d\n"
                 "// operations and one check character per operation. Written by\n"
                 "// scripts/update-determinism-golden.sh: do not edit by hand.\n",
                 kBlock);
    for (const FamilyGolden& f : m_written) {
        std::fprintf(out, "\"F %s %ld %s\",\n", f.name.c_str(), f.operations, f.hash.c_str());
        for (std::size_t b = 0; b < f.block_hashes.size(); ++b)
            std::fprintf(out, "\"B %s %s\",\n", f.block_hashes[b].c_str(),
                         f.checks.substr(b * kBlock, kBlock).c_str());
    }
}

}  // namespace tavrel_determinism
