// Help texts, the help line and messages.
#include "toolkit/help_line.h"

namespace toolkit {

void InitHelpTexts(ScreenSlots& slots) { slots.Variant = ToolkitVariant::Vorlane; }
void InitMultrexHelpTexts(ScreenSlots& slots) { slots.Variant = ToolkitVariant::Multrex; }
void ShowHelpLine(Console&, const ScreenSlots&, int) {}
void ShowHelpText(Console&, std::string_view) {}
void ShowHelp(Console&, const ScreenSlots&, int) {}
void ShowMessage(Console&, const ScreenSlots&, std::string_view) {}

}  // namespace toolkit
