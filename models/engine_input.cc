// The one reader and the one writer of the input groups. The engine input file, the
// design files and the range program's copies all go through here, so the order of the
// groups and their conditions live in one place for reading and one for writing.
#include "models/engine_input.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "common/file_io.h"
#include "common/number_text.h"

namespace models {
namespace {

// Standard axle of ESAL traffic: 18 kips on a single axle with dual tires at 100 psi.
constexpr float StandardAxleLoad = 18.0f;
// With ESAL traffic the axle factor is 1, so DailyRepetitionsOfSteps works out 100 x traffic x 1 /
// 100: the standard axle carries the whole step traffic.
constexpr float StandardAxlePercent = 100.0f;
constexpr float StandardTirePressure = 100.0f;
constexpr float StandardDualSpacing = 12.0f;
constexpr float StandardTransverseSpacing = 88.0f;

// What the index of a value counts, for the words of its name.
enum class IndexKind { None, AxleType, Level, TemperatureClass, Month, SlabCase };

// A value's name in the input file and in the words of the design screens.
struct ValueWords {
  // Find compares this with the name given to ValueNames::Of, letter by letter. A name without an
  // entry is not an error: the message then shows the file's name with its indices.
  std::string_view File;
  std::string_view Screen;
  // Decides which of the two indices Of uses and how it words them.
  IndexKind Index = IndexKind::None;
};

// The design-file reader names values by the screens' labels (units left out), so that a
// message points at the field the user knows; the engine keeps the input file's names.
constexpr ValueWords DesignFileWords[] = {
    {"ProjectName", "Name of Project"},
    {"ModulusOfRupture", "Modulus of Rupture"},
    {"RuptureVariation", "Coefficient of Variation"},
    {"DesignLife", "Design Life"},
    {"OpeningAge", "Time after PCC slab placement"},
    {"OpeningMonth", "Opening Month"},
    {"DaytimeTruckPercent", "Percent Trucks during Daytime"},
    {"AxlesPerTruck", "Mean Axles per Truck"},
    {"WheelPathOffset", "Mean dist from slab edge to outer wheel"},
    {"WheelPathDeviation", "Std. deviation of lateral distribution"},
    {"StrengthGainFlag", "Strength Gain"},
    {"AdttBegin", "ADTT at the beginning"},
    {"AdttEnd", "ADTT at the end of design period"},
    {"FatigueModel", "Fatigue Model"},
    {"Group5Spare", "Spare value after the Fatigue Model"},
    {"FoundationMode", "Foundation Support"},
    {"EsalFirstYear", "Average 18-kip ESAL's in first year"},
    {"EsalLastYear", "Average 18-kip ESAL's in last year"},
    {"TrafficMode", "Traffic Input"},
    {"TemperatureMode", "Temperature Input"},
    {"SpectraGivenAs", "Load Spectra Given As"},
    {"LevelCount", "Number of Load Levels", IndexKind::AxleType},
    {"LevelLoad", "Axle Load", IndexKind::Level},
    {"LevelPercent", "Percent of Axles", IndexKind::Level},
    {"LevelTirePressure", "Tire Pressure", IndexKind::Level},
    {"LevelRepetitions", "Repetitions", IndexKind::Level},
    {"LevelLowerLoad", "Lower Axle Load", IndexKind::Level},
    {"TransverseSpacing", "Transverse Spacing", IndexKind::AxleType},
    {"DualSpacing", "Dual Tire Spacing", IndexKind::AxleType},
    {"LongitudinalSpacing", "Axle Spacing", IndexKind::AxleType},
    {"TemperatureClassCount", "Number of Temperature Classes"},
    {"NegativeClassCount", "Number of Negative Classes"},
    {"PositiveClassCount", "Number of Positive Classes"},
    {"ClassDifferential", "Temperature Differential", IndexKind::TemperatureClass},
    {"ClassFrequency", "Frequency", IndexKind::TemperatureClass},
    {"DayDifferential", "Temperature differential during daytime", IndexKind::Month},
    {"NightDifferential", "Temperature differential during nighttime", IndexKind::Month},
    {"MonthlySubgradeModulus", "Modulus of Subgrade Support", IndexKind::Month},
    {"MonthlyTruckPercent", "Percent Trucks", IndexKind::Month},
    {"LayerSystem", "Number of Layers"},
    {"ShoulderType", "Shoulder Type"},
    {"AggInterlockStiffness", "Non-dimensional Stiffness (AGG/kl)"},
    {"WidenedLaneWidth", "Widened Lane"},
    {"SlabModulus", "Elastic Modulus of the Concrete"},
    {"BaseModulus", "Elastic Modulus of the Base"},
    {"SlabCaseCount", "Number of Slab Cases"},
    {"BaseThickness", "Thickness of the Base"},
    {"SlabThickness", "Thickness of the Slab", IndexKind::SlabCase},
    {"SlabLength", "Slab Length", IndexKind::SlabCase},
    {"SubgradeModulus", "Modulus of Subgrade Support"},
    {"PoissonRatio", "Poisson Ratio"},
    {"ThermalCoefficient", "Alpha"},
    {"Doweled", "Joint Type"},
    {"DCracking", "D Cracking"},
    {"LiquidSealant", "Liquid Sealant"},
    {"PreformedSeal", "Preformed Seal"},
    {"JointStiffness", "Non-dimensional Stiffness (D/skl)"},
    {"DowelDiameter", "Dowel Diameter"},
    {"DowelModulus", "Elastic Modulus of the Dowels"},
    {"DowelSupportModulus", "Modulus of Dowel Support"},
    {"BaseType", "Base Type"},
    {"Subdrains", "Longitudinal Subdrains"},
    {"SubgradeSoil", "Subgrade Soil"},
    {"TemperatureRange", "Average Annual Pavement Temperature Range"},
    {"FreezingIndex", "Freezing Index"},
};

// Axle types 0..3 as the load spectra screens name them.
constexpr std::string_view AxleTypeWords[AxleTypes] = {
    "single axle, single tires", "single axle, dual tires", "tandem axle", "tridem axle"};
// Entry 0 is empty so that month numbers 1..12 index the table directly.
constexpr std::string_view MonthWords[Months + 1] = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

// The clamp keeps the lookup inside the table even for the -1 that Of passes when a value has no
// index.
std::string AxleTypeText(int t) {
  return std::string(AxleTypeWords[static_cast<size_t>(std::clamp(t, 0, AxleTypes - 1))]);
}

// Names values in the messages of one reader flavour: the file's names with their indices
// for the engine and the range program ("SlabLength[1]"), the screens' words for the design
// files ("Slab Length", "Modulus of Subgrade Support (March)").
class ValueNames {
 public:
  explicit ValueNames(InputFlavour flavour) : flavour_(flavour) {}

