/*
 * Compares the vector forms of the rendering loops with the scalar ones, demanding identical bits
 * rather than close values. The parameterised fixture forces one form for the length of a test,
 * and the tests then go from single rows of samples, through row positions, to whole rendered
 * views. The row tests call the scalar functions directly for reference, whereas the view test
 * switches forms with its own nested scopes. The last test covers the forcing itself. The active
 * form is shared state, so each scope has to end before the one around it.
 */
#include "panorama/RenderKernels.h"
#include "RenderTestSupport.h"
#include "panorama/CylinderRenderer.h"
#include "panorama/SphereRenderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

// The names also become test name suffixes, where GoogleTest accepts only letters, digits and
// underscores.
const char* NameOf(ERenderKernel kernel)
{
    switch (kernel) {
    case ERenderKernel::Scalar: return "Scalar";
    case ERenderKernel::Avx2: return "Avx2";
    case ERenderKernel::Avx512: return "Avx512";
    }
    return "?";
}

} // namespace

// Stands outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup,
// which searches the enum's own namespace and would not see it inside the unnamed one.
void PrintTo(ERenderKernel kernel, std::ostream* out)
{
    *out << NameOf(kernel);
}

namespace {

// Each vector form of the inner loops, forced, gives bit for bit what the
// scalar forms give, at the picture's edges too; a form the processor lacks
// is skipped.
class VectorKernelTest : public ::testing::TestWithParam<ERenderKernel> {
protected:
    void SetUp() override
    {
        if (!IsRenderKernelAvailable(GetParam())) {
            // A skip in SetUp also keeps the test body from running, so no body needs its own
            // check.
            GTEST_SKIP() << "This processor has no " << NameOf(GetParam()) << " form to compare";
        }
        forced.emplace(GetParam());
    }

