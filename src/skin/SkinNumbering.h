#pragma once

// The process-wide numbers of the numbered skin-element kinds: a new or
// pasted element takes the counter plus one. The skin readers reset them to
// 0 before a skin is read, so that its elements are numbered from 1 in the
// order read.
int NextImageSetNumber();
int NextLabelNumber();
int NextTextLinkNumber();
void ResetImageSetNumbering();
void ResetLabelNumbering();
void ResetTextLinkNumbering();
// The button kinds' counters too (ResetButtonKindCounters).
void ResetButtonNumbering();
