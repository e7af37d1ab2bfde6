// The extra list, the terrain lookup and the spiral stairs.

#include "engine/track/stairs.h"

#include <GL/gl.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/lifecycle/host_context.h"
#include "engine/math/sampling.h"
#include "engine/resources/style_resources.h"
#include "engine/resources/texture.h"
#include "engine/track/color_ramp.h"
#include "engine/track/lift_chain.h"
#include "engine/track/track_access.h"
#include "engine/track/tubes.h"

namespace engine {
namespace {

// Each height-grid cell spans 20 units in x and z, so x = 45 falls in cell floor(45 / 20) = 2,
// whose corners lie at x 40 and 60.
constexpr float kCellSize = 20.0f;
// Adding this offset turns a signed cell index into a row or column index of the grid.
constexpr int kGridOffset = kHeightGridSize / 2;  // cell -128 is row 0
// Stored heights are shifted by this bias, so a stored 128 reads as height 0.
constexpr int kHeightBias = 128;
// The vertical probe line runs from y 1400 down to y -2800; terrain outside that band is never
// hit.
constexpr float kLineTop = 1400.0f;
constexpr float kLineBottom = -2800.0f;
// traceToGround moves t by this much per probe, so its first probe already lies 0.1 along the
// direction.
constexpr float kProbeStep = 0.1f;

// Stairs stand at the first sample about every 160 points.
constexpr int kStairsSpacing = 160;
// The vertical distance between successive treads, and also between successive posts.
constexpr float kStepHeight = 0.75f;
// No flight when the ground lies this far above the top point or higher.
constexpr float kPoleClearance = 1.25f;
// A flight of this many steps or more is not drawn: no stairs reach that far.
constexpr float kMaxStairSteps = 4096.0f;
// Pole, posts and rail ends start this far below their foot, so they sink into the terrain.
constexpr float kUnderground = 10.0f;
// A sideways nudge of 0.001 given to inner tube points, too small to see.
constexpr float kJoint = 0.001f;
constexpr int kPoleSides = 5;
constexpr float kPoleRadius = 0.5f;
constexpr int kPostSides = 3;
constexpr float kPostRadius = 0.1f;
constexpr float kPostHeight = 5.0f;

// Reads the corner at cell (xi, zi): rows follow z and columns follow x. groundHeight keeps xi + 1
// and zi + 1 on the grid before calling.
float cornerHeight(const HeightGrid& grid, int xi, int zi) {
  return static_cast<float>(grid.heights[zi + kGridOffset][xi + kGridOffset]) - kHeightBias;
}

void vertex(const Vector3& v) { glVertex3f(v.x, v.y, v.z); }

void tube(const std::vector<Vector3>& points, int sides, float radius) {
  drawPolylineTube(false, static_cast<int>(points.size()), sides, points.data(), radius, 0.0f);
}

// Only segments of types 3, 4 and 7 get stairs in buildExtraList.
bool isStairsSegmentType(int type) { return type == 3 || type == 4 || type == 7; }

// The step frame at angle a: world up, turned by a about the vertical from the heading.
TrackPoint stepFrame(const Vector3& heading, float angle) {
  Matrix4 turn;
  // Turning the heading about the vertical by angle gives each step its own facing, so the flight
  // winds around the pole.
  rotationMatrixY(turn, angle);
  Vector3 direction;
  transformPoint(direction, heading, turn);
  TrackPoint frame{};
  // The frame takes world up with no bank, so treads stay level whatever the track's bank.
  frameFromDirection(direction, frame, 0.0f, kFrameWorldUp);
  return frame;
}

Vector3 inStepFrame(const TrackPoint& frame, float x, float y, float z, const Vector3& origin) {
  Vector3 local{x, y, z};
  // The local point is rewritten in place into world space around origin, with bank 0.
  toWorldPoint(frame, local, origin, 0.0f);
  return local;
}

void texturedVertex(float u, float v, const Vector3& p) {
  glTexCoord2f(u, v);
  vertex(p);
}

// The treads (and risers) from y = top.y + firstStepRise down to the ground.
void drawSteps(const SpiralStairsBlock& block, const Vector3& top, float ground, const Vector3& heading) {
  // Culling is off so treads and risers show from above and below; it is turned back on after
  // glEnd.
  glDisable(GL_CULL_FACE);
  styleTexture(block.tread).bindTexture();
  glEnable(GL_TEXTURE_2D);
  // Texels with alpha of 0.2 or less are discarded, so the clear parts of the tread texture leave
  // gaps in the tread.
  glAlphaFunc(GL_GREATER, 0.2f);
  glEnable(GL_ALPHA_TEST);
  glBegin(GL_TRIANGLES);
  glNormal3f(0.0f, 1.0f, 0.0f);
  float angle = block.firstAngle;
  // Steps run down from top.y + firstStepRise in 0.75 steps while still above the ground: top.y
  // 10, rise 0.75 and ground 5 give treads at 10.75, 10.0, and so on down to 5.5, eight in all.
  for (float y = top.y + block.firstStepRise; y > ground; y -= kStepHeight) {
    const TrackPoint frame = stepFrame(heading, angle);
    const Vector3 origin{top.x, y, top.z};
    // The four tread corners: x from stepMinX to stepMaxX, z from -0.5 to 0.5 in the step frame.
    const Vector3 s1 = inStepFrame(frame, block.stepMinX, 0.0f, -0.5f, origin);
    const Vector3 s3 = inStepFrame(frame, block.stepMaxX, 0.0f, -0.5f, origin);
    const Vector3 s4 = inStepFrame(frame, block.stepMinX, 0.0f, 0.5f, origin);
    const Vector3 s5 = inStepFrame(frame, block.stepMaxX, 0.0f, 0.5f, origin);
    glNormal3f(0.0f, 1.0f, 0.0f);
    // Two triangles, s1 s4 s3 and s3 s4 s5, cover the tread quad.
    texturedVertex(0.0f, 1.0f, s1);
    texturedVertex(0.0f, 0.0f, s4);
    texturedVertex(1.0f, 1.0f, s3);
    texturedVertex(1.0f, 1.0f, s3);
    texturedVertex(0.0f, 0.0f, s4);
    texturedVertex(1.0f, 0.0f, s5);
    if (block.risers) {
      // The riser hangs 0.25 below the tread's -z edge; its normal comes from its own corners, not
      // from world up.
      const Vector3 s2 = inStepFrame(frame, block.stepMinX, -0.25f, -0.5f, origin);
      const Vector3 s6 = inStepFrame(frame, block.stepMaxX, -0.25f, -0.5f, origin);
      Vector3 n;
      triangleNormal(n, s6, s3, s2);
      glNormal3f(n.x, n.y, n.z);
      // The riser maps only the strip v 0.975..1 of the tread texture.
      texturedVertex(1.0f, 0.975f, s6);
      texturedVertex(1.0f, 1.0f, s3);
      texturedVertex(0.0f, 0.975f, s2);
      texturedVertex(0.0f, 0.975f, s2);
      texturedVertex(1.0f, 1.0f, s3);
      texturedVertex(0.0f, 1.0f, s1);
    }
    // Each step turns a further angleStep degrees, so the right forms turn 15 degrees per step.
    angle += block.angleStep;
  }
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_CULL_FACE);
  glDisable(GL_ALPHA_TEST);
}

}  // namespace