  // -1 stands for "no index", since 0 is a real one: axle types start at 0.
  std::string Of(std::string_view name) const { return Of(name, -1, -1); }
  std::string Of(std::string_view name, int i) const { return Of(name, i, -1); }

  // Builds the name from the file's name or from the screen label. For ("LevelLoad", 2, 3) the
  // engine gets "LevelLoad[2][3]" and the design files get "Axle Load (tandem axle, level 3)".
  std::string Of(std::string_view name, int i, int j) const {
    // Stays null for the other flavours and for a name that the table does not hold; both take the
    // bracket form below.
    const ValueWords* words = flavour_ == InputFlavour::DesignFile ? Find(name) : nullptr;
    if (words == nullptr) {
      std::string text(name);
      for (int index : {i, j}) {
        if (index >= 0) {
          text += "[" + std::to_string(index) + "]";
        }
      }
      return text;
    }
    std::string text(words->Screen);
    switch (words->Index) {
      case IndexKind::None:
        break;
      case IndexKind::AxleType:
        text += " (" + AxleTypeText(i) + ")";
        break;
      case IndexKind::Level:
        text += " (" + AxleTypeText(i) + ", level " + std::to_string(j) + ")";
        break;
      case IndexKind::TemperatureClass:
        text += " (class " + std::to_string(i) + ")";
        break;
      case IndexKind::Month:
        // The clamp to 1..12 avoids the empty entry 0 as well as a read past the table.
        text += " (" + std::string(MonthWords[static_cast<size_t>(std::clamp(i, 1, Months))]) + ")";
        break;
      case IndexKind::SlabCase:
        // The screens show slab case 1; the others are named by their number.
        if (i > 1) {
          text += " (slab case " + std::to_string(i) + ")";
        }
        break;
    }
    return text;
  }

 private:
  // Searches from the front on each call. The readers build the name before each read, whether or
  // not the read then fails, so the cost comes with every value of a design file.
  static const ValueWords* Find(std::string_view name) {
    for (const ValueWords& words : DesignFileWords) {
      if (words.File == name) {
        return &words;
      }
    }
    return nullptr;
  }

