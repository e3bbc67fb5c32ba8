#pragma once

#include "gdi/TextAlignFlags.h"
#include "skin/SkinField.h"
#include "skin/SkinStringIds.h"

// The alignment row of buttons, labels and text links: left, centre, right
// in that order, stored as the text-alignment flags 0, 6 and 2; any other
// text reads back as centred, and a stored value outside them shows no entry.
inline CSkinChoices TextAlignChoices()
{
    return {{{IDS_ALIGN_LEFT, static_cast<int>(TA_LEFT)},
             {IDS_ALIGN_CENTER, static_cast<int>(TA_CENTER)},
             {IDS_ALIGN_RIGHT, static_cast<int>(TA_RIGHT)}},
            static_cast<int>(TA_CENTER)};
}
