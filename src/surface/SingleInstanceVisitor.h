#pragma once

#include "surface/DefaultVisitor.h"

// True for the kinds of which a skin holds at most one; false for text link
// sets, label sets, image sets and button sets, which a skin may hold many of.
class CSingleInstanceVisitor : public CDefaultVisitor {
public:
    bool VisitTextLinkSet(CTextLinkSetElement&) override { return false; }
    bool VisitLabelSet(CLabelSetElement&) override { return false; }
    bool VisitImageSet(CImageSetElement&) override { return false; }
    bool VisitButtonSet(CButtonSetElement&) override { return false; }
};
