// The Joint Analysis menu and its screens.
#include "vorlane/joint_screens.h"

namespace vorlane {

void ShowJointMenu(toolkit::Console&, VorlaneState&) {}

}  // namespace vorlane
