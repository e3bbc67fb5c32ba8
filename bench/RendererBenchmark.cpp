// Frames per second of the panorama renderers: the smooth full render, the
// fast pan-only render and a plain double-precision reference renderer, for
// three source pictures, three output sizes and three views. Before the
// benchmarks run, the reference renderer checks the smooth path's accuracy
// on a smooth picture.
//
//   bench_renderer [--dump-source=PATH | --dump-view=PATH,FOV,TILT] [benchmark options]
//
// --dump-source writes the 8000 x 4000 sphere source as raw top-down bgr24,
// for bench/v360.sh to feed the same picture to FFmpeg; --dump-view writes
// the smooth path's 1920 x 1080 view of it at pan 0 and the given fov and
// tilt (degrees) in the same form, which v360.sh compares with v360's view,
// half by half.

#include "panorama/CylinderRenderer.h"
#include "panorama/SphereRenderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <string>

namespace {

// Times three ways of drawing the same panorama view and, before that, compares the smooth path's
// pixels with the reference's. A dump option writes its picture and ends the program; otherwise
// the accuracy check comes first, then every combination of source, output size and view is
// registered and run. The textured sources are built once and shared through a cache, while each
// angular renderer works on its own clone and draws into a buffer owned by the caller. The
// reference takes its angles from such a renderer, so both draw the same view. The exit status
// carries the accuracy verdict.
constexpr double kPi = std::numbers::pi;

// The name is both the key of the picture cache and a part of the benchmark names, so two specs
// with one name would share the first one's pixels.
struct CSourceSpec {
    const char* name;
    EProjectionKind kind;
    int width;
    int height;
};

// Both dump options use the first entry, so the 8000 x 4000 sphere has to stay at the front.
const CSourceSpec kSources[] = {
    {"sphere8000x4000", EProjectionKind::Sphere, 8000, 4000},
    {"sphere4096x2048", EProjectionKind::Sphere, 4096, 2048},
    {"cylinder4000x1000", EProjectionKind::Cylinder, 4000, 1000},
};

// Angles are in degrees here; MakeRenderer converts them to radians for SetFov and SetTilt.
struct CViewSpec {
    const char* name;
    float fovDegrees;
    float tiltDegrees;
};

const CViewSpec kViews[] = {
    {"fov90_tilt0", 90, 0},
    {"fov90_tilt45", 90, 45},
    {"fov120_tilt80", 120, 80},
};

const int kOutputs[][2] = {{640, 480}, {1280, 720}, {1920, 1080}};

// A picture with smooth colour fields over the whole circle (so that the
// seam is smooth too) and, unless `smooth`, a fine texture on top.
CDibBuffer MakePicture(int width, int height, bool smooth)
{
    CDibBuffer picture(width, height);
    for (int row = 0; row < height; ++row) {
        std::uint8_t* pixel = picture.BufferRow(row);
        // Polar angle of the row's centre, from just above 0 to just below pi. Its sine fades the
        // blue and red waves out towards the first and last rows, where all columns of a sphere
        // meet in one point.
        const double polar = kPi * (row + 0.5) / height;
        for (int column = 0; column < width; ++column) {
            const double azimuth = 2.0 * kPi * column / width;
            double b = 128.0 + 100.0 * std::cos(azimuth) * std::sin(polar);
            double g = 128.0 + 100.0 * std::cos(polar);
            double r = 128.0 + 100.0 * std::sin(2.0 * azimuth) * std::sin(polar);
            if (!smooth) {
                // Runs from 0 to 31, so the offset is -16 to 15: column 1 of row 0 gives 7, which
                // takes 9 from blue and adds 9 to green. The pattern repeats every 32 columns, and
                // the widths in kSources are multiples of 32, so it continues across the seam.
                const int texture = ((column * 7) ^ (row * 13)) & 31;
                b += texture - 16;
                g -= texture - 16;
            }
            pixel[0] = static_cast<std::uint8_t>(std::clamp(b, 0.0, 255.0));
            pixel[1] = static_cast<std::uint8_t>(std::clamp(g, 0.0, 255.0));
            pixel[2] = static_cast<std::uint8_t>(std::clamp(r, 0.0, 255.0));
            pixel += 3;
        }
    }
    return picture;
}

const CDibBuffer& SourcePicture(const CSourceSpec& spec)
{
    // Filled on first use and kept until exit. Inserting into a map leaves references to its other
    // elements valid, so callers may hold the returned picture. The benchmark library can call one
    // function several times while it settles the iteration count, and the cache spares rebuilding
    // the picture each time.
    static std::map<std::string, CDibBuffer> pictures;
    auto found = pictures.find(spec.name);
    if (found == pictures.end()) {
        found = pictures.emplace(spec.name, MakePicture(spec.width, spec.height, false)).first;
    }
    return found->second;
}

std::unique_ptr<CAngularRenderer> MakeRenderer(EProjectionKind kind, const CDibBuffer& pixels, const CViewSpec& view,
                                               CDibBuffer& output)
{
    std::unique_ptr<CAngularRenderer> renderer;
    if (kind == EProjectionKind::Sphere) {
        renderer = std::make_unique<CSphereRenderer>();
    } else {
        renderer = std::make_unique<CCylinderRenderer>();
    }
    auto scene = std::make_unique<CPanoScene>();
    scene->SetProjectionKind(kind);
    scene->SetImagePath("bench");
    // The scene gets a copy, so the cached picture stays as it is for the next benchmark.
    scene->SetImage(std::make_unique<CDibSection>(pixels.Clone(), -1));
    scene->SetInitialFov(view.fovDegrees);
    scene->SetInitialTilt(view.tiltDegrees);
    scene->SetInitialPan(20);
    renderer->SetScene(std::move(scene));
    // The renderer draws into the caller's buffer, which must outlive it. Callers declare the
    // buffer before the renderer, so it is destroyed after it.
    renderer->Resize(&output);
    renderer->SetFov(CPanoScene::DegToRad(view.fovDegrees));
    renderer->SetTilt(CPanoScene::DegToRad(view.tiltDegrees));
    return renderer;
}

// The plain renderer: for every output pixel its ray in double precision,
// atan2 and sqrt, and float bilinear sampling. Column j's ray is at
// x = j - (w - 1) / 2, symmetric about the view's middle.
class CReferenceRenderer {
public:
    CReferenceRenderer(EProjectionKind kind, const CDibBuffer& source) : m_kind(kind), m_source(source) {}

