#pragma once

#include "base/MeteredBlock.h"

#include <optional>
#include <string>

// The whole content of a picture file as bytes for the decoders. Nothing
// when the path is missing, cannot be opened or read, or is not a regular
// file (a folder, a device, a FIFO: none of them can hold the reader). A
// file larger than the picture cap (kMaxWholeFileBytes) throws
// std::bad_alloc, as a buffer of its size could not be had.
std::optional<CMeteredBlock> ReadFileBytes(const std::string& path);
