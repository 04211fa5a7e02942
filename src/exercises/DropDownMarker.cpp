/*
 * Maps a background name to the marker picture drawn with a drop-down on it: a fixed table is
 * searched first, then the bare tlo background is handled apart.
 */
#include "DropDownMarker.h"

#include <array>

namespace {

struct MarkerRow {
    std::string_view Background;
    const char* Picture;
};

// Several backgrounds share one picture, and names must match exactly, so tlo1 and tlo01 are
// separate rows.
constexpr std::array<MarkerRow, 16> Markers{{
    {"tlo00", "\\Back\\trojkat-01.bmp"},
    {"tlo01", "\\Back\\trojkat-01.bmp"},
    {"tlo10", "\\Back\\trojkat-01.bmp"},
    {"tlo12", "\\Back\\trojkat-01.bmp"},
    {"tlo13", "\\Back\\trojkat-01.bmp"},
    {"tlo03", "\\Back\\trojkat-02.bmp"},
    {"tlo11", "\\Back\\trojkat-02.bmp"},
    {"tlo02", "\\Back\\trojkat-03.bmp"},
    {"tlo08", "\\Back\\trojkat-03.bmp"},
    {"tlo14", "\\Back\\trojkat-03.bmp"},
    {"tlo05", "\\Back\\trojkat-04.bmp"},
    {"tlo07", "\\Back\\trojkat-04.bmp"},
    {"tlo09", "\\Back\\trojkat-04.bmp"},
    {"tlo1", "\\Back\\trojkat-04.bmp"},
    {"tlo04", "\\Back\\trojkat-05.bmp"},
    {"tlo06", "\\Back\\trojkat-05.bmp"},
}};

} // namespace

std::optional<std::string> DropDownMarkerPicture(std::string_view backgroundName,
                                                 const char* ownTloPicture) {
    for (const MarkerRow& row : Markers) {
        if (row.Background == backgroundName)
            return row.Picture;
    }
    // The bare name tlo has no row; it takes the caller's own picture when one is given, otherwise
    // nothing.
    if (ownTloPicture && backgroundName == "tlo")
        return ownTloPicture;
    return std::nullopt;
}
