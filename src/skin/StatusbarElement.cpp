/*
 * Makes the status bar a text panel with its own captions: the base classes draw, save and edit it
 * from the table that Kind builds once, on its first call.
 */
#include "skin/StatusbarElement.h"

#include "skin/SkinStringIds.h"
#include "surface/SkinElementVisitor.h"

const CSkinKind<CStatusbarElement>& CStatusbarElement::Kind()
{
    static const CSkinKind<CStatusbarElement> kind = MakeKind<CStatusbarElement, CStatusbarControlType>(
        IDS_STATUSBAR_FONT, IDS_STATUSBAR_FONT_DESC, IDS_STATUSBAR_TEXTCOLOR, IDS_STATUSBAR_TEXTCOLOR_DESC);
    return kind;
}

bool CStatusbarElement::Accept(CSkinElementVisitor& visitor)
{
    return visitor.VisitStatusbar(*this);
}

CString CStatusbarElement::GetName() const
{
    return LoadResString(IDS_STATUSBAR_NAME);
}
