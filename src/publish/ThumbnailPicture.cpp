/*
 * Works out a thumbnail size that keeps a picture's proportions inside a box, and scales pixel
 * data to a given size. Scaling averages the block of source pixels under each target pixel, and
 * repeats source pixels when enlarging. The two functions are independent: StretchPicture uses the
 * size it is given and does not keep proportions itself.
 */
#include "publish/ThumbnailPicture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

CSize FitThumbnail(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight)
{
    // Also keeps the divisions below away from zero; the result is then the box, each side at
    // least 1.
    if (boxWidth <= 0 || boxHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0)
        return CSize(std::max(boxWidth, 1), std::max(boxHeight, 1));
    const float boxRatio = static_cast<float>(boxWidth) / static_cast<float>(boxHeight);
    const float pictureRatio = static_cast<float>(pictureWidth) / static_cast<float>(pictureHeight);
    int width = boxWidth;
    int height = boxHeight;
    // The tighter side decides. In a 100x50 box (ratio 2), a 200x200 picture gives 50x50, and a
    // 400x100 one gives 100x25.
    if (boxRatio > pictureRatio)
        width = static_cast<int>(pictureRatio * static_cast<float>(boxHeight));
    else
        height = static_cast<int>(static_cast<float>(boxWidth) / pictureRatio);
    // Very narrow shapes truncate to 0: 1000x1 in a 100x50 box has height 0.1, which becomes 1.
    return CSize(std::max(width, 1), std::max(height, 1));
}

CDibBuffer StretchPicture(const CDibBuffer& source, int width, int height)
{
    CDibBuffer target(width, height);
    const int sw = source.Width();
    const int sh = source.Height();
    if (sw <= 0 || sh <= 0)
        return target;
    // The source span [first, last) that target index i covers, at least one.
    const auto span = [](int i, int targetSize, int sourceSize) {
        // Shrinking 5 pixels to 2 gives [0,2) and [2,5), with no gap or overlap. Enlarging 2 to 4
        // gives [0,1), [0,1), [1,2), [1,2). The product is formed as long long so that it does not
        // overflow int.
        const int first = static_cast<int>(static_cast<long long>(i) * sourceSize / targetSize);
        const int last = static_cast<int>(static_cast<long long>(i + 1) * sourceSize / targetSize);
        return std::pair<int, int>(first, std::max(last, first + 1));
    };
    std::vector<std::uint64_t> sums(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        const auto [top, bottom] = span(y, height, sh);
        std::fill(sums.begin(), sums.end(), 0);
        std::vector<int> counts(width, 0);
        for (int sy = top; sy < bottom; ++sy) {
            const std::uint8_t* row = source.TopRow(sy);
            for (int x = 0; x < width; ++x) {
                const auto [left, right] = span(x, width, sw);
                for (int sx = left; sx < right; ++sx) {
                    sums[x * 3 + 0] += row[sx * 3 + 0];
                    sums[x * 3 + 1] += row[sx * 3 + 1];
                    sums[x * 3 + 2] += row[sx * 3 + 2];
                }
                // Adds up over the source rows to the number of pixels in the block; each span
                // holds at least one, so the division below never meets zero.
                counts[x] += right - left;
            }
        }
        std::uint8_t* out = target.TopRow(y);
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c)
                out[x * 3 + c] = static_cast<std::uint8_t>((sums[x * 3 + c] + counts[x] / 2) / counts[x]);
        }
    }
    return target;
}
