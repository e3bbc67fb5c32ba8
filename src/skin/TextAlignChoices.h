#pragma once

#include "gdi/TextAlignFlags.h"
#include "skin/SkinField.h"
#include "skin/SkinStringIds.h"
#include "xml/TextAlign.h"

// The alignment row of buttons, labels and text links: left, centre, right
// in that order; any other text reads back as centred, and a stored value
// outside them shows no entry.
inline CSkinChoices<ETextAlign> TextAlignChoices()
{
    return {{{IDS_ALIGN_LEFT, ETextAlign::Left},
             {IDS_ALIGN_CENTER, ETextAlign::Center},
             {IDS_ALIGN_RIGHT, ETextAlign::Right}},
            ETextAlign::Center};
}

// The alignment's number is the platform's text-alignment flag of it, so it
// is drawn with that number as it is (a number outside the three too).
static_assert(FileValue(ETextAlign::Left) == TA_LEFT && FileValue(ETextAlign::Right) == TA_RIGHT &&
              FileValue(ETextAlign::Center) == TA_CENTER);
inline unsigned TextAlignFlags(ETextAlign align)
{
    return static_cast<unsigned>(FileValue(align));
}
