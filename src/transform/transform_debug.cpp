// The text dump of a transform: the only text the library writes, and only on request.

#include <cstdio>

#include <tavrel/transform.h>

namespace {

const char kRow[] = "%15.6f %15.6f %15.6f\n";

}  // namespace

void MKTransf::debug(const char* label, std::FILE* stream) const
{
    if (!stream)
        return;
    if (label)
        std::fputs(label, stream);  // verbatim: a label is never a format
    std::fputs("\n Affine part : \n", stream);
    for (int i = 0; i < 3; ++i)
        std::fprintf(stream, kRow, m_affine.element(i, 0), m_affine.element(i, 1),
                     m_affine.element(i, 2));
    std::fputs("\n Translation part : \n", stream);
    std::fprintf(stream, kRow, m_translation.x(), m_translation.y(), m_translation.z());
    std::fputs("\n Scaling part : \n", stream);
    std::fprintf(stream, "%15.6f\n\n", m_scaling);
}
