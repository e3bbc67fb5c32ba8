#pragma once

#include "skin/SkinField.h"
#include "skin/SkinKindOps.h"
#include "surface/CanvasObject.h"

class CDesignView;
class CTourProject;

// The tour window itself: the canvas object of the skin page, on which every
// other element is placed. Its size is the canvas's, its background colour
// and picture are the design view's; it also carries the window title, the
// look of both scroll bars and the waiting screen (picture, colour, progress
// bar). Saved first in every Skin, as SkinElement/Window.
class CWindowElement : public CCanvasObject {
public:
    static constexpr COLORREF kDefaultScrollColor = 0xC8D0D4;
    static constexpr COLORREF kDefaultWaitingColor = 0xA56E3A;
    static constexpr int kMinSize = 10;
    static constexpr int kProgressBarHeight = 20;

    // The design view reloads its background picture.
    void ReloadResources() override;
    bool Accept(CSkinElementVisitor& visitor) override;
    // The window's override of AssignNumber: ResetDefaults.
    void AssignNumber() override { ResetDefaults(); }
    CString GetName() const override;
    // Until the progress bar was placed, it follows the window size first.
    void FillProperties() override;
    void ApplyProperties() override;
    // The canvas's size (0 without a canvas).
    int GetWidth() const override;
    int GetHeight() const override;
    // Resize the canvas, its top left kept, and keep it in view.
    void SetWidth(int width) override;
    void SetHeight(int height) override;
    // All eleven children of Window, WaitingImageColor last.
    CSkinElementType SaveXml(const CString& folder) const override;

    // Every child of a Window element, Title included, through the setters;
    // the progress bar read counts as placed.
    void LoadXml(const CWindowControlType& control, const CSkinPathResolver& resolve = {});

    // Title, waiting screen, scroll bars and the view's background to their
    // defaults; the size stays.
    void ResetDefaults();
    // The progress bar from the window size: at 20% across and 90% down,
    // 60% of the width wide and 20 high.
    void ResetProgressBar();

    // The design view's background (nothing without one).
    COLORREF GetViewBackColor() const;
    void SetViewBackColor(COLORREF color);
    CString GetViewBackImage() const;
    void SetViewBackImage(const CString& path);

    // The project the skin belongs to, whose scenes and tour paths its
    // elements name; null (the default) names none. Not owned.
    const CTourProject* GetProject() const { return m_project; }
    void SetProject(const CTourProject* project) { m_project = project; }

    const CString& GetTitle() const { return m_title; }
    void SetTitle(const CString& title) { m_title = title; }
    COLORREF GetHScrollBackColor() const { return m_hScroll.backColor; }
    void SetHScrollBackColor(COLORREF color) { m_hScroll.backColor = color; }
    const CString& GetHScrollBarImage() const { return m_hScroll.barImage; }
    void SetHScrollBarImage(const CString& path) { m_hScroll.barImage = path; }
    const CString& GetHScrollMOImage() const { return m_hScroll.moImage; }
    void SetHScrollMOImage(const CString& path) { m_hScroll.moImage = path; }
    const CString& GetHScrollMDImage() const { return m_hScroll.mdImage; }
    void SetHScrollMDImage(const CString& path) { m_hScroll.mdImage = path; }
    COLORREF GetVScrollBackColor() const { return m_vScroll.backColor; }
    void SetVScrollBackColor(COLORREF color) { m_vScroll.backColor = color; }
    const CString& GetVScrollBarImage() const { return m_vScroll.barImage; }
    void SetVScrollBarImage(const CString& path) { m_vScroll.barImage = path; }
    const CString& GetVScrollMOImage() const { return m_vScroll.moImage; }
    void SetVScrollMOImage(const CString& path) { m_vScroll.moImage = path; }
    const CString& GetVScrollMDImage() const { return m_vScroll.mdImage; }
    void SetVScrollMDImage(const CString& path) { m_vScroll.mdImage = path; }
    const CString& GetWaitingImagePath() const { return m_waitingImagePath; }
    void SetWaitingImagePath(const CString& path) { m_waitingImagePath = path; }
    COLORREF GetWaitingImageColor() const { return m_waitingImageColor; }
    void SetWaitingImageColor(COLORREF color) { m_waitingImageColor = color; }
    int GetProgressBarX() const { return m_progressX; }
    void SetProgressBarX(int x) { m_progressX = x; }
    int GetProgressBarY() const { return m_progressY; }
    void SetProgressBarY(int y) { m_progressY = y; }
    int GetProgressBarWidth() const { return m_progressWidth; }
    void SetProgressBarWidth(int width) { m_progressWidth = width; }
    int GetProgressBarHeight() const { return m_progressHeight; }
    void SetProgressBarHeight(int height) { m_progressHeight = height; }
    // Once placed (changed through the rows, or read from a file) the
    // progress bar no longer follows the window size.
    bool IsProgressBarPlaced() const { return m_progressBarPlaced; }
    void SetProgressBarPlaced() { m_progressBarPlaced = true; }

private:
    struct ScrollBar {
        COLORREF backColor = kDefaultScrollColor;
        CString barImage;
        CString moImage;
        CString mdImage;
    };

    static const CSkinKind<CWindowElement>& Kind();
    // The window resized to (width, height), its top left kept.
    void ResizeCanvas(int width, int height);

    bool m_progressBarPlaced = false;
    CString m_title;
    ScrollBar m_hScroll;
    ScrollBar m_vScroll;
    CString m_waitingImagePath;
    int m_progressX = 0;
    int m_progressY = 0;
    int m_progressWidth = 0;
    int m_progressHeight = kProgressBarHeight;
    COLORREF m_waitingImageColor = kDefaultWaitingColor;
    const CTourProject* m_project = nullptr;
    CSkinRowState m_rows;
};
