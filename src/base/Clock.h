#pragma once

#include <cstdint>

// A millisecond tick count and a sleep. Classes whose timing matters take a
// clock so that tests can drive time with a ManualClock.
class CClock {
public:
    virtual ~CClock() = default;
    virtual std::uint64_t TickCount() const = 0;
    virtual void Sleep(unsigned milliseconds) = 0;
};

// The steady clock of the machine.
class CSteadyClock final : public CClock {
public:
    std::uint64_t TickCount() const override;
    void Sleep(unsigned milliseconds) override;

    // One shared instance; it has no state.
    static CSteadyClock& Instance();
};

// A clock that moves only when told: Sleep advances it at once.
class CManualClock final : public CClock {
public:
    explicit CManualClock(std::uint64_t start = 0) : m_now(start) {}
    std::uint64_t TickCount() const override { return m_now; }
    void Sleep(unsigned milliseconds) override { m_now += milliseconds; }
    void Advance(std::uint64_t milliseconds) { m_now += milliseconds; }

private:
    std::uint64_t m_now;
};