void buildExtraList(const ExtraListBlock& block, TrackObject& track) {
  // The old list is deleted first, so a rebuild replaces it rather than adding another.
  deleteDisplayList(track.extraList);
  const GLuint name = glGenLists(1);
  // With no list name available the function returns and nothing is compiled.
  if (name == 0) return;
  track.extraList = static_cast<ListName>(name);
  glNewList(name, GL_COMPILE);

  const TrackRecord* record = track.track();
  // A null track record gives count 0, so both loops are skipped and the compiled list is empty.
  const int count = record != nullptr ? trackSegmentCount(*record) : 0;
  if (block.measureRuns) {
    for (int i = 1; i < count; ++i) {
      const SegmentRecord& segment = record->segments[i];
      if (!isChainLiftRunSegment(segment)) continue;
      // A housingColor outside the segment's colours falls back to colour 0.
      const int colorIndex = block.housingColor >= 0 && block.housingColor < kSegmentColorCount ? block.housingColor : 0;
      setColorRamp(track, segment.colors[colorIndex]);
      const Vector3& shade = track.colorRamp.shades[kShadeStart];
      glColor3f(shade.x, shade.y, shade.z);
      // measureLiftRun returns the run's last segment; jumping i there makes the loop go on after
      // the run, so each run is measured and housed once.
      const int last = measureLiftRun(track, i);
      if (block.drawHousings) drawReturnHousing(track);
      if (last > i) i = last;
    }
  }

  const RenderOptions* options = renderOptions();
  const StylePlaces& f = stylePlaces();
  // Stairs are looked for from segment 2 on. Without render options no stairs are drawn at all.
  for (int j = 2; j < count && options != nullptr; ++j) {
    const SegmentRecord& segment = record->segments[j];
    if (!isStairsSegmentType(segment.type)) continue;
    // Mode 1 draws the plain forms and mode 2 the High forms; any other mode, or a stairsSide
    // other than 1 or 2, draws nothing for that segment.
    const int mode = options->stairsMode;
    if (segment.stairsSide == 1) {
      if (mode == 1) f.drawSpiralStairsRight(track, j);
      if (mode == 2) f.drawSpiralStairsRightHigh(track, j);
    } else if (segment.stairsSide == 2) {
      if (mode == 1) f.drawSpiralStairsLeft(track, j);
      if (mode == 2) f.drawSpiralStairsLeftHigh(track, j);
    }
  }
  glEndList();
}

