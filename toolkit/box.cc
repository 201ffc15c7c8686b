// Boxes and separator lines.
#include "toolkit/box.h"

#include <cmath>

namespace toolkit {

int CellOf(float x) { return static_cast<int>(std::nearbyint(x)); }

void DrawBox(Console&, float, float, float, float, float, float) {}

void DrawSeparatorLine(Console&, float, float, int) {}

}  // namespace toolkit
