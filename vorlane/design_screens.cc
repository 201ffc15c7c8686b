// The design menu and its input screens.
#include "vorlane/design_screens.h"

namespace vorlane {

void ShowDesignMenu(toolkit::Console&, VorlaneState&) {}
void ShowGeneralInformation(toolkit::Console&, VorlaneState&) {}
void ShowPavementDataMenu(toolkit::Console&, VorlaneState&) {}
void ShowConcreteStrength(toolkit::Console&, VorlaneState&) {}
void ShowFoundationSupport(toolkit::Console&, VorlaneState&) {}
void ShowEnvironmentalData(toolkit::Console&, VorlaneState&) {}
void ShowFatigueModel(toolkit::Console&, VorlaneState&) {}

}  // namespace vorlane
