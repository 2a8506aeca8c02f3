#pragma once

#include "platform/render/Portrait.h"

#include <filesystem>

namespace Playtest {

/// Pictures of equal size in rows, left to right, on a chequered ground.
class ContactSheet {
public:
    ContactSheet(int cellWidth, int cellHeight, int columns)
        : _cellWidth(cellWidth), _cellHeight(cellHeight), _columns(columns) {}

    /// Renders a subject into the next cell; the size in `view` is replaced by the cell's.
    void Add(const Platform::Template& subject, Platform::PortraitSettings view = {});
    void Add(Platform::Node& subject, Platform::PortraitSettings view = {});
    /// Centres a finished picture in the next cell.
    void Add(Platform::Bitmap picture) { _cells.push_back(std::move(picture)); }

    void Save(const std::filesystem::path& file) const;

private:
    Platform::PortraitSettings Fitted(Platform::PortraitSettings view) const;

    int _cellWidth;
    int _cellHeight;
    int _columns;
    std::vector<Platform::Bitmap> _cells;
};

} // namespace Playtest
