#pragma once

#include "base/Size.h"
#include "res/ResourceTypes.h"
#include "ui/Wnd.h"

#include <vector>

class CImageList;

// Styles of CToolBar::Create.
constexpr unsigned TBS_TEXT = 0x1;     // captions under the pictures
constexpr unsigned TBS_LIST = 0x2;     // captions beside the pictures
constexpr unsigned TBS_VERTICAL = 0x4; // buttons top to bottom
// Button styles.
constexpr unsigned TBBS_BUTTON = 0x0;
constexpr unsigned TBBS_SEPARATOR = 0x1;
constexpr unsigned TBBS_CHECKBOX = 0x2;

// A tool bar: buttons from a tool-bar template (command ids and
// separators), pictures from image lists (button i shows the i-th picture
// of the non-separator buttons), texts, tips, check buttons. Clicks are
// commands of the owner's route; at idle the owner's update handlers set
// each button's enabled and checked state.
class CToolBar : public CWnd {
public:
    // In a frame the bar becomes the frame's tool bar.
    bool Create(CWnd* owner, unsigned style = TBS_TEXT, int id = 59392);
    bool LoadToolBar(int id);
    bool LoadToolBar(const CToolbarTemplate& toolbar);

    // The lists are not owned and must outlive the bar. The toolkit shows
    // no separate picture under the pointer, so `hot` is kept unused.
    void SetImageLists(const CImageList* normal, const CImageList* hot, const CImageList* disabled);
    void SetButtonStyle(int index, unsigned style);
    unsigned GetButtonStyle(int index) const;
    void SetButtonText(int index, const CString& text);
    CString GetButtonText(int index) const;
    void SetButtonTip(int index, const CString& tip);
    // The button size is the toolkit's; the image size sets the pictures'.
    void SetSizes(CSize button, CSize image);

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    int GetItemID(int index) const;
    int CommandToIndex(int id) const;
    bool IsButtonChecked(int index) const;
    bool IsButtonEnabled(int index) const;

    // Runs the update handlers of every button along the owner's route.
    void UpdateButtons();

private:
    struct Button {
        int id = 0;
        unsigned style = TBBS_BUTTON;
        CString text;
        CString tip;
        int image = -1;
        bool enabled = true;
        bool checked = false;
    };
    void Rebuild();
    void ReadToggles();

    CWnd* m_owner = nullptr;
    std::vector<Button> m_buttons;
    const CImageList* m_normal = nullptr;
    const CImageList* m_hot = nullptr;
    const CImageList* m_disabled = nullptr;
    CSize m_imageSize{16, 15};
};
