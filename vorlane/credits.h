// The text of vorlane's credits screen: the package name, what it does, who made it and
// the release date.
#pragma once

#include <array>
#include <string>

namespace vorlane {

constexpr int CreditLineCount = 20;
// The column the credit lines are printed from, and the middle column of the credits box
// (columns 10 to 70) they are centred on.
constexpr int CreditFirstColumn = 15;
constexpr int CreditMiddleColumn = 40;

// The twenty credit lines, empty ones included, each led by the blanks that centre it on
// column 40 when printed from column 15. No line holds a "\" (they are printed as menu
// items) and none reaches past column 69; the last line is empty, as it falls on the box's
// bottom edge.
std::array<std::string, CreditLineCount> CreditLines();

}  // namespace vorlane
