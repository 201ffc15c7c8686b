// A text shown on the whole screen, line by line, to be read and scrolled: the range
// report after a sweep.
#pragma once

#include <string>
#include <vector>

#include "toolkit/console.h"

namespace toolkit {

// Shows `lines` on rows 1 to 24 (cut at 80 columns, control characters as "?") in colour
// 11 on 1, with `help` centred on row 25 in 15 on 0. Up and Down scroll by one line, PgUp
// and PgDn by a page of 24 lines, Home and End go to the first and the last page; Esc or
// Enter leaves, other keys do nothing. The screen is as before once it is left.
void ShowTextPages(Console& console, const std::vector<std::string>& lines,
                   const std::string& help);

}  // namespace toolkit
