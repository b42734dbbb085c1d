#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory: premultiplied alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * size_t(height)) {}

    Pixel& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }

    /// `source` must fit.
    void Paste(const Bitmap& source, int x, int y);
    void FlipVertically();
    /// As if laid over black.
    void MakeOpaque();
    Bitmap Resized(int newWidth, int newHeight) const;
    /// Creates the folder if need be.
    bool SavePng(const std::filesystem::path& file) const;
};
