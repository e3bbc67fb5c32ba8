/*
 * Attach and Release set buffer and tag together: attaching an empty buffer discards the tag
 * passed and leaves kEmptyTag.
 */
#include "services/DibSection.h"

void CDibSection::Attach(CDibBuffer buffer, int tag)
{
    if (buffer.IsEmpty()) {
        Release();
        return;
    }
    m_buffer = std::move(buffer);
    m_tag = tag;
}

void CDibSection::Release()
{
    m_buffer = CDibBuffer();
    m_tag = kEmptyTag;
}
