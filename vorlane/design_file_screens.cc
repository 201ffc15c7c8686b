// Reading, saving and showing the whole design data set.
#include "vorlane/design_file_screens.h"

namespace vorlane {

bool ShowReadInputData(toolkit::Console&, VorlaneState&) { return false; }
bool ShowSaveInputData(toolkit::Console&, VorlaneState&) { return false; }
bool ShowInputData(toolkit::Console&, VorlaneState&) { return false; }

}  // namespace vorlane
