#pragma once

#include "surface/CanvasTool.h"

class CDrawObject;

// The tool with which one click places a new object: a fresh object of the
// prototype's kind at the click, numbered, added topmost and made the only
// selection. The page decides in OnPlacementDone what follows the release.
class CPlaceTool : public CCanvasTool {
public:
    // The prototype is the page's; not owned.
    void SetPrototype(CDrawObject* prototype) { m_prototype = prototype; }
    CDrawObject* GetPrototype() const { return m_prototype; }

    bool OnLButtonDown(int x, int y) override;
    void OnLButtonUp(int x, int y) override { OnPlacementDone(x, y); }
    bool OnDrag(int x, int y) override { return false; }
    void OnLockCmd() override {}
    void OnCopyCmd() override {}
    void OnSendToBackCmd() override {}
    void OnBringToFrontCmd() override {}
    void OnDeleteSelection() override {}
    void OnPasteCmd(int x, int y) override {}
    void OnLButtonDblClk(int x, int y) override {}
    void OnKeyUp(unsigned key) override {}
    void OnCmd32859() override {}
    void OnCmd32858() override {}
    void OnCmd32857() override {}
    void OnRButtonDown(int x, int y) override {}
    void OnMouseMove(int x, int y) override {}
    void OnReservedEvent(int x, int y) override {}

    virtual void OnPlacementDone(int x, int y) = 0;
    virtual void OnObjectPlaced(CDrawObject* object) {}

private:
    CDrawObject* m_prototype = nullptr;
};
