// rs2's walkway shadows and fittings.

#include "styles/rs2/walkways_below.h"

#include "engine/lifecycle/host_context.h"
#include "engine/style/style_table.h"
#include "engine/track/segment_setup.h"

namespace rs2 {
namespace {

using engine::StylePlaces;
using engine::TrackObject;
using engine::TrackPoint;
using PieceSlot = engine::SegmentPiece StylePlaces::*;
using GradedSlot = engine::GradedPiece StylePlaces::*;

// Type 5 is the one type in 1 to 8 that everyWalkwayType rejects, so it gets no high-list walkway
// and no deck shadow; kLastSegmentType is the top of that range.
constexpr int kBrakeSegmentType = 5;
constexpr int kLastSegmentType = 8;

// The segment being built and the options it is drawn with.
struct Fittings {
  // Borrowed for one call only: each fittings function builds its Fittings on the stack from its
  // own arguments, so no field outlives the call.
  TrackObject& track;
  const TrackPoint* points;
  int count;
  const engine::RenderOptions& options;
  int type;

  // Calls whatever function the style bound to that place in its table. The same place draws
  // different pieces in different styles.
  void draw(PieceSlot slot) const { (engine::stylePlaces().*slot)(track, points, count); }
  // The same as above, with the grade passed on as the extra argument.
  void draw(GradedSlot slot, int grade) const { (engine::stylePlaces().*slot)(track, points, count, grade); }
  // The chain-lift flag is read from the current segment's own flags.
  bool chainLift() const { return track.segmentFlags[engine::ownChainLift] != 0; }
};

// Indexes the first dimension of kWalkwaySets. kListLevels is the count, 3.
enum ListLevel : int { kHighList, kMediumList, kLowList, kListLevels };
constexpr int kWalkwayDetails = 3;

// The walkway pieces of each list by walkway detail, in drawing order.
struct WalkwaySet {
  // Sets that name only two pieces leave the third null by aggregate initialisation, and
  // drawWalkwaySet skips null pieces.
  PieceSlot pieces[3];
};

// Indexed [list][walkway detail]. For example, the high list at detail 2 draws the high handrail,
// the stepped walkway, then the edges. The low list at detail 2 draws the low handrail and the
// stepped walkway only.
constexpr WalkwaySet kWalkwaySets[kListLevels][kWalkwayDetails] = {
    {
        {{&StylePlaces::drawHandrailLow, &StylePlaces::drawFlatWalkway}},
        {{&StylePlaces::drawHandrailMedium, &StylePlaces::drawSteppedWalkway, &StylePlaces::drawWalkwayEdges}},
        {{&StylePlaces::drawHandrailHigh, &StylePlaces::drawSteppedWalkway, &StylePlaces::drawWalkwayEdges}},
    },
    {
        {{&StylePlaces::drawHandrailLow, &StylePlaces::drawFlatWalkway}},
        {{&StylePlaces::drawHandrailLow, &StylePlaces::drawSteppedWalkway, &StylePlaces::drawWalkwayEdges}},
        {{&StylePlaces::drawHandrailMedium, &StylePlaces::drawSteppedWalkway, &StylePlaces::drawWalkwayEdges}},
    },
    {
        {{&StylePlaces::drawHandrailLow, &StylePlaces::drawFlatWalkway}},
        {{&StylePlaces::drawHandrailLow, &StylePlaces::drawFlatWalkway}},
        {{&StylePlaces::drawHandrailLow, &StylePlaces::drawSteppedWalkway}},
    },
};

// Draws the list's walkway pieces; false for a walkway detail the lists do not know.
bool drawWalkwaySet(const Fittings& f, ListLevel level) {
  const int detail = f.options.walkwayDetail;
  // A detail outside 0 to 2 draws no walkway piece. The high list then also skips its lift
  // mechanism.
  if (detail < 0 || detail >= kWalkwayDetails) return false;
  for (PieceSlot piece : kWalkwaySets[level][detail].pieces) {
    if (piece != nullptr) f.draw(piece);
  }
  return true;
}

// For example: 4 gives true, 5 gives false, and 0 and 9 give false.
bool everyWalkwayType(int type) { return type >= 1 && type <= kLastSegmentType && type != kBrakeSegmentType; }
// A subset of everyWalkwayType. Types 1, 2 and 5 get walkways only in the high list.
bool lowerWalkwayType(int type) { return type == 3 || type == 4 || type == 6 || type == 7 || type == 8; }

// Brake grade of the medium and low lists: 0 for detail 0, 1 for details 1
// and 2; -1 for any other detail.
int reducedBrakeGrade(int detail) {
  // For example: detail 0 gives 0, detail 2 gives 1, and detail 3 gives -1, which the brake-only
  // case treats as "draw nothing".
  if (detail == 0) return 0;
  return detail == 1 || detail == 2 ? 1 : -1;
}

// Brake grade of the low list's brakes with tyres: 0 for details 0 and 1, 1
// for 2, -1 for any other.
int lowBrakeGrade(int detail) {
  if (detail == 0 || detail == 1) return 0;
  return detail == 2 ? 1 : -1;
}

}  // namespace

void drawWalkwayShadows(TrackObject& track, const TrackPoint* points, int count) {
  const engine::SegmentRecord* segment = track.segment(track.currentSegment);
  // With no segment record, or a type outside 1 to 8, or type 5, nothing is drawn.
  if (segment == nullptr || !everyWalkwayType(segment->type)) return;
  engine::stylePlaces().drawWalkwayDeckShadows(track, points, count);
}

// Each list: its walkway pieces and lift trough, the linear motors, the
// trackside models of the piece kind, then the tunnel on every path.
void drawFittingsHigh(TrackObject& track, const TrackPoint* points, int count) {
  const engine::RenderOptions* options = engine::renderOptions();
  const engine::SegmentRecord* segment = track.segment(track.currentSegment);
  // Without options or a segment record only the tunnel is drawn, so every path through the
  // function still ends with the tunnel.
  if (options == nullptr || segment == nullptr) {
    engine::stylePlaces().drawTunnel(track, points, count);
    return;
  }
  // Built only after both pointers are checked, so dereferencing options here cannot read null.
  const Fittings f{track, points, count, *options, segment->type};
  if (everyWalkwayType(f.type)) {
    const bool known = drawWalkwaySet(f, kHighList);
    // The lift mechanism depends on the walkway detail being known, not only on the chain-lift
    // flag.
    if (known && f.chainLift()) f.draw(&StylePlaces::drawLiftMechanismHigh);
  }
  // Linear motors are drawn whatever the piece kind, with limDetail as their grade.
  if (track.limFlag != 0) f.draw(&StylePlaces::drawLinearMotors, options->limDetail);
  const int tyres = options->tyreDetail;
  // Tyre detail 0 selects the medium models, 1 or 2 the high ones; any other value draws no tyres.
  const bool highTyres = tyres == 1 || tyres == 2;
  switch (track.pieceKind) {
    case engine::kPieceBrakes:
      // The high list passes the brake detail straight through as the grade, unlike the medium and
      // low lists.
      f.draw(&StylePlaces::drawBrakes, options->brakeDetail);
      break;
    case engine::kPieceDriveTyres:
      if (tyres == 0) f.draw(&StylePlaces::drawLiftWheelsMedium);
      if (highTyres) f.draw(&StylePlaces::drawDriveWheelsHigh);
      break;
    case engine::kPieceBrakesAndTyres:
      if (tyres == 0) f.draw(&StylePlaces::drawBrakesAndWheelsMedium, options->brakeDetail);
      if (highTyres) f.draw(&StylePlaces::drawBrakesAndWheelsHigh, options->brakeDetail);
      break;
    case engine::kPieceLiftTyres:
      if (tyres == 0) f.draw(&StylePlaces::drawLiftWheelsMedium);
      if (highTyres) f.draw(&StylePlaces::drawLiftWheelsHigh);
      break;
    default:
      break;
  }
  engine::stylePlaces().drawTunnel(track, points, count);
}

void drawFittingsMedium(TrackObject& track, const TrackPoint* points, int count) {
  const engine::RenderOptions* options = engine::renderOptions();
  const engine::SegmentRecord* segment = track.segment(track.currentSegment);
  if (options == nullptr || segment == nullptr) {
    engine::stylePlaces().drawTunnel(track, points, count);
    return;
  }
  const Fittings f{track, points, count, *options, segment->type};
  if (lowerWalkwayType(f.type)) {
    // The result is ignored, so unlike the high list the lift mechanism below is drawn even for an
    // unknown walkway detail.
    drawWalkwaySet(f, kMediumList);
    if (f.chainLift()) {
      const int lift = options->liftDetail;
      // Lift detail 0 or 1 gives the low mechanism, 2 the high one, and any other value none.
      if (lift == 0 || lift == 1) f.draw(&StylePlaces::drawLiftMechanismLow);
      if (lift == 2) f.draw(&StylePlaces::drawLiftMechanismHigh);
    }
  }
  if (track.limFlag != 0) f.draw(&StylePlaces::drawLinearMotors, options->limDetail);
  const int tyres = options->tyreDetail;
  // Computed once for both brake cases. A -1 here means the brakes-only case draws nothing.
  const int brakeGrade = reducedBrakeGrade(options->brakeDetail);
  switch (track.pieceKind) {
    case engine::kPieceBrakes:
      if (brakeGrade >= 0) f.draw(&StylePlaces::drawBrakes, brakeGrade);
      break;
    case engine::kPieceDriveTyres:
      // Each tyre detail 0 to 2 picks exactly one model; for example, detail 1 on drive tyres
      // draws the medium lift wheels. Other values draw none.
      if (tyres == 0) f.draw(&StylePlaces::drawDriveWheelsMedium);
      if (tyres == 1) f.draw(&StylePlaces::drawLiftWheelsMedium);
      if (tyres == 2) f.draw(&StylePlaces::drawDriveWheelsHigh);
      break;
    case engine::kPieceBrakesAndTyres:
      // A brake detail the lists do not know passes on as a grade that draws
      // no brake model.
      if (tyres == 0) f.draw(&StylePlaces::drawBrakesAndWheelsLow, brakeGrade);
      if (tyres == 1) f.draw(&StylePlaces::drawBrakesAndWheelsMedium, brakeGrade);
      if (tyres == 2) f.draw(&StylePlaces::drawBrakesAndWheelsHigh, brakeGrade);
      break;
    case engine::kPieceLiftTyres:
      // Detail 0 on lift tyres draws the medium drive wheels, not lift wheels.
      if (tyres == 0) f.draw(&StylePlaces::drawDriveWheelsMedium);
      if (tyres == 1) f.draw(&StylePlaces::drawLiftWheelsMedium);
      if (tyres == 2) f.draw(&StylePlaces::drawLiftWheelsHigh);
      break;
    default:
      break;
  }
  engine::stylePlaces().drawTunnel(track, points, count);
}

void drawFittingsLow(TrackObject& track, const TrackPoint* points, int count) {
  const engine::RenderOptions* options = engine::renderOptions();
  const engine::SegmentRecord* segment = track.segment(track.currentSegment);
  if (options == nullptr || segment == nullptr) {
    engine::stylePlaces().drawTunnel(track, points, count);
    return;
  }
  const Fittings f{track, points, count, *options, segment->type};
  if (lowerWalkwayType(f.type)) {
    drawWalkwaySet(f, kLowList);
    // In the low list the lift mechanism appears only at lift detail 2, and then only as the low
    // model.
    if (f.chainLift() && options->liftDetail == 2) f.draw(&StylePlaces::drawLiftMechanismLow);
  }
  if (track.limFlag != 0) f.draw(&StylePlaces::drawLinearMotors, options->limDetail);
  // In the low list only tyre detail 2 draws any tyre or brake-and-tyre model.
  const bool highTyres = options->tyreDetail == 2;
  switch (track.pieceKind) {
    case engine::kPieceBrakes:
      // Brakes appear only at brake detail 2, and then at grade 0.
      if (options->brakeDetail == 2) f.draw(&StylePlaces::drawBrakes, 0);
      break;
    case engine::kPieceDriveTyres:
    // Drive tyres and lift tyres share one model here.
    case engine::kPieceLiftTyres:
      if (highTyres) f.draw(&StylePlaces::drawDriveWheelsMedium);
      break;
    case engine::kPieceBrakesAndTyres:
      // For example, brake detail 1 gives grade 0 and detail 2 gives grade 1. An unknown detail
      // passes on -1.
      if (highTyres) f.draw(&StylePlaces::drawBrakesAndWheelsLow, lowBrakeGrade(options->brakeDetail));
      break;
    default:
      break;
  }
  // Last on every path, as in the other two lists.
  engine::stylePlaces().drawTunnel(track, points, count);
}

}  // namespace rs2
