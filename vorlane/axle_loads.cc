// The axle load distribution file and the table reading rule of the load level grids.
#include "vorlane/axle_loads.h"

#include <algorithm>

#include "common/group_reader.h"
#include "common/number_text.h"

namespace vorlane {
namespace {

using models::AxleTypes;
using models::MaxLevels;

constexpr const char* TypeNames[AxleTypes] = {
    "single axle - single tire", "single axle - dual tire", "dual tandem axle", "tridem axle"};

// The value of level j of type t in the table the flag names.
float& LevelValue(models::EngineInput& v, int32_t flag, int t, int j) {
  // Any flag but 1 selects the repetitions, which is why ReadAxleLoadText checks the flag before
  // it stores a level through this reference.
  return flag == 1 ? v.LevelPercent[t][j] : v.LevelRepetitions[t][j];
}

float LevelValue(const models::EngineInput& v, int t, int j) {
  return v.SpectraGivenAs == 1 ? v.LevelPercent[t][j] : v.LevelRepetitions[t][j];
}

float Number(std::string_view text) { return static_cast<float>(common::TextToNumber(text)); }

}  // namespace

std::string AxleLoadFileText(const models::EngineInput& values) {
  const models::EngineInput& v = values;
  std::string text =
      common::PrintLine({static_cast<float>(v.LevelCount[0]), static_cast<float>(v.LevelCount[1]),
                         static_cast<float>(v.LevelCount[2]), static_cast<float>(v.LevelCount[3]),
                         static_cast<float>(v.SpectraGivenAs)});
  for (int t = 0; t < AxleTypes; ++t) {
    // Levels are numbered from 1, so slot 0 is not written. A type with count 0 adds no line here
    // but still gets its spacing line below.
    for (int j = 1; j <= v.LevelCount[t]; ++j) {
      text += common::PrintLine({v.LevelLowerLoad[t][j], v.LevelLoad[t][j], LevelValue(v, t, j),
                                 v.LevelTirePressure[t][j]});
    }
  }
  for (int t = 0; t < AxleTypes; ++t) {
    text += common::PrintLine({v.TransverseSpacing[t], v.DualSpacing[t], v.LongitudinalSpacing[t]});
  }
  return text;
}

bool ReadAxleLoadText(std::string_view text, const std::string& fileName,
                      models::EngineInput* values, std::string* error) {
  models::EngineInput v = *values;
  common::GroupReader reader(text, fileName);
  // Call this right after a failed read or reader.Fail, since it hands on whatever message the
  // reader holds.
  auto fail = [&]() {
    *error = reader.Error();
    return false;
  };
  for (int t = 0; t < AxleTypes; ++t) {
    if (!reader.ReadInteger(&v.LevelCount[t],
                            "the level count of the " + std::string(TypeNames[t]))) {
      return fail();
    }
    // The count bounds the index j of the level loops, so it must be checked before a level is
    // stored.
    if (v.LevelCount[t] < 0 || v.LevelCount[t] > MaxLevels) {
      reader.Fail("the " + std::string(TypeNames[t]) + " has " + std::to_string(v.LevelCount[t]) +
                  " load levels; at most 20 are possible");
      return fail();
    }
  }
  if (!reader.ReadInteger(&v.SpectraGivenAs, "the percentage flag")) {
    return fail();
  }
  if (v.SpectraGivenAs != 0 && v.SpectraGivenAs != 1) {
    reader.Fail("the percentage flag must be 1 (percentages) or 0 (repetitions), found " +
                std::to_string(v.SpectraGivenAs));
    return fail();
  }
  for (int t = 0; t < AxleTypes; ++t) {
    for (int j = 1; j <= v.LevelCount[t]; ++j) {
      const std::string level = "level " + std::to_string(j) + " of the " + TypeNames[t];
      // The chain of reads stops at the first item that fails, so the message names that item and
      // nothing after it is read.
      if (!reader.ReadReal(&v.LevelLowerLoad[t][j], "the lower load of " + level) ||
          !reader.ReadReal(&v.LevelLoad[t][j], "the upper load of " + level) ||
          !reader.ReadReal(
              &LevelValue(v, v.SpectraGivenAs, t, j),
              (v.SpectraGivenAs == 1 ? "the percentage of " : "the repetitions of ") + level) ||
          !reader.ReadReal(&v.LevelTirePressure[t][j], "the tire pressure of " + level)) {
        return fail();
      }
    }
  }
  for (int t = 0; t < AxleTypes; ++t) {
    const std::string type = TypeNames[t];
    if (!reader.ReadReal(&v.TransverseSpacing[t], "the transverse wheel spacing of the " + type) ||
        !reader.ReadReal(&v.DualSpacing[t], "the dual wheel spacing of the " + type) ||
        !reader.ReadReal(&v.LongitudinalSpacing[t],
                         "the longitudinal wheel spacing of the " + type)) {
      return fail();
    }
  }
  if (!reader.AtEnd()) {
    // Take the first extra item, so that the message names its line.
    float extra = 0.0f;
    reader.ReadReal(&extra, "more");
    // This message replaces the one a failed read of the extra item leaves, so a surplus word and
    // a surplus number are reported alike.
    reader.Fail("more values than line 1 announces");
    return fail();
  }
  *values = v;
  return true;
}

void ReadLevelRows(const std::vector<LevelRow>& rows, LevelGrid grid, int axleType, int shownLevels,
                   models::EngineInput* values) {
  models::EngineInput& v = *values;
  const int t = axleType;
  const int oldCount = std::clamp(v.LevelCount[t], 0, MaxLevels);
  // The levels the grid could not show, and the tire pressures the overview keeps by level.
  const models::EngineInput before = v;
  int c = 0;
  for (const LevelRow& row : rows) {
    if (row.Label.empty()) {
      continue;
    }
    // The first dash splits the label: in "20 -25" it is at index 3, leaving "20 " before it and
    // "25" after it.
    const size_t dash = row.Label.find('-');
    if (row.Label[0] == '~' || dash == std::string::npos || c == MaxLevels) {
      break;
    }
    const float value = Number(row.Value);
    // A row of value 0 takes no level number, so the levels after it close up.
    if (value == 0.0f) {
      continue;
    }
    ++c;
    LevelValue(v, v.SpectraGivenAs, t, c) = value;
    v.LevelLowerLoad[t][c] = Number(std::string_view(row.Label).substr(0, dash));
    if (grid == LevelGrid::LoadLevelTable) {
      v.LevelLoad[t][c] = Number(row.Upper);
      v.LevelTirePressure[t][c] = Number(row.Pressure);
    } else {
      v.LevelLoad[t][c] = Number(std::string_view(row.Label).substr(dash + 1));
    }
  }
  // With 20 old levels, 14 shown and one of those dropped, c is 13 here; old levels 15 to 20
  // become 14 to 19 and the count 19. When the rows gave more levels than were shown, c runs ahead
  // of j, so the source must be the copy taken before the rows were stored. Once c reaches 20 the
  // remaining old levels are left out.
  for (int j = std::max(shownLevels, 0) + 1; j <= oldCount && c < MaxLevels; ++j) {
    ++c;
    v.LevelLowerLoad[t][c] = before.LevelLowerLoad[t][j];
    v.LevelLoad[t][c] = before.LevelLoad[t][j];
    // Both value tables move with a hidden level, unlike the row levels above, which set just the
    // table in use.
    v.LevelPercent[t][c] = before.LevelPercent[t][j];
    v.LevelRepetitions[t][c] = before.LevelRepetitions[t][j];
    v.LevelTirePressure[t][c] = before.LevelTirePressure[t][j];
  }
  v.LevelCount[t] = c;
}

}  // namespace vorlane
