#pragma once

#include "pictures/DisplayPicture.h"
#include "tourobjects/MapHotspot.h"

// A compass on the tour map: shows the viewing direction of one scene (the
// linked panorama). Its image path is the compass picture's file, the
// default text standing for the built-in compass (GIF resource 385); it is
// always as large as its picture.
class CCompassHotspot : public CMapHotspot {
public:
    static constexpr int kDefaultBrightness = 80;
    static constexpr COLORREF kDefaultBorderColor = 0xFF0000; // blue
    // The size without a picture.
    static constexpr int kDefaultSize = 32;
    static constexpr int kAngleLimit = 180;
    static constexpr int kBrightnessLimit = 100;

    CCompassHotspot() : CMapHotspot(EHotspotKind::Compass) {}
    // Copies every field but the pictures.
    CCompassHotspot(const CCompassHotspot& other);

    // Also sets the image path to the default text: the built-in compass.
    void AssignNumber() override;
    // The compass picture: the built-in one for the default text, else the
    // file.
    void ReloadResources() override;
    // The compass has a picture of its own: read as ReloadResources does.
    void ReloadResourcesFrom(CPictureShare&) override { ReloadResources(); }
    // The compass picture stretched over the box.
    void Draw(CDC& dc) override;
    // The picture's size whatever size is asked for (32 x 32 without a
    // picture); ignores the lock and does not call OnBoundsChanged.
    void SetBoundsChecked(int x, int y, int width, int height) override;
    // CompassHotspot: Position, Size, BorderColor, Brightness, CompassImage,
    // LinkedPanorama, InitialAngle (paths relative); no Hotspot child.
    CMapHotspotElementType SaveMapXml(const CString& projectPath) const override;
    std::unique_ptr<CDrawObject> CreateAt(int x, int y) const override;
    std::unique_ptr<CDrawObject> Duplicate(int x, int y) const override;
    // Its own rows on the map page's panel: position without size, border
    // colour, brightness and picture, then the linked panorama and the
    // initial angle.
    void FillProperties() override;
    // Reads them back, reloads the picture and takes its size; the angle and
    // the brightness are held within their limits last.
    void ApplyProperties() override;

    COLORREF GetBorderColor() const { return m_borderColor; }
    void SetBorderColor(COLORREF color) { m_borderColor = color; }
    int GetBrightness() const { return m_brightness; }
    void SetBrightness(int brightness) { m_brightness = brightness; }
    const CString& GetCompassImage() const { return GetImagePath(); }
    void SetCompassImage(const CString& path) { SetImagePath(path); }
    const CString& GetLinkedPanorama() const { return m_linkedScene; }
    void SetLinkedPanorama(const CString& imagePath) { m_linkedScene = imagePath; }
    int GetInitialAngle() const { return m_initialAngle; }
    void SetInitialAngle(int degrees) { m_initialAngle = degrees; }
    const CDisplayPicture& GetCompassPicture() const { return m_compassPicture; }

private:
    enum CompassSlot { kXRow = kKindSlot, kYRow, kBorderRow, kBrightnessRow, kImageFileRow, kPanoramaRow, kAngleRow };

    // The angle into -180..180 and the brightness into -100..100.
    void ClampSettings();

    int m_brightness = kDefaultBrightness;
    int m_initialAngle = 0;
    CString m_linkedScene;
    COLORREF m_borderColor = kDefaultBorderColor;
    CDisplayPicture m_compassPicture;
};