float groundHeight(const Vector3& point) {
  const HostContext* host = hostContext();
  if (host == nullptr || host->heightGrid == nullptr) return 0.0f;
  // A non-finite x or z returns 0 before floor and the int conversion can see it.
  if (!std::isfinite(point.x) || !std::isfinite(point.z)) return 0.0f;
  const float cellX = std::floor(point.x / kCellSize);
  const float cellZ = std::floor(point.z / kCellSize);
  // Cells -128..126: their far corners still lie on the grid.
  const float lowest = static_cast<float>(-kGridOffset);
  const float highest = static_cast<float>(kGridOffset - 2);
  if (cellX < lowest || cellX > highest || cellZ < lowest || cellZ > highest) return 0.0f;
  const int xi = static_cast<int>(cellX);
  const int zi = static_cast<int>(cellZ);

  const HeightGrid& grid = *host->heightGrid;
  // World coordinates of the cell's near corner: cell 2 starts at x 40.
  const float x0 = kCellSize * static_cast<float>(xi);
  const float z0 = kCellSize * static_cast<float>(zi);
  const Vector3 c00{x0, cornerHeight(grid, xi, zi), z0};
  const Vector3 c10{x0 + kCellSize, cornerHeight(grid, xi + 1, zi), z0};
  const Vector3 c01{x0, cornerHeight(grid, xi, zi + 1), z0 + kCellSize};
  const Vector3 c11{x0 + kCellSize, cornerHeight(grid, xi + 1, zi + 1), z0 + kCellSize};
  const Vector3 lineTop{point.x, kLineTop, point.z};
  const Vector3 lineBottom{point.x, kLineBottom, point.z};

  // The cell is split along its c00–c11 diagonal into two triangles; the line is tried against
  // one, then the other, and a zero result from both means a miss.
  Vector3 hit{};
  if (lineHitsTriangle(hit, lineTop, lineBottom, c00, c11, c01) == 0 &&
      lineHitsTriangle(hit, lineTop, lineBottom, c10, c11, c00) == 0) {
    return 0.0f;
  }
  const TerrainInfo* terrain = host->terrainInfo;
  // Hits below the terrain's minimum ground height are raised to that minimum.
  if (terrain != nullptr && hit.y < terrain->minGroundHeight) return terrain->minGroundHeight;
  return hit.y;
}

void traceToGround(const Vector3& start, const Vector3& direction, Vector3& result) {
  float t = kProbeStep;
  Vector3 probe{};
  float height = 0.0f;
  // The loop stops at the first probe whose terrain height is at or above the probe's y; a NaN
  // height also stops it. Going straight down from y 12 onto ground at 10 takes about 20 probes.
  for (int probes = 0; probes < kMaxGroundProbes; ++probes) {
    probe = Vector3{start.x + t * direction.x, start.y + t * direction.y, start.z + t * direction.z};
    height = groundHeight(probe);
    t += kProbeStep;
    if (!(height < probe.y)) break;
  }
  // When every probe stays above ground, the result is the last probe's x and z with the terrain
  // height there.
  result = Vector3{probe.x, height, probe.z};
}

