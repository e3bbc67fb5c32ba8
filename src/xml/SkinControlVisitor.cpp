/*
 * Expands the list of control kinds into switches that lead from a runtime kind to the typed
 * getter and handler of a skin entry. Both walks follow the caller's order, test a kind with
 * HoldsSkinControl and pass a match to VisitSkinControl; one stops at the first match, the other
 * goes on to the end.
 */
#include "xml/SkinControlVisitor.h"

bool HoldsSkinControl(const CSkinElementType& entry, ESkinControlKind kind)
{
    switch (kind) {
// A count of 0 and a count of 2 both give false here.
#define QM_SKIN_CONTROL(El, T)                                                                                         \
    case ESkinControlKind::El:                                                                                         \
        return entry.Get##El##Count() == 1;
#include "xml/SkinControlKinds.inc"
#undef QM_SKIN_CONTROL
    }
    return false;
}

void VisitSkinControl(const CSkinElementType& entry, ESkinControlKind kind, CSkinControlVisitor& visitor)
{
    switch (kind) {
// The control gets a named local because a handler takes T&, which needs an lvalue.
#define QM_SKIN_CONTROL(El, T)                                                                                         \
    case ESkinControlKind::El: {                                                                                       \
        T control = entry.Get##El();                                                                                   \
        visitor.Visit##El(control);                                                                                    \
        return;                                                                                                        \
    }
#include "xml/SkinControlKinds.inc"
#undef QM_SKIN_CONTROL
    }
}

bool VisitFirstSkinControl(const CSkinElementType& entry, CSkinControlVisitor& visitor, const CSkinControlOrder& order)
{
    for (ESkinControlKind kind : order) {
        if (HoldsSkinControl(entry, kind)) {
            VisitSkinControl(entry, kind, visitor);
            return true;
        }
    }
    return false;
}

void VisitEachSkinControl(const CSkinElementType& entry, CSkinControlVisitor& visitor, const CSkinControlOrder& order)
{
    for (ESkinControlKind kind : order) {
        if (HoldsSkinControl(entry, kind)) {
            VisitSkinControl(entry, kind, visitor);
        }
    }
}
