// Plank walkways, the wooden styles' segment set-up and fittings.

#include "styles/rs12/planks.h"

#include <GL/gl.h>

#include "engine/lifecycle/host_context.h"
#include "engine/math/sampling.h"
#include "engine/resources/style_resources.h"
#include "engine/resources/texture.h"
#include "engine/track/color_ramp.h"
#include "engine/track/pipeline.h"
#include "engine/track/segment_setup.h"

namespace rs12 {

namespace {

using engine::placedPoint;

// The horizontal unit direction from `from` toward `to`.
Vector3 horizontalDirection(const Vector3& from, const Vector3& to) {
  // Dropping the height difference before normalising keeps the direction flat, so points stepped
  // along it from `from` keep that point's height until levelPair resets it.
  Vector3 d = to - from;
  d.y = 0.0f;
  engine::normalizeVector(d);
  return d;
}

void vertex(const Vector3& p) { glVertex3f(p.x, p.y, p.z); }

// Colours come from the ramp that drawPlankWalkway set from the segment's walkway colour; `shade`
// indexes its shades.
void shadeColour(const TrackObject& track, int shade) {
  const Vector3& c = track.colorRamp.shades[shade];
  glColor3f(c.x, c.y, c.z);
}

}  // namespace

// Finds the banked local +x axis, picks the probe set by whether it points up, steps the side's
// two offsets horizontally from the start probe toward the other, and puts both at the other
// probe's height. With kPlankWalkway on the -x side and the axis up: P at local x 6.5, Q at -4.5,
// a is 10 and b is 12 from P toward Q. With the axis not up: from Q at -8.5 toward P at 4.5, a 0
// and b 15.
void levelPair(const PlankWalkway& block, const TrackPoint& at, int side, Vector3& a, Vector3& b) {
  Vector3 right{1.0f, 0.0f, 0.0f};
  engine::toWorldDirection(at, right, at.bank);
  // A flat track leaves right.y at 0, which takes the down probes.
  const bool up = right.y > 0.0f;
  const Vector3 p = placedPoint(at, Vector3{up ? block.probeUpP : block.probeDownP, 0.0f, 0.0f});
  const Vector3 q = placedPoint(at, Vector3{up ? block.probeUpQ : block.probeDownQ, 0.0f, 0.0f});
  const Vector3& from = up ? p : q;
  const Vector3& to = up ? q : p;
  const Vector3 d = horizontalDirection(from, to);
  const LevelBoard& board = block.level[side];
  a = from + d * (up ? board.upA : board.downA);
  b = from + d * (up ? board.upB : board.downB);
  // Both points take the far probe's height, which makes the board level across its width.
  a.y = to.y;
  b.y = to.y;
}

// Draws one triangle strip for each flagged side. Each sample adds an A/B pair (v 1 at A, 0 at B)
// with u one higher than the last pair. Past the bank limit, the lower side's pair is levelled and
// the raised side's samples are dropped.
void drawPlankWalkway(const PlankWalkway& block, TrackObject& track, const TrackPoint* points, int count) {
  const bool sides[2] = {track.segmentFlags[engine::walkwayMinusX] != 0,
                         track.segmentFlags[engine::walkwayPlusX] != 0};
  // With neither side flagged, it returns before any GL state is touched.
  if (!sides[0] && !sides[1]) return;
  const engine::SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr) return;
  // The walkway colour becomes the ramp that shadeColour reads for every vertex pair.
  engine::setColorRamp(track, segment->colors[block.colorIndex]);
  const int samples = engine::sampleCount(count, block.spacing);
  const float step = engine::sampleStep(count, block.spacing);

  // Texels with alpha 0.2 or less are discarded rather than blended. Culling is off so the strip
  // shows from both faces.
  glAlphaFunc(GL_GREATER, 0.2f);
  glDisable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  engine::styleTexture(block.texture).bindTexture();

