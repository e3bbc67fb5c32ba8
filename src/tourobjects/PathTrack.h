#pragma once

#include "base/CString.h"
#include "gdi/Font.h"
#include "pictures/DisplayPicture.h"
#include "props/KeptRows.h"
#include "surface/DrawObject.h"

// One tour path as a row header of the tour-path timeline: the path's name,
// its sound and its auto-play and loop flags. The default path (the one the
// tour starts with; exactly one path of a project) shows an icon at the right
// end of its row, and the automatic path a second icon after its name.
class CPathTrack : public CDrawObject {
public:
    static constexpr COLORREF kBottomLineColor = 0x808080;

    CPathTrack();
    ~CPathTrack() override;

    // The name becomes the tour-path name followed by one more than the
    // largest number that another track of the path drawing carries after
    // that name.
    void AssignNumber() override;
    // The path's name.
    CString GetName() const override { return m_pathName; }
    void Draw(CDC& dc) override;
    // Its rows on the tour-path page's panel: name (read-only on the first
    // row), length in seconds (shown only), sound, auto play and loop.
    void FillProperties() override;
    // Sound and flags from the rows; a new name is refused (the row shows the
    // old one again) when it is the automatic path's or any track's name.
    void ApplyProperties() override;

    CString GetPathName() const { return m_pathName; }
    void SetPathName(const CString& name) { m_pathName = name; }
    const CString& GetSound() const { return m_sound; }
    void SetSound(const CString& path) { m_sound = path; }
    bool IsAutoPlay() const { return m_autoPlay; }
    void SetAutoPlay(bool autoPlay) { m_autoPlay = autoPlay; }
    bool IsLoop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    // Whether this is the default path, which shows its icon.
    bool IsDefaultPath() const { return m_defaultPath; }
    void SetDefaultPath(bool isDefault) { m_defaultPath = isDefault; }

private:
    enum RowSlot { kNameRow, kSoundRow, kAutoPlayRow, kLoopRow };

    // The path name in the caption font, left-aligned and vertically
    // centred; answers the text's width.
    int DrawName(CDC& dc, COLORREF color) const;
    void DrawIcon(CDC& dc, const CDisplayPicture& icon, int left) const;
    // Whether a track of the path drawing, this one included, has the name.
    bool IsPathNameTaken(const CString& name) const;

    bool m_defaultPath = false;
    CFont m_captionFont;
    CString m_pathName;
    CString m_sound;
    bool m_autoPlay = true;
    bool m_loop = true;
    CDisplayPicture m_icon;
    CDisplayPicture m_selectedIcon;
    CDisplayPicture m_specialIcon;
    CDisplayPicture m_selectedSpecialIcon;
    CKeptRows m_rows;
};