  InputFlavour flavour_;
};

// Reads the values of one group and notes the line of its first value.
class GroupValues {
 public:
  // Constructing the object begins the group, so the order in which these objects are declared is
  // the order of the groups in the file. All of them share one reader: finish the reads of one
  // object before constructing the next. `line` may be null when the line is not wanted.
  GroupValues(common::GroupReader& reader, int* line) : reader_(reader), line_(line) {
    reader_.BeginGroup();
  }

  // The line is noted only after a successful read. Noted returns true, so the result is that of
  // the read.
  bool Real(float* value, std::string_view name) {
    return reader_.ReadReal(value, name) && Noted();
  }

  bool Integer(int32_t* value, std::string_view name) {
    return reader_.ReadInteger(value, name) && Noted();
  }

  // Reads an integer that must lie in low..high: counts that size the fixed tables.
  bool Count(int32_t* value, std::string_view name, int32_t low, int32_t high) {
    // The value is stored before its range is checked, so after a failure *value may hold the
    // number that was refused. Callers must stop then and not use it as a table size.
    if (!Integer(value, name)) {
      return false;
    }
    // Both ends are allowed: with 0 to MaxLevels, a count of 0 and one of MaxLevels pass.
    if (*value < low || *value > high) {
      return reader_.Fail(std::string(name) + " must be " + std::to_string(low) + " to " +
                          std::to_string(high) + ", found " + std::to_string(*value));
    }
    return true;
  }

 private:
  bool Noted() {
    // 0 means "not noted yet", so only the first value of a group sets the line, even if later
    // values stand on other lines. This relies on the lines being reset before a read.
    if (line_ != nullptr && *line_ == 0) {
      *line_ = reader_.Line();
    }
    return true;
  }

