#pragma once

#include "base/CString.h"
#include "gdi/Bitmap.h"
#include "props/KeptRows.h"
#include "surface/DrawObject.h"

class CTourProject;

// One keyframe of a tour path on the tour-path timeline: a box one grid step
// wide and one row high at its time in its path's row, showing a scene (its
// file name, the scene's image path) at a pan, tilt and field of view in
// whole degrees, with a pan direction. Keyframes of the first row belong to
// the automatic path and do not move.
class CPathFrame : public CDrawObject {
public:
    static constexpr COLORREF kSameSceneGapColor = 0xF2E2DA;
    static constexpr COLORREF kSceneChangeGapColor = 0xFAFADA;
    static constexpr COLORREF kSelectedOutlineColor = 0xFFFF00;
    // No view has these angles, so the first draw always asks for a
    // thumbnail.
    static constexpr int kNoView = -1000;

    // The box through the plain setters.
    CPathFrame(int x, int y, int width, int height);
    ~CPathFrame() override;

    // The keyframe name followed by the frame's position in its row (1 for
    // the leftmost); 0 when no frame of the row lies at its x.
    CString GetName() const override;
    // x snaps to the nearest grid column.
    void OnMoved() override;
    // Along time only: unless locked or on the first row, x + dx, but not
    // left of 0.
    void MoveBy(int dx, int dy) override;
    // Only the new x is taken, unless locked.
    void SetBoundsChecked(int x, int y, int width, int height) override;
    // A copy at (x, y) cut down to the grid, with the view and the scene but
    // not the thumbnail.
    std::unique_ptr<CDrawObject> Duplicate(int x, int y) const override;
    // Its rows on the tour-path page's panel: path, name and scene shown,
    // time, view and direction edited (read-only on the first row; the
    // direction also for a flat scene).
    void FillProperties() override;
    // The view and direction from the rows; a typed time moves the frame to
    // its column unless another frame of the row is there.
    void ApplyProperties() override;
    // The gap to the next frame of the row with its arrow, the outline and,
    // when shown and inside the visible band, the thumbnail.
    void Draw(CDC& dc) override;

    // The image path of the frame's scene.
    const CString& GetFileName() const { return m_fileName; }
    void SetFileName(const CString& imagePath) { m_fileName = imagePath; }
    float GetPan() const { return static_cast<float>(m_pan); }
    float GetTilt() const { return static_cast<float>(m_tilt); }
    float GetFov() const { return static_cast<float>(m_fov); }
    // Stored truncated toward zero to whole degrees.
    void SetPan(float degrees);
    void SetTilt(float degrees);
    void SetFov(float degrees);
    // True for the first direction choice (clockwise).
    bool GetDirection() const { return m_direction; }
    void SetDirection(bool clockwise) { m_direction = clockwise; }
    // The frame's time in seconds from 1.
    int GetTime() const;
    // Whether the cached thumbnail was made for the current view.
    bool IsThumbnailValid() const { return m_thumbnailValid; }
    // The project whose scenes the rows name; null (the default) names none.
    // A copy keeps it.
    const CTourProject* GetProject() const { return m_project; }
    void SetProject(const CTourProject* project) { m_project = project; }

private:
    enum RowSlot { kTimeRow, kPanRow, kTiltRow, kFovRow, kDirectionRow };

    // The frame of the same row with the smallest x right of this one.
    const CPathFrame* NextInRow() const;
    void DrawGap(CDC& dc, const CPathFrame& next) const;
    void DrawOutline(CDC& dc) const;
    void DrawThumbnail(CDC& dc);

    bool m_thumbnailValid = false;
    int m_thumbnailPan = kNoView;
    int m_thumbnailTilt = kNoView;
    int m_thumbnailFov = kNoView;
    CBitmap m_thumbnail;
    CString m_fileName;
    bool m_direction = true;
    int m_pan = 0;
    int m_tilt = 0;
    int m_fov = 0;
    const CTourProject* m_project = nullptr;
    CKeptRows m_rows;
};
