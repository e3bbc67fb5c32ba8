#pragma once

#include "gdi/DibBuffer.h"

// The holder of one 24-bit bottom-up pixel buffer with an int tag. An empty
// holder has the tag -10000.
class CDibSection {
public:
    static constexpr int kEmptyTag = -10000;

    CDibSection() = default;
    CDibSection(CDibBuffer buffer, int tag) { Attach(std::move(buffer), tag); }

    // Takes the buffer; an empty buffer leaves the holder empty.
    void Attach(CDibBuffer buffer, int tag);
    void Release();

    bool IsEmpty() const { return m_buffer.IsEmpty(); }
    int GetTag() const { return m_tag; }
    int GetStride() const { return m_buffer.Stride(); }
    int GetWidth() const { return m_buffer.Width(); }
    int GetHeight() const { return m_buffer.Height(); }
    CDibBuffer& GetBuffer() { return m_buffer; }
    const CDibBuffer& GetBuffer() const { return m_buffer; }

private:
    CDibBuffer m_buffer;
    int m_tag = kEmptyTag;
};
