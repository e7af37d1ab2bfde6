#pragma once
// The walkway set beside the track: the railing strip, the flat deck with its
// fascia, the deck edges and the bracket models under the deck. The tube
// handrails (handrails.h) and the stepped walkway (stepped_walkway.h) follow
// the same rules, which live here:
//
//  - sides: the segment flags walkwayPlusX and walkwayMinusX (set by
//    beginSegment); with neither set a piece draws nothing and touches no state;
//  - panels: the sampling walk with spacing 160 (WalkwayPanels);
//  - placement: a local point (x, 0, 0) placed at a track point with its bank,
//    then lifted by a world height, so the footprint banks and heights do not;
//  - colour: the segment's colour entry 5 through the colour ramp.

#include "engine/abi/host_records.h"
#include "engine/math/math.h"
#include "engine/style/style_table.h"

namespace engine {

class TrackObject;

// The panel walk of a segment: n panels of `step` points; positions f are
// rounded to a point index, one past count - 20 snapping to the last point.
struct WalkwayPanels {
  int count;
  int panels;
  float step;

  explicit WalkwayPanels(int pointCount);
  int indexAt(float f) const;
  int shadeAt(float f, int index) const;
  // The strips' and rails' walk: f = step, 2 step, ... while f < count + 20.
  template <typename Visit>
  void forEachPanelEnd(Visit&& visit) const {
    if (panels == 0) return;
    for (float f = step; f < static_cast<float>(count + kEndMargin); f += step) visit(f);
  }
  static constexpr int kSpacing = 160;
  static constexpr int kEndMargin = 20;
};

// The colour entry of the walkway set.
constexpr int kWalkwayColor = 5;

// True when the current segment has a walkway on the +x (or -x) side.
bool hasWalkwayPlusX(const TrackObject& track);
bool hasWalkwayMinusX(const TrackObject& track);

// The world point of local x at a track point, lifted by `height` in world y.
Vector3 walkwayPoint(const TrackPoint& at, float x, float height);

// Fills the ramp from the current segment's walkway colour; false when the
// track object has no current segment.
bool setWalkwayRamp(TrackObject& track);

// Sets the ramp shade as the current colour.
void setWalkwayShade(const TrackObject& track, int shade);

// One untextured or textured strip along the segment: a vertex pair per panel
// end, the first pair at points[0], each pair's first vertex at (x1, h1), its
// second at (x2, h2). Texture coordinates (u, t1) and (u, t2), u counting the
// panels from 0, when `textured`.
struct WalkwayStrip {
  float x1, h1, x2, h2;
  bool textured;
  float t1, t2;
};
void drawWalkwayStrip(const TrackObject& track, const TrackPoint* points, int count, const WalkwayStrip& strip);

// The cut-out texture state of the railing and decks: alpha test against 0.2,
// no culling, texturing on, no blending, `texture` bound.
void beginCutOutTexture(TextureRole texture);

struct RailingStrip {
  float x;             // at +-x on the flagged sides
  float bottom, top;   // world heights above the placed point
  TextureRole texture;
};

struct FlatWalkway {
  float innerX, outerX;  // deck from +-inner to +-outer
  float height;          // deck height
  float fasciaBottom;    // fascia strips from here up to the deck
  TextureRole texture;
};

struct WalkwayEdges {
  float outerFrom, outerTo;  // the outer edge strip, +-from to +-to
  float innerFrom, innerTo;  // the inner edge strip
  float height;
};

struct WalkwayBrackets {
  ModelRole both, plusX, minusX;  // by the sides that have a walkway
};

void drawRailingStrip(const RailingStrip& block, TrackObject& track, const TrackPoint* points, int count);
void drawFlatWalkway(const FlatWalkway& block, TrackObject& track, const TrackPoint* points, int count);
void drawWalkwayEdges(const WalkwayEdges& block, TrackObject& track, const TrackPoint* points, int count);
void drawWalkwayBrackets(const WalkwayBrackets& block, TrackObject& track, const TrackPoint* points, int count);

// rs5's walkway.
namespace walkway {

inline constexpr RailingStrip kRailingStrip{7.0f, 0.75f, 5.75f, TextureRole::Railing};
inline constexpr FlatWalkway kFlatWalkway{4.0f, 7.0f, 1.5f, 0.5f, TextureRole::FlatWalkway};
inline constexpr WalkwayEdges kEdges{7.0f, 7.25f, 3.75f, 4.0f, 1.5f};
inline constexpr WalkwayBrackets kBracketsHigh{ModelRole::WalkwayBracketBothHigh, ModelRole::WalkwayBracketPlusXHigh,
                                        ModelRole::WalkwayBracketMinusXHigh};
inline constexpr WalkwayBrackets kBrackets{ModelRole::WalkwayBracketBoth, ModelRole::WalkwayBracketPlusX,
                                    ModelRole::WalkwayBracketMinusX};

}  // namespace walkway

}  // namespace engine
