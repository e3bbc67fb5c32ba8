// Frames per second of the panorama viewer's whole frame at 1920 x 1080:
// the renderer's work for the frame, the navigation strip over it and the
// conversion of the view into the surface the screen takes, as the viewer's
// timer tick does it. Cases: a pan (the fast render), a zoom (a full
// render) and the frame alone (strip and conversion). The window is a
// stand-in that presents nothing.

#include "panorama/PanoViewer.h"
#include "panorama/ViewerWindow.h"
#include "panorama/ViewerWindowFactory.h"
#include "res/ResourceLibrary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

class CNullWindow : public CViewerWindow {
public:
    CWnd* GetWnd() override { return nullptr; }
    void Present(const CBitmap& frame) override { benchmark::DoNotOptimize(&frame); }
    void StartTimer(int, int) override {}
    void StopTimer(int) override {}
    void CaptureMouse() override {}
    void ReleaseMouse() override {}
    void TakeFocus() override {}
    void Show(bool) override {}
    void DestroyViewerWindow() override {}
};

class CNullWindows : public CViewerWindowFactory {
public:
    std::unique_ptr<CViewerWindow> CreateViewerWindow(CPanoViewer&, CWnd*, const CRect&) override
    {
        return std::make_unique<CNullWindow>();
    }
};

// A textured equirectangular picture.
CDibBuffer MakeSphere(int width, int height)
{
    CDibBuffer picture(width, height);
    for (int row = 0; row < height; ++row) {
        std::uint8_t* pixel = picture.BufferRow(row);
        const double polar = std::numbers::pi * (row + 0.5) / height;
        for (int column = 0; column < width; ++column) {
            const double azimuth = 2.0 * std::numbers::pi * column / width;
            const int texture = ((column * 7) ^ (row * 13)) & 31;
            pixel[0] = static_cast<std::uint8_t>(std::clamp(128.0 + 90.0 * std::cos(azimuth) + texture, 0.0, 255.0));
            pixel[1] = static_cast<std::uint8_t>(std::clamp(128.0 + 90.0 * std::cos(polar) - texture, 0.0, 255.0));
            pixel[2] = static_cast<std::uint8_t>(std::clamp(128.0 + 90.0 * std::sin(2 * azimuth), 0.0, 255.0));
            pixel += 3;
        }
    }
    return picture;
}

struct CViewerBench {
    CNullWindows windows;
    CManualClock clock;
    CPanoViewer viewer{windows, clock};

    CViewerBench()
    {
        // The strip's picture from the English library.
        try {
            SetResourceModule(CResourceLibrary::Load(std::string(QM_LANGUAGE_DIR) + "/English.lang"));
        } catch (const ResourceError&) {
        }
        viewer.Create(nullptr, CRect(0, 0, kWidth, kHeight));
        static const CDibBuffer source = MakeSphere(8000, 4000);
        auto scene = std::make_unique<CPanoScene>();
        scene->SetProjectionKind(EProjectionKind::Sphere);
        scene->SetImagePath("bench-sphere");
        scene->SetImage(std::make_unique<CDibSection>(source.Clone(), -1));
        scene->SetInitialFov(90);
        const float pan = scene->GetInitialPan();
        const float fov = scene->GetInitialFov();
        viewer.ShowSceneNow(std::move(scene), pan, 0.0f, fov);
    }
    ~CViewerBench() { SetResourceModule(nullptr); }

    void Tick()
    {
        clock.Advance(CPanoViewer::kTimerMilliseconds);
        viewer.OnTimer(CPanoViewer::kTimerId);
    }
};

void Report(benchmark::State& state)
{
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ViewerPanFrame(benchmark::State& state)
{
    CViewerBench bench;
    bench.viewer.SetSpeeds(0.5f, 0.0f, 0.0f);
    for (auto _ : state) {
        bench.Tick();
    }
    Report(state);
}

void BM_ViewerZoomFrame(benchmark::State& state)
{
    CViewerBench bench;
    float speed = 0.3f;
    for (auto _ : state) {
        // Back and forth between the limits, so that every tick renders in full.
        const float fov = bench.viewer.GetRenderer()->GetFov();
        if (fov < 0.8f || fov > 2.0f) {
            speed = fov < 0.8f ? 0.3f : -0.3f;
        }
        bench.viewer.SetSpeeds(0.0f, 0.0f, speed);
        bench.Tick();
    }
    Report(state);
}

void BM_ViewerFrameOnly(benchmark::State& state)
{
    CViewerBench bench;
    for (auto _ : state) {
        bench.viewer.Blit();
    }
    Report(state);
}

} // namespace

BENCHMARK(BM_ViewerPanFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerZoomFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerFrameOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
