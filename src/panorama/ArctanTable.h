#pragma once

#include <memory>
#include <vector>

// The arctangent table that every cylinder and sphere renderer of the
// process shares: entry i = atan(i * 0.00001) for i = 0 to 100000. Renderers
// hold it through Acquire(); it is built for the first renderer and freed
// after the last one lets it go.
class CArctanTable {
public:
    static constexpr int kSteps = 100000;

    // The shared table; null when it could not be allocated (the out-of-memory
    // box has been shown, and the renderer stays inert).
    static std::shared_ptr<const CArctanTable> Acquire();

    // Builds a table on its own; throws std::bad_alloc.
    CArctanTable();

    float Entry(int i) const { return m_entries[static_cast<std::size_t>(i)]; }
    const float* Data() const { return m_entries.data(); }

    // The arctangent of a ratio from the table, by the ratio's range.
    float Atan(float b) const
    {
        if (b >= 0.0f) {
            if (b <= 1.0f) {
                return Entry(static_cast<int>(b * kSteps));
            }
            return kHalfPi - Entry(static_cast<int>(kSteps / b));
        }
        if (b >= -1.0f) {
            return -Entry(static_cast<int>(-b * kSteps));
        }
        if (b < -1.0f) {
            return Entry(static_cast<int>(-kSteps / b)) - kHalfPi;
        }
        return 0.0f; // not a number
    }

    // pi/2 - atan(g): the polar angle of a ray whose elevation has the
    // tangent -g, from the table by the ratio's range.
    float PolarAngle(float g) const
    {
        if (g > 1.0f) {
            return Entry(static_cast<int>(kSteps / g));
        }
        if (g >= 0.0f) {
            return kHalfPi - Entry(static_cast<int>(g * kSteps));
        }
        if (g >= -1.0f) {
            return Entry(static_cast<int>(-g * kSteps)) + kHalfPi;
        }
        if (g < -1.0f) {
            return kPi - Entry(static_cast<int>(-kSteps / g));
        }
        return kHalfPi; // not a number
    }

private:
    static constexpr float kPi = 3.14159265358979f;
    static constexpr float kHalfPi = 1.57079632679490f;

    std::vector<float> m_entries;
};
