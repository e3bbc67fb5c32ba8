#include "publish/ConfigFileWriter.h"

#include "publish/AppletPublisher.h"
#include "publish/PictureProbe.h"
#include "publish/PublishStringIds.h"
#include "res/ResourceLibrary.h"
#include "services/MessageBoxes.h"
#include "services/PathUtilities.h"
#include "xml/ActionKind.h"
#include "xml/SchemaClasses.h"
#include "xml/SizeMode.h"
#include "xml/TextAlign.h"

#include <cmath>

namespace {

CString Int(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

CString Bool(bool value)
{
    return value ? "true" : "false";
}

CString Indexed(const char* prefix, int index, const char* key = "")
{
    CString text;
    text.Format("%s%d%s", prefix, index, key);
    return text;
}

// A control whose width or height is below one pixel is not published.
bool Visible(CSizeType size)
{
    return size.GetWidth() >= 1 && size.GetHeight() >= 1;
}

} // namespace

CString ConfigColor(CColorType color)
{
    CString text;
    text.Format("%d, %d, %d", static_cast<int>(color.GetRed()), static_cast<int>(color.GetGreen()),
                static_cast<int>(color.GetBlue()));
    return text;
}

CString ConfigBounds(CLocationType position, CSizeType size)
{
    CString text;
    text.Format("%d, %d, %d, %d", static_cast<int>(position.GetX()), static_cast<int>(position.GetY()),
                static_cast<int>(size.GetWidth()), static_cast<int>(size.GetHeight()));
    return text;
}

CString ConfigFont(CFontType font)
{
    const bool bold = font.GetBold();
    const bool italic = font.GetItalic();
    const char* style = bold && italic ? "boldItalic" : bold ? "bold" : italic ? "italic" : "plain";
    CString text = CString(font.GetName()) + ", " + style + ", ";
    text.AppendFormat("%d", CAppletPublisher::FontSizeToPoints(font.GetSize()));
    return text;
}

int TruncateAngle(float angle)
{
    if (!std::isfinite(angle))
        return 0;
    const double truncated = std::trunc(static_cast<double>(angle));
    if (truncated >= 2147483647.0)
        return 2147483647;
    if (truncated <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(truncated);
}

CString ConfigFloat(float value)
{
    CString text;
    text.Format("%g", static_cast<double>(value));
    return text;
}

CString ConfigProjection(EProjectionKind kind)
{
    switch (ShownProjection(kind)) {
    case EProjectionKind::Sphere: return "sphere";
    case EProjectionKind::Cylinder: return "cylinder";
    case EProjectionKind::Flat: break;
    }
    return "flat";
}

CString ConfigTransition(ELoadingMode mode)
{
    switch (mode) {
    case ELoadingMode::Fade: return "fade";
    case ELoadingMode::Zoom: return "zoom";
    case ELoadingMode::Blinds: break;
    }
    return "blinds";
}

CString ConfigImageMode(ESizeMode mode)
{
    return mode == ESizeMode::Actual || mode == ESizeMode::FitPicture ? "original" : "stretch";
}

CString ConfigButtonAlign(ETextAlign align)
{
    switch (align) {
    case ETextAlign::Left: return "left";
    case ETextAlign::Right: return "right";
    case ETextAlign::Center: break;
    }
    return "center";
}

CString ConfigTextAlign(ETextAlign align)
{
    switch (align) {
    case ETextAlign::Right: return "right";
    case ETextAlign::Center: return "center";
    case ETextAlign::Left: break;
    }
    return "left";
}

CString BrowserTarget(int target)
{
    switch (target) {
    case 0: return "_blank";
    case 1: return "_parent";
    case 2: return "_self";
    default: return "_top";
    }
}

CString CConfigFileWriter::Build()
{
    CollectNames();
    WriteAudio();
    WriteScenes();
    WriteTourPaths();
    WriteSkin();

    m_main.text += m_viewer.text;
    if (m_viewerHotspotCount >= 1)
        m_main.Line("viewer.hotspot.number", Int(m_viewerHotspotCount));
    m_main.text += m_viewerHotspots.text;
    const std::pair<const char*, const Buffer*> groups[] = {{"2dimage.num", &m_images},
                                                            {"button.num", &m_buttons},
                                                            {"textlink.num", &m_textLinks},
                                                            {"label.num", &m_labels}};
    const int counts[] = {m_imageCount, m_buttonCount, m_textLinkCount, m_labelCount};
    for (int g = 0; g < 4; ++g) {
        if (counts[g] >= 1) {
            m_main.Line(groups[g].first, Int(counts[g]));
            m_main.text += groups[g].second->text;
        }
    }
    return m_main.text;
}

void CConfigFileWriter::PublishedLine(Buffer& buffer, const CString& key, const CString& path)
{
    const CString name = m_publisher.GetPublishedName(path);
    if (!name.IsEmpty())
        buffer.Line(key, name);
}

void CConfigFileWriter::CollectNames()
{
    m_publisher.SceneNames().clear();
    m_publisher.AudioFiles().clear();
    m_publisher.PathNames().clear();
    CProjectRootType& root = *m_publisher.GetProject();
    if (root.GetSceneSetCount() == 0)
        return;
    CSceneSetType scenes = root.GetSceneSet();
    for (int i = 0; i < scenes.GetSceneCount(); ++i) {
        CSceneType scene = scenes.GetSceneAt(i);
        m_publisher.SceneNames().push_back(scene.GetSceneName());
        m_publisher.SceneImagePaths().push_back(scene.GetFilePath());
    }
}

void CConfigFileWriter::WriteAudio()
{
    CProjectRootType& root = *m_publisher.GetProject();
    Buffer audio;
    int n = 0;
    const auto visit = [&](const CString& source) {
        if (m_publisher.FindAudioFile(source) != -1)
            return;
        const CString name = m_publisher.GetPublishedName(source);
        if (name.IsEmpty())
            return;
        audio.Line(Indexed("a", n, ".path"), name);
        ++n;
        m_publisher.AddAudioFile(source);
    };
    if (root.GetSceneSetCount() > 0) {
        CSceneSetType scenes = root.GetSceneSet();
        for (int i = 0; i < scenes.GetSceneCount(); ++i)
            visit(scenes.GetSceneAt(i).GetSceneSound());
        for (int i = 0; i < scenes.GetSceneCount(); ++i) {
            CSceneHotspotType hotspots = scenes.GetSceneAt(i).GetSceneHotspot();
            for (int h = 0; h < hotspots.GetSceneHotspotElementCount(); ++h) {
                CSceneHotspotElementType element = hotspots.GetSceneHotspotElementAt(h);
                if (element.GetSoundHotspotCount() == 1)
                    visit(element.GetSoundHotspot().GetSoundFile());
            }
        }
    }
    CTourPathSetType paths = root.GetTourPathSet();
    for (int p = 0; p < paths.GetPathCount(); ++p) {
        CPathType path = paths.GetPathAt(p);
        visit(path.GetSound());
        m_publisher.PathNames().push_back(path.GetPathName());
    }
    CMapHotspotType mapHotspots = root.GetMap().GetMapHotspot();
    for (int h = 0; h < mapHotspots.GetMapHotspotElementCount(); ++h) {
        CMapHotspotElementType element = mapHotspots.GetMapHotspotElementAt(h);
        if (element.GetSoundHotspotCount() == 1)
            visit(element.GetSoundHotspot().GetSoundFile());
    }
    if (n != 0) {
        m_main.Line("audio.num", Int(n));
        m_main.text += audio.text;
    }
}

template <typename Element>
bool CConfigFileWriter::WriteHotspotAction(Buffer& buffer, const CString& prefix, Element& element,
                                           CHotspotType& hotspot)
{
    CString action;
    if (element.GetTourHotspotCount() > 0) {
        CTourHotspotType tour = element.GetTourHotspot();
        action = "playpath(" + Int(m_publisher.FindPathName(tour.GetTourPath())) + ")";
        hotspot = tour.GetHotspot();
    } else if (element.GetSoundHotspotCount() > 0) {
        CSoundHotspotType sound = element.GetSoundHotspot();
        action = "playsound(" + Int(m_publisher.FindAudioFile(sound.GetSoundFile())) + ")";
        hotspot = sound.GetHotspot();
    } else if (element.GetImageHotspotCount() > 0) {
        auto image = element.GetImageHotspot();
        action = "playpano(" + Int(m_publisher.FindSceneImagePath(image.GetImage())) + ")";
        hotspot = image.GetHotspot();
    } else if (element.GetUrlHotspotCount() > 0) {
        CUrlHotspotType url = element.GetUrlHotspot();
        action = "openurl(" + CString(url.GetHref()) + ", " + BrowserTarget(url.GetTarget()) + ")";
        hotspot = url.GetHotspot();
    } else {
        return false;
    }
    buffer.Line(prefix + ".action", action);
    return true;
}

void CConfigFileWriter::WriteHotspotLines(Buffer& buffer, const CString& prefix, CHotspotType hotspot,
                                          bool withAppearance)
{
    buffer.Line(prefix + ".bounds", ConfigBounds(hotspot.GetPosition(), hotspot.GetSize()));
    PublishedLine(buffer, prefix + ".img", hotspot.GetImage());
    PublishedLine(buffer, prefix + ".mouseoverimg", hotspot.GetMOImage());
    PublishedLine(buffer, prefix + ".mousedownimg", hotspot.GetMDImage());
    if (withAppearance)
        buffer.Line(prefix + ".appearance", hotspot.GetVisible() ? "fix" : "float");
    buffer.Line(prefix + ".color", ConfigColor(hotspot.GetColor()));
    const CString hint = hotspot.GetHint();
    if (!hint.IsEmpty())
        buffer.Line(prefix + ".hint.text", hint);
    buffer.Line(prefix + ".hint.bg", ConfigColor(hotspot.GetHintColor()));
}

void CConfigFileWriter::WriteScenes()
{
    CProjectRootType& root = *m_publisher.GetProject();
    if (root.GetSceneSetCount() == 0)
        return;
    CSceneSetType scenes = root.GetSceneSet();
    const bool thumbnails = m_publisher.GetThumbnailWidth() > 0 && m_publisher.GetThumbnailHeight() > 0;
    Buffer buffer;
    const int count = scenes.GetSceneCount();
    for (int i = 0; i < count; ++i) {
        CSceneType scene = scenes.GetSceneAt(i);
        const CString s = Indexed("s", i);
        const EProjectionKind type = FromFileValue<EProjectionKind>(scene.GetImageType());
        buffer.Line(s + ".type", ConfigProjection(type));
        m_publisher.SceneTypes().push_back(type);
        buffer.Line(s + ".name", scene.GetSceneName());
        const int sound = m_publisher.FindAudioFile(scene.GetSceneSound());
        if (sound != -1)
            buffer.Line(s + ".sound", Int(sound));
        buffer.Line(s + ".transitioneffect", ConfigTransition(FromFileValue<ELoadingMode>(scene.GetLoadingMode())));
        const CString description = scene.GetSceneDescription();
        if (!description.IsEmpty())
            buffer.Line(s + ".description", description);
        PublishedLine(buffer, s + ".img", scene.GetFilePath());
        if (thumbnails) {
            const CString nail = m_publisher.GetSceneThumbnailName(i);
            if (!nail.IsEmpty())
                buffer.Line(s + ".nailimg", nail);
        }
        const std::pair<const char*, float> angles[] = {
            {".panmax", scene.GetMaxPan()},   {".panmin", scene.GetMinPan()},   {".pan", scene.GetInitialPan()},
            {".tiltmax", scene.GetMaxTilt()}, {".tiltmin", scene.GetMinTilt()}, {".tilt", scene.GetInitialTilt()},
            {".fovmax", scene.GetMaxFov()},   {".fovmin", scene.GetMinFov()},   {".fov", scene.GetInitialFov()},
        };
        for (const auto& [key, value] : angles)
            buffer.Line(s + key, Int(TruncateAngle(value)));

        CSceneHotspotType hotspots = scene.GetSceneHotspot();
        const int m = hotspots.GetSceneHotspotElementCount();
        if (m > 0) {
            buffer.Line(s + ".hotspot.num", Int(m));
            for (int j = 0; j < m; ++j) {
                CSceneHotspotElementType element = hotspots.GetSceneHotspotElementAt(m - 1 - j);
                const CString prefix = s + Indexed(".hs", j);
                CHotspotType hotspot;
                if (WriteHotspotAction(buffer, prefix, element, hotspot))
                    WriteHotspotLines(buffer, prefix, hotspot, true);
            }
        }
    }
    m_main.Line("scene.num", Int(count));
    m_main.text += buffer.text;
}

void CConfigFileWriter::WriteTourPaths()
{
    CProjectRootType& root = *m_publisher.GetProject();
    CTourPathSetType paths = root.GetTourPathSet();
    const CString defaultPath = paths.GetDefaultPath();
    bool autoplay = false;
    Buffer buffer;
    const int count = paths.GetPathCount();
    for (int i = 0; i < count; ++i) {
        CPathType path = paths.GetPathAt(i);
        const CString p = Indexed("p", i);
        const CString name = path.GetPathName();
        if (name == defaultPath)
            autoplay = path.GetAutoPlay();
        buffer.Line(p + ".name", name);
        const int sound = m_publisher.FindAudioFile(path.GetSound());
        if (sound != -1)
            buffer.Line(p + ".sound", Int(sound));
        buffer.Line(p + ".loop", Bool(path.GetLoop()));
        const int frames = path.GetFrameSetCount();
        buffer.Line(p + ".frame.num", Int(frames));
        for (int j = 0; j < frames; ++j) {
            CFrameType frame = path.GetFrameSetAt(j);
            const CString f = p + Indexed(".f", j);
            const int scene = m_publisher.FindSceneImagePath(frame.GetFileName());
            buffer.Line(f + ".s", Int(scene));
            buffer.Line(f + ".t", Int(frame.GetTime()));
            buffer.Line(f + ".v", ConfigFloat(frame.GetPan()) + ", " + ConfigFloat(frame.GetTilt()) + ", " +
                                      ConfigFloat(frame.GetFov()));
            const auto& types = m_publisher.SceneTypes();
            const bool flat = scene >= 0 && scene < static_cast<int>(types.size()) &&
                              ShownProjection(types[scene]) == EProjectionKind::Flat;
            if (flat)
                continue;
            bool zoomInPlace = false;
            if (j + 1 < frames) {
                CFrameType next = path.GetFrameSetAt(j + 1);
                zoomInPlace = TruncateAngle(frame.GetPan()) == TruncateAngle(next.GetPan()) &&
                              TruncateAngle(frame.GetFov()) != TruncateAngle(next.GetFov());
            }
            buffer.Line(f + ".d", zoomInPlace ? "0" : frame.GetDirection() ? "1" : "2");
        }
    }
    m_main.Line("path.num", Int(count));
    m_main.Line("path.default", Int(m_publisher.FindPathName(defaultPath)));
    m_main.Line("path.slideshow", Int(m_publisher.FindPathName(LoadResString(IDS_SLIDE_SHOW_PATH))));
    m_main.Line("path.autoplay", Bool(autoplay));
    m_main.text += buffer.text;
}

void CConfigFileWriter::WriteSkin()
{
    CSkinType skin = m_publisher.GetProject()->GetSkin();
    m_controlCount = skin.GetSkinElementCount();
    // An entry that holds several kinds writes the first in schema order.
    for (int i = 0; i < m_controlCount; ++i)
        VisitFirstSkinControl(skin.GetSkinElementAt(i), *this);
}

void CConfigFileWriter::WriteImageAction(Buffer& buffer, const CString& prefix, CActionType action)
{
    // Every child is read, whichever the kind: a document without one fails.
    const EActionKind kind = FromFileValue<EActionKind>(action.GetKind());
    const CString imagePath = action.GetActionImagePath();
    const CString href = action.GetHref();
    const int target = action.GetTargetKind();
    if (kind == EActionKind::PanoramaScene || kind == EActionKind::FlatScene) {
        const int scene = m_publisher.FindSceneImagePath(imagePath);
        if (scene != -1)
            buffer.Line(prefix + ".action", "playpano(" + Int(scene) + ")");
    } else if (kind == EActionKind::WebAddress && target >= 0 && target <= 3) {
        buffer.Line(prefix + ".action", "openurl(" + href + ", " + BrowserTarget(target) + ")");
    }
}

void CConfigFileWriter::VisitWindow(CWindowControlType& window)
{
    PublishedLine(m_main, "skin.bgimg", window.GetBackImage());
    const std::pair<const char*, CScrollbarType> bars[] = {{"hsbar", window.GetHScrollbar()},
                                                           {"vsbar", window.GetVScrollbar()}};
    for (const auto& [name, constBar] : bars) {
        CScrollbarType bar = constBar;
        const CString prefix(name);
        m_main.Line(prefix + ".bgcolor", ConfigColor(bar.GetBackColor()));
        PublishedLine(m_main, prefix + ".bar.img", bar.GetBarImage());
        PublishedLine(m_main, prefix + ".bar.mouseoverimg", bar.GetMOImage());
        PublishedLine(m_main, prefix + ".bar.mousedownimg", bar.GetMDImage());
    }
}

void CConfigFileWriter::VisitViewer(CViewerControlType& viewer)
{
    if (!Visible(viewer.GetSize()))
        return;
    m_viewer.Line("viewer.z", Int(NextZ()));
    m_viewer.Line("viewer.bounds", ConfigBounds(viewer.GetPosition(), viewer.GetSize()));
    m_viewer.Line("viewer.bgcolor", ConfigColor(viewer.GetBackColor()));
    PublishedLine(m_viewer, "viewer.frame", viewer.GetMaskImage());
}

void CConfigFileWriter::VisitMap(CMapControlType& map)
{
    if (!Visible(map.GetSize()))
        return;
    m_main.Line("map.z", Int(NextZ()));
    m_main.Line("map.bounds", ConfigBounds(map.GetPosition(), map.GetSize()));
    m_main.Line("map.bgcolor", ConfigColor(map.GetBackColor()));
    m_main.Line("map.bordercolor", ConfigColor(map.GetBorderColor()));
    WriteMap("map");
}

void CConfigFileWriter::VisitImageSet(CImageControlType& image)
{
    if (!Visible(image.GetSize()))
        return;
    const CString prefix = Indexed("2d", m_imageCount++);
    m_images.Line(prefix + ".z", Int(NextZ()));
    m_images.Line(prefix + ".bounds", ConfigBounds(image.GetPosition(), image.GetSize()));
    m_images.Line(prefix + ".mode", ConfigImageMode(FromFileValue<ESizeMode>(image.GetSizeMode())));
    PublishedLine(m_images, prefix + ".img", image.GetImage());
    WriteImageAction(m_images, prefix, image.GetAction());
}

void CConfigFileWriter::VisitListbox(CListboxControlType& list)
{
    if (!Visible(list.GetSize()))
        return;
    m_main.Line("list.z", Int(NextZ()));
    m_main.Line("list.bounds", ConfigBounds(list.GetPosition(), list.GetSize()));
    m_main.Line("list.bgcolor", ConfigColor(list.GetBackColor()));
    m_main.Line("list.text.font", ConfigFont(list.GetTextFont()));
    m_main.Line("list.text.color", ConfigColor(list.GetTextColor()));
    m_main.Line("list.text.mouseovercolor", ConfigColor(list.GetTextMOColor()));
    m_main.Line("list.text.mousedowncolor", ConfigColor(list.GetTextMDColor()));
    m_main.Line("list.bordercolor", ConfigColor(list.GetBorderColor()));
}

void CConfigFileWriter::VisitCombobox(CComboboxControlType& combo)
{
    if (!Visible(combo.GetSize()))
        return;
    CButtonImageType button = combo.GetButtonImage();
    m_main.Line("cbb.z", Int(NextZ()));
    m_main.Line("cbb.bounds", ConfigBounds(combo.GetPosition(), combo.GetSize()));
    m_main.Line("cbb.bgcolor", ConfigColor(ComboboxOnButtonImage(button).GetBackColor()));
    m_main.Line("cbb.text.font", ConfigFont(combo.GetTextFont()));
    m_main.Line("cbb.text.color", ConfigColor(combo.GetTextColor()));
    m_main.Line("cbb.text.mouseovercolor", ConfigColor(combo.GetTextMOColor()));
    m_main.Line("cbb.text.mousedowncolor", ConfigColor(combo.GetTextMDColor()));
    PublishedLine(m_main, "cbb.btn.img", button.GetImage());
    PublishedLine(m_main, "cbb.btn.mouseoverimg", button.GetMOImage());
    PublishedLine(m_main, "cbb.btn.mousedownimg", button.GetMDImage());
    m_main.Line("cbb.bordercolor", ConfigColor(combo.GetBorderColor()));
}

void CConfigFileWriter::VisitButtonSet(CButtonControlType& button)
{
    CSizeType size = button.GetSize();
    if (!Visible(size))
        return;
    CLocationType position = button.GetPosition();
    const int x = position.GetX();
    const int y = position.GetY();
    const bool onViewer = x >= m_publisher.ViewerLeft() && x < m_publisher.ViewerRight() &&
                          y >= m_publisher.ViewerTop() && y < m_publisher.ViewerBottom();
    Buffer& buffer = onViewer ? m_viewerHotspots : m_buttons;
    CString prefix;
    if (onViewer) {
        prefix = Indexed("viewer.hs", m_viewerHotspotCount++);
        // Relative to the viewer, in a wider type: a viewer at a negative
        // place may hold a button farther than the int range from it.
        CString bounds;
        bounds.Format("%lld, %lld, %d, %d", static_cast<long long>(x) - m_publisher.ViewerLeft(),
                      static_cast<long long>(y) - m_publisher.ViewerTop(), static_cast<int>(size.GetWidth()),
                      static_cast<int>(size.GetHeight()));
        buffer.Line(prefix + ".bounds", bounds);
    } else {
        prefix = Indexed("btn", m_buttonCount++);
        buffer.Line(prefix + ".z", Int(NextZ()));
        buffer.Line(prefix + ".bounds", ConfigBounds(position, size));
    }
    buffer.Line(prefix + ".style", button.GetButtonEffect() ? "button" : "static");
    const CString text = button.GetText();
    if (!text.IsEmpty())
        buffer.Line(prefix + ".text", text);
    buffer.Line(prefix + ".text.align", ConfigButtonAlign(FromFileValue<ETextAlign>(button.GetTextAlign())));
    buffer.Line(prefix + ".text.font", ConfigFont(button.GetTextFont()));
    buffer.Line(prefix + ".text.color", ConfigColor(button.GetColor()));
    const CString hint = button.GetHint();
    if (!hint.IsEmpty())
        buffer.Line(prefix + ".hint.text", hint);
    buffer.Line(prefix + ".hint.bgcolor", ConfigColor(button.GetHintColor()));
    PublishedLine(buffer, prefix + ".img", button.GetImage());
    PublishedLine(buffer, prefix + ".mouseoverimg", button.GetMOImage());
    PublishedLine(buffer, prefix + ".mousedownimg", button.GetMDImage());
    WriteButtonAction(buffer, prefix, button);
}

void CConfigFileWriter::WriteButtonAction(Buffer& buffer, const CString& prefix, CButtonControlType& button)
{
    static constexpr const char* kActions[] = {nullptr,  "left",    "right",       "up",       "down",
                                               "zoomin", "zoomout", "forward",     "backward", "reset",
                                               nullptr,  "stop",    "closewindow", "mute",     "showhelp"};
    const int action = button.GetButtonAction();
    if (action >= 1 && action <= 14 && kActions[action]) {
        buffer.Line(prefix + ".action", kActions[action]);
    } else if (action == 15) {
        CString target = button.GetTarget();
        if (target != "_blank" && target != "_parent" && target != "_self")
            target = "_top";
        buffer.Line(prefix + ".action", "openurl(" + CString(button.GetHref()) + ", " + target + ")");
    } else if (action == 16) {
        const int path = m_publisher.FindPathName(button.GetTourPath());
        if (path != -1)
            buffer.Line(prefix + ".action", "playpath(" + Int(path) + ")");
    } else if (action == 17) {
        const int scene = m_publisher.FindSceneImagePath(button.GetLinkImage());
        if (scene != -1)
            buffer.Line(prefix + ".action", "playpano(" + Int(scene) + ")");
    }
}

void CConfigFileWriter::VisitThumbnail(CThumbnailControlType& bar)
{
    if (!Visible(bar.GetSize()))
        return;
    m_main.Line("tb.z", Int(NextZ()));
    m_main.Line("tb.bounds", ConfigBounds(bar.GetPosition(), bar.GetSize()));
    m_main.Line("tb.bgcolor", ConfigColor(bar.GetBackColor()));
    m_main.Line("tb.selectbordercolor", ConfigColor(bar.GetSelectColor()));
    m_main.Line("tb.mouseoverbordercolor", ConfigColor(bar.GetMOSelectColor()));
    m_main.Line("tb.mousedownbordercolor", ConfigColor(bar.GetMDSelectColor()));
    m_main.Line("tb.mode", bar.GetLineMode() ? "singleline" : "multiline");
    m_main.Line("tb.showname", Bool(bar.GetSceneNameVisible()));
    m_main.Line("tb.labelcolor", ConfigColor(bar.GetSceneNameColor()));
    CString nail;
    nail.Format("%d, %d", static_cast<int>(bar.GetElementWidth()), static_cast<int>(bar.GetElementHeight()));
    m_main.Line("tb.nailsize", nail);
    m_main.Line("tb.bordercolor", ConfigColor(bar.GetBorderColor()));
}

void CConfigFileWriter::VisitAgentInfo(CAgentInfoControlType& agent)
{
    if (!Visible(agent.GetSize()))
        return;
    m_main.Line("agentinfo.z", Int(NextZ()));
    m_main.Line("agentinfo.bounds", ConfigBounds(agent.GetPosition(), agent.GetSize()));
    m_main.Line("agentinfo.layout", agent.GetLayout() ? "horizontal" : "vertical");
    PublishedLine(m_main, "agentinfo.img", agent.GetAgentImage());
    const std::pair<const char*, CString> texts[] = {{"agentinfo.name", agent.GetName()},
                                                     {"agentinfo.phone", agent.GetPhone()},
                                                     {"agentinfo.fax", agent.GetFax()},
                                                     {"agentinfo.mail", agent.GetEmail()},
                                                     {"agentinfo.website", agent.GetWebsite()}};
    for (const auto& [key, value] : texts) {
        if (!value.IsEmpty())
            m_main.Line(key, value);
    }
}

template <class Text>
void CConfigFileWriter::WriteTextLines(Buffer& buffer, const CString& prefix, Text& text)
{
    buffer.Line(prefix + ".z", Int(NextZ()));
    buffer.Line(prefix + ".bounds", ConfigBounds(text.GetPosition(), text.GetSize()));
    const CString shown = text.GetText();
    if (!shown.IsEmpty())
        buffer.Line(prefix + ".text", shown);
    buffer.Line(prefix + ".text.align", ConfigTextAlign(FromFileValue<ETextAlign>(text.GetTextAlign())));
    buffer.Line(prefix + ".text.font", ConfigFont(text.GetTextFont()));
    buffer.Line(prefix + ".text.color", ConfigColor(text.GetTextColor()));
}

void CConfigFileWriter::VisitTextLinkSet(CTextLinkControlType& link)
{
    if (!Visible(link.GetSize()))
        return;
    const CString prefix = Indexed("tl", m_textLinkCount++);
    WriteTextLines(m_textLinks, prefix, link);
    m_textLinks.Line(prefix + ".text.mouseovercolor", ConfigColor(link.GetTextMOColor()));
    m_textLinks.Line(prefix + ".text.mousedowncolor", ConfigColor(link.GetTextMDColor()));
    const int behavior = link.GetLinkBehavior();
    m_textLinks.Line(prefix + ".style", behavior == 0   ? "AlwaysUnderline"
                                        : behavior == 1 ? "HoverUnderline"
                                                        : "NeverUnderline");
    WriteImageAction(m_textLinks, prefix, link.GetAction());
}

template <class Panel>
void CConfigFileWriter::WriteTextPanel(const CString& name, Panel& panel)
{
    if (!Visible(panel.GetSize()))
        return;
    m_main.Line(name + ".z", Int(NextZ()));
    m_main.Line(name + ".bounds", ConfigBounds(panel.GetPosition(), panel.GetSize()));
    m_main.Line(name + ".text.font", ConfigFont(panel.GetTextFont()));
    m_main.Line(name + ".text.color", ConfigColor(panel.GetTextColor()));
}

void CConfigFileWriter::VisitSceneDescription(CSceneDescriptionControlType& description)
{
    WriteTextPanel("scenedes", description);
}

void CConfigFileWriter::VisitStatusbar(CStatusbarControlType& bar)
{
    WriteTextPanel("statusbar", bar);
}

void CConfigFileWriter::VisitLabelSet(CLabelControlType& label)
{
    if (!Visible(label.GetSize()))
        return;
    WriteTextLines(m_labels, Indexed("lbl", m_labelCount++), label);
}

void CConfigFileWriter::WriteMap(const CString& prefix)
{
    CMapType map = m_publisher.GetProject()->GetMap();
    PublishedLine(m_main, prefix + ".img", map.GetFilePath());
    CMapHotspotType hotspots = map.GetMapHotspot();
    const int m = hotspots.GetMapHotspotElementCount();
    Buffer hotspotBuffer;
    Buffer compassBuffer;
    int hotspotCount = 0;
    int compassCount = 0;
    for (int j = 0; j < m; ++j) {
        CMapHotspotElementType element = hotspots.GetMapHotspotElementAt(m - 1 - j);
        CHotspotType hotspot;
        const CString hs = prefix + Indexed(".hs", hotspotCount);
        if (WriteHotspotAction(hotspotBuffer, hs, element, hotspot)) {
            WriteHotspotLines(hotspotBuffer, hs, hotspot, false);
            ++hotspotCount;
        } else if (element.GetCompassHotspotCount() > 0) {
            CCompassHotspotType compass = element.GetCompassHotspot();
            const CString cp = prefix + Indexed(".cp", compassCount++);
            compassBuffer.Line(cp + ".scene", Int(m_publisher.FindSceneImagePath(compass.GetLinkedPanorama())));
            const CString image = compass.GetCompassImage();
            const CString standard = m_publisher.ResourceFile("compass.gif");
            const CString picture = image == m_publisher.GetPlaceholder() ? standard : m_publisher.Resolve(image);
            CSize size;
            const EPictureProbe probe = ProbePictureSize(picture, size);
            if (probe == EPictureProbe::OutOfMemory) {
                ShowTaskModalOutOfMemoryMessage();
            } else if (probe != EPictureProbe::Loaded) {
                CString text;
                text.Format("%s%s%s", "CPicture.LoadFromFile", ": ", picture.GetString());
                TaskModalMessageBox(mb::OK | mb::ICONERROR, text, "Error");
            }
            CLocationType position = compass.GetPosition();
            CString location;
            location.Format("%d, %d", static_cast<int>(position.GetX()) + size.cx / 2,
                            static_cast<int>(position.GetY()) + size.cy / 2);
            compassBuffer.Line(cp + ".loc", location);
            compassBuffer.Line(cp + ".bordercolor", ConfigColor(compass.GetBorderColor()));
            const CString published = m_publisher.GetPublishedNameOr(image, standard);
            if (!published.IsEmpty())
                compassBuffer.Line(cp + ".img", published);
            compassBuffer.Line(cp + ".dim", Int(compass.GetBrightness()));
            compassBuffer.Line(cp + ".initangle", Int(compass.GetInitialAngle()));
        }
    }
    m_main.Line(prefix + ".hotspot.number", Int(hotspotCount));
    m_main.text += hotspotBuffer.text;
    m_main.Line(prefix + ".compass.number", Int(compassCount));
    m_main.text += compassBuffer.text;
}