    // Angles are in radians and fov spans the output's width: 640 pixels at 90 degrees give f =
    // 320. The ray is turned by the tilt, then split into an azimuth for the column and a height
    // over horizontal distance for the row.
    void Render(double pan, double tilt, double fov, CDibBuffer& output) const
    {
        const int w = output.Width();
        const int h = output.Height();
        const int W = m_source.Width();
        const int H = m_source.Height();
        const double cx = w / 2.0;
        const double cy = h / 2.0;
        const double f = cx / std::tan(fov / 2.0);
        const double sT = std::sin(tilt);
        const double cT = std::cos(tilt);
        const double perRadian = W / (2.0 * kPi);
        for (int i = 0; i < h; ++i) {
            // Unlike x, this has no half-pixel shift: 480 rows run from 240 down to -239.
            const double v = cy - i;
            const double z = f * cT + v * sT;
            // Grows towards higher buffer rows. With a 640 x 480 output, fov 90 and tilt 0, the
            // top row near the middle has up = -240 and across about 320, an angle of -36.9
            // degrees, so row 302 of a 1024-row sphere.
            const double up = f * sT - v * cT;
            std::uint8_t* out = output.BufferRow(i);
            for (int j = 0; j < w; ++j) {
                const double x = j - (w - 1) / 2.0;
                // fmod keeps the sign of its first argument, so a ray left of azimuth 0 comes out
                // negative and needs a full turn added: -0.4 becomes about 5.88.
                double azimuth = std::fmod(pan + std::atan2(x, z), 2.0 * kPi);
                if (azimuth < 0.0) {
                    azimuth += 2.0 * kPi;
                }
                // With an even output width x is at least half a pixel from zero, so this is never
                // zero and the cylinder's division below holds.
                const double across = std::sqrt(x * x + z * z);
                // A sphere's rows are even steps of angle; a cylinder's are even steps of the
                // tangent, at the same scale as its columns. On a 4000 x 1000 cylinder that is
                // about 637 rows per unit, so a ray at 45 degrees lands near row 1137, past the
                // picture, and Sample clamps it to the last row.
                const double row = m_kind == EProjectionKind::Sphere ? (kPi / 2.0 + std::atan2(up, across)) * H / kPi
                                                                     : (H / 2) + perRadian * up / across;
                Sample(azimuth * perRadian, row, out + j * 3);
            }
        }
    }

