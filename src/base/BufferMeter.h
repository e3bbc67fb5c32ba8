#pragma once

#include <cstddef>

// Counts the bytes that picture and resource buffers hold: every CMeteredBlock
// reports its allocation and its release here. Tests read the peak to bound
// what a hostile file may cost, since under the sanitizers the process's own
// memory figures say nothing. The counts are process-wide and atomic; a
// block costs one atomic addition when it is made and one when it goes.
class CBufferMeter {
public:
    static void Allocated(std::size_t bytes);
    static void Released(std::size_t bytes);

    // The bytes held now, and the most held at once since the last reset.
    static std::size_t Held();
    static std::size_t Peak();
    // Starts a new peak from what is held now.
    static void ResetPeak();
};
