// Plate supports: slot, plate, connector frame; drawn or placed.

#include "engine/track/plate_supports.h"

#include <GL/gl.h>

#include <algorithm>

#include "engine/lifecycle/track_object.h"
#include "engine/math/sampling.h"
#include "engine/resources/model.h"
#include "engine/resources/style_resources.h"
#include "engine/track/track_access.h"
#include "engine/track/track_frames.h"

namespace engine {
namespace {

// Slots about every 40 points; the walk gives up past the end by this much.
constexpr int kSlotSpacing = 40;
constexpr float kSlotWalkMargin = 20.0f;
constexpr int kPlateColor = 2;      // plate, and group 0 of the models
constexpr int kModelSecondColor = 4;
// The plate's top corners and the ends of its lower edge, local x.
constexpr float kPlateHalfWidth = 1.55f;
constexpr float kPlateHalfDepth = 0.5f;
constexpr float kLowerHalfWidth = 1.0f;
constexpr float kHangLength = 2.0f;

struct SupportGeometry {
  int segment;                  // the slot segment
  int point;                    // the slot point
  const SegmentRecord* given;   // the segment the record named
  const SegmentRecord* slot;    // the segment the support stands on
  TrackPoint frame;             // the slot frame
  bool structureOnly;           // the structure's connector model alone
  Vector3 topLeft, topRight, bottomLeft, bottomRight, centre;
  TrackPoint connector;         // level, bank 0, at the lower edge's centre
};

// The first slot not below `point`: slots at round(k * step), k = 1..n, the
// walk stopping at count + 20. No slot (a segment under 21 points, or a point
// past the last slot) keeps the point.
int snapToSlot(int count, int point) {
  const int slots = sampleCount(count, kSlotSpacing);
  if (slots == 0) {
    return point;
  }
  const float step = static_cast<float>(static_cast<unsigned>(count)) / static_cast<float>(slots);
  const float limit = static_cast<float>(count) + kSlotWalkMargin;
  for (float position = step; position < limit; position += step) {
    const int slot = roundToInt(position);
    if (slot >= point) {
      return slot;
    }
  }
  return point;
}

void plateCorners(const PlateSupport& recipe, SupportGeometry& g) {
  const TrackPoint& f = g.frame;
  float lowest = 0.0f, highest = 0.0f, reach = 0.0f;
  for (int i = 0; i < 4; ++i) {
    const Vector3 corner =
        placedPoint(f, i % 2 == 0 ? -kPlateHalfWidth : kPlateHalfWidth, 0.0f, i < 2 ? -kPlateHalfDepth : kPlateHalfDepth);
    lowest = i == 0 ? corner.y : std::min(lowest, corner.y);
    highest = i == 0 ? corner.y : std::max(highest, corner.y);
    reach = std::max(reach, vectorLength(corner - f.position));
  }
  const float spread = highest - lowest;
  const float lowerY = recipe.radiusScale * reach + recipe.radiusOffset;

  g.topLeft = placedPoint(f, -kPlateHalfWidth, 0, 0);
  g.topRight = placedPoint(f, kPlateHalfWidth, 0, 0);
  switch (recipe.shape) {
    case PlateShape::LevelBelow:
    case PlateShape::LevelAbove: {
      g.bottomLeft = placedPoint(f, -kLowerHalfWidth, 0, 0);
      g.bottomLeft.y += recipe.shape == PlateShape::LevelBelow ? -spread : spread;
      g.bottomRight = placedPoint(f, kLowerHalfWidth, 0, 0);
      g.bottomRight.y = g.bottomLeft.y;
      g.centre = {(g.bottomLeft.x + g.bottomRight.x) / 2, g.bottomLeft.y, (g.bottomLeft.z + g.bottomRight.z) / 2};
      break;
    }
    case PlateShape::Hanging: {
      const Vector3 top = placedPoint(f, recipe.hangX * kLowerHalfWidth, lowerY, 0);
      Vector3 lower = top;
      lower.y -= kHangLength;
      g.centre = top;
      g.centre.y -= kHangLength / 2;
      g.bottomRight = recipe.hangX > 0 ? top : lower;
      g.bottomLeft = recipe.hangX > 0 ? lower : top;
      break;
    }
    case PlateShape::Banked:
      g.bottomLeft = placedPoint(f, -kLowerHalfWidth, lowerY, 0);
      g.bottomRight = placedPoint(f, kLowerHalfWidth, lowerY, 0);
      g.centre = (g.bottomLeft + g.bottomRight) * 0.5f;
      break;
  }
}

Vector3 connectorDirection(const PlateSupport& recipe, const TrackPoint& f) {
  if (recipe.facing == ConnectorFacing::Along) {
    return f.forward;
  }
  Vector3 up{0, 1, 0};
  toWorldDirection(f, up, f.bank);
  return recipe.facing == ConnectorFacing::BankedUp ? up : up * -1.0f;
}

// Steps shared by drawing and placing: the slot, the slot frame, and (on a
// plain structure) the plate and connector frame. False when the support lies
// outside the track: then nothing is drawn or written.
bool computeSupport(const PlateSupport& recipe, TrackObject& track, const SupportRecord& support,
                    SupportGeometry& g) {
  const TrackRecord* record = track.track();
  if (record == nullptr || !isTrackSegment(*record, support.segment)) {
    return false;
  }
  int segment = support.segment;
  const SegmentRecord& given = record->segments[segment];
  const int count = std::max(given.pointCount, 0);
  int point = snapToSlot(count, support.point);
  if (point > count) {
    // Into the next segment, unsnapped; past the last segment nothing stands.
    segment += 1;
    point -= count;
  }
  if (!isTrackSegment(*record, segment)) {
    return false;
  }
  track.currentSegment = segment;
  if (!trackFrameAt(track, segment, point)) {
    return false;
  }
  g.segment = segment;
  g.point = point;
  g.given = &given;
  g.slot = &record->segments[segment];
  g.frame = track.currentFrame;
  g.structureOnly = !recipe.alwaysPlate && given.structureStyle != 0;
  if (!g.structureOnly) {
    plateCorners(recipe, g);
    g.connector = levelFrame(connectorDirection(recipe, g.frame), g.centre);
  }
  return true;
}

bool knownConnector(int connectorType) { return connectorType >= 0 && connectorType < kConnectorTypes; }

}  // namespace

void drawPlateSupport(const PlateSupport& recipe, TrackObject& track, const SupportRecord& support) {
  SupportGeometry g;
  if (!computeSupport(recipe, track, support, g)) {
    return;
  }
  const float* first = g.given->colors[kPlateColor];
  const float* second = g.given->colors[kModelSecondColor];
  if (g.structureOnly) {
    styleModel(recipe.structureModel).drawModelInTwoColors(g.frame, first, second);
    return;
  }
  const float* plate = g.slot->colors[kPlateColor];
  glColor3f(plate[0], plate[1], plate[2]);
  glDisable(GL_CULL_FACE);
  glBegin(GL_TRIANGLE_STRIP);
  Vector3 normal;
  triangleNormal(normal, g.topLeft, g.topRight, g.bottomLeft);
  glNormal3f(normal.x, normal.y, normal.z);
  for (const Vector3* v : {&g.topLeft, &g.bottomLeft, &g.topRight, &g.bottomRight}) glVertex3f(v->x, v->y, v->z);
  glEnd();
  glEnable(GL_CULL_FACE);
  if (knownConnector(support.connectorType)) {
    styleModel(recipe.connectorModels[support.connectorType]).drawModelInTwoColors(g.connector, first, second);
  }
}

std::int32_t placePlateSupport(const PlateSupport& recipe, TrackObject& track, SupportRecord& support) {
  SupportGeometry g;
  if (!computeSupport(recipe, track, support, g)) {
    return 0;
  }
  support.segment = g.segment;
  support.point = g.point;
  TrackPoint attachment;
  if (g.structureOnly) {
    attachment = levelFrame(g.frame.forward, placedPoint(g.frame, 0, recipe.structureFrameY, 0));
  } else {
    attachment = g.connector;
    if (knownConnector(support.connectorType)) {
      Vector3 offset = recipe.connectorOffsets[support.connectorType];
      toWorldDirection(attachment, offset, 0.0f);
      attachment.position = attachment.position + offset;
    }
  }
  if (support.frame != nullptr) {
    *support.frame = attachment;
  }
  return 0;
}

}  // namespace engine
