// The shared shoulder, base and joint screens.
#include "vorlane/pavement_screens.h"

namespace vorlane {

void ShowShoulderMenu(toolkit::Console&, VorlaneState&) {}
void ShowBaseScreen(toolkit::Console&, VorlaneState&) {}
void ShowJointDetails(toolkit::Console&, VorlaneState&) {}
bool ShowJointDetailsForm(toolkit::Console&, VorlaneState&, bool) { return false; }

}  // namespace vorlane
