// Writing and reading design files through the one reader and writer of the input groups.
#include "vorlane/design_files.h"

#include "common/group_reader.h"
#include "models/engine_input.h"

namespace vorlane {

std::string DesignFileText(const DesignData& design) {
  return models::InputGroupsText(design.Values);
}

bool ReadDesignData(std::string_view text, const std::string& fileName, DesignData* design,
                    std::string* error) {
  DesignData copy = *design;
  common::GroupReader reader(text, fileName);
  if (!models::ReadInputGroups(reader, models::InputFlavour::DesignFile, &copy.Values, nullptr,
                               error)) {
    return false;
  }
  *design = copy;
  return true;
}

}  // namespace vorlane
