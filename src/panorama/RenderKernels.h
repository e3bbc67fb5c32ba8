#pragma once

#include "panorama/ArctanTable.h"
#include "panorama/BilinearSampler.h"

#include <cstdint>
#include <optional>

// The inner loops of the cylinder and sphere renderers, one output row at a
// time. Each has a scalar form and, on processors with AVX2, a vector form
// that gives bit for bit the same result; the sampling also has an AVX-512
// form. The widest form the processor has is chosen at run time.

// The forms of the loops. Placing the positions has no AVX-512 form: under
// Avx512 it runs the AVX2 one.
enum class ERenderKernel { Scalar, Avx2, Avx512 };

// Whether this processor runs the form (the scalar form always).
bool IsRenderKernelAvailable(ERenderKernel kernel);

// The form the loops run: the one a CScopedRenderKernel forces, else the
// widest available.
ERenderKernel ActiveRenderKernel();

// While it lives, the loops run the given form in place of the widest one,
// so that tests and benchmarks reach each form the processor has. A form the
// processor lacks throws std::invalid_argument. Scopes nest; the renderers
// run on one thread, and so must the scopes.
class CScopedRenderKernel {
public:
    explicit CScopedRenderKernel(ERenderKernel kernel);
    ~CScopedRenderKernel();
    CScopedRenderKernel(const CScopedRenderKernel&) = delete;
    CScopedRenderKernel& operator=(const CScopedRenderKernel&) = delete;

private:
    std::optional<ERenderKernel> m_previous;
};

// What a full render needs to place the source positions of one output row.
struct CRowGeometry {
    const CArctanTable* table = nullptr;
    int viewWidth = 0;
    int halfWidth = 0;    // columns computed; the rest mirror them
    float centreX = 0.0f; // column j's ray is at x = j - centreX: (w - 1) / 2
    float z = 0.0f;       // depth of the row's rays at the view's centre column
    float inverseZ = 0.0f;
    float numerator = 0.0f; // cos(tilt) * (cy - i) - f * sin(tilt)
    float behind = 0.0f;    // pi when the row looks past the vertical, else 0
    float pan = 0.0f;
    float perRadian = 0.0f; // source columns per radian
    float sourceWidth = 0.0f;
    float sourceHeight = 0.0f;
    bool sphere = false;
    float middle = 0.0f;        // cylinder: source row of the horizon
    float rowsPerRadian = 0.0f; // sphere: source rows per radian of polar angle
};

// Stores the source column and row of every pixel of the row: the left half
// from the table arctangent, the right half mirrored (azimuth 2 pan - a).
void ComputeRowPositions(const CRowGeometry& row, float* columns, float* rows);

// Samples `count` output pixels at their stored positions into `out`. A
// non-zero `shift` in [0, width) moves every stored column, wrapping it
// into [0, width).
void SampleRow(const CSourcePixels& source, const float* columns, const float* rows, float shift, int count,
               std::uint8_t* out);

// The scalar forms, whatever the processor.
void ComputeRowPositionsScalar(const CRowGeometry& row, float* columns, float* rows);
void SampleRowScalar(const CSourcePixels& source, const float* columns, const float* rows, float shift, int count,
                     std::uint8_t* out);