    // The source position of output pixel (j, i), for telling pixels near
    // the seam and the poles.
    void Position(double pan, double tilt, double fov, int w, int h, int j, int i, double& column, double& row) const
    {
        // The same geometry as in Render, and it must change along with it, or CheckAccuracy would
        // skip the wrong pixels. The row is not clamped, so a ray past the picture gives a row
        // outside 0 to H.
        const double cx = w / 2.0;
        const double f = cx / std::tan(fov / 2.0);
        const double v = h / 2.0 - i;
        const double z = f * std::cos(tilt) + v * std::sin(tilt);
        const double up = f * std::sin(tilt) - v * std::cos(tilt);
        const double x = j - (w - 1) / 2.0;
        double azimuth = std::fmod(pan + std::atan2(x, z), 2.0 * kPi);
        if (azimuth < 0.0) {
            azimuth += 2.0 * kPi;
        }
        const double across = std::sqrt(x * x + z * z);
        const int W = m_source.Width();
        const int H = m_source.Height();
        column = azimuth * W / (2.0 * kPi);
        row = m_kind == EProjectionKind::Sphere ? (kPi / 2.0 + std::atan2(up, across)) * H / kPi
                                                : (H / 2) + W / (2.0 * kPi) * up / across;
    }

private:
    void Sample(double x, double y, std::uint8_t* out) const
    {
        const int W = m_source.Width();
        const int H = m_source.Height();
        // Rows stop at the edge while columns wrap: at W = 2048 the neighbour of column 2047 is
        // column 0. The remainder also folds an azimuth that rounded up to a full turn back to
        // column 0.
        y = std::clamp(y, 0.0, H - 1.0);
        const int c0 = static_cast<int>(x) % W;
        const int c1 = (c0 + 1) % W;
        const int r0 = static_cast<int>(y);
        const int r1 = std::min(r0 + 1, H - 1);
        const float fx = static_cast<float>(x - std::floor(x));
        const float fy = static_cast<float>(y - r0);
        const std::uint8_t* a = m_source.BufferRow(r0) + c0 * 3;
        const std::uint8_t* b = m_source.BufferRow(r0) + c1 * 3;
        const std::uint8_t* c = m_source.BufferRow(r1) + c0 * 3;
        const std::uint8_t* d = m_source.BufferRow(r1) + c1 * 3;
        for (int k = 0; k < 3; ++k) {
            const float top = a[k] + (b[k] - a[k]) * fx;
            const float bottom = c[k] + (d[k] - c[k]) * fx;
            // The half makes the truncating cast round to nearest; 255.5 still becomes 255.
            out[k] = static_cast<std::uint8_t>(top + (bottom - top) * fy + 0.5f);
        }
    }

