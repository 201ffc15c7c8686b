// The field help table and its box lines.
#include "models/field_help.h"

#include <cctype>

#include "common/number_text.h"
#include "models/design_inputs.h"

namespace models {
namespace {

// The fields whose allowed values are the design inputs' screen bounds, by the entry's first
// prompt.
struct BoundedField {
  // Must equal, byte for byte, the text before the first '|' in the Topics of its table entry.
  // BoundsOf compares the two without TopicKey, so a difference in case or spacing breaks the
  // link, and the entry then shows only its own Allowed text.
  const char* Topic;
  // The design input whose bounds AllowedText asks ShownBounds for. Since the numbers come from
  // there, the help needs no second copy of them in the table below.
  DesignInput Input;
};
// An entry listed here leaves its Allowed text empty in FieldHelpTable or uses it for a remark
// that follows the bounds. When a first prompt is reworded in the table, its row here has to
// change with it. The prompt with a degree unit is written as two adjacent literals because a hex
// escape takes in every hex digit after it, so an F directly behind it would be read as part of
// the escape.
constexpr BoundedField BoundedFields[] = {
    {"Design Life, years (max. 40)", DesignInput::DesignLife},
    {"Month in which pavement will be opened to", DesignInput::OpeningMonth},
    {"Time after PCC slab placement that pavement", DesignInput::OpeningAge},
    {"Modulus of rupture 3rd point loading (psi)", DesignInput::ModulusOfRupture},
    {"Coefficient of Variation", DesignInput::RuptureVariation},
    {"k (psi/in)", DesignInput::SubgradeModulus},
    {"Alpha, coeff. of thermal expansion of concrete", DesignInput::ThermalCoefficient},
    {"Average Annual Pavement Temperature Range (\xF8"
     "F)",
     DesignInput::TemperatureRange},
    {"Freezing Index (degree days)", DesignInput::FreezingIndex},
    {"Average 18 kip ESAL's in first year (millions)", DesignInput::EsalFirstYear},
    {"Average 18 kip ESAL's in last year (millions)", DesignInput::EsalLastYear},
    {"Average Daily Truck Traffic (ADTT) at beginning", DesignInput::AdttBegin},
    {"ADTT at the end of design period", DesignInput::AdttEnd},
    {"Mean Axles per truck", DesignInput::AxlesPerTruck},
    {"Percent Trucks during Daytime", DesignInput::DaytimeTruckPercent},
    {"Mean distance from slab edge to outer wheel (in.)", DesignInput::WheelPathOffset},
    {"Standard deviation of lateral distribution (in.)", DesignInput::WheelPathDeviation},
    {"Elastic Modulus of the Concrete (psi)", DesignInput::SlabModulus},
    {"Elastic Modulus of the Base (psi)", DesignInput::BaseModulus},
    {"Poisson Ratio", DesignInput::PoissonRatio},
    {"Thickness of the Base (inches)", DesignInput::BaseThickness},
    {"Thickness of the Slab (inches)", DesignInput::SlabThickness},
    {"Slab Length (feet)", DesignInput::SlabLength},
    {"Non-dimensional Stiffness (AGG/kl)", DesignInput::AggInterlockStiffness},
    {"Widened Lane", DesignInput::WidenedLaneWidth},
    {"Dowel Diameter (in.)", DesignInput::DowelDiameter},
    {"Non-dimensional Stiffness (D/skl)", DesignInput::JointStiffness},
};

// Links a help entry to its row in BoundedFields by a linear search on the first prompt. The
// result points into the constant array, so it stays valid for the whole run and the caller does
// not own it. Null means the entry describes its allowed values itself, as "Axle Load (lbs)" does
// with "2000 to 100000".
const BoundedField* BoundsOf(const FieldHelpEntry& entry) {
  const std::string_view topics = entry.Topics;
  // Without a '|' the search gives npos, and substr then takes the whole string, so an entry with
  // a single prompt needs no case of its own.
  const std::string_view first = topics.substr(0, topics.find('|'));
  for (const BoundedField& field : BoundedFields) {
    // This compares characters, not pointers, because one side is a string_view. Only the first
    // prompt counts: "Opening Month (1-12)" is a later prompt of its entry, so a row here under
    // that text would never match.
    if (first == field.Topic) {
      return &field;
    }
  }
  return nullptr;
}

// "lo to hi" of the screen bounds, then what the entry adds to them.
std::string AllowedText(const FieldHelpEntry& entry) {
  // The link is looked up afresh for each help request, so the text follows whatever bounds
  // ShownBounds gives at that moment.
  const BoundedField* field = BoundsOf(entry);
  if (field == nullptr) {
    // An entry without a row in BoundedFields needs a non-empty Allowed text. If both are missing,
    // the empty string returned here makes AddWrapped write nothing, and the "Allowed:" line
    // disappears from the box without any error.
    return entry.Allowed;
  }
  const InputBounds bounds = ShownBounds(field->Input);
  // Both numbers are trimmed before they are joined, so the spacing of the range comes from the "
  // to " between them and not from the way a number is formatted.
  std::string text = common::Trim(common::NumberText(bounds.Min)) + " to " +
                     common::Trim(common::NumberText(bounds.Max));
  // The pointer is dereferenced, so Allowed has to be "" and not null when there is nothing to
  // add. The test keeps a bare range from ending in a stray "; ".
  if (*entry.Allowed != '\0') {
    text += "; " + std::string(entry.Allowed);
  }
  return text;
}

// A prompt as the table compares it: no surrounding blanks or closing colon, every run of
// blanks one blank, lower case.
std::string TopicKey(std::string_view text) {
  // The key is built in one pass and then cut at its end. For example "  Slab  Length (feet): "
  // becomes "slab length (feet)", the same key as the table's "Slab Length (feet)", so a screen
  // may pad its prompt or close it with a colon and still find its help.
  std::string key;
  for (const char c : text) {
    // Only the space character counts as a blank here. A tab would be kept in the key and stop the
    // prompt from matching.
    if (c == ' ') {
      // The empty test drops leading blanks, and the look at the last character reduces a run of
      // blanks to its first one. Without the empty test first, back() would be called on an empty
      // string, which is undefined.
      if (!key.empty() && key.back() != ' ') {
        key.push_back(' ');
      }
    } else {
      // The cast to unsigned char is needed because the prompts hold characters above 127, such as
      // the one before the F in the temperature prompts. Where char is signed these are negative,
      // and tolower is undefined for negative values other than EOF.
      key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
  }
  // Blanks and colons are removed in the same loop because they can alternate: "Daytime :" loses
  // the colon first and then the blank before it. A colon inside the prompt stays. Text made only
  // of blanks and colons ends as an empty key.
  while (!key.empty() && (key.back() == ' ' || key.back() == ':')) {
    key.pop_back();
  }
  return key;
}

// `text` broken at blanks into lines of at most `room` characters after `label`, the
// following lines indented as far as the label.
void AddWrapped(std::vector<std::string>* lines, const std::string& label, std::string_view text) {
  // The label has to be shorter than FieldHelpWidth. The subtraction is unsigned, so a longer
  // label would wrap round to a huge room and the text would no longer be broken at all.
  const size_t room = FieldHelpWidth - label.size();
  std::string line;
  size_t at = 0;
  bool first = true;
  // Ends the current line and starts the next. It captures by reference, so each call changes the
  // `line` and `first` that the loop works with: the label goes out once, and clearing `line`
  // makes the next word open a new line without a leading blank.
  const auto flush = [&]() {
    // Later lines get as many blanks as the label has characters, so the text stays in one column.
    // With the 11-character labels of FieldHelpLines it starts in the twelfth column on each
    // wrapped line.
    lines->push_back((first ? label : std::string(label.size(), ' ')) + line);
    first = false;
    line.clear();
  };
  // Each pass takes one word, up to the next blank, and either adds it to the line or starts a new
  // line with it. The words go out in their order and unsplit, so the wrapping changes only the
  // blanks between them.
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    // The last word has no blank behind it, so its end is set to the end of the text. The step
    // past the blank then puts `at` one beyond the size, which ends the loop.
    if (end == std::string_view::npos) {
      end = text.size();
    }
    const std::string_view word = text.substr(at, end - at);
    // Moving on before the empty-word test matters: the `continue` below would otherwise come back
    // to the same blank again and again and never finish.
    at = end + 1;
    // Two blanks in a row, or a blank at the start, give a word of length 0. Skipping it reduces
    // such runs to the single blank that is added between words.
    if (word.empty()) {
      continue;
    }
    // The 1 is the blank that would join the word to the line. With room for 10 characters, "one
    // two" plus "three" needs 7 + 1 + 5 = 13, so "one two" is written and "three" opens the next
    // line; with room for 13 it would just fit. The test for an empty line keeps the first word of
    // a line from writing out an empty line before it.
    if (!line.empty() && line.size() + 1 + word.size() > room) {
      flush();
    }
    // This has to look at the line again after the possible flush, because a word that has just
    // moved to a new line must not get a blank in front of it.
    if (!line.empty()) {
      line.push_back(' ');
    }
    line.append(word);
  }
  // The loop writes a line only when a further word does not fit, so the last line is still
  // waiting here. Text that is empty or all blanks leaves nothing waiting, and then not even the
  // label is written.
  if (!line.empty()) {
    flush();
  }
}

}  // namespace

// Finds the entry that lists a prompt by comparing the TopicKey of the request with the TopicKey
// of each '|'-separated alternative, entry by entry. The whole prompt has to match, not just its
// beginning: "Design Life" alone finds nothing, while "design life (years):" finds the design life
// entry. If two entries shared a prompt, the earlier one would win. The result points into the
// static table, so the caller may keep it and must not free it.
const FieldHelpEntry* FindFieldHelp(std::string_view topic) {
  const std::string key = TopicKey(topic);
  // A prompt of blanks or colons alone has an empty key. Stopping here keeps it from matching an
  // empty alternative, such as a stray '|' at the end of a Topics string would create.
  if (key.empty()) {
    return nullptr;
  }
  // The entries have to be taken by reference, because the address of the matching one is
  // returned. A copy made by the loop would be gone when the function returns.
  for (const FieldHelpEntry& entry : FieldHelpTable()) {
    // This view is shortened from the front as alternatives are rejected. It only moves over the
    // literal, so the table itself is not changed.
    std::string_view topics = entry.Topics;
    while (true) {
      const size_t bar = topics.find('|');
      // When no '|' is left, `bar` is npos and substr gives the rest of the string, so the last
      // alternative is compared like the others. The table's side goes through TopicKey as well,
      // so its entries can keep the capitals and spacing of the screens.
      if (TopicKey(topics.substr(0, bar)) == key) {
        return &entry;
      }
      // This test must come before remove_prefix: npos + 1 wraps round to 0, so nothing would be
      // removed and the loop would compare the last alternative for ever.
      if (bar == std::string_view::npos) {
        break;
      }
      topics.remove_prefix(bar + 1);
    }
  }
  return nullptr;
}

// Builds the help box for one prompt: FindFieldHelp picks the entry, AllowedText supplies the
// range, and AddWrapped lays out each labelled part. An unknown prompt gives an empty list, which
// a caller can test for. The six labels are all padded to 11 characters so that their texts line
// up; a new label needs the same length.
std::vector<std::string> FieldHelpLines(std::string_view topic) {
  const FieldHelpEntry* entry = FindFieldHelp(topic);
  if (entry == nullptr) {
    return {};
  }
  const std::string_view topics = entry->Topics;
  // The heading is the entry's first prompt, whichever alternative was asked for: "Slab Thickness
  // (inches)" gets the heading "Thickness of the Slab (inches)". It is not passed through
  // AddWrapped, so a first prompt has to fit the box as it stands.
  std::vector<std::string> lines = {std::string(topics.substr(0, topics.find('|')))};
  AddWrapped(&lines, "Meaning:   ", entry->Meaning);
  // Inputs without a unit, such as "Name of Project" or the yes/no questions, hold "" here and get
  // no Unit line. The pointer is dereferenced, so it must not be null.
  if (*entry->Unit != '\0') {
    AddWrapped(&lines, "Unit:      ", entry->Unit);
  }
  // AllowedText returns a temporary string that AddWrapped sees through a string_view. This is
  // sound because the temporary lives until the end of the statement and AddWrapped copies the
  // words into its own lines.
  AddWrapped(&lines, "Allowed:   ", AllowedText(*entry));
  AddWrapped(&lines, "Starts at: ", entry->StartsAt);
  AddWrapped(&lines, "Effect:    ", entry->Effect);
  AddWrapped(&lines, "Used by:   ", entry->UsedBy);
  return lines;
}

// The source of all help texts. Each row gives, in this order, the prompts separated by '|', the
// meaning, the unit, the allowed values, the starting value, the effect and the users. The strings
// are positional, so leaving one out shifts the rest into the wrong labels; a part that does not
// apply is written as "". An empty fourth string needs a row in BoundedFields under the same first
// prompt.
const std::vector<FieldHelpEntry>& FieldHelpTable() {
  // Built at the first call and kept until the program ends, which is what lets FindFieldHelp hand
  // out pointers to its entries. It is const, so no later growth can move them. The language makes
  // the first initialization safe when several threads call at once.
  static const std::vector<FieldHelpEntry> table = {
      {"Name of Project",
       "A name for the design, printed at the head of the results and the graphs.", "",
       "any text; the engine keeps its first 11 characters, and a design file ends it at a comma",
       "empty", "None: it only labels the output.", "design analysis"},
      {"Design Life, years (max. 40)|Design Life, years (max. 20)|Design Life (years)",
       "How many years the pavement must carry traffic; the results list every year up to it.",
       "years", "", "20",
       "A longer life adds years of traffic, so damage, cracking, faulting and spalling at the end "
       "rise and the PSR falls; a shorter one lowers them.",
       "design analysis, joint analysis"},
      {"Month in which pavement will be opened to|Opening Month (1-12)",
       "The calendar month in which traffic starts; the monthly traffic, temperatures and k values "
       "are counted from it.",
       "month number", "", "1",
       "In a monthly analysis each year's months start from it, so it moves the first traffic into "
       "another season; in a yearly or distribution analysis it changes nothing.",
       "design analysis"},
      {"Time after PCC slab placement that pavement",
       "How long after the slab is placed the road opens to traffic (\"will be opened to "
       "traffic\"); the concrete gains strength meanwhile.",
       "years", "", ".1",
       "Only where a design file asks for the concrete's strength gain (the start-up design does "
       "not): opening later lets the slab start stronger, which lowers the early damage. Otherwise "
       "it changes nothing.",
       "design analysis"},
      {"Modulus of rupture 3rd point loading (psi)|Modulus of Rupture 3rd point loading",
       "The mean 28-day flexural strength of the concrete in a beam test with third-point loading: "
       "the strength the stresses are compared with.",
       "psi", "", "700",
       "A higher strength lowers the stress ratio, and the fatigue damage and cracking fall "
       "steeply; a lower one raises them as steeply.",
       "design analysis"},
      {"Modulus of rupture Center point loading (psi)",
       "The flexural strength from a beam test with center-point loading; the screen turns it into "
       "the third-point modulus of rupture.",
       "psi", "300 to 1000", "820 (gives about 697 psi third-point)",
       "As for the modulus of rupture: higher means less damage and cracking.", "design analysis"},
      {"Compressive strength from cylinder (psi)",
       "The 28-day cylinder compressive strength; the screen estimates the modulus of rupture as "
       "7.5 times its square root.",
       "psi", "1000 to 15000", "4000 (gives about 474 psi)",
       "A higher strength gives a higher modulus of rupture and so less damage and cracking.",
       "design analysis"},
      {"Tensile strength from indirect test (psi)",
       "The split-cylinder (indirect) tensile strength; the screen estimates the modulus of "
       "rupture from it.",
       "psi", "50 to 700", "500 (gives about 720 psi)",
       "A higher strength gives a higher modulus of rupture and so less damage and cracking.",
       "design analysis"},
      {"Coefficient of Variation",
       "How much the concrete strength varies, as a percent of its mean (type 15 for 15 %, not "
       ".15). The design strength is lowered by 1.03 times this percent of the mean, for a safety "
       "margin.",
       "percent", "", "0",
       "Raising it lowers the design strength, which raises damage and cracking; .15 instead of 15 "
       "does almost nothing.",
       "design analysis"},
      {"k (psi/in)|Modulus of Subgrade Support (psi/in)",
       "The modulus of subgrade reaction: how stiffly the ground under the slab (and base) pushes "
       "back, per inch it is pressed down.",
       "psi/in (pci)", "", "200",
       "A stiffer support lowers the load stresses a little but raises the curling stresses; its "
       "effect on cracking can go either way. A stiffer support lowers faulting.",
       "stress analysis, joint analysis, design analysis"},
      {"Month k (psi/in)",
       "The modulus of subgrade reaction of one month, for a support that changes with the seasons "
       "(frozen in winter, soft in spring thaw).",
       "psi/in (pci)", "50 to 700", "200 in every month",
       "As for k: the months with a softer support carry more damage; their mean becomes the "
       "yearly k.",
       "design analysis"},
      {"Alpha, coeff. of thermal expansion of concrete|Alpha (strain / \xF8"
       "F)|Alpha (strain / \xF8"
       "C)|Alpha (coeff of thermal expansion)",
       "How much the concrete expands per degree of temperature: it turns a temperature difference "
       "through the slab into curling stress, and seasonal changes into joint opening.",
       "strain per degree", "", "5.55E-06",
       "A higher alpha raises the curling stresses, and with them damage and cracking, and opens "
       "the joints wider, which raises faulting; a lower one lowers them.",
       "stress analysis, joint analysis, design analysis"},
      {"Average Annual Pavement Temperature Range (\xF8"
       "F)|Average Annual Pavement Temperature Range (\xF8"
       "C)|Average Annual Temperature Range (\xF8"
       "F)|Average Annual Temperature Range (\xF8"
       "C)",
       "The difference between the hottest and the coldest mean monthly pavement temperature of "
       "the year.",
       "degrees", "", "50",
       "A wider range opens and closes the joints more, which raises faulting; a narrower one "
       "lowers it.",
       "joint analysis, design analysis"},
      {"Freezing Index (degree days)",
       "The sum over the winter of the degrees below freezing of each day: how severe the frost "
       "is.",
       "degree days", "", "0", "A higher index raises faulting and spalling; 0 means no frost.",
       "joint analysis, design analysis"},
      {"Daytime|Temperature differential during daytime",
       "The temperature difference between the top and the bottom of the slab by day (top warmer): "
       "it curls the slab down at its edges.",
       "degrees", "-70 to 70", "15 in every month",
       "A larger daytime differential raises the edge stress under traffic by day, and with it "
       "damage and cracking.",
       "design analysis"},
      {"Nighttime|Temperature differential during nighttime",
       "The temperature difference between the top and the bottom of the slab by night (top "
       "colder, so negative): it curls the slab up.",
       "degrees", "-70 to 70", "-10 in every month",
       "A larger negative differential raises the stresses at night and matters most for "
       "longitudinal and corner cracking.",
       "design analysis"},
      {"Temp.",
       "One class of the temperature distribution: a temperature difference through the slab; the "
       "left column holds the negative (night) classes, the right the positive ones.",
       "degrees", "-50 to 50", "-12 to 24 in steps of 2",
       "Classes with larger differences, given weight by their frequencies, raise the curling "
       "stress and so damage and cracking.",
       "design analysis"},
      {"Freq.",
       "The share of the time the slab spends in the temperature class beside it; all frequencies "
       "together must add up to 1.",
       "fraction of the time (0 to 1)", "0 to 1; the sum must be 1 within .01",
       "the classes of the start-up table",
       "Shifting frequency towards the large differences raises damage and cracking.",
       "design analysis"},
      {"Save Table?",
       "Whether to write the distribution just entered to a file, to be read again later.", "",
       "Yes or No (y/n, Left/Right)", "No", "None on the results.", "design analysis (input only)"},
      {"File Name",
       "The name of the file this form writes or reads: a distribution table, an axle load file, a "
       "joint report, or the copy of the results.",
       "", "any file name, with a folder when wanted; an empty name is asked again",
       "the name used last", "None on the results.", "all"},
      {"Input File Name",
       "The name of the file to read or save: a design file, or the text file to print.", "",
       "any file name, with a folder when wanted; an empty name is asked again",
       "inputs.def for a design file", "None on the results.", "all"},
      {"Output File Name",
       "The results file whose graphs are shown: one written by the design analysis or by a range "
       "analysis.",
       "", "any file name; an empty name is asked again", "REPORTS.PRN", "None on the results.",
       "graphs"},
      {"Save Output?", "Whether to keep a copy of this run's results under a name of your own.", "",
       "Yes or No (y/n, Left/Right)", "Yes", "None on the results.", "design analysis"},
      {"Save Result?", "Whether to write the faulting listing to a report file.", "",
       "Yes or No (y/n, Left/Right)", "No", "None on the results.", "joint analysis"},
      {"Exit without saving?",
       "The design was changed since it was last read or saved: Yes leaves and loses the changes.",
       "", "Yes or No (y/n, Left/Right)", "No", "None on the results.", "all"},
      {"Month %",
       "The share of the year's trucks that travels in each month; the twelve months together make "
       "100.",
       "percent of the yearly trucks", "0 to 100", "8.333 in every month",
       "More trucks in the months with large curling or a soft support raise the damage.",
       "design analysis"},
      {"Average 18 kip ESAL's in first year (millions)|Average 18-kip ESAL's in first year",
       "The traffic of the first year as 18-kip equivalent single axle loads.", "millions of ESALs",
       "", ".8",
       "More traffic raises damage, cracking, faulting and spalling and lowers the PSR; less "
       "lowers them.",
       "design analysis"},
      {"Average 18 kip ESAL's in last year (millions)|Average 18-kip ESAL's in last year",
       "The traffic of the last year of the design life as 18-kip ESALs; the years between are "
       "spread evenly.",
       "millions of ESALs", "", "1.2", "More traffic raises all distresses; less lowers them.",
       "design analysis"},
      {"Avg 18-kip ESAL's in first year (millions)",
       "The first year's traffic of the faulting listing as 18-kip ESALs.", "millions of ESALs",
       "0 to 5000000", ".8",
       "More traffic raises faulting; past 20 million ESALs the faulting model is marked "
       "unreliable.",
       "joint analysis"},
      {"Avg 18-kip ESAL's in last year (millions)",
       "The last year's traffic of the faulting listing as 18-kip ESALs.", "millions of ESALs",
       "0 to 5000000", "1.2", "More traffic raises faulting.", "joint analysis"},
      {"Average Daily Truck Traffic (ADTT) at beginning|ADTT at the beginning",
       "The trucks per day in the design lane in the first year.", "trucks per day", "", "2500",
       "More trucks raise all distresses; fewer lower them.",
       "design analysis (load spectra as percentages)"},
      {"ADTT at the end of design period",
       "The trucks per day in the design lane in the last year; the years between are spread "
       "evenly.",
       "trucks per day", "", "3000", "More trucks raise all distresses.",
       "design analysis (load spectra as percentages)"},
      {"Mean Axles per truck", "The mean number of axles of a truck: turns trucks into axle loads.",
       "axles", "", "3", "More axles per truck mean more load repetitions and more damage.",
       "design analysis (load spectra as percentages)"},
      {"Percent Trucks during Daytime",
       "The share of the trucks that travel by day, when the slab curls down; the rest travel by "
       "night.",
       "percent", "", "75",
       "More daytime trucks put more loads on the slab while the day curling adds to their stress, "
       "which raises transverse cracking.",
       "design analysis (not with a temperature distribution)"},
      {"Mean distance from slab edge to outer wheel (in.)|Mean dist from slab edge to outer wheel "
       "(in.)",
       "How far in from the slab edge the outer wheels run on average.", "inches", "", "18",
       "Wheels nearer the edge stress the slab much more: a smaller distance raises damage and "
       "cracking, a larger one lowers them.",
       "design analysis"},
      {"Standard deviation of lateral distribution (in.)|Std. deviation of lateral distribution "
       "(in.)",
       "How widely the wheel paths spread around their mean distance from the edge.", "inches", "",
       "12", "A wider spread sends more wheels close to the edge, which raises the damage.",
       "design analysis"},
      {"Transverse Wheel Spacing|Transverse Wheel Spacing (in.)|Wheel Spacing (in.)",
       "The distance across the axle between the centres of its two wheel groups.", "inches",
       "48 to 120 on the traffic screens; 30 to 200 (40 to 200 for a tridem) on the stress screens",
       "88",
       "Changes where the far wheels load the slab; a narrower spacing adds a little to the edge "
       "stress.",
       "stress analysis, design analysis"},
      {"Spacing in Dual Wheels|Spacing in Dual Wheels (in.)",
       "The distance between the two tires of a dual wheel.", "inches",
       "4 to 24 on the traffic screens; 4 to 36 on the stress screens", "12",
       "Closer duals concentrate the load and raise the stress a little.",
       "stress analysis, design analysis"},
      {"Longitudinal Wheel Spacing|Longitudinal Wheel Spacing (in.)",
       "The distance along the road between the axles of a tandem or tridem.", "inches", "24 to 96",
       "48", "Closer axles add their stresses more; the effect is small.",
       "stress analysis, design analysis"},
      {"Load Level (kips)",
       "The range of axle loads of one level of the load spectrum: from the lower load to the "
       "upper one.",
       "kips (1000 lbs)", "0 to 100; each level starts where the one above ended",
       "the start-up spectrum of each axle type",
       "Heavier levels cause far more damage than light ones: damage grows steeply with the load.",
       "design analysis"},
      {"% of total",
       "The share of all axles of the trucks that fall in this load level; the levels of all axle "
       "types together make 100.",
       "percent", "0 to 100", "the start-up spectrum",
       "More axles in the heavy levels raise damage and cracking steeply.",
       "design analysis (load spectra as percentages)"},
      {"Expected Repetition (1000's)",
       "How many axles of this load level will pass in the design lane over the design life.",
       "thousands of repetitions", "0 to 1000000", "20 per percent of the start-up spectrum",
       "More repetitions raise the damage in proportion.",
       "design analysis (load spectra as repetitions)"},
      {"Load Level Tire Pressure (psi)",
       "The tire pressure of the axles of this load level: it sets how large the tire contact area "
       "is.",
       "psi", "0 to 200", "100",
       "A higher pressure gives a smaller contact area and a slightly higher stress.",
       "design analysis"},
      {"Axle Load Eq. Factor",
       "The equivalency factor of one load level: how many 18-kip single axles one axle of this "
       "level counts as.",
       "", "0 to 2000", "the default factors of the level's load",
       "Higher factors give a higher mean factor and so more cumulative ESALs in the results, and "
       "with them more faulting; the fatigue damage itself comes from the spectrum.",
       "design analysis (load spectra as percentages)"},
      {"Elastic Modulus of the Concrete (psi)|Elastic Modulus of Concrete (psi)",
       "The stiffness (Young's modulus) of the slab concrete.", "psi", "", "4000000",
       "A stiffer slab spreads the load over a larger area but curls with more stress; the net "
       "effect on stress is small to moderate.",
       "stress analysis, joint analysis, design analysis"},
      {"Elastic Modulus of the Base (psi)|Elastic Modulus of Base (psi)",
       "The stiffness of the base layer under the slab (two-layer systems only).", "psi", "",
       "1000000",
       "A stiffer base carries more of the load and lowers the slab stress, most of all when "
       "bonded.",
       "stress analysis, design analysis"},
      {"Poisson Ratio", "How much the concrete widens sideways when it is pressed.", "", "", ".15",
       "A small effect on the stresses.", "stress analysis, design analysis"},
      {"Thickness of the Base (inches)",
       "The thickness of the base layer under the slab (two-layer systems only).", "inches", "",
       "8", "A thicker base lowers the slab stress.", "stress analysis, design analysis"},
      {"Thickness of the Slab (inches)|Slab Thickness (inches)",
       "The thickness of the concrete slab: the main design value.", "inches", "", "7",
       "A thicker slab lowers the load stresses strongly, so damage and cracking fall steeply; a "
       "thinner one raises them as steeply.",
       "stress analysis, joint analysis, design analysis"},
      {"Slab Length (feet)", "The distance between transverse joints.", "feet", "", "12",
       "Longer slabs curl with more stress and open their joints wider: cracking and faulting "
       "rise; shorter slabs lower them.",
       "stress analysis, joint analysis, design analysis"},
      {"Non-dimensional Stiffness (AGG/kl)|Non-dimensional stiffness (AGG/kl)",
       "How firmly a tied shoulder holds the slab edge: the aggregate interlock stiffness AGG "
       "divided by k and the radius of relative stiffness l.",
       "none (a ratio)", "", ".5",
       "Higher values carry more of the edge load into the shoulder: the start-up .5 cuts the edge "
       "stress by only about 2 %, while 5 cuts the damage about ten times. 0 is no help at all.",
       "stress analysis, design analysis"},
      {"Widened Lane|Outer Widened Lane",
       "How much wider than standard the outer lane is, which keeps the wheels away from the slab "
       "edge.",
       "inches", "", "24",
       "A wider lane moves the wheels further from the edge and lowers the edge stress and damage.",
       "stress analysis, design analysis"},
      {"Longitudinal Subdrains", "Whether the pavement has longitudinal edge drains.", "",
       "Yes or No (y/n, Left/Right)", "No", "Subdrains lower faulting.",
       "joint analysis, design analysis"},
      {"D Cracking",
       "Whether the aggregate is prone to D cracking (freeze-thaw cracking near joints).", "",
       "Yes or No (y/n, Left/Right)", "No", "Yes raises spalling steeply.", "design analysis"},
      {"Liquid Sealant", "Whether the joints are sealed with a liquid (poured) sealant.", "",
       "Yes or No (y/n, Left/Right); not together with a preformed seal", "No",
       "A liquid sealant lowers spalling a little.", "design analysis"},
      {"Preformed Seal", "Whether the joints are sealed with a preformed compression seal.", "",
       "Yes or No (y/n, Left/Right); not together with a liquid sealant", "No",
       "A preformed seal lowers spalling more than a liquid sealant.", "design analysis"},
      {"Dowel Diameter (in.)", "The diameter of the dowel bars across the transverse joints.",
       "inches", "", "1.25",
       "Larger dowels carry the load across the joint better and lower faulting.",
       "design analysis"},
      {"Non-dimensional Stiffness (D/skl)|Joint Non-dimensional Stiffness (AGG/kl)",
       "How well the transverse joint passes load to the next slab: the joint stiffness (dowels, "
       "or aggregate interlock when undoweled) divided by s, k and l.",
       "none (a ratio)", "", ".5",
       "Higher values share the load with the next slab, which lowers the stress the longitudinal "
       "analysis finds at the joint; only that analysis uses it.",
       "design analysis (longitudinal cracking)"},
      {"Axle Load (lbs)", "The load of the one axle whose edge stress is computed.", "lbs",
       "2000 to 100000", "18000", "The stress grows about in proportion to the load.",
       "stress analysis"},
      {"Tire Pressure (psi)", "The tire pressure of that axle: it sets the tire contact area.",
       "psi", "60 to 200", "100",
       "A higher pressure gives a smaller contact area and a slightly higher stress.",
       "stress analysis"},
      {"Temperature differential (\xF8"
       "F)|Temperature differential (\xF8"
       "C)",
       "The temperature difference between the top and the bottom of the slab; positive curls the "
       "slab down (daytime), negative curls it up (nighttime).",
       "degrees", "-70 to 70", "25",
       "A larger positive difference adds curling stress to the load stress at the bottom of the "
       "edge.",
       "stress analysis"},
      {"Slab Cracking(%)",
       "The cracking level the range analysis looks for: for each swept value it finds the ESALs "
       "at which this share of slabs has cracked.",
       "percent of slabs", "any number; only values from 0 to 100 make sense", "20",
       "A higher target gives more ESALs for each value; a lower one fewer.", "range analysis"},
      {"Range Min. Value", "The first value of the swept design input.",
       "the unit of the chosen input", "at least the input's own lower limit",
       "the input's lower limit", "Sets where the sweep starts.", "range analysis"},
      {"Range Max. Value", "The last value of the swept design input.",
       "the unit of the chosen input", "at most the input's own upper limit",
       "the input's upper limit", "Sets where the sweep ends.", "range analysis"},
      {"Increment", "The step between the swept values; each value is an engine run.",
       "the unit of the chosen input", "any number", "the input's own step",
       "A smaller step gives more values and a longer run.", "range analysis"},
  };
  // Returned by reference, so callers share this one table; a copy would have entries at other
  // addresses, and pointers into it would end with the copy.
  return table;
}

}  // namespace models
