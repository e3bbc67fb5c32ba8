#pragma once

#include <array>

// The running numbers of the 17 button kinds, one process-wide counter per
// kind (index 0 is unused). A kind outside 1 to 17, as a damaged file may
// hold, counts in slot 0 and so never reaches past the counters.
class CButtonKindCounters {
public:
    static constexpr int kKinds = 17;

    static CButtonKindCounters& Get();

    void Reset() { m_counters.fill(0); }
    void Increment(int kind) { ++m_counters[Slot(kind)]; }
    int GetCounter(int kind) const { return m_counters[Slot(kind)]; }

private:
    CButtonKindCounters() = default;
    static int Slot(int kind) { return kind >= 1 && kind <= kKinds ? kind : 0; }

    std::array<int, kKinds + 1> m_counters = {};
};

// The skin readers reset the counters before they create buttons.
void ResetButtonKindCounters();
void IncrementButtonKindCounter(int kind);
int GetButtonKindCounter(int kind);
