// Frames per second of the panorama viewer's whole frame at 1920 x 1080:
// the renderer's work for the frame, the navigation strip over it and the
// conversion of the view into the surface the screen takes, as the viewer's
// timer tick does it. Cases: a pan (the fast render), a zoom (a full
// render) and the frame alone (strip and conversion), each beside the
// renderer alone making the same moves on the same viewer (no conversion, no
// strip). The window is a stand-in that presents nothing. After the
// benchmarks, prints the pan frame over the fast path and the zoom frame
// over the smooth path, measured side by side in one run.

#include "panorama/PanoViewer.h"
#include "panorama/ViewerWindow.h"
#include "panorama/ViewerWindowFactory.h"
#include "res/ResourceLibrary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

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

    // The pan or zoom step of one tick (speeds are per second), made on the
    // renderer alone.
    void PanRenderer()
    {
        CPanoRenderer& renderer = *viewer.GetRenderer();
        renderer.SetPan(renderer.GetPan() + CPanoViewer::kTimerMilliseconds * kPanSpeed / 1000.0f);
        renderer.UpdateIfChanged();
    }
    void ZoomRenderer()
    {
        CPanoRenderer& renderer = *viewer.GetRenderer();
        renderer.SetFov(renderer.GetFov() + CPanoViewer::kTimerMilliseconds * ZoomSpeed() / 1000.0f);
        renderer.UpdateIfChanged();
    }
    void ZoomTick()
    {
        viewer.SetSpeeds(0.0f, 0.0f, ZoomSpeed());
        Tick();
    }

    static constexpr float kPanSpeed = 0.5f;

private:
    // Back and forth between the limits, so that every tick renders in full.
    float ZoomSpeed()
    {
        const float fov = viewer.GetRenderer()->GetFov();
        if (fov < 0.8f || fov > 2.0f) {
            m_zoomSpeed = fov < 0.8f ? 0.3f : -0.3f;
        }
        return m_zoomSpeed;
    }
    float m_zoomSpeed = 0.3f;
};

void Report(benchmark::State& state)
{
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ViewerPanFrame(benchmark::State& state)
{
    CViewerBench bench;
    bench.viewer.SetSpeeds(CViewerBench::kPanSpeed, 0.0f, 0.0f);
    for (auto _ : state) {
        bench.Tick();
    }
    Report(state);
}

void BM_ViewerZoomFrame(benchmark::State& state)
{
    CViewerBench bench;
    for (auto _ : state) {
        bench.ZoomTick();
    }
    Report(state);
}

void BM_RendererPanAlone(benchmark::State& state)
{
    CViewerBench bench;
    for (auto _ : state) {
        bench.PanRenderer();
    }
    Report(state);
}

void BM_RendererZoomAlone(benchmark::State& state)
{
    CViewerBench bench;
    for (auto _ : state) {
        bench.ZoomRenderer();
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

// Milliseconds per frame of each action, medians of rounds taken in turn,
// so that both see the same load of a shared machine.
std::vector<double> SideBySide(const std::vector<std::function<void()>>& actions, int rounds, int frames)
{
    std::vector<std::vector<double>> times(actions.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < actions.size(); ++k) {
            const auto start = std::chrono::steady_clock::now();
            for (int n = 0; n < frames; ++n) {
                actions[k]();
            }
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            times[k].push_back(spent.count() / frames);
        }
    }
    std::vector<double> medians;
    for (std::vector<double>& t : times) {
        std::sort(t.begin(), t.end());
        medians.push_back(t[t.size() / 2]);
    }
    return medians;
}

void PrintRatios()
{
    CViewerBench bench;
    bench.viewer.SetSpeeds(CViewerBench::kPanSpeed, 0.0f, 0.0f);
    const std::vector<double> pan = SideBySide({[&] { bench.Tick(); }, [&] { bench.PanRenderer(); }}, 9, 20);
    const std::vector<double> zoom = SideBySide({[&] { bench.ZoomTick(); }, [&] { bench.ZoomRenderer(); }}, 9, 20);
    std::printf("pan frame %.2f ms, fast path alone %.2f ms: %.2f\n", pan[0], pan[1], pan[0] / pan[1]);
    std::printf("zoom frame %.2f ms, smooth path alone %.2f ms: %.2f\n", zoom[0], zoom[1], zoom[0] / zoom[1]);
}

} // namespace

BENCHMARK(BM_ViewerPanFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RendererPanAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerZoomFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RendererZoomAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerFrameOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatios();
    return 0;
}
