/*
 * Keeps three counters that are raised before they are returned, so the first number after a start
 * or a reset is 1. Button numbering is handed on to the button kinds' own counters.
 */
#include "skin/SkinNumbering.h"

#include "skin/ButtonKindCounters.h"

namespace {

int g_imageSets = 0;
int g_labels = 0;
int g_textLinks = 0;

} // namespace

int NextImageSetNumber()
{
    return ++g_imageSets;
}

int NextLabelNumber()
{
    return ++g_labels;
}

int NextTextLinkNumber()
{
    return ++g_textLinks;
}

void ResetImageSetNumbering()
{
    g_imageSets = 0;
}

void ResetLabelNumbering()
{
    g_labels = 0;
}

void ResetTextLinkNumbering()
{
    g_textLinks = 0;
}

void ResetButtonNumbering()
{
    ResetButtonKindCounters();
}
