#include "tests/pipeline/test_style.h"

#include <GL/gl.h>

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

template <int P>
void segmentPiece(TrackObject& track, const TrackPoint*, int count) {
  logPiece(P, track.currentSegment, count);
}

template <int P>
void trackStep(TrackObject& track) {
  logPiece(P, track.currentSegment, 0);
}

void supportMarker(TrackObject&, const SupportRecord& support) {
  logPiece(kSupport, support.segment, support.point);
}

void loggingBeginSegment(TrackObject& track, int segment) {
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
  gStyle.values = engineValues();
  StyleFunctions& f = gStyle.functions;
  f = engineFunctions();
  f.beginSegment = loggingBeginSegment;
  f.drawRailsHigh = segmentPiece<kRailsHigh>;
  f.drawRailsMedium = segmentPiece<kRailsMedium>;
  f.drawRailsLow = segmentPiece<kRailsLow>;
  f.structure[0] = {segmentPiece<kNormalHigh>, segmentPiece<kNormalMedium>, segmentPiece<kNormalLow>};
  f.structure[1] = {segmentPiece<kTriHigh>, segmentPiece<kTriMedium>, segmentPiece<kTriLow>};
  f.structure[2] = {segmentPiece<kQuadHigh>, segmentPiece<kQuadMedium>, segmentPiece<kQuadLow>};
  f.drawFittingsHigh = segmentPiece<kFittingsHigh>;
  f.drawFittingsMedium = segmentPiece<kFittingsMedium>;
  f.drawFittingsLow = segmentPiece<kFittingsLow>;
  f.drawChainStrip = segmentPiece<kChainStrip>;
  f.drawSupport = supportMarker;
  f.buildStationListHigh = trackStep<kStationHigh>;
  f.buildStationListMedium = trackStep<kStationMedium>;
  f.buildStationListLow = trackStep<kStationLow>;
  f.buildShiftedSegmentListHigh = trackStep<kShiftedHigh>;
  f.buildShiftedSegmentListMedium = trackStep<kShiftedMedium>;
  f.buildShiftedSegmentListLow = trackStep<kShiftedLow>;
  f.buildExtraList = trackStep<kExtraList>;
}

}  // namespace testing

const StyleTable& pluginStyle() { return testing::gStyle; }

}  // namespace engine
