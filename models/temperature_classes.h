// The bounds of a temperature differential distribution: what the engine input holds, what
// the distribution editor and the climate forms take, and so what a station table may give.
// The table maker, the table reader, the engine input and the climate screens all use these,
// so that no table can be made that the reader or the editor refuses.
#pragma once

namespace models {

// Temperature classes of the engine input, 1..40; also the classes kept from one column of
// a station table.
constexpr int MaxClasses = 40;

// Classes below 0, or from 0 up: the rows of each side of the distribution editor.
constexpr int MaxClassesPerSide = 20;

// Bound, in whole deg F either side of 0, of a class differential and of the day and night
// differentials of the climate forms (the review of the design file has its own wider bound).
constexpr int MaxClassDifferential = 50;

}  // namespace models
