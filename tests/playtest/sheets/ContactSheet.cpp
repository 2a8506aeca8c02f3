/*
 * Gathers pictures as cells and, on saving, lays them out row by row in one bitmap; subjects are
 * first rendered at exactly the cell's size.
 */
#include "ContactSheet.h"

namespace Playtest {

using namespace Platform;

namespace {

constexpr std::array Grounds{Color::Hex(0x8FA0C8), Color::Hex(0x9CACD2)};

} // namespace

void ContactSheet::Add(const Template& subject, PortraitSettings view) {
    Add(RenderPortrait(subject, Fitted(std::move(view))));
}

void ContactSheet::Add(Node& subject, PortraitSettings view) {
    Add(RenderPortrait(subject, Fitted(std::move(view))));
}

void ContactSheet::Save(const std::filesystem::path& file) const {
    const int count = static_cast<int>(_cells.size());
    // Rounds the rows up, so 13 pictures in 6 columns need (13 + 5) / 6 = 3 rows.
    Bitmap sheet(_cellWidth * _columns, _cellHeight * ((count + _columns - 1) / _columns), Grounds[0]);
    for (int i = 0; i < count; ++i) {
        const int column = i % _columns;
        const int row = i / _columns;
        Bitmap cell(_cellWidth, _cellHeight, Grounds[(column + row) % 2]);
        // Blending onto the cell's own ground lets the chequer show through wherever the picture
        // is transparent.
        cell.Blend(_cells[i], (_cellWidth - _cells[i].Width()) / 2, (_cellHeight - _cells[i].Height()) / 2);
        sheet.Copy(cell, column * _cellWidth, row * _cellHeight);
    }
    sheet.Save(file);
}

PortraitSettings ContactSheet::Fitted(PortraitSettings view) const {
    view.width = _cellWidth;
    view.height = _cellHeight;
    return view;
}

} // namespace Playtest
