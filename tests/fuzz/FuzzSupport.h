#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// What the fuzz targets share. A target is one LLVMFuzzerTestOneInput; with
// libFuzzer (./fuzz.sh) it is fuzzed, in the normal build a driver replays
// its corpus once (tests/data/fuzz/<target>/).

// A broken promise: the message, then an abort, which both libFuzzer and the
// replay report as a crash with the input that caused it.
inline void FuzzCheck(bool kept, const char* promise)
{
    if (!kept) {
        std::fprintf(stderr, "fuzz: promise broken: %s\n", promise);
        std::abort();
    }
}

// The bytes of an input as text.
inline std::string FuzzText(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The code point of the UTF-8 sequence at text[at], and its length; 0 when
// the bytes there are no valid sequence (shortest form, no surrogate, at
// most U+10FFFF).
int FuzzDecodeUtf8(const std::string& text, std::size_t at, char32_t& codePoint);

// Text as the viewer's configuration encoding promises to write it: UTF-8
// read as UTF-16 units (a byte of no valid sequence is U+FFFD), each unit up
// to 255 as that byte, a larger one as "\u" and four lower-case hexadecimal
// digits.
std::string FuzzConfigEncoded(const std::string& text);

// Makes the English library the resource module, once per process (the
// placeholder texts and the box texts come from it).
void FuzzUseEnglishLibrary();
