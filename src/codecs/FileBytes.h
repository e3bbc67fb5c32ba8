#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The whole content of a file as bytes for the decoders, read in one pass
// into a buffer of the file's size. Nothing when the path is a folder or the
// file cannot be opened or read. Throws std::bad_alloc.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);
