// The shared layer menu and layer forms.
#include "vorlane/layer_screens.h"

namespace vorlane {

bool ShowLayerForm(toolkit::Console&, VorlaneState&) { return false; }
bool ShowLayerScreens(toolkit::Console&, VorlaneState&) { return false; }
void ShowPavementDataSequence(toolkit::Console&, VorlaneState&) {}

}  // namespace vorlane