    // Optional because the scope can only be built after the availability check: its constructor
    // throws for a form the processor lacks. It lasts until the fixture is destroyed, which puts
    // the earlier form back.
    std::optional<CScopedRenderKernel> forced;
};

TEST_P(VectorKernelTest, SamplingMatchesTheScalarFormula)
{
    // At three bytes a pixel, 61 gives 183 bytes, padded to 184, and 333 gives 999, padded to
    // 1000; 64 gives 192 and needs none.
    for (int width : {61, 64, 333}) { // rows with and without padding
        const CDibBuffer picture = MakeSmoothPicture(width, 40);
        const CSourcePixels source{picture.Bits(), picture.Width(), picture.Height(), picture.Stride()};
        // Seeding with the width makes each run use the same positions, so a failure can be
        // repeated.
        std::mt19937 random(width);
        std::uniform_real_distribution<float> column(0.0f, static_cast<float>(width));
        std::uniform_real_distribution<float> row(0.0f, 40.0f);
        // 203 is a multiple of neither 8 nor 16, so a remainder is left after whole vectors of
        // either size.
        std::vector<float> columns(203);
        std::vector<float> rows(203);
        for (std::size_t k = 0; k < columns.size(); ++k) {
            columns[k] = column(random);
            rows[k] = row(random);
        }
        // The edges: column W, the last column, row H and the last row.
        const float edges[][2] = {{static_cast<float>(width), 3.5f},
                                  {width - 0.25f, 39.75f},
                                  {0.0f, 40.0f},
                                  {width - 1.0f, 39.0f},
                                  {0.0f, 0.0f},
                                  {width - 0.5f, 40.0f}};
        for (std::size_t k = 0; k < std::size(edges); ++k) {
            // Every second slot is replaced, which mixes edge and ordinary positions within one
            // vector. The last index is 10, so the short row of 15 meets all of them too.
            columns[k * 2] = edges[k][0];
            rows[k * 2] = edges[k][1];
        }
        // Unshifted, and shifted by a pan turned since (wrapping past W).
        for (float shift : {0.0f, width * 0.37f, width - 0.001f}) {
            // The extra byte at the end is a guard: a vector store running past the long row would
            // change it and make the buffers differ.
            std::vector<std::uint8_t> vector(columns.size() * 3 + 1, 0xAB);
            std::vector<std::uint8_t> scalar(columns.size() * 3 + 1, 0xAB);
            // A long row runs through the widest vectors, a short one
            // through the narrower ones.
            for (int count : {static_cast<int>(columns.size()), 15}) {
                SampleRow(source, columns.data(), rows.data(), shift, count, vector.data());
                SampleRowScalar(source, columns.data(), rows.data(), shift, count, scalar.data());
                EXPECT_EQ(vector, scalar) << width << " " << shift << " " << count;
            }
        }
    }
}

TEST_P(VectorKernelTest, PositionsMatchTheScalarFormula)
{
    const std::shared_ptr<const CArctanTable> table = CArctanTable::Acquire();
    for (bool sphere : {true, false}) {
        for (float tilt : {0.0f, 0.7f, -1.2f, 1.5707963f}) {
            CRowGeometry row;
            row.table = table.get();
            row.viewWidth = 203;
            row.centreX = 101.5f;
            row.halfWidth = 102;
            const float f = 80.0f;
            for (float v : {-60.5f, 0.5f, 33.5f}) {
                // Rotates the point (v, f) by the tilt: z is the depth and numerator the height.
                // With tilt 1.5707963 and v -60.5, z is about -60.5, so the row lies behind the
                // viewer and behind becomes pi. None of the combinations makes z zero, so the
                // reciprocal stays finite.
                row.z = f * std::cos(tilt) + v * std::sin(tilt);
                row.inverseZ = 1.0f / row.z;
                row.numerator = std::cos(tilt) * v - f * std::sin(tilt);
                row.behind = row.z < 0.0f ? 3.14159265f : 0.0f;
                // Close to a full turn: 6.2 times 81.49 columns per radian is about column 505 of
                // 512, so positions a little further right have to wrap.
                row.pan = 6.2f;
                row.perRadian = 512 / 6.28318530717959f;
                row.sourceWidth = 512;
                row.sourceHeight = 256;
                row.sphere = sphere;
                row.middle = 128;
                row.rowsPerRadian = 256 / 3.14159265f;
                std::vector<float> columns(203, -1.0f), rows(203, -1.0f);
                std::vector<float> scalarColumns(203, -1.0f), scalarRows(203, -1.0f);
                ComputeRowPositions(row, columns.data(), rows.data());
                ComputeRowPositionsScalar(row, scalarColumns.data(), scalarRows.data());
                // Comparing bytes is stricter than comparing floats: 0.0 and -0.0 would count as
                // different.
                EXPECT_EQ(0, std::memcmp(columns.data(), scalarColumns.data(), columns.size() * sizeof(float)));
                EXPECT_EQ(0, std::memcmp(rows.data(), scalarRows.data(), rows.size() * sizeof(float)));
            }
        }
    }
}

// Whole views, drawn in full and then after a turn (the stored columns
// shifted), come out the same under the vector form as under the scalar one.
TEST_P(VectorKernelTest, RenderersDrawTheSameViewsAsTheScalarForm)
{
    for (EProjectionKind kind : {EProjectionKind::Sphere, EProjectionKind::Cylinder}) {
        SCOPED_TRACE(FileValue(kind));
        const CDibBuffer source = MakeSmoothPicture(1021, 509);
        auto draw = [&](ERenderKernel kernel) {
            // Lives until the lambda returns, so both drawings use the same form and the fixture's
            // form is active again afterwards.
            CScopedRenderKernel scope(kernel);
            std::unique_ptr<CAngularRenderer> renderer;
            if (kind == EProjectionKind::Sphere) {
                renderer = std::make_unique<CSphereRenderer>();
            } else {
                renderer = std::make_unique<CCylinderRenderer>();
            }
            // The scene takes over its pixels, so each call needs its own copy of the picture.
            auto scene = MakeScene(kind, source.Clone());
            scene->SetInitialTilt(-20);
            scene->SetInitialPan(175);
            renderer->SetScene(std::move(scene));
            CDibBuffer view(203, 97);
            renderer->Resize(&view);
            EXPECT_TRUE(renderer->UpdateIfChanged());
            // Copied before the turn, because the second update draws into the same buffer.
            CDibBuffer full = view.Clone();
            // 0.7 radians is about 114 of the 1021 source columns.
            renderer->SetPan(renderer->GetPan() + 0.7f); // across the seam
            EXPECT_TRUE(renderer->UpdateIfChanged());
            return std::pair(std::move(full), std::move(view));
        };
        const auto [scalarFull, scalarTurned] = draw(ERenderKernel::Scalar);
        const auto [vectorFull, vectorTurned] = draw(GetParam());
        for (int y = 0; y < 97; ++y) {
            // Only the 609 pixel bytes of a row are compared; the padding up to 612 is not part of
            // the picture.
            ASSERT_EQ(0, std::memcmp(PixelAt(vectorFull, 0, y), PixelAt(scalarFull, 0, y), 203 * 3)) << y;
            ASSERT_EQ(0, std::memcmp(PixelAt(vectorTurned, 0, y), PixelAt(scalarTurned, 0, y), 203 * 3)) << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, VectorKernelTest, ::testing::Values(ERenderKernel::Avx2, ERenderKernel::Avx512),
                         [](const ::testing::TestParamInfo<ERenderKernel>& info) { return NameOf(info.param); });

// Without a scope the widest form runs; scopes nest and put back the form
// they found; a form the processor lacks cannot be forced.
TEST(RenderKernels, ScopesForceAFormAndPutBackTheOneTheyFound)
{
    const ERenderKernel widest = IsRenderKernelAvailable(ERenderKernel::Avx512) ? ERenderKernel::Avx512
                                 : IsRenderKernelAvailable(ERenderKernel::Avx2) ? ERenderKernel::Avx2
                                                                                : ERenderKernel::Scalar;
    EXPECT_EQ(ActiveRenderKernel(), widest);
    {
        CScopedRenderKernel scalar(ERenderKernel::Scalar);
        EXPECT_EQ(ActiveRenderKernel(), ERenderKernel::Scalar);
        {
            // Nested scopes must restore what they found, here Scalar, and not the default; the
            // check after this block tells the two apart.
            CScopedRenderKernel again(widest);
            EXPECT_EQ(ActiveRenderKernel(), widest);
        }
        EXPECT_EQ(ActiveRenderKernel(), ERenderKernel::Scalar);
        for (ERenderKernel kernel : {ERenderKernel::Avx2, ERenderKernel::Avx512}) {
            if (!IsRenderKernelAvailable(kernel)) {
                // The constructor throws before it changes the active form, so the enclosing
                // scope's choice still holds.
                EXPECT_THROW(CScopedRenderKernel lacking(kernel), std::invalid_argument) << NameOf(kernel);
                EXPECT_EQ(ActiveRenderKernel(), ERenderKernel::Scalar);
            }
        }
    }
    EXPECT_EQ(ActiveRenderKernel(), widest);
}

} // namespace
