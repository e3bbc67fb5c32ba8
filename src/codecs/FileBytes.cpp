/*
 * Reads a picture file whole; FileTooLargeError must be caught before its base FileError to become
 * std::bad_alloc.
 */
#include "codecs/FileBytes.h"

#include "base/RegularFile.h"

#include <new>

std::optional<CMeteredBlock> ReadFileBytes(const std::string& path)
{
    try {
        return ReadRegularFile(path, kMaxWholeFileBytes);
    } catch (const FileTooLargeError&) {
        throw std::bad_alloc();
    } catch (const FileError&) {
        return std::nullopt;
    }
}
