/*
 * Fills a recording name list from a design surface that has a canvas object and two drawn ones.
 * The objects write their names to one shared log when asked for their properties, so the tests
 * see both which name was chosen in the list and whose properties were shown with it.
 */
#include "editing/ObjectNameList.h"

#include "surface/CanvasObject.h"
#include "surface/DesignSurface.h"
#include "surface/Drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CNamed : public CDrawObject {
public:
    CNamed(std::string name, std::vector<std::string>& filled) : m_name(std::move(name)), m_filled(filled) {}
    CString GetName() const override { return m_name; }
    void FillProperties() override { m_filled.push_back(m_name); }

private:
    std::string m_name;
    std::vector<std::string>& m_filled;
};

class CNamedCanvas : public CCanvasObject {
public:
    explicit CNamedCanvas(std::vector<std::string>& filled) : m_filled(filled) {}
    CString GetName() const override { return "Picture"; }
    void FillProperties() override { m_filled.push_back("Picture"); }

private:
    std::vector<std::string>& m_filled;
};

class CRecordedList : public CObjectNameList {
public:
    void ClearObjectList() override { names.clear(), chosen.clear(); }
    void AddObjectName(const CString& name) override { names.push_back(name.str()); }
    void SelectObjectName(const CString& name) override { chosen = name.str(); }
    // Starts with a leftover name, so the first fill passes only if it clears the list before
    // adding.
    std::vector<std::string> names{"stale"};
    std::string chosen;
};

} // namespace

TEST(ObjectNameList, TheCanvasComesFirstAndTheFirstSelectedObjectIsChosen)
{
    std::vector<std::string> filled;
    CNamedCanvas canvas(filled);
    CDrawing drawing;
    CDrawObject* first = drawing.Add(std::make_unique<CNamed>("Sound Hotspot 1", filled));
    CDrawObject* second = drawing.Add(std::make_unique<CNamed>("Compass 1", filled));
    CDesignSurface surface;
    surface.SetDrawing(&drawing);
    surface.SetCanvasObject(&canvas);
    CRecordedList list;

    FillObjectNameList(list, surface);
    EXPECT_EQ(list.names, (std::vector<std::string>{"Picture", "Sound Hotspot 1", "Compass 1"}));
    EXPECT_EQ(list.chosen, "Picture");
    EXPECT_EQ(filled, std::vector<std::string>{"Picture"});

    // Selected against the drawing order on purpose: Compass 1 is chosen because it was selected
    // first, though Sound Hotspot 1 comes first in the drawing.
    surface.Select(second);
    surface.Select(first);
    FillObjectNameList(list, surface);
    EXPECT_EQ(list.names.size(), 3u);
    EXPECT_EQ(list.chosen, "Compass 1");
    // The log is not cleared between the fills: the second one added Compass 1 alone.
    EXPECT_EQ(filled, (std::vector<std::string>{"Picture", "Compass 1"}));
}
