/*
 * Builds the style record that rs5 and rs6 are expected to report, differing only in the folder
 * passed in, and lists the model-list entry behind each role their pieces draw. record fills a
 * three-name ExpectedRecord, then copies six firstColors and seven secondColors entries, one
 * component at a time, from four local colour triples. drawnRoles starts from fixed role entries
 * and appends one support-connector role for each of five support types and four connector slots.
 */
#pragma once
// rs5's style record, and the entry of its model list behind each role its
// pieces draw (1-based, as the list is numbered). rs6 reports the same record
// with its own folder, and loads its files into the same entries.

#include <string>
#include <vector>

#include "engine/style/style_table.h"
#include "tests/styles/style_scene.h"

namespace rs5test {

inline styletest::ExpectedRecord record(const std::string& folder) {
  const float red[3] = {0.46875f, 0, 0};
  const float blue[3] = {0, 0, 0.4f};
  const float yellow[3] = {0.5859375f, 0.5859375f, 0};
  const float grey[3] = {0.234375f, 0.234375f, 0.234375f};
  // firstColors and secondColors start empty here and are filled by the loop below; the count 3
  // matches the three names Normal, Tri and Quad.
  styletest::ExpectedRecord r{3, {"Normal", "Tri", "Quad"}, {}, {1, 1, 1}, folder, {}, 5.0f, 0.0f, 0.00115};
  // The position of each pointer sets which entry gets which colour, e.g. first[4] is blue, so
  // firstColors[4] becomes {0, 0, 0.4}.
  const float* first[6] = {red, red, red, red, blue, blue};
  const float* second[7] = {blue, yellow, yellow, blue, yellow, blue, grey};
  for (int k = 0; k < 3; ++k) {
    for (int c = 0; c < 6; ++c) r.firstColors[c][k] = first[c][k];
    for (int c = 0; c < 7; ++c) r.secondColors[c][k] = second[c][k];
  }
  return r;
}

using styletest::RoleEntry;

inline std::vector<RoleEntry> drawnRoles() {
  using engine::ModelRole;
  // The fixed entries skip 28, 30, 31, 41, 45 and 47, and the loop below fills 2 through 21.
  std::vector<RoleEntry> roles = {
      {ModelRole::PlateConnector, 1},
      {ModelRole::StructureHighNormal, 22},
      {ModelRole::StructureHighTri, 23},
      {ModelRole::StructureHighQuad, 24},
      {ModelRole::StructureLowNormal, 25},
      {ModelRole::StructureLowTri, 26},
      {ModelRole::StructureLowQuad, 27},
      {ModelRole::RollingFrame, 29},
      {ModelRole::BrakeLow, 32},
      {ModelRole::BrakeMedium, 33},
      {ModelRole::BrakeHigh, 34},
      {ModelRole::WalkwayBracketBothHigh, 35},
      {ModelRole::WalkwayBracketBoth, 36},
      {ModelRole::WalkwayBracketPlusXHigh, 37},
      {ModelRole::WalkwayBracketPlusX, 38},
      {ModelRole::WalkwayBracketMinusXHigh, 39},
      {ModelRole::WalkwayBracketMinusX, 40},
      {ModelRole::DriveWheelMedium, 42},
      {ModelRole::DriveWheelLow, 43},
      {ModelRole::DriveWheelBase, 44},
      {ModelRole::LiftMotorStart, 46},
      {ModelRole::LinearMotorLow, 48},
      {ModelRole::LinearMotorMedium, 49},
      {ModelRole::LinearMotorHigh, 50},
      {ModelRole::LiftWheelLow, 51},
      {ModelRole::LiftWheelMedium, 52},
      {ModelRole::LiftWheelBase, 53},
      {ModelRole::PairTyre, 54},
      {ModelRole::RoadWheel, 55},
      {ModelRole::GuideWheel, 56},
      {ModelRole::UpstopWheel, 57},
  };
  // Entry 2 + type * 4 + s runs from 2 (type 0, slot 0) to 2 + 16 + 3 = 21 (type 4, slot 3),
  // ending just before StructureHighNormal at 22.
  for (int type = 0; type < 5; ++type)
    for (int s = 0; s < 4; ++s) roles.push_back({engine::supportConnectorRole(type, s), 2 + type * 4 + s});
  return roles;
}

}  // namespace rs5test
