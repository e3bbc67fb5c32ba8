#pragma once

#include "res/ResourceTypes.h"

#include <memory>

class CWnd;
class wxWindow;

// Makes the toolkit control of one dialog-template control as a child of
// `parent`, at the template's rectangle, with its text, styles and list
// items, and the CWnd that wraps it (CButton, CBitmapButton, CStatic, CEdit,
// CListBox, CComboBox, CListCtrl, CSliderCtrl, CScrollBar, CTabCtrl,
// CProgressCtrl, CTreeCtrl; a plain CWnd for placeholders).
//
// A drop-down list's template height is the height of its open list, as on
// the platform the templates come from; the closed control keeps its
// natural height.
std::unique_ptr<CWnd> CreateTemplateControl(wxWindow* parent, const CControlTemplate& control);
