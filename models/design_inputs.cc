// The table of the design's numeric inputs and their screen bounds, and access by name.
#include "models/design_inputs.h"

#include <algorithm>
#include <cassert>
#include <charconv>

namespace models {
namespace {

using D = DesignInput;

// Where each input lives in the record: a scalar, or an array indexed by slab case.
struct Member {
  // One of the two pointers is set and the other stays null; InputValue and SetInputValue test
  // PerCase first to tell which.
  float EngineInput::*Scalar = nullptr;
  // The extra element lets slab cases be indexed from 1.
  std::array<float, MaxSlabCases + 1> EngineInput::*PerCase = nullptr;
};

// A single value in the braces fills Scalar, and a null in front of the second fills PerCase. A
// new DesignInput needs a case of its own here, because the default branch leads to FreezingIndex.
Member MemberOf(DesignInput input) {
  switch (input) {
    case D::ModulusOfRupture:
      return {&EngineInput::ModulusOfRupture};
    case D::RuptureVariation:
      return {&EngineInput::RuptureVariation};
    case D::DesignLife:
      return {&EngineInput::DesignLife};
    case D::OpeningAge:
      return {&EngineInput::OpeningAge};
    case D::OpeningMonth:
      return {&EngineInput::OpeningMonth};
    case D::DaytimeTruckPercent:
      return {&EngineInput::DaytimeTruckPercent};
    case D::AxlesPerTruck:
      return {&EngineInput::AxlesPerTruck};
    case D::WheelPathOffset:
      return {&EngineInput::WheelPathOffset};
    case D::WheelPathDeviation:
      return {&EngineInput::WheelPathDeviation};
    case D::AdttBegin:
      return {&EngineInput::AdttBegin};
    case D::AdttEnd:
      return {&EngineInput::AdttEnd};
    case D::EsalFirstYear:
      return {&EngineInput::EsalFirstYear};
    case D::EsalLastYear:
      return {&EngineInput::EsalLastYear};
    case D::AggInterlockStiffness:
      return {&EngineInput::AggInterlockStiffness};
    case D::WidenedLaneWidth:
      return {&EngineInput::WidenedLaneWidth};
    case D::SlabModulus:
      return {&EngineInput::SlabModulus};
    case D::BaseModulus:
      return {&EngineInput::BaseModulus};
    case D::BaseThickness:
      return {&EngineInput::BaseThickness};
    case D::SlabThickness:
      return {nullptr, &EngineInput::SlabThickness};
    case D::SlabLength:
      return {nullptr, &EngineInput::SlabLength};
    case D::SubgradeModulus:
      return {&EngineInput::SubgradeModulus};
    case D::PoissonRatio:
      return {&EngineInput::PoissonRatio};
    case D::ThermalCoefficient:
      return {&EngineInput::ThermalCoefficient};
    case D::JointStiffness:
      return {&EngineInput::JointStiffness};
    case D::DowelDiameter:
      return {&EngineInput::DowelDiameter};
    case D::TemperatureRange:
      return {&EngineInput::TemperatureRange};
    case D::FreezingIndex:
    default:
      return {&EngineInput::FreezingIndex};
  }
}

}  // namespace

// Every form that edits one of these values takes its bounds from here (Show Input Data, the
// layer, traffic, general, strength, foundation, environment, shoulder and joint forms, and
// the stress and joint analysis forms; the monthly k fields take the yearly k's). The bounds
// of alpha are the single-precision values nearest to 2.0E-6 and 1.0E-5; the slab length is
// held in inches, 12 times the 8 to 100 feet shown.
const std::array<DesignInputInfo, 27> DesignInputTable = {{
    {D::ModulusOfRupture, "ModulusOfRupture", false, {300.0f, 1000.0f}},
    {D::RuptureVariation, "RuptureVariation", false, {0.0f, 100.0f}},
    {D::DesignLife, "DesignLife", false, {1.0f, 40.0f}},
    {D::OpeningAge, "OpeningAge", false, {0.0f, 40.0f}},
    {D::OpeningMonth, "OpeningMonth", false, {1.0f, 12.0f}},
    {D::DaytimeTruckPercent, "DaytimeTruckPercent", false, {0.0f, 100.0f}},
    {D::AxlesPerTruck, "AxlesPerTruck", false, {2.0f, 6.0f}},
    {D::WheelPathOffset, "WheelPathOffset", false, {0.0f, 50.0f}},
    {D::WheelPathDeviation, "WheelPathDeviation", false, {0.0f, 24.0f}},
    {D::AdttBegin, "AdttBegin", false, {0.0f, 7500.0f}},
    {D::AdttEnd, "AdttEnd", false, {0.0f, 7500.0f}},
    {D::EsalFirstYear, "EsalFirstYear", false, {0.0f, 5000000.0f}},
    {D::EsalLastYear, "EsalLastYear", false, {0.0f, 5000000.0f}},
    {D::AggInterlockStiffness, "AggInterlockStiffness", false, {0.0f, 2000.0f}},
    {D::WidenedLaneWidth, "WidenedLaneWidth", false, {6.0f, 36.0f}},
    {D::SlabModulus, "SlabModulus", false, {500000.0f, 8000000.0f}},
    {D::BaseModulus, "BaseModulus", false, {10000.0f, 3000000.0f}},
    {D::BaseThickness, "BaseThickness", false, {0.0f, 36.0f}},
    {D::SlabThickness, "SlabThickness", true, {4.0f, 20.0f}},
    {D::SlabLength, "SlabLength", true, {96.0f, 1200.0f}},
    {D::SubgradeModulus, "SubgradeModulus", false, {50.0f, 700.0f}},
    {D::PoissonRatio, "PoissonRatio", false, {0.1f, 0.5f}},
    {D::ThermalCoefficient, "ThermalCoefficient", false, {2.0e-6f, 1.0e-5f}},
    {D::JointStiffness, "JointStiffness", false, {0.0f, 2000.0f}},
    {D::DowelDiameter, "DowelDiameter", false, {1.0f, 12.0f}},
    {D::TemperatureRange, "TemperatureRange", false, {0.0f, 120.0f}},
    {D::FreezingIndex, "FreezingIndex", false, {0.0f, 3000.0f}},
}};

// Uses the enum value as the index, so the rows of DesignInputTable must stand in the order of the
// enum. The assert catches a row out of place in builds that keep asserts.
const DesignInputInfo& InfoOf(DesignInput input) {
  const DesignInputInfo& info = DesignInputTable[static_cast<size_t>(input)];
  assert(info.Input == input);
  return info;
}

InputBounds ScreenBounds(DesignInput input) { return InfoOf(input).Bounds; }

// The screen bounds, except that the upper bound of RuptureVariation is cut to
// MaxAnalysedRuptureVariation. Taking the smaller of the two means an analysis never allows more
// than the screen.
InputBounds AnalysisBounds(DesignInput input) {
  InputBounds bounds = ScreenBounds(input);
  if (input == D::RuptureVariation) {
    bounds.Max = std::min(bounds.Max, MaxAnalysedRuptureVariation);
  }
  return bounds;
}

// How many stored units make one shown unit: slab length is stored in inches and shown in feet,
// and the other inputs are shown as stored.
float StoredPerShown(DesignInput input) { return input == D::SlabLength ? 12.0f : 1.0f; }

// Divides the stored bounds by the factor, so slab length gives 96 / 12 = 8 and 1200 / 12 = 100
// feet.
InputBounds ShownBounds(DesignInput input) {
  const InputBounds stored = ScreenBounds(input);
  const float factor = StoredPerShown(input);
  return {stored.Min / factor, stored.Max / factor};
}

// Takes a table name, alone or with a slab case in brackets, such as "SlabLength[2]". The name
// must match exactly, including case. A plain name means slab case 1, and text that does not fit
// gives nullopt.
std::optional<InputRef> FindDesignInput(std::string_view text) {
  std::string_view name = text;
  int slabCase = 1;
  bool indexed = false;
  const size_t open = text.find('[');
  if (open != std::string_view::npos) {
    // The shortest index is a bracket, one digit and a bracket, three characters from `open`.
    // "SlabLength[]" has 12 characters with `open` at 10, and 12 is below 13, so it is refused.
    if (text.size() < open + 3 || text.back() != ']') {
      return std::nullopt;
    }
    // Leaves out both brackets: "SlabLength[2]" has 13 characters, and 13 - 10 - 2 gives the one
    // digit.
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    const auto [end, code] =
        std::from_chars(digits.data(), digits.data() + digits.size(), slabCase);
    // from_chars stops at the first character that is no digit, so the end is compared too: "2x"
    // parses as 2 but is refused. A number too large for an int comes back as an error code, and
    // the range check keeps the case usable as an array index.
    if (code != std::errc() || end != digits.data() + digits.size() || slabCase < 1 ||
        slabCase > MaxSlabCases) {
      return std::nullopt;
    }
    name = text.substr(0, open);
    indexed = true;
  }
  for (const DesignInputInfo& info : DesignInputTable) {
    if (name == info.Name) {
      // Any index on an input without slab cases is refused, even [1].
      if (indexed && !info.PerSlabCase) {
        return std::nullopt;
      }
      return InputRef{info.Input, slabCase};
    }
  }
  return std::nullopt;
}

// The reverse of FindDesignInput. Slab case 1 is written without an index, so "SlabLength[1]"
// comes back as "SlabLength", which finds the same input.
std::string InputName(const InputRef& ref) {
  std::string name = InfoOf(ref.Input).Name;
  if (ref.SlabCase != 1) {
    name += "[" + std::to_string(ref.SlabCase) + "]";
  }
  return name;
}

std::string DesignInputNames() {
  std::string names;
  for (const DesignInputInfo& info : DesignInputTable) {
    if (!names.empty()) {
      names += ", ";
    }
    names += info.Name;
    // The "[c]" stands for the optional slab case number and marks the inputs that take one.
    if (info.PerSlabCase) {
      names += "[c]";
    }
  }
  return names;
}

// ref.SlabCase must be 1 to MaxSlabCases for an input held per slab case, as FindDesignInput
// returns it; for the others it is ignored.
float InputValue(const EngineInput& design, const InputRef& ref) {
  const Member member = MemberOf(ref.Input);
  if (member.PerCase) {
    return (design.*member.PerCase)[static_cast<size_t>(ref.SlabCase)];
  }
  return design.*member.Scalar;
}

// Stores the value as given, in the record's own unit (inches for slab length) and without a check
// against the bounds. Members that depend on the input are then brought into line, which a direct
// write to the record would not do.
void SetInputValue(EngineInput* design, const InputRef& ref, float value) {
  const Member member = MemberOf(ref.Input);
  if (member.PerCase) {
    (design->*member.PerCase)[static_cast<size_t>(ref.SlabCase)] = value;
    return;
  }
  design->*member.Scalar = value;
  // In foundation mode 1 the one k applies to the whole year, so the twelve monthly values follow
  // it. In other modes they are left alone, so FoundationMode has to be set before this call.
  if (ref.Input == D::SubgradeModulus && design->FoundationMode == 1) {
    for (int m = 1; m <= Months; ++m) {
      design->MonthlySubgradeModulus[static_cast<size_t>(m)] = value;
    }
  }
  // Keeps the two shares adding up to 100: a daytime value of 80 sets nighttime to 20.
  if (ref.Input == D::DaytimeTruckPercent) {
    design->NighttimeTruckPercent = 100.0f - value;
  }
}

}  // namespace models
