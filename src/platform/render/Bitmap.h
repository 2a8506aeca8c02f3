#pragma once

#include "platform/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Platform {

/// A picture in memory: four bytes to a pixel (RGBA, alpha not multiplied in), rows from the top down.
class Bitmap {
public:
    static constexpr int BytesPerPixel = 4;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {0, 0, 0, 0});

    /// From the bytes of a PNG or JPEG file; nothing when they are not a picture.
    static std::optional<Bitmap> Decode(std::string_view file);
    static std::optional<Bitmap> Load(const std::filesystem::path& path);
    /// The bytes of a PNG file.
    std::string EncodePng() const;
    /// Writes a PNG file, making its folder if need be. Throws when it cannot.
    void Save(const std::filesystem::path& path) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::span<std::uint8_t> Bytes() { return _bytes; }
    std::span<const std::uint8_t> Bytes() const { return _bytes; }

    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    /// Replaces the pixels under `source`, whose top left corner goes to (x, y). What falls outside is dropped.
    void Copy(const Bitmap& source, int x, int y);
    /// As Copy, but lays `source` over what is there.
    void Blend(const Bitmap& source, int x, int y);

private:
    std::size_t OffsetOf(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _bytes;
};

} // namespace Platform
