#pragma once

// Indexes of GetDeviceCaps, with the platform's values.
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// Every device here has 96 dots per inch.
constexpr int kScreenDpi = 96;
