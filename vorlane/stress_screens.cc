// The Stress Analysis menu and its screens.
#include "vorlane/stress_screens.h"

namespace vorlane {

void ShowStressMenu(toolkit::Console&, VorlaneState&) {}

}  // namespace vorlane
