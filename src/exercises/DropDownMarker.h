#pragma once

#include <optional>
#include <string>
#include <string_view>

// The small arrow painted in the corner of a drop-down cell is drawn to suit the exercise's
// background: the picture (a fragment below ContentRoot, such as "\Back\trojkat-01.bmp") for
// the descriptor's background name, compared exactly. A kind may add a picture of its own for
// the plain name "tlo" (`ownTloPicture`, null when it has none). No answer means the cell
// keeps the marker it had.
std::optional<std::string> DropDownMarkerPicture(std::string_view backgroundName,
                                                 const char* ownTloPicture = nullptr);
