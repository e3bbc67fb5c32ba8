/*
 * Implements the shared helpers behind the tour object tests: a white canvas, searches through the
 * rows of the panel double, and the set-up and removal of the registered services. The timeline
 * fixture ties them together by putting the scale and its editor double in place before a test and
 * restoring the default scale afterwards.
 */
#include "TourTestSupport.h"

#include "res/ResourceLibrary.h"
#include "tourobjects/PathGrid.h"
#include "tourobjects/TourObjectServices.h"

#include <algorithm>
#include <stdexcept>

namespace tourtest {

void UseEnglishLibrary()
{
    const CResourceLibrary* module = GetResourceModule();
    if (!module || module->Name() != "English") {
        SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
    }
}

CCanvasPixels::CCanvasPixels(int width, int height)
{
    m_bitmap.CreateBitmap(width, height);
    // The bitmap must have its pixels before a device context is made on it.
    m_dc = CDC(m_bitmap);
    CBrush white(RGB(255, 255, 255));
    m_dc.FillRect(CRect(0, 0, width, height), white);
}

namespace {

// Looks at the row itself before its children, depth first, so with equal captions the outer or
// earlier row wins; nullptr when none matches.
CPropertyItem* FindRow(CPropertyItem& row, const char* caption)
{
    if (row.GetCaption() == caption) {
        return &row;
    }
    for (int i = 0; i < row.GetChildCount(); ++i) {
        if (CPropertyItem* found = FindRow(*row.GetChild(i), caption)) {
            return found;
        }
    }
    return nullptr;
}

// Children are listed only under a category: one named A holding B and C gives "A{B,C}".
std::string CaptionsOf(const CPropertyItem& row)
{
    std::string text = row.GetCaption().str();
    if (row.IsCategory()) {
        text += "{";
        for (int i = 0; i < row.GetChildCount(); ++i) {
            text += (i ? "," : "") + CaptionsOf(*row.GetChild(i));
        }
        text += "}";
    }
    return text;
}

} // namespace

bool CPanelDouble::HasRow(const char* caption) const
{
    for (const auto& row : rows) {
        if (FindRow(*row, caption)) {
            return true;
        }
    }
    return false;
}

// The reference points into rows and ends with the next Clear, so look a row up again after the
// panel is refilled.
CPropertyItem& CPanelDouble::Row(const char* caption) const
{
    for (const auto& row : rows) {
        if (CPropertyItem* found = FindRow(*row, caption)) {
            return *found;
        }
    }
    throw std::runtime_error(std::string("no row ") + caption);
}

std::string CPanelDouble::Captions() const
{
    std::string text;
    for (const auto& row : rows) {
        text += (text.empty() ? "" : ",") + CaptionsOf(*row);
    }
    return text;
}

bool CTourPathEditorDouble::IsFrameSelected(const CDrawObject* object) const
{
    return std::find(selectedFrames.begin(), selectedFrames.end(), object) != selectedFrames.end();
}

bool CHotspotEditorDouble::IsHotspotSelected(const CDrawObject* hotspot) const
{
    return std::find(selected.begin(), selected.end(), hotspot) != selected.end();
}

CRegisteredServices::CRegisteredServices(CTourPathEditor* tourPath, CHotspotEditor* hotspots, CTourProject* project)
{
    SetTourPathEditor(tourPath);
    SetHotspotEditor(hotspots);
    SetTourObjectProject(project);
}

// Sets all three to null rather than to their former values, so the lifetimes of two such objects
// must not overlap.
CRegisteredServices::~CRegisteredServices()
{
    SetTourPathEditor(nullptr);
    SetHotspotEditor(nullptr);
    SetTourObjectProject(nullptr);
}

// The editor is declared before m_services, so it already exists when its address is registered.
CTimelineFixture::CTimelineFixture() : m_services(&editor, nullptr, nullptr)
{
    UseEnglishLibrary();
    SetPathGridStep(10);
    SetPathRowHeight(20);
    SetPathEditorFlag(false);
    editor.frames = &frames;
    editor.paths = &paths;
}

CTimelineFixture::~CTimelineFixture()
{
    // The scale outlives the fixture, so it is put back for tests that expect the defaults.
    SetPathGridStep(kDefaultPathGridStep);
    SetPathRowHeight(kDefaultPathRowHeight);
    SetPathEditorFlag(false);
}

} // namespace tourtest
