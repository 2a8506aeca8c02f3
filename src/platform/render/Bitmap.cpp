/*
 * Holds pixels as a flat byte array and moves them between image files, colours and other bitmaps.
 * Decode and EncodePng go through stb, with Load and Save adding the file access around them.
 * Single pixels are reached through OffsetOf, which checks the range, while Copy and Blend first
 * clip to the shared area with ForOverlap.
 */
#include "platform/render/Bitmap.h"

#include "platform/render/Rgba8.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>
#include <sstream>

namespace Platform {
namespace {

// Alpha is not multiplied in, so the colours are weighted by their share of the result. Half over
// half gives alpha 0.5 + 0.5 * 0.5 = 0.75, with the top counting for 0.5 / 0.75, two thirds. A
// result of alpha 0 would divide by zero and returns `bottom`.
Color Over(Color top, Color bottom) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    return alpha > 0 ? Lerp(bottom, top, top.a / alpha).WithAlpha(alpha) : bottom;
}

/// Calls `visit` with each pixel of `source` that lands inside `target` when its corner is at (x, y).
template <class Visit>
void ForOverlap(const Bitmap& target, const Bitmap& source, int x, int y, Visit visit) {
    // A source 10 wide at x = -3 on a target 5 wide visits columns 3 to 7, which land on 0 to 4.
    for (int row = std::max(0, -y); row < std::min(source.Height(), target.Height() - y); ++row)
        for (int column = std::max(0, -x); column < std::min(source.Width(), target.Width() - x); ++column)
            visit(column, row);
}

} // namespace

Bitmap::Bitmap(int width, int height, Color fill) : _width(width), _height(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("A bitmap cannot have a negative size");
    // Widened before multiplying, so that the product is not computed in int.
    _bytes.resize(static_cast<std::size_t>(width) * height * BytesPerPixel);
    const Rgba8 pixel = ToRgba8(fill);
    // The resize has already zeroed the bytes.
    if (pixel == Rgba8{}) return;
    for (auto place = _bytes.begin(); place != _bytes.end(); place += BytesPerPixel)
        std::ranges::copy(pixel, place);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
    int width = 0;
    int height = 0;
    // Asking for four channels makes stb convert every picture to RGBA, so the buffer is exactly
    // as long as `_bytes`. The deleter frees it on each way out.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &width,
                              &height, nullptr, BytesPerPixel),
        &stbi_image_free);
    if (!pixels) return std::nullopt;

    Bitmap bitmap(width, height);
    std::copy_n(pixels.get(), bitmap._bytes.size(), bitmap._bytes.begin());
    return bitmap;
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& path) {
    std::ostringstream file;
    // A file that cannot be opened yields no bytes, which Decode answers with nothing.
    file << std::ifstream(path, std::ios::binary).rdbuf();
    return Decode(file.view());
}

std::string Bitmap::EncodePng() const {
    std::string file;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &file, _width, _height, BytesPerPixel, _bytes.data(), _width * BytesPerPixel);
    return file;
}

void Bitmap::Save(const std::filesystem::path& path) const {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushed here because an error on closing in the destructor would go unnoticed.
    if (!(file << EncodePng() << std::flush)) throw std::runtime_error("Cannot write " + path.string());
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &_bytes[OffsetOf(x, y)];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::Set(int x, int y, Color color) {
    std::ranges::copy(ToRgba8(color), &_bytes[OffsetOf(x, y)]);
}

void Bitmap::Copy(const Bitmap& source, int x, int y) {
    ForOverlap(*this, source, x, y, [&](int column, int row) {
        // Bytes are copied as they are, alpha included, with no detour through Color.
        std::copy_n(&source._bytes[source.OffsetOf(column, row)], BytesPerPixel,
                    &_bytes[OffsetOf(x + column, y + row)]);
    });
}

void Bitmap::Blend(const Bitmap& source, int x, int y) {
    ForOverlap(*this, source, x, y, [&](int column, int row) {
        Set(x + column, y + row, Over(source.At(column, row), At(x + column, y + row)));
    });
}

std::size_t Bitmap::OffsetOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) throw std::out_of_range("A pixel lies outside its bitmap");
    // In a bitmap 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    return (static_cast<std::size_t>(y) * _width + x) * BytesPerPixel;
}

} // namespace Platform
