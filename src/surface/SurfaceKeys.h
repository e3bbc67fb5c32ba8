#pragma once

// The virtual-key codes that the design surface and its tools act on.
namespace surface_key {
constexpr unsigned kLeft = 0x25;
constexpr unsigned kUp = 0x26;
constexpr unsigned kRight = 0x27;
constexpr unsigned kDown = 0x28;
constexpr unsigned kDelete = 0x2E;

constexpr bool IsArrow(unsigned key)
{
    return key >= kLeft && key <= kDown;
}
} // namespace surface_key
