// The fittings of a segment list, chosen per list and called through the style
// table.

#include "engine/track/fittings.h"

#include "engine/lifecycle/plugin.h"
#include "engine/track/segment_setup.h"
#include "engine/style/style_table.h"
#include "engine/lifecycle/track_object.h"

namespace engine {
namespace {

using PieceSlot = SegmentPiece StylePlaces::*;
using GradedSlot = GradedPiece StylePlaces::*;

enum ListLevel : int { kHighList, kMediumList, kLowList, kListLevels };

constexpr int kWalkwayDetails = 3;
constexpr int kTyreDetails = 3;
constexpr int kMaxWalkwayPieces = 4;
constexpr int kBrakeSegmentType = 5;
constexpr int kLastSegmentType = 8;

// The walkway set of each list by walkway detail, in drawing order; unused
// places are null.
struct WalkwaySet {
  PieceSlot pieces[kMaxWalkwayPieces];
};

constexpr WalkwaySet kWalkwaySets[kListLevels][kWalkwayDetails] = {
    {
        {{&StylePlaces::drawRailingStrip, &StylePlaces::drawFlatWalkway}},
        {{&StylePlaces::drawHandrailMedium, &StylePlaces::drawSteppedWalkway,
          &StylePlaces::drawWalkwayBrackets, &StylePlaces::drawWalkwayEdges}},
        {{&StylePlaces::drawHandrailHigh, &StylePlaces::drawSteppedWalkway,
          &StylePlaces::drawWalkwayBracketsHigh, &StylePlaces::drawWalkwayEdges}},
    },
    {
        {{&StylePlaces::drawRailingStrip, &StylePlaces::drawFlatWalkway}},
        {{&StylePlaces::drawHandrailLow, &StylePlaces::drawSteppedWalkway,
          &StylePlaces::drawWalkwayBrackets, &StylePlaces::drawWalkwayEdges}},
        {{&StylePlaces::drawHandrailMedium, &StylePlaces::drawSteppedWalkway,
          &StylePlaces::drawWalkwayBrackets, &StylePlaces::drawWalkwayEdges}},
    },
    {
        {{&StylePlaces::drawRailingStrip, &StylePlaces::drawFlatWalkway}},
        {{&StylePlaces::drawHandrailLow, &StylePlaces::drawFlatWalkway}},
        {{&StylePlaces::drawHandrailLow, &StylePlaces::drawSteppedWalkway}},
    },
};

// Which of its three tyre builders (low, medium, high) a list calls at each
// tyre detail; the same for drive tyres, brakes with tyres and lift tyres.
enum TyreBuilder : int { kNoTyreBuilder = -1, kLowTyres, kMediumTyres, kHighTyres };

constexpr TyreBuilder kTyreBuilders[kListLevels][kTyreDetails] = {
    {kMediumTyres, kHighTyres, kHighTyres},
    {kLowTyres, kMediumTyres, kHighTyres},
    {kNoTyreBuilder, kNoTyreBuilder, kLowTyres},
};

constexpr PieceSlot kDriveWheels[] = {&StylePlaces::drawDriveWheelsLow, &StylePlaces::drawDriveWheelsMedium,
                                      &StylePlaces::drawDriveWheelsHigh};
constexpr PieceSlot kLiftWheels[] = {&StylePlaces::drawLiftWheelsLow, &StylePlaces::drawLiftWheelsMedium,
                                     &StylePlaces::drawLiftWheelsHigh};
constexpr GradedSlot kBrakesAndWheels[] = {&StylePlaces::drawBrakesAndWheelsLow,
                                           &StylePlaces::drawBrakesAndWheelsMedium,
                                           &StylePlaces::drawBrakesAndWheelsHigh};

// What one list is drawing: the segment and the options it is drawn with.
struct FittingsCall {
  const FittingsForm& form;
  TrackObject& track;
  const TrackPoint* points;
  int count;
  ListLevel level;
  const RenderOptions& options;