  common::GroupReader& reader_;
  int* line_;
};

// Reads the load spectra: first the four level counts, then the levels of axle type 0, 1, 2 and 3
// in turn, then the spacings. The counts are checked before the loops use them to index the
// tables.
bool ReadLevels(common::GroupReader& reader, InputFlavour flavour, EngineInput& in,
                InputLines& lines) {
  const ValueNames names(flavour);
  GroupValues counts(reader, &lines.Group[7]);
  for (int t = 0; t < AxleTypes; ++t) {
    if (!counts.Count(&in.LevelCount[t], names.Of("LevelCount", t), 0, MaxLevels)) {
      return false;
    }
  }
  for (int t = 0; t < AxleTypes; ++t) {
    // Levels are numbered from 1, as LoadLevelsOf expects for load spectra; place 0 is where the
    // standard axle of ESAL traffic goes.
    for (int j = 1; j <= in.LevelCount[t]; ++j) {
      // Each level is a group of its own, with its own line number for messages about that level.
      GroupValues level(reader, &lines.Level[t][j]);
      if (!level.Real(&in.LevelLoad[t][j], names.Of("LevelLoad", t, j)) ||
          !level.Real(&in.LevelPercent[t][j], names.Of("LevelPercent", t, j)) ||
          !level.Real(&in.LevelTirePressure[t][j], names.Of("LevelTirePressure", t, j)) ||
          !level.Real(&in.LevelRepetitions[t][j], names.Of("LevelRepetitions", t, j))) {
        return false;
      }
      // Group 8 takes the line of the first level read, whichever axle type it belongs to. If all
      // four counts are 0, it stays 0.
      if (lines.Group[8] == 0) {
        lines.Group[8] = lines.Level[t][j];
      }
      // The engine has no use for the lower load and skips the rest of the line.
      if (flavour != InputFlavour::Engine) {
        if (!level.Real(&in.LevelLowerLoad[t][j], names.Of("LevelLowerLoad", t, j))) {
          return false;
        }
        // A level starts no lower than the one before it ends.
        if (flavour == InputFlavour::DesignFile && j >= 2 &&
            in.LevelLowerLoad[t][j] < in.LevelLoad[t][j - 1]) {
          // The lower load is raised instead of the file being refused: if level 1 has a load of
          // 10 and level 2 a lower load of 8, level 2 gets 10. Level 1 has no level before it and
          // keeps its value.
          in.LevelLowerLoad[t][j] = in.LevelLoad[t][j - 1];
        }
      }
    }
  }
  // Starts at 1 because the transverse spacing of axle type 0 is read with group 16, which is in
  // the file for every kind of traffic.
  for (int t = 1; t < AxleTypes; ++t) {
    GroupValues spacing(reader, &lines.Spacing[t]);
    if (!spacing.Real(&in.TransverseSpacing[t], names.Of("TransverseSpacing", t)) ||
        !spacing.Real(&in.DualSpacing[t], names.Of("DualSpacing", t)) ||
        !spacing.Real(&in.LongitudinalSpacing[t], names.Of("LongitudinalSpacing", t))) {
      return false;
    }
  }
  lines.Group[9] = lines.Spacing[1];
  return true;
}

bool ReadTemperatures(common::GroupReader& reader, InputFlavour flavour, EngineInput& in,
                      InputLines& lines) {
  const ValueNames names(flavour);
  // Mode 3 gives temperature classes; any other mode gives twelve monthly lines. Only one of the
  // two sets is read, and the other keeps the values it had.
  if (in.TemperatureMode == 3) {
    GroupValues count(reader, &lines.Group[10]);
    // At least one class is required, so the line of class 1 is there for group 11 below; the
    // upper limit keeps the loop inside the class tables.
    if (!count.Count(&in.TemperatureClassCount, names.Of("TemperatureClassCount"), 1, MaxClasses)) {
      return false;
    }
    // The screens' split of the classes into negative and positive ones; the engine does
    // not need it.
    if (flavour != InputFlavour::Engine &&
        (!count.Integer(&in.NegativeClassCount, names.Of("NegativeClassCount")) ||
         !count.Integer(&in.PositiveClassCount, names.Of("PositiveClassCount")))) {
      return false;
    }
    for (int i = 1; i <= in.TemperatureClassCount; ++i) {
      GroupValues cls(reader, &lines.Class[i]);
      if (!cls.Real(&in.ClassDifferential[i], names.Of("ClassDifferential", i)) ||
          !cls.Real(&in.ClassFrequency[i], names.Of("ClassFrequency", i))) {
        return false;
      }
    }
    lines.Group[11] = lines.Class[1];
    return true;
  }
  for (int m = 1; m <= Months; ++m) {
    GroupValues month(reader, &lines.Month[m]);
    if (!month.Real(&in.DayDifferential[m], names.Of("DayDifferential", m)) ||
        !month.Real(&in.NightDifferential[m], names.Of("NightDifferential", m)) ||
        !month.Real(&in.MonthlySubgradeModulus[m], names.Of("MonthlySubgradeModulus", m)) ||
        !month.Real(&in.MonthlyTruckPercent[m], names.Of("MonthlyTruckPercent", m))) {
      return false;
    }
  }
  lines.Group[12] = lines.Month[1];
  return true;
}

// Reads group 2 to group 19 in file order and stops at the first failure, leaving the values read
// so far in `in`. Values read early decide what follows: TrafficMode whether there are load
// levels, TemperatureMode the form of the temperatures, LayerSystem the rule for the base modulus
// and Doweled whether group 18 is there. A change of order here needs the same change in
// InputGroupsText.
bool ReadGroups(common::GroupReader& reader, InputFlavour flavour, EngineInput& in,
                InputLines& lines) {
  const ValueNames names(flavour);
  // A design file is refused when it holds a value that no analysis can use (the stress,
  // joint and damage formulas divide by it or take its root); the engine reads its input as
  // it is.
  auto usable = [&](bool ok, const std::string& name, std::string_view rule, float value) {
    // Gives true at once for a usable value or another flavour; only a bad value in a design file
    // reaches Fail, whose result ends the chain of reads.
    return ok || flavour != InputFlavour::DesignFile ||
           reader.Fail(name + " must be " + std::string(rule) + ", found " +
                       common::Trim(common::NumberText(value)));
  };
  // The name is text, not a number, so it does not go through GroupValues; the group is begun and
  // its line noted by hand.
  reader.BeginGroup();
  if (flavour != InputFlavour::DesignFile) {
    std::string line;
    if (!reader.ReadLineText(&line, names.Of("ProjectName"))) {
      return false;
    }
    if (flavour == InputFlavour::Engine) {
      // Gives the name a fixed length: a longer one is cut and a shorter one is filled with
      // blanks.
      line.resize(EngineNameLength, ' ');
    }
    in.ProjectName = line;
  } else if (!reader.ReadNameItem(&in.ProjectName, names.Of("ProjectName"))) {
    return false;
  }
  lines.Group[2] = reader.Line();

  GroupValues g3(reader, &lines.Group[3]);
  if (!g3.Real(&in.ModulusOfRupture, names.Of("ModulusOfRupture")) ||
      !g3.Real(&in.RuptureVariation, names.Of("RuptureVariation")) ||
      !g3.Real(&in.DesignLife, names.Of("DesignLife"))) {
    return false;
  }
  // The yearly damage table holds MaxDesignYears years.
  if (!(in.DesignLife > 0.0f && in.DesignLife <= static_cast<float>(MaxDesignYears))) {
    // Unlike the `usable` checks, this one holds for every flavour, as TrafficModelOf divides by
    // DesignLife in the engine too. The condition is written as a negated "in range", so a NaN,
    // which fails every comparison, is refused as well.
    return reader.Fail(names.Of("DesignLife") + " must be above 0 and at most " +
                       std::to_string(MaxDesignYears) + " years, found " +
                       common::Trim(common::NumberText(in.DesignLife)));
  }
  // These two still belong to group 3. The design life is checked between the reads so that a bad
  // one is reported before any trouble with the values after it.
  if (!g3.Real(&in.OpeningAge, names.Of("OpeningAge")) ||
      !g3.Real(&in.OpeningMonth, names.Of("OpeningMonth"))) {
    return false;
  }

  GroupValues g4(reader, &lines.Group[4]);
  if (!g4.Real(&in.DaytimeTruckPercent, names.Of("DaytimeTruckPercent")) ||
      !g4.Real(&in.AxlesPerTruck, names.Of("AxlesPerTruck")) ||
      !g4.Real(&in.WheelPathOffset, names.Of("WheelPathOffset")) ||
      !g4.Real(&in.WheelPathDeviation, names.Of("WheelPathDeviation")) ||
      !g4.Integer(&in.StrengthGainFlag, names.Of("StrengthGainFlag"))) {
    return false;
  }
  // Not in the file but derived: 60 percent by day leaves 40 by night. Code that later changes
  // DaytimeTruckPercent has to set this again.
  in.NighttimeTruckPercent = 100.0f - in.DaytimeTruckPercent;

  GroupValues g5(reader, &lines.Group[5]);
  if (!g5.Real(&in.AdttBegin, names.Of("AdttBegin")) ||
      !g5.Real(&in.AdttEnd, names.Of("AdttEnd")) ||
      !g5.Integer(&in.FatigueModel, names.Of("FatigueModel")) ||
      !g5.Real(&in.Group5Spare, names.Of("Group5Spare")) ||
      !g5.Integer(&in.FoundationMode, names.Of("FoundationMode"))) {
    return false;
  }

  GroupValues g6(reader, &lines.Group[6]);
  if (!g6.Real(&in.EsalFirstYear, names.Of("EsalFirstYear")) ||
      !g6.Real(&in.EsalLastYear, names.Of("EsalLastYear")) ||
      !g6.Integer(&in.TrafficMode, names.Of("TrafficMode")) ||
      !g6.Integer(&in.TemperatureMode, names.Of("TemperatureMode")) ||
      !g6.Integer(&in.SpectraGivenAs, names.Of("SpectraGivenAs"))) {
    return false;
  }

  if (in.TrafficMode == 1) {
    if (!ReadLevels(reader, flavour, in, lines)) {
      return false;
    }
  } else if (flavour == InputFlavour::Engine) {
    // Places the standard axle where LoadLevelsOf looks for it when TrafficMode is not 1: axle
    // type 0, level 0. The spacings go to entry 1, the single axle with dual tires, because that
    // level gets geometry 0 - 0 + 1 = 1. The other flavours do not get these values, so their
    // tables hold no axle that the user did not enter.
    in.LevelLoad[0][0] = StandardAxleLoad;
    in.LevelPercent[0][0] = StandardAxlePercent;
    in.LevelTirePressure[0][0] = StandardTirePressure;
    in.DualSpacing[1] = StandardDualSpacing;
    in.TransverseSpacing[1] = StandardTransverseSpacing;
  }

  if (!ReadTemperatures(reader, flavour, in, lines)) {
    return false;
  }

  GroupValues g13(reader, &lines.Group[13]);
  if (!g13.Integer(&in.LayerSystem, names.Of("LayerSystem")) ||
      !g13.Integer(&in.ShoulderType, names.Of("ShoulderType")) ||
      !g13.Real(&in.AggInterlockStiffness, names.Of("AggInterlockStiffness")) ||
      !g13.Real(&in.WidenedLaneWidth, names.Of("WidenedLaneWidth"))) {
    return false;
  }

  GroupValues g14(reader, &lines.Group[14]);
  // The base modulus must be above 0 only for these two layer systems; for others a design file
  // may leave it at 0.
  const bool twoLayers = in.LayerSystem == 2 || in.LayerSystem == 3;
  // Each check follows its own read. && works from left to right, so the check sees the value just
  // read, and the first bad value in file order is the one reported.
  if (!g14.Real(&in.SlabModulus, names.Of("SlabModulus")) ||
      !usable(in.SlabModulus > 0.0f, names.Of("SlabModulus"), "above 0", in.SlabModulus) ||
      !g14.Real(&in.BaseModulus, names.Of("BaseModulus")) ||
      !usable(!twoLayers || in.BaseModulus > 0.0f, names.Of("BaseModulus"),
              "above 0 in a two-layer system", in.BaseModulus) ||
      !g14.Count(&in.SlabCaseCount, names.Of("SlabCaseCount"), 1, MaxSlabCases) ||
      !g14.Real(&in.BaseThickness, names.Of("BaseThickness"))) {
    return false;
  }
  // SlabCaseCount has passed its check of 1 to MaxSlabCases, so the index stays inside the tables
  // and slab case 1 is there for the line of group 15.
  for (int c = 1; c <= in.SlabCaseCount; ++c) {
    GroupValues slab(reader, &lines.SlabCase[c]);
    if (!slab.Real(&in.SlabThickness[c], names.Of("SlabThickness", c)) ||
        !usable(in.SlabThickness[c] > 0.0f, names.Of("SlabThickness", c), "above 0",
                in.SlabThickness[c]) ||
        !slab.Real(&in.SlabLength[c], names.Of("SlabLength", c)) ||
        !usable(in.SlabLength[c] > 0.0f, names.Of("SlabLength", c), "above 0", in.SlabLength[c])) {
      return false;
    }
  }
  lines.Group[15] = lines.SlabCase[1];

  GroupValues g16(reader, &lines.Group[16]);
  // The last value, the transverse spacing of axle type 0, does not clash with the standard axle
  // set above, which uses entry 1.
  if (!g16.Real(&in.SubgradeModulus, names.Of("SubgradeModulus")) ||
      !usable(in.SubgradeModulus > 0.0f, names.Of("SubgradeModulus"), "above 0",
              in.SubgradeModulus) ||
      !g16.Real(&in.PoissonRatio, names.Of("PoissonRatio")) ||
      !usable(std::fabs(in.PoissonRatio) < 1.0f, names.Of("PoissonRatio"), "above -1 and below 1",
              in.PoissonRatio) ||
      !g16.Real(&in.ThermalCoefficient, names.Of("ThermalCoefficient")) ||
      !g16.Real(&in.TransverseSpacing[0], names.Of("TransverseSpacing", 0))) {
    return false;
  }

  GroupValues g17(reader, &lines.Group[17]);
  if (!g17.Integer(&in.Doweled, names.Of("Doweled")) ||
      !g17.Integer(&in.DCracking, names.Of("DCracking")) ||
      !g17.Integer(&in.LiquidSealant, names.Of("LiquidSealant")) ||
      !g17.Integer(&in.PreformedSeal, names.Of("PreformedSeal")) ||
      !g17.Real(&in.JointStiffness, names.Of("JointStiffness"))) {
    return false;
  }

  // Group 18 is in the file only for doweled joints. Otherwise the dowel values stay as they were
  // in `in` and the group's line stays 0.
  if (in.Doweled == 1) {
    GroupValues g18(reader, &lines.Group[18]);
    if (!g18.Real(&in.DowelDiameter, names.Of("DowelDiameter")) ||
        !g18.Real(&in.DowelModulus, names.Of("DowelModulus")) ||
        !g18.Real(&in.DowelSupportModulus, names.Of("DowelSupportModulus"))) {
      return false;
    }
  }

  GroupValues g19(reader, &lines.Group[19]);
  return g19.Integer(&in.BaseType, names.Of("BaseType")) &&
         g19.Integer(&in.Subdrains, names.Of("Subdrains")) &&
         g19.Integer(&in.SubgradeSoil, names.Of("SubgradeSoil")) &&
         g19.Real(&in.TemperatureRange, names.Of("TemperatureRange")) &&
         g19.Real(&in.FreezingIndex, names.Of("FreezingIndex"));
}

// The text of an integer: led by a blank when not negative, like a number text.
std::string IntegerText(int32_t value) {
  // The blank takes the place of a minus sign: 5 gives " 5", 0 gives " 0" and -5 gives "-5".
  std::string text = std::to_string(value);
  if (value >= 0) {
    text.insert(text.begin(), ' ');
  }
  return text;
}

// One value of a written line: a number text followed by one blank.
struct Item {
  // Both constructors are implicit on purpose: they let the braced lists given to AddLine mix
  // reals and integers, and the type of each value picks its number format.
  Item(float value) : text(common::NumberText(value) + " ") {}
  Item(int32_t value) : text(IntegerText(value) + " ") {}
  std::string text;
};

// Writes one line with the items in the order given, which must be the order in which the reader
// takes them, since the file holds no names.
void AddLine(std::string& out, std::initializer_list<Item> items) {
  std::vector<std::string> texts;
  texts.reserve(items.size());
  for (const Item& item : items) {
    texts.push_back(item.text);
  }
  out += common::JoinPrintZones(texts);
  out += common::LineEnd;
}

}  // namespace

// Reads everything after group 1 straight into *input, so a failure leaves it partly overwritten;
// a caller that must keep its old values passes a copy. `lines` and `error` may be null.
bool ReadInputGroups(common::GroupReader& reader, InputFlavour flavour, EngineInput* input,
                     InputLines* lines, std::string* error) {
  InputLines unused;
  InputLines& noted = lines != nullptr ? *lines : unused;
  // Noted fills only lines that are 0, so numbers left from an earlier read would otherwise stay.
  // This also clears the line of group 1, which ReadEngineInputText therefore saves and puts back.
  noted = InputLines{};
  if (ReadGroups(reader, flavour, *input, noted)) {
    return true;
  }
  if (error != nullptr) {
    *error = reader.Error();
  }
  return false;
}

bool ReadEngineInputText(std::string_view text, const std::string& fileName, EngineInput* input,
                         InputLines* lines, std::string* error) {
  return ReadEngineInputText(text, fileName, InputFlavour::Engine, input, lines, error);
}

bool ReadEngineInputText(std::string_view text, const std::string& fileName, InputFlavour flavour,
                         EngineInput* input, InputLines* lines, std::string* error) {
  // One reader serves group 1 and the groups after it, so the second part goes on where the first
  // stopped. Everything is read into local objects and copied out only at the end: on failure
  // *input and *lines are unchanged.
  common::GroupReader reader(text, fileName);
  EngineInput read;
  InputLines readLines;
  GroupValues g1(reader, &readLines.Group[1]);
  // These names do not go through ValueNames, so messages about group 1 use the file's names in
  // every flavour.
  bool ok = g1.Real(&read.EquivalencyFactor, "EquivalencyFactor") &&
            g1.Integer(&read.TraceFlag, "TraceFlag") &&
            g1.Integer(&read.CrackingMode, "CrackingMode");
  if (!ok) {
    if (error != nullptr) {
      *error = reader.Error();
    }
    return false;
  }
  // Kept aside because ReadInputGroups resets all the lines.
  const int group1Line = readLines.Group[1];
  if (!ReadInputGroups(reader, flavour, &read, &readLines, error)) {
    return false;
  }
  readLines.Group[1] = group1Line;
  *input = read;
  if (lines != nullptr) {
    *lines = readLines;
  }
  return true;
}

// Reads the whole file first and then parses its text, with `path` as the file name given to the
// reader. *input is set only if both steps succeed.
bool ReadEngineInput(const std::string& path, EngineInput* input, InputLines* lines,
                     std::string* error) {
  std::string text;
  common::FileError fileError;
  if (!common::ReadWholeFile(path, &text, &fileError)) {
    if (error != nullptr) {
      *error = path + (fileError.NotFound ? ": file not found"
                                          : ": the file cannot be read (" + fileError.Reason + ")");
    }
    return false;
  }
  return ReadEngineInputText(text, path, input, lines, error);
}

// The counterpart of ReadGroups: the same groups in the same order under the same conditions. It
// writes the values without the design-file checks, so text made from unusable values can be
// refused when read back as a design file.
std::string InputGroupsText(const EngineInput& in) {
  std::string out = in.ProjectName;
  out += common::LineEnd;
  AddLine(out, {in.ModulusOfRupture, in.RuptureVariation, in.DesignLife, in.OpeningAge,
                in.OpeningMonth});
  // NighttimeTruckPercent is not written; the reader derives it from the daytime percent.
  AddLine(out, {in.DaytimeTruckPercent, in.AxlesPerTruck, in.WheelPathOffset, in.WheelPathDeviation,
                in.StrengthGainFlag});
  AddLine(out, {in.AdttBegin, in.AdttEnd, in.FatigueModel, in.Group5Spare, in.FoundationMode});
  AddLine(out, {in.EsalFirstYear, in.EsalLastYear, in.TrafficMode, in.TemperatureMode,
                in.SpectraGivenAs});
  if (in.TrafficMode == 1) {
    // The counts stay inside the tables; a count past them is our own mistake, and the
    // file written then still reads back.
    std::array<int32_t, AxleTypes> count{};
    for (int t = 0; t < AxleTypes; ++t) {
      count[t] = std::clamp(in.LevelCount[t], 0, MaxLevels);
    }
    // Lists the four axle types one by one, so a change of AxleTypes needs a change here too.
    AddLine(out, {count[0], count[1], count[2], count[3]});
    for (int t = 0; t < AxleTypes; ++t) {
      for (int j = 1; j <= count[t]; ++j) {
        // The lower load comes last, so the engine can stop after the four values it needs.
        AddLine(out, {in.LevelLoad[t][j], in.LevelPercent[t][j], in.LevelTirePressure[t][j],
                      in.LevelRepetitions[t][j], in.LevelLowerLoad[t][j]});
      }
    }
    for (int t = 1; t < AxleTypes; ++t) {
      AddLine(out, {in.TransverseSpacing[t], in.DualSpacing[t], in.LongitudinalSpacing[t]});
    }
  }
  if (in.TemperatureMode == 3) {
    // The lower limit is 1, not 0, because the reader refuses a count below 1: a count of 0 is
    // written as 1, followed by the values of class 1.
    const int32_t classes = std::clamp(in.TemperatureClassCount, 1, MaxClasses);
    AddLine(out, {classes, in.NegativeClassCount, in.PositiveClassCount});
    for (int i = 1; i <= classes; ++i) {
      AddLine(out, {in.ClassDifferential[i], in.ClassFrequency[i]});
    }
  } else {
    for (int m = 1; m <= Months; ++m) {
      AddLine(out, {in.DayDifferential[m], in.NightDifferential[m], in.MonthlySubgradeModulus[m],
                    in.MonthlyTruckPercent[m]});
    }
  }
  AddLine(out, {in.LayerSystem, in.ShoulderType, in.AggInterlockStiffness, in.WidenedLaneWidth});
  // The limits are the ones the reader enforces. The clamped number is used both for the count and
  // for the loop, so the count always matches the slab lines that follow.
  const int32_t cases = std::clamp(in.SlabCaseCount, 1, MaxSlabCases);
  AddLine(out, {in.SlabModulus, in.BaseModulus, cases, in.BaseThickness});
  for (int c = 1; c <= cases; ++c) {
    AddLine(out, {in.SlabThickness[c], in.SlabLength[c]});
  }
  AddLine(out,
          {in.SubgradeModulus, in.PoissonRatio, in.ThermalCoefficient, in.TransverseSpacing[0]});
  AddLine(out, {in.Doweled, in.DCracking, in.LiquidSealant, in.PreformedSeal, in.JointStiffness});
  // Must test the same value as the reader does: a dowel line written for another joint type would
  // be read as group 19.
  if (in.Doweled == 1) {
    AddLine(out, {in.DowelDiameter, in.DowelModulus, in.DowelSupportModulus});
  }
  AddLine(out, {in.BaseType, in.Subdrains, in.SubgradeSoil, in.TemperatureRange, in.FreezingIndex});
  return out;
}

// Puts group 1 in front of the other groups, which gives the full text that ReadEngineInputText
// reads.
std::string EngineInputText(const EngineInput& in) {
  std::string out;
  AddLine(out, {in.EquivalencyFactor, in.TraceFlag, in.CrackingMode});
  return out + InputGroupsText(in);
}

}  // namespace models
