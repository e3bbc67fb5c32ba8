#pragma once

// Texts of the skin page's tool bars in the language library.

// The tips of the skin tools: the select tool, the eleven element kinds in
// table order, then the button kinds 1 to 17.
constexpr int IDS_SKIN_TIP_SELECT = 62204;
constexpr int IDS_SKIN_TIP_ELEMENT_FIRST = 62205;
constexpr int IDS_SKIN_TIP_ELEMENT_LAST = 62215;
constexpr int IDS_SKIN_TIP_BUTTON_FIRST = 62216;
constexpr int IDS_SKIN_TIP_BUTTON_LAST = 62232;

// The buttons' texts by position: the select tool's, the element kinds',
// and the button kinds' (1 to 9, then 10 to 16: the id between is not
// used, and kind 17 has none of its own).
constexpr int IDS_SKIN_TEXT_SELECT = 62588;
constexpr int IDS_SKIN_TEXT_ELEMENT_FIRST = 62608;
constexpr int IDS_SKIN_TEXT_ELEMENT_LAST = 62618;
constexpr int IDS_SKIN_TEXT_LOW_BUTTONS_FIRST = 62589; // kinds 1 to 9
constexpr int IDS_SKIN_TEXT_LOW_BUTTONS_LAST = 62597;
constexpr int IDS_SKIN_TEXT_HIGH_BUTTONS_FIRST = 62599; // kinds 10 to 16
constexpr int IDS_SKIN_TEXT_HIGH_BUTTONS_LAST = 62605;
