/*
 * Keeps the skin's element flags in step with what is placed and deleted. Each visit asks the
 * single-instance visitor about the element; kinds with a flag pass that answer to Toggle, the
 * others return it directly. Since a visit inverts rather than sets, an element must be visited
 * exactly once when placed and once when deleted.
 */
#include "editing/SkinFlagsVisitor.h"

#include "projectfiles/SkinElementFlags.h"
#include "surface/SingleInstanceVisitor.h"

bool CSkinFlagsVisitor::Toggle(bool singleInstance, bool& flag)
{
    // When the visitor answers true for a map, the first visit turns the map flag from false to
    // true and returns true, and the next returns false; on a false answer the flag is returned
    // untouched.
    if (singleInstance)
        flag = !flag;
    return flag;
}

bool CSkinFlagsVisitor::VisitViewer(CViewerElement& element)
{
    return Toggle(m_singleInstance.VisitViewer(element), m_flags.viewer);
}

bool CSkinFlagsVisitor::VisitThumbnail(CThumbnailElement& element)
{
    return Toggle(m_singleInstance.VisitThumbnail(element), m_flags.thumbnail);
}

bool CSkinFlagsVisitor::VisitTextLinkSet(CTextLinkSetElement& element)
{
    // No flag is kept for this kind, so the visitor's answer is the result.
    return m_singleInstance.VisitTextLinkSet(element);
}

bool CSkinFlagsVisitor::VisitStatusbar(CStatusbarElement& element)
{
    return Toggle(m_singleInstance.VisitStatusbar(element), m_flags.statusbar);
}

bool CSkinFlagsVisitor::VisitSceneDescription(CSceneDescriptionElement& element)
{
    return Toggle(m_singleInstance.VisitSceneDescription(element), m_flags.sceneDescription);
}

bool CSkinFlagsVisitor::VisitMap(CMapElement& element)
{
    return Toggle(m_singleInstance.VisitMap(element), m_flags.map);
}

bool CSkinFlagsVisitor::VisitListbox(CListboxElement& element)
{
    return Toggle(m_singleInstance.VisitListbox(element), m_flags.listbox);
}

bool CSkinFlagsVisitor::VisitLabelSet(CLabelSetElement& element)
{
    return m_singleInstance.VisitLabelSet(element);
}

bool CSkinFlagsVisitor::VisitImageSet(CImageSetElement& element)
{
    return m_singleInstance.VisitImageSet(element);
}

bool CSkinFlagsVisitor::VisitCombobox(CComboboxElement& element)
{
    return Toggle(m_singleInstance.VisitCombobox(element), m_flags.combobox);
}

bool CSkinFlagsVisitor::VisitWindow(CWindowElement& element)
{
    return m_singleInstance.VisitWindow(element);
}

bool CSkinFlagsVisitor::VisitButtonSet(CButtonSetElement& element)
{
    return m_singleInstance.VisitButtonSet(element);
}

bool CSkinFlagsVisitor::VisitAgentInfo(CAgentInfoElement& element)
{
    return Toggle(m_singleInstance.VisitAgentInfo(element), m_flags.agentInfo);
}