  void draw(PieceSlot slot) const { (stylePlaces().*slot)(track, points, count); }
  void draw(GradedSlot slot, int grade) const { (stylePlaces().*slot)(track, points, count, grade); }
};

bool isBracketPiece(PieceSlot piece) {
  return piece == &StylePlaces::drawWalkwayBrackets || piece == &StylePlaces::drawWalkwayBracketsHigh;
}

// Segment types whose lists get the walkway set and the lift mechanism.
bool takesWalkways(int type, ListLevel level) {
  if (level == kHighList) {
    return type >= 1 && type <= kLastSegmentType && type != kBrakeSegmentType;
  }
  return type == 3 || type == 4 || type == 6 || type == 7 || type == 8;
}

// The lift chain mechanism of a chain-lift segment in each list; null for none.
// The high list has none when the walkway detail is not one it knows.
PieceSlot liftMechanism(ListLevel level, int liftDetail, bool knownWalkwayDetail) {
  switch (level) {
    case kHighList:
      return knownWalkwayDetail ? &StylePlaces::drawLiftMechanismHigh : nullptr;
    case kMediumList:
      if (liftDetail == 0 || liftDetail == 1) return &StylePlaces::drawLiftMechanismLow;
      return liftDetail == 2 ? &StylePlaces::drawLiftMechanismHigh : nullptr;
    default:
      return liftDetail == 2 ? &StylePlaces::drawLiftMechanismLow : nullptr;
  }
}

void drawWalkwaysAndLift(const FittingsCall& call, int type) {
  if (!takesWalkways(type, call.level)) {
    return;
  }
  const int detail = call.options.walkwayDetail;
  const bool knownDetail = detail >= 0 && detail < kWalkwayDetails;
  if (knownDetail) {
    for (PieceSlot piece : kWalkwaySets[call.level][detail].pieces) {
      if (piece != nullptr && (call.form.walkwayBrackets || !isBracketPiece(piece))) {
        call.draw(piece);
      }
    }
  }
  if (call.track.segmentFlags[ownChainLift] != 0) {
    if (PieceSlot lift = liftMechanism(call.level, call.options.liftDetail, knownDetail)) {
      call.draw(lift);
    }
  }
}

// Brake grade of the medium list: the low model for brake detail 0, the
// medium one for 1 and 2. A detail the lists do not know stays an unknown
// grade, which draws no model.
int mediumBrakeGrade(int brakeDetail) { return brakeDetail == 1 || brakeDetail == 2 ? 1 : brakeDetail; }

// Brake grade of the low list's brakes with tyres: low for 0 and 1, medium for 2.
int lowBrakeGrade(int brakeDetail) {
  if (brakeDetail == 0 || brakeDetail == 1) return 0;
  return brakeDetail == 2 ? 1 : brakeDetail;
}

void drawBrakeModels(const FittingsCall& call) {
  const int detail = call.options.brakeDetail;
  switch (call.level) {
    case kHighList:
      call.draw(&StylePlaces::drawBrakes, detail);
      break;
    case kMediumList:
      call.draw(&StylePlaces::drawBrakes, mediumBrakeGrade(detail));
      break;
    default:
      if (detail == 2) call.draw(&StylePlaces::drawBrakes, 0);
      break;
  }
}

int brakesAndWheelsGrade(const FittingsCall& call) {
  const int detail = call.options.brakeDetail;
  switch (call.level) {
    case kHighList: return detail;
    case kMediumList: return mediumBrakeGrade(detail);
    default: return lowBrakeGrade(detail);
  }
}

// The trackside models of the segment's piece kind.
void drawTracksideModels(const FittingsCall& call) {
  const int tyreDetail = call.options.tyreDetail;
  const TyreBuilder tyres =
      tyreDetail >= 0 && tyreDetail < kTyreDetails ? kTyreBuilders[call.level][tyreDetail] : kNoTyreBuilder;
  switch (call.track.pieceKind) {
    case kPieceBrakes:
      drawBrakeModels(call);
      break;
    case kPieceDriveTyres:
      if (tyres != kNoTyreBuilder) call.draw(kDriveWheels[tyres]);
      break;
    case kPieceBrakesAndTyres:
      if (tyres != kNoTyreBuilder) call.draw(kBrakesAndWheels[tyres], brakesAndWheelsGrade(call));
      break;
    case kPieceLiftTyres:
      if (tyres != kNoTyreBuilder) call.draw(kLiftWheels[tyres]);
      break;
    default:
      break;
  }
}

void drawFittings(const FittingsForm& form, TrackObject& track, const TrackPoint* points, int count,
                  ListLevel level) {
  const HostContext* host = hostContext();
  const SegmentRecord* segment = track.segment(track.currentSegment);
  if (host != nullptr && host->renderOptions != nullptr && segment != nullptr) {
    const FittingsCall call{form, track, points, count, level, *host->renderOptions};
    drawWalkwaysAndLift(call, segment->type);
    if (track.limFlag != 0) {
      call.draw(&StylePlaces::drawLinearMotors, call.options.limDetail);
    }
    drawTracksideModels(call);
  }
  stylePlaces().drawTunnel(track, points, count);
}

}  // namespace

void drawFittingsHigh(const FittingsForm& form, TrackObject& track, const TrackPoint* points, int count) {
  drawFittings(form, track, points, count, kHighList);
}

void drawFittingsMedium(const FittingsForm& form, TrackObject& track, const TrackPoint* points, int count) {
  drawFittings(form, track, points, count, kMediumList);
}

void drawFittingsLow(const FittingsForm& form, TrackObject& track, const TrackPoint* points, int count) {
  drawFittings(form, track, points, count, kLowList);
}

}  // namespace engine
