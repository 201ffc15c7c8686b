// Start-up values of the design data set and its companions.
#include "vorlane/design_data.h"

namespace vorlane {

// The companion values start as the record declares them.
void InitDesignData(DesignData& design) {
  design = DesignData{};
  design.Values = models::StartUpInput();
}

}  // namespace vorlane
