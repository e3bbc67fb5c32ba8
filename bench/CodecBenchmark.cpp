// Decoding a large JPEG through our codec, beside the djpeg tool of
// libjpeg-turbo (libjpeg-turbo-progs, from tools/install-deps.sh --bench) on
// the same file. Both read the file from disk; djpeg also starts a process
// and writes its output to /dev/null. The scene load (what the viewer does
// to show a scene) reads and decodes the same file into the renderer's
// pixels. The last lines give our time over djpeg's, and the scene load's
// time and peak of buffer memory over the codec alone's.

#include "base/AtomicFileWriter.h"
#include "base/BufferMeter.h"
#include "codecs/FileBytes.h"
#include "codecs/JpegCodec.h"
#include "codecs/PictureDecoder.h"
#include "panorama/SceneImageLoader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kWidth = 8000;
constexpr int kHeight = 4000;
constexpr int kQuality = 90;

// A panorama-like picture: broad gradients and waves with fine texture, so
// that the entropy-coded data is of a photograph's size.
CPictureData MakePicture()
{
    CDibBuffer dib(kWidth, kHeight);
    std::uint32_t noise = 1;
    for (int y = 0; y < kHeight; ++y) {
        std::uint8_t* row = dib.TopRow(y);
        for (int x = 0; x < kWidth; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = static_cast<int>(noise >> 28) - 8;
            const double wave = std::sin(x * 0.004) * std::cos(y * 0.006);
            row[3 * x] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(120 + 100 * wave) + grain, 0, 255));
            row[3 * x + 1] = static_cast<std::uint8_t>(std::clamp((y * 255) / kHeight + grain, 0, 255));
            row[3 * x + 2] = static_cast<std::uint8_t>(std::clamp((x * 255) / kWidth + grain / 2, 0, 255));
        }
    }
    return CPictureData(std::move(dib));
}

// Written once per run into the temporary folder and removed at exit.
class CBenchmarkJpeg {
public:
    CBenchmarkJpeg()
        : m_path((std::filesystem::temp_directory_path() / ("qm-codec-bench-" + std::to_string(getpid()) + ".jpg"))
                     .string())
    {
        const std::optional<std::vector<std::uint8_t>> jpeg = EncodeJpeg(MakePicture(), kQuality);
        if (jpeg) {
            WriteFileAtomically(m_path, {reinterpret_cast<const char*>(jpeg->data()), jpeg->size()});
        }
    }
    ~CBenchmarkJpeg() { std::filesystem::remove(m_path); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

const std::string& BenchmarkJpegPath()
{
    static const CBenchmarkJpeg file;
    return file.Path();
}

void DecodeWithCodec(benchmark::State& state)
{
    const std::string& path = BenchmarkJpegPath();
    for (auto _ : state) {
        const std::optional<CMeteredBlock> bytes = ReadFileBytes(path);
        std::optional<CDibBuffer> dib = bytes ? DecodePictureToDib(*bytes) : std::nullopt;
        if (!dib || dib->Width() != kWidth || dib->Height() != kHeight) {
            state.SkipWithError("the codec did not decode the picture");
            return;
        }
        benchmark::DoNotOptimize(dib->Bits());
    }
}

void LoadScene(benchmark::State& state)
{
    const CString path(BenchmarkJpegPath());
    for (auto _ : state) {
        CDibBuffer pixels;
        if (LoadSceneImageFile(path, pixels) != ESceneImageResult::Loaded || pixels.Width() != kWidth) {
            state.SkipWithError("the scene picture did not load");
            return;
        }
        benchmark::DoNotOptimize(pixels.Bits());
    }
}

// The most buffer memory held at once by one run of `load`, in MiB.
template <class Load>
double PeakMiB(Load load)
{
    CBufferMeter::ResetPeak();
    const std::size_t before = CBufferMeter::Held();
    load();
    return static_cast<double>(CBufferMeter::Peak() - before) / (1024.0 * 1024.0);
}

void DecodeWithDjpeg(benchmark::State& state)
{
    const std::string& path = BenchmarkJpegPath();
    for (auto _ : state) {
        std::string program = "djpeg", dash = "-outfile", sink = "/dev/null", file = path;
        char* argv[] = {program.data(), dash.data(), sink.data(), file.data(), nullptr};
        pid_t child = 0;
        if (posix_spawnp(&child, "djpeg", nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("djpeg not found (tools/install-deps.sh --bench installs libjpeg-turbo-progs)");
            return;
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("djpeg failed");
            return;
        }
    }
}

// The part of the codec's time that djpeg, which streams its rows to
// /dev/null, never spends: the first touch of the 96 MB output buffer.
void AllocateOutputBuffer(benchmark::State& state)
{
    for (auto _ : state) {
        CDibBuffer dib(kWidth, kHeight);
        benchmark::DoNotOptimize(dib.Bits());
    }
}

BENCHMARK(DecodeWithCodec)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(LoadScene)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(DecodeWithDjpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(AllocateOutputBuffer)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// Shows the runs as usual and keeps each one's time for the ratio.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio() const
    {
        const auto ours = m_times.find("DecodeWithCodec");
        const auto djpeg = m_times.find("DecodeWithDjpeg");
        if (ours != m_times.end() && djpeg != m_times.end() && djpeg->second > 0) {
            std::printf("%d x %d JPEG: codec %.1f ms, djpeg %.1f ms, ratio %.2f (target: at most 1.30)\n", kWidth,
                        kHeight, ours->second, djpeg->second, ours->second / djpeg->second);
            const auto scene = m_times.find("LoadScene");
            if (scene != m_times.end()) {
                std::printf("scene load %.1f ms: %.2f x the codec alone (target: at most 1.10)\n", scene->second,
                            scene->second / ours->second);
            }
            const auto buffer = m_times.find("AllocateOutputBuffer");
            if (buffer != m_times.end()) {
                std::printf("without the output buffer's first touch (%.1f ms): ratio %.2f\n", buffer->second,
                            (ours->second - buffer->second) / djpeg->second);
            }
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    const std::string& path = BenchmarkJpegPath();
    const double codec = PeakMiB([&] {
        const std::optional<CMeteredBlock> bytes = ReadFileBytes(path);
        benchmark::DoNotOptimize(bytes ? DecodePictureToDib(*bytes) : std::nullopt);
    });
    const double scene = PeakMiB([&] {
        CDibBuffer pixels;
        LoadSceneImageFile(CString(path), pixels);
    });
    const double picture = kWidth * 3.0 * kHeight / (1024.0 * 1024.0);
    std::printf("peak buffer memory: codec alone %.1f MiB, scene load %.1f MiB, one decoded picture %.1f MiB\n", codec,
                scene, picture);
    benchmark::Shutdown();
    return 0;
}
