/*
 * Finds a browser window name's index by exact comparison; "_self" gives 2.
 */
#include "tourobjects/UrlTarget.h"

int UrlTargetIndex(const CString& text, int current)
{
    for (int i = 0; i < kUrlTargetCount; ++i) {
        if (text == kUrlTargets[i]) {
            return i;
        }
    }
    return current;
}
