#pragma once

// Values of the fields of a font description, with the platform's values.
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

constexpr unsigned char DEFAULT_QUALITY = 0;
constexpr unsigned char PROOF_QUALITY = 2;

constexpr unsigned char DEFAULT_PITCH = 0;
constexpr unsigned char FIXED_PITCH = 1;
constexpr unsigned char VARIABLE_PITCH = 2;

constexpr unsigned char FF_DONTCARE = 0x00;
constexpr unsigned char FF_ROMAN = 0x10;
constexpr unsigned char FF_SWISS = 0x20;
constexpr unsigned char FF_MODERN = 0x30;
