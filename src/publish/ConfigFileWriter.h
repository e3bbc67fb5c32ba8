#pragma once

#include "base/CString.h"
#include "publish/AppletPublisher.h"
#include "xml/LoadingMode.h"
#include "xml/ProjectionKind.h"
#include "xml/SizeMode.h"
#include "xml/SkinControlVisitor.h"
#include "xml/TextAlign.h"

class CAppletPublisher;

// Builds the text of the viewer configuration file: lines "key = value" with
// CR LF, in the order audio, scenes, tour paths, skin controls, then the
// appended groups. It reads the project document and the names that the
// copy steps published, and fills the publisher's scene, audio and path
// lists. The text is our UTF-8; the caller encodes it for the viewer.
// Throws what the binding throws for a document it cannot read.
class CConfigFileWriter : private CSkinControlVisitor {
public:
    explicit CConfigFileWriter(CAppletPublisher& publisher) : m_publisher(publisher) {}
    CString Build();

private:
    struct Buffer {
        CString text;
        // A line break in a value is written as the two characters "\n" (or
        // "\r"), as descriptions are, so that no value can add keys of its own.
        void Line(const CString& key, const CString& value)
        {
            text += key + " = " + CAppletPublisher::EscapeLineBreaks(value, value.GetLength()) + "\r\n";
        }
    };

    void CollectNames();
    void WriteAudio();
    void WriteScenes();
    void WriteTourPaths();
    void WriteSkin();
    // The lines of each kind of skin control. A control whose size is empty
    // writes nothing and takes no z number.
    void VisitWindow(CWindowControlType& window) override;
    void VisitViewer(CViewerControlType& viewer) override;
    void VisitMap(CMapControlType& map) override;
    void VisitImageSet(CImageControlType& image) override;
    void VisitListbox(CListboxControlType& list) override;
    void VisitCombobox(CComboboxControlType& combo) override;
    void VisitButtonSet(CButtonControlType& button) override;
    void WriteButtonAction(Buffer& buffer, const CString& prefix, CButtonControlType& button);
    void VisitThumbnail(CThumbnailControlType& bar) override;
    void VisitAgentInfo(CAgentInfoControlType& agent) override;
    void VisitTextLinkSet(CTextLinkControlType& link) override;
    // The lines that text links and labels share.
    template <class Text>
    void WriteTextLines(Buffer& buffer, const CString& prefix, Text& text);
    void VisitSceneDescription(CSceneDescriptionControlType& description) override;
    void VisitStatusbar(CStatusbarControlType& bar) override;
    // The lines of the scene description and the status bar, under `name`.
    template <class Panel>
    void WriteTextPanel(const CString& name, Panel& panel);
    void VisitLabelSet(CLabelControlType& label) override;
    void WriteMap(const CString& prefix);
    void WriteHotspotLines(Buffer& buffer, const CString& prefix, CHotspotType hotspot, bool withAppearance);
    // The action line of a scene or map hotspot element; false when the
    // element holds none of the four kinds.
    template <typename Element>
    bool WriteHotspotAction(Buffer& buffer, const CString& prefix, Element& element, CHotspotType& hotspot);
    // The action line of an image set or a text link.
    void WriteImageAction(Buffer& buffer, const CString& prefix, CActionType action);
    void PublishedLine(Buffer& buffer, const CString& key, const CString& path);
    int NextZ() { return m_controlCount - m_zUsed++; }

    CAppletPublisher& m_publisher;
    Buffer m_main;
    Buffer m_viewer;
    Buffer m_viewerHotspots;
    Buffer m_images;
    Buffer m_buttons;
    Buffer m_textLinks;
    Buffer m_labels;
    int m_controlCount = 0; // the skin's entries, from which z counts down
    int m_zUsed = 0;
    int m_imageCount = 0;
    int m_buttonCount = 0;
    int m_viewerHotspotCount = 0;
    int m_textLinkCount = 0;
    int m_labelCount = 0;
};

// Value forms of the configuration file.
CString ConfigColor(CColorType color);
CString ConfigBounds(CLocationType position, CSizeType size);
CString ConfigFont(CFontType font);
// A view angle of a scene, truncated toward zero ("12.9" gives 12).
int TruncateAngle(float angle);
// A keyframe value in the shortest "%g" form ("30", "12.5").
CString ConfigFloat(float value);
// The ".type" of a scene: "sphere", "cylinder", and "flat" for a flat
// picture and every number outside the three.
CString ConfigProjection(EProjectionKind kind);
// The ".transitioneffect" of a scene: "fade", "zoom", and "blinds" for
// blinds and every number outside the three.
CString ConfigTransition(ELoadingMode mode);
// The ".mode" of a 2-D image: "original" for its own size and for the
// fitted size, "stretch" for stretched and every number outside the three.
CString ConfigImageMode(ESizeMode mode);
// The ".text.align" of a button: "left", "right", and "center" for centred
// and every number outside the three.
CString ConfigButtonAlign(ETextAlign align);
// The ".text.align" of a text link or a label: "right", "center", and
// "left" for left and every number outside the three.
CString ConfigTextAlign(ETextAlign align);
// The browser target of index 0 to 3; "_top" for every other value.
CString BrowserTarget(int target);
