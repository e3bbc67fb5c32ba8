#pragma once

// Background modes of text and styled lines, with the platform's values.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