    EProjectionKind m_kind;
    // Held by reference, so the picture must outlive this object.
    const CDibBuffer& m_source;
};

// Turns one iteration, which is one frame, into rates. At 10 ms per 1920 x 1080 frame, fps is 100
// and the inverted per_px is about 4.8 ns for each of the 2,073,600 pixels.
void SetCounters(benchmark::State& state, int width, int height)
{
    const double pixels = static_cast<double>(width) * height;
    state.counters["fps"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["per_px"] =
        benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BenchSmooth(benchmark::State& state, CSourceSpec source, CViewSpec view, int width, int height)
{
    CDibBuffer output(width, height);
    auto renderer = MakeRenderer(source.kind, SourcePicture(source), view, output);
    for (auto _ : state) {
        renderer->Draw();
        benchmark::DoNotOptimize(output.Bits());
    }
    SetCounters(state, width, height);
}

void BenchFast(benchmark::State& state, CSourceSpec source, CViewSpec view, int width, int height)
{
    CDibBuffer output(width, height);
    auto renderer = MakeRenderer(source.kind, SourcePicture(source), view, output);
    // A full frame, outside the timed loop, for the pan-only updates to start from.
    renderer->Draw();
    for (auto _ : state) {
        // The pan must move each time so that there is a change to draw. The step of 0.002 radians
        // is about 2.5 columns of the 8000-wide source and 1.3 of the 4000-wide one.
        renderer->SetPan(renderer->GetPan() + 0.002f);
        renderer->UpdateIfChanged();
        benchmark::DoNotOptimize(output.Bits());
    }
    SetCounters(state, width, height);
}

void BenchReference(benchmark::State& state, CSourceSpec source, CViewSpec view, int width, int height)
{
    CDibBuffer output(width, height);
    // Never draws here; it only supplies the pan, tilt and fov that the other two benchmarks use.
    auto renderer = MakeRenderer(source.kind, SourcePicture(source), view, output);
    const CReferenceRenderer reference(source.kind, SourcePicture(source));
    for (auto _ : state) {
        reference.Render(renderer->GetPan(), renderer->GetTilt(), renderer->GetFov(), output);
        benchmark::DoNotOptimize(output.Bits());
    }
    SetCounters(state, width, height);
}

// The smooth path against the reference on a smooth picture: every channel
// of both halves within 2, away from the seam and the last rows (where the two differ in how
// they treat the neighbours past the edge).
bool CheckAccuracy()
{
    bool good = true;
    for (EProjectionKind kind : {EProjectionKind::Sphere, EProjectionKind::Cylinder}) {
        const int sourceHeight = kind == EProjectionKind::Sphere ? 1024 : 512;
        // The texture is left out because its jumps of up to 31 would turn a tiny shift in
        // position into a large difference. Without it the steepest channel along a row, red,
        // changes by at most about 0.6 per column, so a limit of 2 stands for a shift of some
        // three columns.
        const CDibBuffer picture = MakePicture(2048, sourceHeight, true);
        const CReferenceRenderer reference(kind, picture);
        for (const CViewSpec& view : kViews) {
            CDibBuffer ours(640, 480);
            CDibBuffer theirs(640, 480);
            auto renderer = MakeRenderer(kind, picture, view, ours);
            renderer->Draw();
            reference.Render(renderer->GetPan(), renderer->GetTilt(), renderer->GetFov(), theirs);
            int worst[2] = {0, 0}; // the computed left half, the mirrored right half
            long compared = 0;
            for (int i = 0; i < 480; ++i) {
                for (int j = 0; j < 640; ++j) {
                    double column = 0;
                    double row = 0;
                    reference.Position(renderer->GetPan(), renderer->GetTilt(), renderer->GetFov(), 640, 480, j, i,
                                       column, row);
                    // Rows come unclamped from Position, so this also drops pixels whose ray
                    // misses the cylinder's picture. The printed count tells how many pixels the
                    // verdict rests on.
                    if (column < 2 || column > 2048 - 2 || row < 2 || row > sourceHeight - 2) {
                        continue;
                    }
                    ++compared;
                    int& half = worst[j < 320 ? 0 : 1];
                    for (int k = 0; k < 3; ++k) {
                        // The bytes are promoted to int before the subtraction, so the difference
                        // can be negative and abs works.
                        half = std::max(half, std::abs(ours.BufferRow(i)[j * 3 + k] - theirs.BufferRow(i)[j * 3 + k]));
                    }
                }
            }
            const bool ok = worst[0] <= 2 && worst[1] <= 2;
            // A failure does not stop the loops, so all six combinations are printed.
            good = good && ok;
            std::printf("accuracy %s %s: largest channel difference left half %d, right half %d over %ld pixels "
                        "(limit 2) %s\n",
                        kind == EProjectionKind::Sphere ? "sphere" : "cylinder", view.name, worst[0], worst[1],
                        compared, ok ? "ok" : "FAILED");
        }
    }
    return good;
}

bool DumpSource(const char* path)
{
    const CDibBuffer& picture = SourcePicture(kSources[0]);
    std::ofstream file(path, std::ios::binary);
    for (int y = 0; y < picture.Height() && file; ++y) {
        // Writes the pixels alone, without any row padding: 24,000 bytes a row, 96,000,000 in all.
        // A path that cannot be opened skips the loop and returns false.
        file.write(reinterpret_cast<const char*>(picture.TopRow(y)), picture.Width() * 3);
    }
    return static_cast<bool>(file);
}

bool DumpView(const char* argument)
{
    char path[4096] = {};
    float fov = 0;
    float tilt = 0;
    // The path ends at the first comma, so it cannot contain one, and 4095 leaves room for the
    // terminating zero. "out.raw,90,45" fills all three values; an empty path or a missing angle
    // ends in the usage message.
    if (std::sscanf(argument, "%4095[^,],%f,%f", path, &fov, &tilt) != 3) {
        std::fprintf(stderr, "--dump-view=PATH,FOV,TILT\n");
        return false;
    }
    CDibBuffer output(1920, 1080);
    auto renderer = MakeRenderer(kSources[0].kind, SourcePicture(kSources[0]), CViewSpec{"dump", fov, tilt}, output);
    // Replaces the initial pan of 20 that MakeRenderer sets.
    renderer->SetPan(0);
    renderer->Draw();
    std::ofstream file(path, std::ios::binary);
    for (int y = 0; y < output.Height() && file; ++y) {
        file.write(reinterpret_cast<const char*>(output.TopRow(y)), output.Width() * 3);
    }
    return static_cast<bool>(file);
}

void RegisterAll()
{
    for (const CSourceSpec& source : kSources) {
        for (const auto& size : kOutputs) {
            for (const CViewSpec& view : kViews) {
                // Gives names such as smooth/sphere8000x4000/640x480/fov90_tilt0, which the
                // library's filter option can select; there are 27 for each of the three
                // renderers.
                const std::string suffix = std::string(source.name) + "/" + std::to_string(size[0]) + "x" +
                                           std::to_string(size[1]) + "/" + view.name;
                benchmark::RegisterBenchmark(("smooth/" + suffix).c_str(), BenchSmooth, source, view, size[0], size[1])
                    ->Unit(benchmark::kMillisecond);
                benchmark::RegisterBenchmark(("fast/" + suffix).c_str(), BenchFast, source, view, size[0], size[1])
                    ->Unit(benchmark::kMillisecond);
                benchmark::RegisterBenchmark(("reference/" + suffix).c_str(), BenchReference, source, view, size[0],
                                             size[1])
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Runs before the library sees the arguments, and the first dump option found decides. The
    // numbers 14 and 12 are the prefix lengths and must change with the texts.
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--dump-source=", 14) == 0) {
            return DumpSource(argv[i] + 14) ? 0 : 1;
        }
        if (std::strncmp(argv[i], "--dump-view=", 12) == 0) {
            return DumpView(argv[i] + 12) ? 0 : 1;
        }
    }
    // A failed check does not hold back the benchmarks; it only makes the exit status 1 at the
    // end.
    const bool accurate = CheckAccuracy();
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return accurate ? 0 : 1;
}
