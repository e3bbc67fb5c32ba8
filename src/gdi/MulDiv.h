#pragma once

// number * numerator / denominator with a 64-bit intermediate, rounded to the
// nearest integer (halves away from zero); -1 when the denominator is 0 or the
// result does not fit in an int, as the platform's MulDiv answers.
int MulDiv(int number, int numerator, int denominator);
