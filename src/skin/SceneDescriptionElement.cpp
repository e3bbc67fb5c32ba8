/*
 * Supplies the scene description's table, visitor call and name on top of the text panel base.
 */
#include "skin/SceneDescriptionElement.h"

#include "skin/SkinStringIds.h"
#include "surface/SkinElementVisitor.h"

const CSkinKind<CSceneDescriptionElement>& CSceneDescriptionElement::Kind()
{
    // Built at the first call and then shared; MakeKind needs just the string ids of the font and
    // text colour rows.
    static const CSkinKind<CSceneDescriptionElement> kind =
        MakeKind<CSceneDescriptionElement, CSceneDescriptionControlType>(
            IDS_DESCRIPTION_FONT, IDS_DESCRIPTION_FONT_DESC, IDS_DESCRIPTION_TEXTCOLOR, IDS_DESCRIPTION_TEXTCOLOR_DESC);
    return kind;
}

bool CSceneDescriptionElement::Accept(CSkinElementVisitor& visitor)
{
    return visitor.VisitSceneDescription(*this);
}

CString CSceneDescriptionElement::GetName() const
{
    return LoadResString(IDS_DESCRIPTION_NAME);
}