void drawSpiralStairs(const SpiralStairsBlock& block, TrackObject& track, int segment) {
  SegmentRecord* record = track.segment(segment);
  if (record == nullptr) return;
  // The current segment is set first, since the colour ramp and the style drawing read the segment
  // being built.
  track.currentSegment = segment;
  const int count = usablePointCount(*record);
  const int samples = sampleCount(count, kStairsSpacing);
  if (samples == 0) return;
  // The stairs stand at point p = round(count / samples): 400 usable points with 2 samples give p
  // = 200.
  const int p = roundToInt(static_cast<float>(count) / static_cast<float>(samples));
  if (p >= count) return;
  const int colorIndex = block.colorIndex >= 0 && block.colorIndex < kSegmentColorCount ? block.colorIndex : 0;
  setColorRamp(track, record->colors[colorIndex]);

  const TrackPoint& at = record->points[p];
  Vector3 top = block.top;
  // block.top is given in the frame of point p, its bank included, and becomes a world point here.
  toWorldPoint(at, top, at.position, at.bank);
  Vector3 groundPoint;
  traceToGround(top, Vector3{0.0f, -1.0f, 0.0f}, groundPoint);
  const float ground = groundPoint.y;
  // No flight when a value is not finite or the ground reaches 1.25 or more above the top point.
  if (!std::isfinite(top.y) || !std::isfinite(ground) || ground >= top.y + kPoleClearance) return;
  // A top at y 100, a rise of 0.75 and ground at -3000 would need about 4134 steps, so nothing is
  // drawn.
  if ((top.y + block.firstStepRise - ground) / kStepHeight >= kMaxStairSteps) return;

  const Vector3& shade = track.colorRamp.shades[kShadeStart];
  glColor3f(shade.x, shade.y, shade.z);
  // The central pole runs from 10 below the ground to 15 above the top point.
  tube({{top.x + 0.5f, ground - kUnderground, top.z},
        {top.x - kJoint, ground - 5.0f, top.z},
        {top.x, ground, top.z + kJoint},
        {top.x + kJoint, top.y + kPoleClearance, top.z - kJoint},
        {top.x, top.y + 15.0f, top.z}},
       kPoleSides, kPoleRadius);

  // The heading comes from the segment's point 0, flattened to the horizontal, so every step turns
  // from the same heading.
  const Vector3& forward = record->points[0].forward;
  Vector3 heading{forward.x, 0.0f, forward.z};
  normalizeVector(heading);
  drawSteps(block, top, ground, heading);

  // Posts at the steps' outer ends; their tops carry the handrail.
  const TrackPoint& first = record->points[0];
  Vector3 railStart = block.railStart;
  // railStart is local to point 0, not to the stairs sample, so the rail begins at the track end
  // of the flight.
  toWorldPoint(first, railStart, first.position, first.bank);
  std::vector<Vector3> rail{{railStart.x + 0.5f, railStart.y - kUnderground, railStart.z},
                            {railStart.x - kJoint, railStart.y, railStart.z}};
  float angle = block.firstAngle;
  // Posts follow the treads' spacing and turn, starting at firstPostRise, so each post stands at
  // one step's outer end.
  for (float y = top.y + block.firstPostRise; y > ground; y -= kStepHeight) {
    const Vector3 t = inStepFrame(stepFrame(heading, angle), block.postX, 0.0f, 0.0f, Vector3{top.x, y, top.z});
    tube({{t.x + 0.5f, t.y - kUnderground, t.z},
          {t.x - kJoint, t.y - 5.0f, t.z},
          {t.x, t.y, t.z + kJoint},
          {t.x + kJoint, t.y + kPostHeight, t.z - kJoint},
          {t.x, t.y + kPostHeight, t.z - kJoint}},
         kPostSides, kPostRadius);
    // Each post's top becomes the next handrail point.
    rail.push_back({t.x + kJoint, t.y + kPostHeight, t.z - kJoint});
    angle += block.angleStep;
  }
  // The rail ends by dropping from its last point to 10.001 below it, into the ground.
  Vector3 end = rail.back();
  end.y -= kUnderground + kJoint;
  rail.push_back(end);

  for (int r = 0; r < block.railCount; ++r) {
    if (r > 0) {
      // Lowering is cumulative: the High forms draw four rails at offsets 0, 1.65, 3.3 and 4.95,
      // their buried ends included.
      for (Vector3& point : rail) point.y -= block.railDrop;
    }
    tube(rail, kPostSides, kPostRadius);
  }
}

}  // namespace engine
