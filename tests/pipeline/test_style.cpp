/*
 * Builds a style table named "test" whose draw and build places record what they are asked to draw
 * instead of drawing it. Each marker appends a (piece, segment) pair to pieceLog and also issues a
 * glNormal3f carrying piece, segment and count, so the calls show up among any recorded GL calls.
 * resetTestStyle must run before the table is used, because gStyle stays zero-initialised until
 * then, and every reset starts again from enginePlaces.
 */
#include "tests/pipeline/test_style.h"

#include <GL/gl.h>

#include <array>
#include <utility>

#include "engine/style/engine_style.h"
#include "engine/track/pipeline.h"
#include "engine/lifecycle/track_object.h"

namespace engine {

namespace testing {

namespace {

StyleTable gStyle{};

void logPiece(int piece, int segment, int count) {
  glNormal3f(static_cast<float>(piece), static_cast<float>(segment), static_cast<float>(count));
  pieceLog().push_back({piece, segment});
}

// A marker's block: the piece it stands for.
struct Marker {
  int piece;
};

// The points are ignored; only the marker's piece, the track's current segment and the count are
// recorded.
void segmentPiece(const Marker& marker, TrackObject& track, const TrackPoint*, int count) {
  logPiece(marker.piece, track.currentSegment, count);
}

// Steps get no count, so 0 is logged in its place.
void trackStep(const Marker& marker, TrackObject& track) { logPiece(marker.piece, track.currentSegment, 0); }

// One marker block per piece, indexed by the piece.
template <std::size_t... P>
constexpr std::array<Marker, sizeof...(P)> markers(std::index_sequence<P...>) {
  return {Marker{static_cast<int>(P)}...};
}
// One block per piece value from 0 up to kBeginSegment, each holding its own index, so kMarkers[p]
// stands for piece p.
constexpr std::array<Marker, kBeginSegment + 1> kMarkers = markers(std::make_index_sequence<kBeginSegment + 1>());

SegmentPiece piece(Piece p) { return bind<segmentPiece>(kMarkers[p]); }
TrackStep step(Piece p) { return bind<trackStep>(kMarkers[p]); }

void supportMarker(TrackObject&, const SupportRecord& support) {
  // The support's point index goes in the count slot.
  logPiece(kSupport, support.segment, support.point);
}

void loggingBeginSegment(TrackObject& track, int segment) {
  // Logged before delegating, so the begin entry comes before every piece drawn for that segment.
  pieceLog().push_back({kBeginSegment, segment});
  beginSegment(track, segment);
}

}  // namespace

std::vector<LoggedCall>& pieceLog() {
  static std::vector<LoggedCall> log;
  return log;
}

StyleTable& testStyle() { return gStyle; }

void resetTestStyle() {
  gStyle = StyleTable{};
  gStyle.name = "test";
  StylePlaces& f = gStyle.places;
  // Starting from the engine's places keeps the engine's behaviour for every place not replaced
  // below.
  f = enginePlaces();
  f.beginSegment = place<loggingBeginSegment>();
  f.drawRailsHigh = piece(kRailsHigh);
  f.drawRailsMedium = piece(kRailsMedium);
  f.drawRailsLow = piece(kRailsLow);
  // The three structure slots each take high, medium and low markers, in that order.
  f.structure[0] = {piece(kNormalHigh), piece(kNormalMedium), piece(kNormalLow)};
  f.structure[1] = {piece(kTriHigh), piece(kTriMedium), piece(kTriLow)};
  f.structure[2] = {piece(kQuadHigh), piece(kQuadMedium), piece(kQuadLow)};
  f.drawFittingsHigh = piece(kFittingsHigh);
  f.drawFittingsMedium = piece(kFittingsMedium);
  f.drawFittingsLow = piece(kFittingsLow);
  f.drawChainStrip = piece(kChainStrip);
  f.drawSupport = place<supportMarker>();
  f.buildStationListHigh = step(kStationHigh);
  f.buildStationListMedium = step(kStationMedium);
  f.buildStationListLow = step(kStationLow);
  f.buildShiftedSegmentListHigh = step(kShiftedHigh);
  f.buildShiftedSegmentListMedium = step(kShiftedMedium);
  f.buildShiftedSegmentListLow = step(kShiftedLow);
  f.buildExtraList = step(kExtraList);
}

}  // namespace testing

}  // namespace engine

ZR_STYLE_TABLE(engine::testing::gStyle)
