#pragma once

#include "base/ScopedMessageBoxPresenter.h"
#include "gdi/DibBuffer.h"
#include "panorama/PanoScene.h"
#include "res/ResourceLibrary.h"
#include "services/ScriptedMessageBoxPresenter.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A smooth picture whose pixels tell where they are: blue follows the
// column around the full circle (a cosine, so the seam is smooth too),
// green the row, red a slow mix of both.
inline CDibBuffer MakeSmoothPicture(int width, int height)
{
    CDibBuffer picture(width, height);
    for (int row = 0; row < height; ++row) {
        std::uint8_t* pixel = picture.BufferRow(row);
        for (int column = 0; column < width; ++column) {
            const double angle = 2.0 * M_PI * column / width;
            pixel[0] = static_cast<std::uint8_t>(127.5 + 120.0 * std::cos(angle));
            pixel[1] = static_cast<std::uint8_t>(10.0 + 235.0 * row / (height - 1));
            pixel[2] = static_cast<std::uint8_t>(127.5 + 100.0 * std::sin(angle) * std::sin(M_PI * row / height));
            pixel += 3;
        }
    }
    return picture;
}

// A scene of the renderers' kind with the given pixels.
inline std::unique_ptr<CPanoScene> MakeScene(EProjectionKind kind, CDibBuffer pixels,
                                             const char* path = "/scenes/test.jpg")
{
    auto scene = std::make_unique<CPanoScene>();
    scene->SetProjectionKind(kind);
    scene->SetImagePath(path);
    scene->SetImage(std::make_unique<CDibSection>(std::move(pixels), -1));
    return scene;
}

// Records the boxes the imaging code raises while it lives, with the
// English library's texts.
class CBoxRecorder {
public:
    CBoxRecorder() : m_scope(m_presenter)
    {
        SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
    }
    ~CBoxRecorder() { SetResourceModule(nullptr); }
    CBoxRecorder(const CBoxRecorder&) = delete;
    CBoxRecorder& operator=(const CBoxRecorder&) = delete;

    std::vector<CMessageBoxRecord> Boxes() const { return m_presenter.Boxes(); }

private:
    CScriptedMessageBoxPresenter m_presenter;
    CScopedMessageBoxPresenter m_scope;
};

inline const std::uint8_t* PixelAt(const CDibBuffer& buffer, int x, int bufferRow)
{
    return buffer.BufferRow(bufferRow) + x * 3;
}
