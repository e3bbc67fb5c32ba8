#pragma once

#include <cstddef>

// Bytes held in a container that is not a metered block (the texts and
// files of a language library), counted by CBufferMeter while the charge
// lives. Move-only.
class CMeterCharge {
public:
    CMeterCharge() = default;
    explicit CMeterCharge(std::size_t bytes) { Add(bytes); }
    ~CMeterCharge();
    CMeterCharge(CMeterCharge&& other) noexcept;
    CMeterCharge& operator=(CMeterCharge&& other) noexcept;
    CMeterCharge(const CMeterCharge&) = delete;
    CMeterCharge& operator=(const CMeterCharge&) = delete;

    void Add(std::size_t bytes);
    std::size_t Bytes() const { return m_bytes; }

private:
    std::size_t m_bytes = 0;
};
