/*
 * Copies, flips, resizes and saves pixels held in memory. A bitmap may be empty, so the methods
 * that take a pixel's address first make sure that there is one.
 */
#include "engine/render/sprites/Bitmap.h"

#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>

namespace {

constexpr int kChannels = sizeof(Pixel);

} // namespace

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    for (int row = 0; source.width > 0 && row < source.height; ++row)
        std::copy_n(&source.At(0, row), source.width, &At(x, y + row));
}

// The middle row of an odd height stays put: of five rows, 0 and 1 trade places with 4 and 3.
void Bitmap::FlipVertically() {
    for (int row = 0; width > 0 && row < height / 2; ++row)
        std::swap_ranges(&At(0, row), &At(0, row) + width, &At(0, height - 1 - row));
}

void Bitmap::MakeOpaque() {
    for (Pixel& pixel : pixels)
        pixel.a = 255;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    Bitmap resized(newWidth, newHeight);
    if (!pixels.empty() && !resized.pixels.empty())
        stbir_resize_uint8(&pixels.front().r, width, height, 0, &resized.pixels.front().r, newWidth, newHeight, 0,
                           kChannels);
    return resized;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    // The error is dropped here because a folder that could not be made shows up below as a failed
    // write.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // One fixed filter in place of trying all five on every row: far faster, and hardly larger.
    stbi_write_force_png_filter = 1;
    return !pixels.empty() && stbi_write_png(file.c_str(), width, height, kChannels, pixels.data(), 0) != 0;
}
