// F1 on every field of every form of the program: each shows its entry of the help table.
// Every case walks its form field by field (F1, a key to close the box, Enter to the next
// field) and leaves it with Esc, recording the topic each F1 asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "models/field_help.h"
#include "models/temperature_classes.h"
#include "toolkit/memory_console.h"
#include "vorlane/analysis_run.h"
#include "vorlane/analysis_steps.h"
#include "vorlane/climate_screens.h"
#include "vorlane/design_file_screens.h"
#include "vorlane/design_screens.h"
#include "vorlane/design_test_console.h"
#include "vorlane/graphs_screens.h"
#include "vorlane/joint_screens.h"
#include "vorlane/layer_screens.h"
#include "vorlane/main_menu.h"
#include "vorlane/pavement_screens.h"
#include "vorlane/stress_screens.h"
#include "vorlane/traffic_screens.h"

namespace vorlane {
namespace {

using Screen = std::function<void(toolkit::Console&, VorlaneState&)>;

const std::string Esc(1, toolkit::KeyEsc);
const std::string Enter = "\r";
const std::string F1 = toolkit::ExtendedKey(toolkit::KeyF1);
const std::string PgDn = toolkit::ExtendedKey(toolkit::KeyPgDn);

// A stand-in engine: every run writes a results file.
AnalysisActions WritingEngine() {
  // Just RunCommand is replaced; the other actions keep what AnalysisActions gives them.
  AnalysisActions actions;
  actions.RunCommand = [](toolkit::Console&, toolkit::ScreenSlots&, const std::string&) {
    // The cases that save the output pass through a run first, so the run has to leave a results
    // file behind without starting a real engine.
    common::WriteText(EngineResultsFileName, "results\r\n");
    // Zero, the usual exit status of a command that succeeded.
    return 0;
  };
  return actions;
}

// One form to walk. `reach` opens it, `fields` sets how many times F1 is asked, and `after` ends a
// screen that goes on once the form is left.
struct FormCase {
  const char* name;
  MainMode mode;
  std::function<void(models::EngineInput&)> setUp;  // null: the start-up design
  Screen screen;
  std::vector<std::string> reach;  // the keys that open the form
  // Has to be the form's exact number of fields. When a form gains a field this must be raised
  // too, or Esc leaves the form before the walk gets to the new one.
  int fields;
  // The default lets the other cases leave it out; just "exit without saving" needs it.
  std::vector<std::string> after = {};  // keys that end the screen once the form is left
};

// The loop calls `setUp` for every case, so those that keep the start-up design name this
// function, which changes nothing.
void Same(models::EngineInput&) {}
// SpectraGivenAs stays as the start-up design has it; SpectraInPercent sets it as well.
void Spectra(models::EngineInput& v) { v.TrafficMode = 1; }
void SpectraInPercent(models::EngineInput& v) {
  v.TrafficMode = 1;
  v.SpectraGivenAs = 1;
}
void MonthlyK(models::EngineInput& v) { v.FoundationMode = 2; }

// The keys for a whole case are queued first and the screen then runs through them in one call.
// The help callback collects the topics meanwhile, and the checks follow when the screen has
// returned.
TEST(FormHelp, EveryFieldOfEveryFormHasItsEntry) {
  const MainMode D = MainMode::Design;
  const MainMode S = MainMode::StressAnalysis;
  const MainMode J = MainMode::JointAnalysis;
  const Screen layers = [](toolkit::Console& c, VorlaneState& s) { ShowLayerScreens(c, s); };
  const Screen factors = [](toolkit::Console& c, VorlaneState& s) {
    AxleLoadEquivalencyFactor(c, s);
  };
  const Screen analysis = [](toolkit::Console& c, VorlaneState& s) {
    ShowPerformAnalysis(c, s, WritingEngine());
  };
  const Screen readFile = [](toolkit::Console& c, VorlaneState& s) { ShowReadInputData(c, s); };
  const Screen saveFile = [](toolkit::Console& c, VorlaneState& s) { ShowSaveInputData(c, s); };
  const Screen inputData = [](toolkit::Console& c, VorlaneState& s) { ShowInputData(c, s); };
  const Screen distribution = [](toolkit::Console& c, VorlaneState& s) {
    EditTemperatureDistribution(c, s, DistributionLayout::Entry);
  };
  const Screen mainMenu = [](toolkit::Console& c, VorlaneState& s) {
    RunMainMenu(c, s, VorlaneMenuActions());
  };
  // Computed from the limit, so the expected count follows when MaxClassesPerSide changes.
  const int classFields = 4 * models::MaxClassesPerSide;
  // Where a question comes before a file name, each has its own case. {PgDn} walks the question of
  // saving a distribution and leaves it with Esc, while {PgDn, "y", Enter} answers it and walks
  // the file name form. Forms with two columns of twelve months count 24 fields.
  const FormCase cases[] = {
      {"general information", D, Same, ShowGeneralInformation, {}, 4},
      {"strength, third point", D, Same, ShowConcreteStrength, {"3"}, 2},
      {"strength, center point", D, Same, ShowConcreteStrength, {"m"}, 2},
      {"strength, cylinder", D, Same, ShowConcreteStrength, {"c"}, 2},
      {"strength, indirect tensile", D, Same, ShowConcreteStrength, {"t"}, 2},
      {"strength, elastic modulus", D, Same, ShowConcreteStrength, {"e"}, 1},
      {"yearly k", D, Same, ShowFoundationSupport, {"y"}, 1},
      {"monthly k", D, Same, ShowFoundationSupport, {"m"}, 12},
      {"environmental data", D, Same, ShowEnvironmentalData, {}, 3},
      {"yearly differentials", D, Same, TemperatureDifferentialInput, {"y"}, 2},
      {"monthly differentials", D, Same, TemperatureDifferentialInput, {"m"}, 24},
      {"distribution from the keyboard",
       D,
       Same,
       TemperatureDifferentialInput,
       {"d", "k"},
       classFields},
      {"saving a distribution", D, Same, distribution, {PgDn}, 1},
      {"the distribution's file name", D, Same, distribution, {PgDn, "y", Enter}, 1},
      {"monthly table", D, MonthlyK, EditMonthlyTable, {}, 24},
      {"one layer, design", D, Same, layers, {"o"}, 4},
      {"two layers, design", D, Same, layers, {"u"}, 6},
      {"one layer, stress", S, Same, layers, {"o"}, 5},
      {"two layers, stress", S, Same, layers, {"b"}, 7},
      {"tied shoulder, design", D, Same, ShowShoulderMenu, {"t"}, 1},
      {"tied shoulder, stress", S, Same, ShowShoulderMenu, {"t"}, 1},
      {"widened lane", D, Same, ShowShoulderMenu, {"o"}, 1},
      {"subdrains, design", D, Same, ShowBaseScreen, {"g"}, 1},
      {"subdrains, joint analysis", J, Same, ShowBaseScreen, {"g", Enter}, 1},
      {"undoweled joints, design", D, Same, ShowJointDetails, {"u"}, 4},
      {"doweled joints, design", D, Same, ShowJointDetails, {"d"}, 5},
      {"undoweled joints, joint analysis", J, Same, ShowJointDetails, {"u"}, 3},
      {"doweled joints, joint analysis", J, Same, ShowJointDetails, {"d"}, 3},
      {"ESAL traffic", D, Same, ShowTrafficData, {Enter}, 5},
      {"load spectra as repetitions", D, Spectra, ShowTrafficData, {Enter, Enter, "g"}, 3},
      {"load spectra as percentages", D, SpectraInPercent, ShowTrafficData, {Enter, Enter, "g"}, 6},
      {"monthly trucks", D, MonthlyK, ShowTrafficData, {Enter, "m"}, 12},
      {"single tire spacing", D, Spectra, ShowAxleLoadDistribution, {"s"}, 1},
      {"dual tire spacings", D, Spectra, ShowAxleLoadDistribution, {"d"}, 2},
      {"tandem spacings", D, Spectra, ShowAxleLoadDistribution, {"t"}, 3},
      {"load level table", D, Spectra, ShowAxleLoadDistribution, {"s", PgDn}, 56},
      {"load levels in percent", D, SpectraInPercent, ShowAxleLoadDistribution, {"s", PgDn}, 56},
      {"axle load file to read", D, Spectra, ShowAxleLoadDistribution, {"f"}, 1},
      {"axle load file to save", D, Spectra, ShowAxleLoadDistribution, {"v"}, 1},
      {"load spectra overview", D, Spectra, ShowLoadSpectraOverview, {}, 152},
      {"equivalency factors", D, SpectraInPercent, factors, {"k"}, 2},
      {"single axle", S, Same, ShowAxleData, {"s"}, 3},
      {"dual tire axle", S, Same, ShowAxleData, {"d"}, 4},
      {"tandem axle", S, Same, ShowAxleData, {"t"}, 5},
      {"tridem axle", S, Same, ShowAxleData, {"r"}, 5},
      {"stress temperature", S, Same, ShowStressTemperatureForm, {}, 2},
      {"joint temperature and traffic", J, Same, ShowJointTemperatureTraffic, {}, 6},
      {"saving the joint result", J, Same, RunFaultingAnalysis, {" "}, 1},
      {"the joint result's file name", J, Same, RunFaultingAnalysis, {" ", "y", Enter}, 1},
      {"design file to read", D, Same, readFile, {}, 1},
      {"design file to save", D, Same, saveFile, {}, 1},
      {"input data", D, Same, inputData, {}, 14},
      {"saving the output", D, Same, analysis, {"l"}, 1},
      {"the output's file name", D, Same, analysis, {"l", Enter}, 1},
      {"report to print", D, Same, ShowPrintReport, {}, 1},
      {"graphs' file", D, Same, ShowGraphs, {"f"}, 1},
      {"exit without saving", D, Same, mainMenu, {"e"}, 1, {"e", "y", Enter}},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so files one case writes are not met by the next. Declared before
    // the state and the console, it is destroyed after them.
    ScratchDir scratch;
    // Stops the whole test before a case can write a file without its scratch folder.
    ASSERT_TRUE(scratch.Ready());
    VorlaneState state = DesignState(c.mode);
    c.setUp(state.Design.Values);
    // `asked` takes every topic, `missing` those without an entry. Both are filled by the callback
    // while the screen runs, so they must outlive it.
    std::vector<std::string> asked;
    std::vector<std::string> missing;
    state.Slots.FieldHelp = [&](std::string_view topic) {
      // Copied into a string of its own, since the view need not be valid after the call.
      asked.emplace_back(topic);
      std::vector<std::string> lines = models::FieldHelpLines(topic);
      // No lines means that the table has no entry for the topic. It is noted and the walk goes
      // on, so one run lists all the gaps of a form.
      if (lines.empty()) {
        missing.emplace_back(topic);
      }
      return lines;
    };
    toolkit::MemoryConsole console;
    for (const std::string& key : c.reach) {
      console.Press(key);
    }
    // For two fields the script is F1, space, Enter, F1, space, Esc.
    for (int f = 1; f <= c.fields; ++f) {
      console.Press(F1);
      console.Type(" ");  // closes the box
      // The last field gets Esc, not Enter, so the form is left there instead of being accepted
      // and followed by whatever comes next.
      console.Press(f < c.fields ? Enter : Esc);
    }
    // Esc in the exit question leads back to the main menu, which waits for another choice. "e",
    // "y" and Enter then end it; without them the script would run out with the menu still open.
    for (const std::string& key : c.after) {
      console.Press(key);
    }
    c.screen(console, state);
    // Tells a walk that stopped short or an F1 that asked for nothing, which `missing` alone would
    // not show. EXPECT lets the list below be reported too.
    EXPECT_EQ(static_cast<size_t>(c.fields), asked.size());
    std::string list;
    for (const std::string& topic : missing) {
      // One topic to a line, in quotes, so that an empty or padded topic can still be seen.
      list += "\n  \"" + topic + "\"";
    }
    EXPECT_TRUE(missing.empty()) << "no entry for" << list;
  }
}

}  // namespace
}  // namespace vorlane
