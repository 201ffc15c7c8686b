// The shipped climate normals for the tests of the table maker.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "climate/climtab_files.h"
#include "climate/site_file.h"

namespace climate {

// The normals of the station whose table is `fileName` in the shipped site file; a test
// failure when it is not there.
inline StationNormals ShippedNormals(const std::string& fileName) {
  std::string text;
  std::string error;
  SiteFile site;
  EXPECT_TRUE(ReadSiteFile(VORLANE_NORMALS, &text, &error)) << error;
  EXPECT_TRUE(ParseSiteFile(text, "station_normals.csv", &site, &error)) << error;
  for (const StationNormals& normals : site.Rows) {
    if (normals.FileName == fileName) {
      return normals;
    }
  }
  ADD_FAILURE() << fileName << " is not in the shipped normals";
  return StationNormals();
}

}  // namespace climate