  for (int side = 0; side < 2; ++side) {
    if (!sides[side] || points == nullptr || count <= 0) continue;
    // -x side: +1 levels at a positive bank, skips at a negative one; +x the reverse.
    const float sign = side == 0 ? 1.0f : -1.0f;
    // The trailing pair starts at the first point and is levelled only if that point is already
    // past the limit on the levelling side.
    Vector3 previousA = placedPoint(points[0], block.edgeA[side]);
    Vector3 previousB = placedPoint(points[0], block.edgeB[side]);
    if (block.levelsOnBank && sign * points[0].bank > block.bankLimit) {
      levelPair(block, points[0], side, previousA, previousB);
    }
    float u = 0.0f;
    // `pending` marks that the trailing pair has not been emitted yet. It is true at the start and
    // after every dropped sample, so the next drawn sample first emits that pair in the start
    // shade.
    bool pending = true;
    glBegin(GL_TRIANGLE_STRIP);
    // Sample times may run 20 past `count`; snapToLastPoint is given the same margin of 20 to turn
    // `t` into a point index.
    for (float t = step; samples > 0 && t < static_cast<float>(count + 20); t += step) {
      const int index = engine::snapToLastPoint(engine::sampleIndex(t), count, 20);
      const int shade = engine::shadeIndex(t, index, count);
      const TrackPoint& at = points[index];
      const Vector3 currentA = placedPoint(at, block.edgeA[side]);
      const Vector3 currentB = placedPoint(at, block.edgeB[side]);
      const float bank = sign * at.bank;
      // With a bank limit of 20 on the -x side (sign 1), a bank of -25 gives -25 ≤ -20 and the
      // sample is dropped, while a bank of 25 levels it. The +x side swaps the two cases.
      if (block.levelsOnBank && bank <= -block.bankLimit) {
        pending = true;
      } else {
        Vector3 drawnA = currentA;
        Vector3 drawnB = currentB;
        // `x` is the third corner for the face normal. When levelled it becomes the side's
        // levelled point: A on the -x side, B on the +x side.
        Vector3 x = currentB;
        if (block.levelsOnBank && bank >= block.bankLimit) {
          levelPair(block, at, side, drawnA, drawnB);
          x = side == 0 ? drawnA : drawnB;
        }
        Vector3 normal;
        engine::triangleNormal(normal, previousB, x, previousA);
        glNormal3f(normal.x, normal.y, normal.z);
        if (pending) {
          shadeColour(track, engine::kShadeStart);
          glTexCoord2f(u, 1.0f);
          vertex(previousA);
          glTexCoord2f(u, 0.0f);
          vertex(previousB);
          pending = false;
        }
        shadeColour(track, shade);
        // The current pair sits one u unit past the trailing pair, so each sample spacing holds
        // one whole texture repeat along the strip.
        glTexCoord2f(u + 1.0f, 1.0f);
        vertex(drawnA);
        glTexCoord2f(u + 1.0f, 0.0f);
        vertex(drawnB);
      }
      // `u` advances on dropped samples too, so the texture keeps its place along the track.
      u += 1.0f;
      // The trailing pair keeps the plain edge points, not the levelled ones, so the next sample's
      // normal and any re-emitted start use unlevelled edges.
      previousA = currentA;
      previousB = currentB;
    }
    glEnd();
  }

  // Texturing and alpha test are switched off and culling back on. Blending is left disabled.
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glEnable(GL_CULL_FACE);
}

// The engine's set-up runs first. Then, for a type 0 segment at index 1 or above, walkway sides 0
// flag both sides, 1 only +x and 2 only -x. Any other value clears both flags.
void beginSegment(TrackObject& track, int segment) {
  engine::beginSegment(track, segment);
  const engine::SegmentRecord* own = track.segment(segment);
  // Unknown segments, segment 0 and other types keep whatever flags the engine's set-up left.
  if (own == nullptr || segment < 1 || own->type != 0) return;
  const int sides = own->walkwaySides;
  track.segmentFlags[engine::walkwayPlusX] = sides == 0 || sides == 1 ? 1 : 0;
  track.segmentFlags[engine::walkwayMinusX] = sides == 0 || sides == 2 ? 1 : 0;
}

namespace {

// The four render detail levels the fittings choose models by.
struct Details {
  int brake = 0, tyre = 0, lim = 0, lift = 0;
};

// Every level stays 0 when no render options are available.
Details details() {
  Details d;
  if (const engine::RenderOptions* options = engine::renderOptions()) {
    d.brake = options->brakeDetail;
    d.tyre = options->tyreDetail;
    d.lim = options->limDetail;
    d.lift = options->liftDetail;
  }
  return d;
}

// Walkway and lift trough; false when the segment is unknown.
bool walkwayAndTrough(const Fittings& block, TrackObject& track, const TrackPoint* points, int count,
                      const engine::SegmentPiece* trough) {
  // Returns false only for an unknown segment. Types outside 0 to 31 draw nothing and still return
  // true. With kFittings, type 2 gets no walkway but the caller goes on.
  const engine::SegmentRecord* segment = track.segment(track.currentSegment);
  if (segment == nullptr) return false;
  const int type = segment->type;
  if (type >= 0 && type < 32 && (block.walkwayTypes & (1u << type))) {
    const engine::StylePlaces& p = engine::stylePlaces();
    p.drawFlatWalkway(track, points, count);
    // The trough needs both a trough piece and the segment's chain lift flag. It is drawn after
    // the walkway.
    if (trough && track.segmentFlags[engine::ownChainLift]) (*trough)(track, points, count);
  }
  return true;
}

}  // namespace

