/*
 * Builds the arctangent table and shares a single copy through Acquire.
 */
#include "panorama/ArctanTable.h"

#include "panorama/ImagingBoxes.h"

#include <cmath>
#include <mutex>
#include <new>

CArctanTable::CArctanTable() : m_entries(kSteps + 1)
{
    // The argument is accumulated by repeated addition, as the table has
    // always been built.
    double argument = 0.0;
    for (float& entry : m_entries) {
        entry = static_cast<float>(std::atan(argument));
        argument += 0.00001;
    }
}

std::shared_ptr<const CArctanTable> CArctanTable::Acquire()
{
    static std::mutex mutex;
    // The weak pointer lets the table be freed with its last holder. The lock spans lookup and
    // construction, so concurrent callers cannot build two.
    static std::weak_ptr<const CArctanTable> shared;
    std::lock_guard lock(mutex);
    std::shared_ptr<const CArctanTable> table = shared.lock();
    if (table) {
        return table;
    }
    try {
        table = std::make_shared<const CArctanTable>();
    } catch (const std::bad_alloc&) {
        ShowImagingOutOfMemory();
        // The shared pointer stays empty, so the next call tries again.
        return nullptr;
    }
    shared = table;
    return table;
}
