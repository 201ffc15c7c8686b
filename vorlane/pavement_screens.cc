// The shared shoulder, base and joint screens. The design menu's mode moves the shoulder
// menu right and asks the joint stiffness and dowel diameter; the joint analysis adds the
// subgrade soil to the base screen.
#include "vorlane/pavement_screens.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "toolkit/format_number.h"
#include "toolkit/help_line.h"
#include "vorlane/design_data.h"
#include "vorlane/screen_steps.h"

namespace vorlane {
namespace {

// The help topic of an undoweled joint's stiffness.
constexpr const char* JointStiffnessTopic = "Joint Non-dimensional Stiffness (AGG/kl)";

std::string YesNoOf(int32_t flag) { return toolkit::YesNoText(static_cast<float>(flag)); }

// The reverse of YesNoOf, giving 1 for Yes and 0 for No. The sealant check in ShowJointDetailsForm
// adds two of these and depends on those values.
int32_t FlagOf(const std::string& text) { return static_cast<int32_t>(toolkit::YesNoValue(text)); }

// The tied-shoulder stiffness form; true when accepted (the value stored).
bool AskAggInterlock(toolkit::Console& console, VorlaneState& state, float shift) {
  models::EngineInput& values = state.Design.Values;
  const float left = shift / 2.0f + 21.0f;
  std::vector<FormField> fields = {
      InputField("Non-dimensional Stiffness (AGG/kl): ", values.AggInterlockStiffness,
                 models::DesignInput::AggInterlockStiffness)};
  const bool accepted = RunForm(console, state.Slots, left, 18.0f, 1.0f, 7, fields);
  ClearArea(console, left, 18.0f, 80.0f, 21.0f);
  if (accepted) {
    values.AggInterlockStiffness = FieldNumber(fields[0].Text);
  }
  return accepted;
}

// The outer widened lane form; true when accepted (the value stored).
bool AskWidenedLane(toolkit::Console& console, VorlaneState& state, float shift) {
  models::EngineInput& values = state.Design.Values;
  const float left = shift + 32.0f;
  std::vector<FormField> fields = {InputField("Widened Lane : ", values.WidenedLaneWidth,
                                              models::DesignInput::WidenedLaneWidth)};
  const bool accepted = RunForm(console, state.Slots, left, 15.0f, 1.0f, 5, fields);
  if (accepted) {
    values.WidenedLaneWidth = FieldNumber(fields[0].Text);
  } else {
    ClearArea(console, left, 15.0f, 78.0f, 18.0f);
  }
  return accepted;
}

// The dowel steel line above a doweled joint's details: "  Esteel (psi) = 2.9E+07    K
// (pci) = 1500000" for the start-up values.
std::string DowelHeader(const models::EngineInput& values) {
  // No blank is written after the equals signs, since NumberText puts one before a positive
  // number.
  return "  Esteel (psi) =" + common::NumberText(values.DowelModulus) +
         "    K (pci) =" + common::NumberText(values.DowelSupportModulus);
}

}  // namespace

void ShowShoulderMenu(toolkit::Console& console, VorlaneState& state) {
  const float shift = state.Mode == MainMode::Design ? 18.0f : 0.0f;
  const float left = 21.0f + shift;
  models::EngineInput& values = state.Design.Values;
  // Esc at the menu leaves the shoulder the screen opened with, also after a form left with Esc.
  const int32_t shoulderBefore = values.ShoulderType;
  while (true) {
    SetMenuTexts(state.Slots, "Shoulder Type",
                 {WithHotFirstLetter(ShoulderNames[1]), WithHotFirstLetter(ShoulderNames[2]),
                  WithHotFirstLetter(ShoulderNames[3])});
    int32_t shoulder = values.ShoulderType;
    if (!ChooseFromMenu(console, state.Slots, ChoiceMenuBackground, left, 9.0f, 2.0f, 3,
                        shoulder)) {
      values.ShoulderType = shoulderBefore;
      break;
    }
    values.ShoulderType = shoulder;
    if (shoulder == 2 && !AskAggInterlock(console, state, shift)) {
      continue;
    }
    if (shoulder == 3 && !AskWidenedLane(console, state, shift)) {
      continue;
    }
    break;
  }
  ClearArea(console, left, 9.0f, 78.0f, 18.0f);
}

void ShowBaseScreen(toolkit::Console& console, VorlaneState& state) {
  models::EngineInput& values = state.Design.Values;
  // Esc at the base menu leaves the base and soil the screen opened with.
  const int32_t baseBefore = values.BaseType;
  const int32_t soilBefore = values.SubgradeSoil;
  while (true) {
    SetMenuTexts(state.Slots, "Base Type",
                 {"\\Granular                          ", "\\Asphalt Cement",
                  "\\Cement Treated w/o Granular Subbase", "Cement Treated \\with Granular Subbase",
                  "\\Lean Concrete", "\\Open Graded"});
    if (!ChooseFromMenu(console, state.Slots, ChoiceMenuBackground, 37.0f, 8.0f, 1.0f, 6,
                        values.BaseType)) {
      values.BaseType = baseBefore;
      values.SubgradeSoil = soilBefore;
      break;
    }
    if (state.Mode == MainMode::JointAnalysis) {
      SetMenuTexts(state.Slots, " Subgrade Soil", {"A\\4 - A7 ", "A\\1 - A3"});
      if (!ChooseFromMenu(console, state.Slots, ChoiceMenuBackground, 63.0f, 11.0f, 2.0f, 2,
                          values.SubgradeSoil)) {
        continue;
      }
    }
    std::vector<FormField> fields = {
        {"Longitudinal Subdrains : ", YesNoOf(values.Subdrains), 0.0f, 0.0f}};
    const bool accepted = RunForm(console, state.Slots, 39.0f, 17.0f, 1.0f, 7, fields);
    ClearArea(console, 39.0f, 16.0f, 80.0f, 19.0f);
    if (accepted) {
      values.Subdrains = FlagOf(fields[0].Text);
      break;
    }
  }
  ClearArea(console, 37.0f, 8.0f, 80.0f, 17.0f);
}

void ShowJointDetails(toolkit::Console& console, VorlaneState& state) {
  const bool design = state.Mode == MainMode::Design;
  const float left = design ? 39.0f : 24.0f;
  const float top = design ? 10.0f : 11.0f;
  models::EngineInput& values = state.Design.Values;
  // A screen left with Esc leaves the joint type it opened with.
  const int32_t doweledBefore = values.Doweled;
  while (true) {
    SetMenuTexts(state.Slots, "Joint Type", {"\\Undoweled", "\\Doweled"});
    float jointType = static_cast<float>(values.Doweled + 1);
    if (!ChooseFromMenu(console, state.Slots, ChoiceMenuBackground, left, top, 2.0f, 2,
                        jointType)) {
      values.Doweled = doweledBefore;
      break;
    }
    // The details form shows the rows of the chosen type.
    values.Doweled = static_cast<int32_t>(std::nearbyint(jointType)) - 1;
    if (ShowJointDetailsForm(console, state, design)) {
      break;
    }
    // In the design path Esc in the details ends the screen; in the joint analysis it
    // brings back the joint type menu.
    if (design) {
      values.Doweled = doweledBefore;
      break;
    }
  }
  if (design) {
    ClearArea(console, 39.0f, 10.0f, 60.0f, 16.0f);
  } else {
    ClearArea(console, 25.0f, 11.0f, 60.0f, 21.0f);
  }
}

bool ShowJointDetailsForm(toolkit::Console& console, VorlaneState& state, bool designVariant) {
  models::EngineInput& values = state.Design.Values;
  const bool doweled = values.Doweled == 1;
  std::vector<FormField> fields = {
      {"D Cracking                          : ", YesNoOf(values.DCracking), 0.0f, 0.0f},
      {"Liquid Sealant                      : ", YesNoOf(values.LiquidSealant), 0.0f, 0.0f},
      {"Preformed Seal                      : ", YesNoOf(values.PreformedSeal), 0.0f, 0.0f},
  };
  if (designVariant && doweled) {
    fields.push_back(InputField("Dowel Diameter (in.)                : ", values.DowelDiameter,
                                models::DesignInput::DowelDiameter));
    fields.push_back(InputField("Non-dimensional Stiffness (D/skl)   : ", values.JointStiffness,
                                models::DesignInput::JointStiffness));
  } else if (designVariant) {
    fields.push_back(InputField("Non-dimensional Stiffness (AGG/kl)  : ", values.JointStiffness,
                                models::DesignInput::JointStiffness));
  }
  const std::string header = doweled ? DowelHeader(values) : std::string();
  const float top = designVariant ? 16.0f : 17.0f;
  // The joint's stiffness shares its prompt with the tied shoulder's, but not its help.
  std::vector<std::string> topics(fields.size());
  if (designVariant && !doweled) {
    topics.back() = JointStiffnessTopic;
  }
  bool accepted = false;
  while (true) {
    if (!RunForm(console, state.Slots, 29.0f, top, 1.0f, 9, fields, header, FormBackground,
                 topics)) {
      break;
    }
    // Both sealants at once are refused. Nothing is stored until the form passes, so an
    // Esc after the refusal keeps the joint as it was.
    if (FlagOf(fields[1].Text) + FlagOf(fields[2].Text) == 2) {
      console.Locate(17, 14);
      console.SetColour(static_cast<int>(WarningText), static_cast<int>(WarningBackground));
      console.Print("Both liquid and preformed sealants are present.");
      toolkit::ShowHelp(console, state.Slots, toolkit::HelpAnyKey);
      console.ReadKey();
      ClearArea(console, 14.0f, 17.0f, 60.0f, 17.0f);
      continue;
    }
    values.DCracking = FlagOf(fields[0].Text);
    values.LiquidSealant = FlagOf(fields[1].Text);
    values.PreformedSeal = FlagOf(fields[2].Text);
    if (designVariant && doweled) {
      values.DowelDiameter = FieldNumber(fields[3].Text);
      values.JointStiffness = FieldNumber(fields[4].Text);
    } else if (designVariant) {
      values.JointStiffness = FieldNumber(fields[3].Text);
    }
    accepted = true;
    break;
  }
  const std::string lastKey = state.Slots.LastKey;
  ClearArea(console, 29.0f, 16.0f, 80.0f, 24.0f);
  state.Slots.LastKey = lastKey;
  return accepted;
}

}  // namespace vorlane