// The high list always uses the high lift trough. Tyre detail 0 picks the medium wheel models, 1
// or 2 the high ones, and any other value none. Brakes get the brake detail unchanged.
void drawFittingsHigh(const Fittings& block, TrackObject& track, const TrackPoint* points, int count) {
  const engine::StylePlaces& p = engine::stylePlaces();
  const Details d = details();
  // An unknown segment skips every fitting, including the tunnel.
  if (!walkwayAndTrough(block, track, points, count, &p.drawLiftMechanismHigh)) return;
  if (track.limFlag) p.drawLinearMotors(track, points, count, d.lim);
  const bool medium = d.tyre == 0;
  const bool high = d.tyre == 1 || d.tyre == 2;
  switch (track.pieceKind) {
    case engine::kPieceBrakes:
      p.drawBrakes(track, points, count, d.brake);
      break;
    case engine::kPieceDriveTyres:
      if (medium) p.drawDriveWheelsMedium(track, points, count);
      if (high) p.drawDriveWheelsHigh(track, points, count);
      break;
    case engine::kPieceBrakesAndTyres:
      if (medium) p.drawBrakesAndWheelsMedium(track, points, count, d.brake);
      if (high) p.drawBrakesAndWheelsHigh(track, points, count, d.brake);
      break;
    case engine::kPieceLiftTyres:
      if (medium) p.drawLiftWheelsMedium(track, points, count);
      if (high) p.drawLiftWheelsHigh(track, points, count);
      break;
    default:
      break;
  }
  p.drawTunnel(track, points, count);
}

// Lift detail 0 or 1 gives the low trough, 2 the high one, and any other value no trough.
void drawFittingsMedium(const Fittings& block, TrackObject& track, const TrackPoint* points, int count) {
  const engine::StylePlaces& p = engine::stylePlaces();
  const Details d = details();
  const engine::SegmentPiece* trough = d.lift == 0 || d.lift == 1 ? &p.drawLiftMechanismLow
                                       : d.lift == 2              ? &p.drawLiftMechanismHigh
                                                                  : nullptr;
  if (!walkwayAndTrough(block, track, points, count, trough)) return;
  if (track.limFlag) p.drawLinearMotors(track, points, count, d.lim);
  // Brake detail 1 and 2 both give the medium brakes; any other value passes
  // on and places no brake model.
  const int brake = d.brake == 1 || d.brake == 2 ? 1 : d.brake;
  switch (track.pieceKind) {
    case engine::kPieceBrakes:
      // Brake detail 0 passes 0; 1 and 2 both pass 1.
      if (d.brake >= 0 && d.brake <= 2) p.drawBrakes(track, points, count, brake);
      break;
    case engine::kPieceDriveTyres:
      if (d.tyre == 0) p.drawDriveWheelsLow(track, points, count);
      if (d.tyre == 1) p.drawDriveWheelsMedium(track, points, count);
      if (d.tyre == 2) p.drawDriveWheelsHigh(track, points, count);
      break;
    case engine::kPieceBrakesAndTyres:
      if (d.tyre == 0) p.drawBrakesAndWheelsLow(track, points, count, brake);
      if (d.tyre == 1) p.drawBrakesAndWheelsMedium(track, points, count, brake);
      if (d.tyre == 2) p.drawBrakesAndWheelsHigh(track, points, count, brake);
      break;
    case engine::kPieceLiftTyres:
      if (d.tyre == 0) p.drawLiftWheelsLow(track, points, count);
      if (d.tyre == 1) p.drawLiftWheelsMedium(track, points, count);
      if (d.tyre == 2) p.drawLiftWheelsHigh(track, points, count);
      break;
    default:
      break;
  }
  p.drawTunnel(track, points, count);
}

// Lift detail 2 alone gives a trough, the low one. Tyre pieces are drawn only at tyre detail 2.
// Plain brakes appear only at brake detail 2, as model grade 0.
void drawFittingsLow(const Fittings& block, TrackObject& track, const TrackPoint* points, int count) {
  const engine::StylePlaces& p = engine::stylePlaces();
  const Details d = details();
  if (!walkwayAndTrough(block, track, points, count, d.lift == 2 ? &p.drawLiftMechanismLow : nullptr)) return;
  if (track.limFlag) p.drawLinearMotors(track, points, count, d.lim);
  if (d.tyre == 2 || track.pieceKind == engine::kPieceBrakes) {
    switch (track.pieceKind) {
      case engine::kPieceBrakes:
        if (d.brake == 2) p.drawBrakes(track, points, count, 0);
        break;
      case engine::kPieceDriveTyres:
        p.drawDriveWheelsLow(track, points, count);
        break;
      case engine::kPieceBrakesAndTyres:
        // Brake detail 0 and 1 give the low brakes, 2 the medium; any other
        // value passes on and places no brake model.
        p.drawBrakesAndWheelsLow(track, points, count, d.brake == 0 || d.brake == 1 ? 0 : d.brake == 2 ? 1 : d.brake);
        break;
      case engine::kPieceLiftTyres:
        p.drawLiftWheelsLow(track, points, count);
        break;
      default:
        break;
    }
  }
  // The tunnel is drawn last.
  p.drawTunnel(track, points, count);
}

}  // namespace rs12
