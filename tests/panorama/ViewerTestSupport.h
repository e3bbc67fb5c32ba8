#pragma once

// Test doubles of the viewer's window and the scene pictures the viewer
// tests show.
#include "base/ScopedMessageBoxPresenter.h"
#include "codecs/BmpCodec.h"
#include "gdi/DC.h"
#include "panorama/PanoViewer.h"
#include "panorama/ViewerWindow.h"
#include "panorama/ViewerWindowFactory.h"
#include "res/ResourceLibrary.h"
#include "services/MessageBoxes.h"
#include "services/NamedList.h"
#include "services/NavigateCommand.h"
#include "services/PathCursorListener.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "tests/panorama/RenderTestSupport.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// What the viewer did with its window, kept by the factory so that the test
// sees it while the viewer owns the window.
struct CViewerWindowRecord {
    std::vector<CDibBuffer> frames; // copies of every presented frame
    int timerId = 0;
    int timerMilliseconds = 0;
    bool timerRunning = false;
    bool captured = false;
    int focusRequests = 0;
    bool shown = false;
    bool destroyed = false;
};

class CRecordingViewerWindow : public CViewerWindow {
public:
    CRecordingViewerWindow(CPanoViewer& viewer, CViewerWindowRecord& record, CWnd* wnd)
        : m_viewer(viewer),
          m_record(record),
          m_wnd(wnd)
    {
    }

    CWnd* GetWnd() override { return m_wnd; }
    void Present(const CBitmap& frame) override { m_record.frames.push_back(CDC(frame).CopyToDib()); }
    void StartTimer(int id, int milliseconds) override
    {
        m_record.timerId = id;
        m_record.timerMilliseconds = milliseconds;
        m_record.timerRunning = true;
    }
    void StopTimer(int id) override
    {
        if (id == m_record.timerId)
            m_record.timerRunning = false;
    }
    void CaptureMouse() override { m_record.captured = true; }
    void ReleaseMouse() override { m_record.captured = false; }
    void TakeFocus() override { ++m_record.focusRequests; }
    void Show(bool show) override { m_record.shown = show; }
    void DestroyViewerWindow() override
    {
        m_record.destroyed = true;
        m_viewer.ReleaseWindowResources();
    }

private:
    CPanoViewer& m_viewer;
    CViewerWindowRecord& m_record;
    CWnd* m_wnd;
};

class CRecordingWindows : public CViewerWindowFactory {
public:
    // `wnd` stands for the toolkit window (an opaque pointer).
    explicit CRecordingWindows(CWnd* wnd = nullptr) : m_wnd(wnd) {}

    std::unique_ptr<CViewerWindow> CreateViewerWindow(CPanoViewer& viewer, CWnd*, const CRect&) override
    {
        record = CViewerWindowRecord();
        return std::make_unique<CRecordingViewerWindow>(viewer, record, m_wnd);
    }

    CViewerWindowRecord record;

private:
    CWnd* m_wnd;
};

// Records the positions a viewer tells its path cursor.
class CRecordingCursor : public CPathCursorListener {
public:
    void OnPlayPosition(int milliseconds) override { positions.push_back(milliseconds); }
    std::vector<int> positions;
};

// The English library and a scripted presenter for the boxes, with a
// window token the presenter knows.
class CViewerBoxes {
public:
    CViewerBoxes() : m_scope(presenter)
    {
        SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
        presenter.AddWindow(Window());
    }
    ~CViewerBoxes()
    {
        SetMessageBoxOwner(nullptr);
        SetResourceModule(nullptr);
    }
    CViewerBoxes(const CViewerBoxes&) = delete;
    CViewerBoxes& operator=(const CViewerBoxes&) = delete;

    // A window as the presenter and the viewer pass it: never dereferenced.
    CWnd* Window() { return reinterpret_cast<CWnd*>(&m_token); }

    CScriptedMessageBoxPresenter presenter;

private:
    CScopedMessageBoxPresenter m_scope;
    char m_token = 0;
};

// Scene pictures written once per test run: the sphere fixture, a
// cylinder and a flat picture.
struct CSceneFiles {
    std::string folder;
    std::string sphere = std::string(QM_TEST_DATA_DIR) + "/imaging/sphere.png";
    std::string sphere2;
    std::string cylinder;
    std::string flat;

    static const CSceneFiles& Get()
    {
        static const CSceneFiles files;
        return files;
    }

    CSceneFiles()
    {
        folder = (std::filesystem::temp_directory_path() / ("qm-viewer-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(folder);
        sphere2 = Write("sphere2.bmp", MakeSmoothPicture(256, 128));
        cylinder = Write("cylinder.bmp", MakeSmoothPicture(800, 200));
        flat = Write("flat.bmp", MakeSmoothPicture(400, 300));
    }
    ~CSceneFiles()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

private:
    std::string Write(const char* name, const CDibBuffer& pixels) const
    {
        const std::string path = folder + "/" + name;
        const std::vector<std::uint8_t> bytes = EncodeBmp(pixels);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
};

// Documents number the kinds 0 sphere, 1 cylinder, 2 flat.
constexpr int kDocSphere = 0;
constexpr int kDocCylinder = 1;
constexpr int kDocFlat = 2;

// Scene view data with the whole circle, tilt +-90, fov 10..120 (degrees;
// for a flat picture the same numbers are pixels, so it gets its own).
inline CNamedList SceneData(const std::string& path, int documentKind, int transition = 0)
{
    CNamedList data;
    data.name = path.c_str();
    data.kind = FromFileValue<EProjectionKind>(documentKind);
    data.transition = FromFileValue<ELoadingMode>(transition);
    if (documentKind == kDocFlat) {
        data.initialPan = 200;
        data.initialTilt = 150;
        data.initialFov = 200;
        data.panMax = 400;
        data.panMin = 0;
        data.tiltMax = 300;
        data.tiltMin = 0;
        data.fovMax = 400;
        data.fovMin = 40;
        return data;
    }
    data.initialFov = 70;
    data.panMax = 180;
    data.panMin = -180;
    data.tiltMax = 90;
    data.tiltMin = -90;
    data.fovMax = 120;
    data.fovMin = 10;
    return data;
}

inline std::unique_ptr<CNavigateCommand> Key(const std::string& scene, float pan, float tilt, float fov, int seconds,
                                             bool increasing = true)
{
    auto key = std::make_unique<CNavigateCommand>();
    key->text = scene.c_str();
    key->pan = pan;
    key->tilt = tilt;
    key->fov = fov;
    key->flag = increasing;
    key->value = seconds;
    return key;
}

inline bool SamePixels(const CDibBuffer& a, const CDibBuffer& b)
{
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Bits(), a.Bits() + a.SizeInBytes(), b.Bits());
}
