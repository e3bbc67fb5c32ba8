#pragma once

// A number truncated toward zero to an int (view angles in whole degrees,
// or pixels); values beyond the int range are held at its ends, and a value
// that is not a number gives 0.
int TruncatedInt(float value);

// A whole number held within the int range (a number typed into a row).
int ClampedInt(long long value);
