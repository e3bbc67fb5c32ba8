#include "panorama/RenderKernels.h"
#include "RenderTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

// The vector forms of the inner loops give bit for bit what the scalar
// forms give, at the picture's edges too.
TEST(RenderKernels, SamplingMatchesTheScalarFormula)
{
    for (int width : {61, 64, 333}) { // rows with and without padding
        const CDibBuffer picture = MakeSmoothPicture(width, 40);
        const CSourcePixels source{picture.Bits(), picture.Width(), picture.Height(), picture.Stride()};
        std::mt19937 random(width);
        std::uniform_real_distribution<float> column(0.0f, static_cast<float>(width));
        std::uniform_real_distribution<float> row(0.0f, 40.0f);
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
            columns[k * 2] = edges[k][0];
            rows[k * 2] = edges[k][1];
        }
        // Unshifted, and shifted by a pan turned since (wrapping past W).
        for (float shift : {0.0f, width * 0.37f, width - 0.001f}) {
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

TEST(RenderKernels, PositionsMatchTheScalarFormula)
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
                row.z = f * std::cos(tilt) + v * std::sin(tilt);
                row.inverseZ = 1.0f / row.z;
                row.numerator = std::cos(tilt) * v - f * std::sin(tilt);
                row.behind = row.z < 0.0f ? 3.14159265f : 0.0f;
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
                EXPECT_EQ(0, std::memcmp(columns.data(), scalarColumns.data(), columns.size() * sizeof(float)));
                EXPECT_EQ(0, std::memcmp(rows.data(), scalarRows.data(), rows.size() * sizeof(float)));
            }
        }
    }
}

} // namespace
