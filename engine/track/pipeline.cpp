/*
 * Compiles a track's display lists by walking its segments and asking the style table for every
 * builder and piece, so a style can replace any step. rebuild runs three whole-track passes (low,
 * medium, high) and then the extra list, while render compiles all three levels of one segment
 * before moving to the next and draws the supports afterwards. Both hold a SupportPass for their
 * whole length, so each segment list finds the supports standing on it through a per-segment
 * grouping instead of scanning the whole array. Segment lists, chain lists and segment set-up all
 * read and write shared build state kept on the TrackObject, so the order of calls matters.
 */
#include "engine/track/pipeline.h"

#include <GL/gl.h>

#include <vector>


#include "engine/lifecycle/plugin.h"
#include "engine/track/segment_setup.h"
#include "engine/style/style_table.h"
#include "engine/track/track_access.h"

namespace engine {

namespace {

// The segments a pass walks: 1..segmentCount-1, the count read again before
// every segment since the core owns the record.
bool passContinues(const TrackObject& track, int segment) {
  // A missing record ends the pass as if the segment count had run out.
  const TrackRecord* record = track.track();
  return record && isTrackSegment(*record, segment);
}

void forEachSegment(TrackObject& track, const SegmentStep& step) {
  for (int segment = 1; passContinues(track, segment); ++segment) step(track, segment);
}

// The state a pass starts from; the piece kind runs on from the previous pass
// unless the form resets it.
void resetPassState(const RebuildForm& form, TrackObject& track) {
  // Linear-motor and lift-run state never carry from one pass into the next.
  track.limFlag = 0;
  track.liftRunOpen = 0;
  track.liftRunEndKnown = 0;
  if (form.resetsModelPhase) track.modelPhase = 0;
  if (form.resetsPieceKind) track.pieceKind = kPieceNone;
}

// Any level other than high or medium gets the low builder.
const TrackStep& stationBuilder(const StylePlaces& f, DetailLevel level) {
  switch (level) {
    case kHighDetail: return f.buildStationListHigh;
    case kMediumDetail: return f.buildStationListMedium;
    default: return f.buildStationListLow;
  }
}

const TrackStep& shiftedSegmentBuilder(const StylePlaces& f, DetailLevel level) {
  switch (level) {
    case kHighDetail: return f.buildShiftedSegmentListHigh;
    case kMediumDetail: return f.buildShiftedSegmentListMedium;
    default: return f.buildShiftedSegmentListLow;
  }
}

// The high list always carries the segment's supports, drawn after rails, structure and fittings.
void highListPieces(TrackObject& track, int segment, const TrackPoint* points, int count) {
  const StylePlaces& f = stylePlaces();
  f.drawRailsHigh(track, points, count);
  structurePieces(track).high(track, points, count);
  f.drawFittingsHigh(track, points, count);
  drawSegmentSupports(track, segment);
}

// Fittings come before structure here, unlike the high list, and supports appear only when render
// options exist and ask for support detail.
void mediumListPieces(TrackObject& track, int segment, const TrackPoint* points, int count) {
  const StylePlaces& f = stylePlaces();
  f.drawRailsMedium(track, points, count);
  f.drawFittingsMedium(track, points, count);
  structurePieces(track).medium(track, points, count);
  const RenderOptions* options = renderOptions();
  if (options && options->supportDetail != 0) drawSegmentSupports(track, segment);
}

// Low lists never carry supports, so the segment number goes unused.
void lowListPieces(TrackObject& track, int, const TrackPoint* points, int count) {
  const StylePlaces& f = stylePlaces();
  f.drawRailsLow(track, points, count);
  f.drawFittingsLow(track, points, count);
  structurePieces(track).low(track, points, count);
}

// Supports are drawn from a copy of the record's first four fields, so drawing
// never reaches the core's attachment frame.
void drawSupportCopy(TrackObject& track, const SupportRecord& support) {
  SupportRecord copy{};
  copy.segment = support.segment;
  copy.point = support.point;
  copy.supportType = support.supportType;
  copy.connectorType = support.connectorType;
  stylePlaces().drawSupport(track, static_cast<const SupportRecord&>(copy));
}

template <typename Visit>
void forEachSupport(const TrackObject& track, Visit visit) {
  // No ride or no supports array means no visits; records whose supportType is -1 are skipped.
  const RideRecord* ride = track.ride;
  if (!ride || !ride->supports) return;
  for (int i = 0; i < ride->supportCount; ++i) {
    const SupportRecord& support = ride->supports[i];
    if (support.supportType != -1) visit(support);
  }
}

// The build state both passes start from: the carried start offsets and the
// high plate count at 0, the build state at segment 1's embedded point. (The
// medium plate count is the rebuild's alone to reset.)
void resetBuildState(TrackObject& track) {
  track.ringCarry = 0;
  track.frameCarry = 0;
  track.highPlateCount = 0;
  // Callers check hasUsableSegmentCount first, since this reads segments[1] directly.
  track.buildStatePoint = &track.track()->segments[1].anchorPoint;
  track.buildStateWord = 0;
}

// Groups the ride's supports by segment (a counting sort, so array order is
// kept within a segment) for the pass that is starting.
void groupSupportsBySegment(TrackObject& track) {
  SupportsBySegment& groups = track.supportsBySegment;
  // Counting sort: with supports on segments 2, 2 and 5, the counts go into starts[3]=2 and
  // starts[6]=1. After the prefix sums, segment 2 owns order[0..2) and segment 5 owns order[2..3).
  // Supports whose segment lies outside 0..kMaxSegments-1 are never grouped.
  groups.starts.assign(kMaxSegments + 1, 0);
  groups.order.clear();
  forEachSupport(track, [&](const SupportRecord& support) {
    if (support.segment >= 0 && support.segment < kMaxSegments) ++groups.starts[support.segment + 1];
  });
  for (int s = 0; s < kMaxSegments; ++s) groups.starts[s + 1] += groups.starts[s];
  groups.order.resize(groups.starts[kMaxSegments]);
  // Each segment's write cursor starts at its range start; the final total is left out because no
  // segment begins there.
  std::vector<std::int32_t> next(groups.starts.begin(), groups.starts.end() - 1);
  const SupportRecord* first = track.ride ? track.ride->supports : nullptr;
  forEachSupport(track, [&](const SupportRecord& support) {
    if (support.segment >= 0 && support.segment < kMaxSegments) {
      // Stores the support's index in the ride array, counted from its first record.
      groups.order[next[support.segment]++] = static_cast<std::int32_t>(&support - first);
    }
  });
  groups.valid = true;
}

// Holds the grouping for the length of one pass.
class SupportPass {
 public:
  // The destructor marks the grouping invalid, so drawSegmentSupports called outside a pass falls
  // back to a linear scan.
  explicit SupportPass(TrackObject& track) : track_(track) { groupSupportsBySegment(track); }
  ~SupportPass() { track_.supportsBySegment.valid = false; }
  SupportPass(const SupportPass&) = delete;
  SupportPass& operator=(const SupportPass&) = delete;

 private:
  TrackObject& track_;
};

}  // namespace

void rebuild(const RebuildForm& form, TrackObject& track) {
  if (!track.track() || !hasUsableSegmentCount(*track.track())) return;
  resetBuildState(track);
  // Only rebuild resets the medium plate count; render leaves it running.
  track.mediumPlateCount = 0;
  track.pieceKind = kPieceNone;
  track.shadowFlag = 0;
  resetPassState(form, track);

  const StylePlaces& f = stylePlaces();
  // One grouping serves all three passes, so the ride's supports array must stay unchanged until
  // rebuild returns.
  const SupportPass supports(track);
  forEachSegment(track, f.buildSegmentListLow);
  resetPassState(form, track);
  forEachSegment(track, f.buildSegmentListMedium);
  resetPassState(form, track);
  for (int segment = 1; passContinues(track, segment); ++segment) {
    // The segment's tyre matrices are freed just before its high list is rebuilt.
    track.freeTyreMatrices(segment);
    f.buildSegmentListHigh(track, segment);
  }
  f.buildExtraList(track);
}

void render(TrackObject& track) {
  if (!track.track() || !hasUsableSegmentCount(*track.track())) return;
  resetBuildState(track);

  const StylePlaces& f = stylePlaces();
  const SupportPass supports(track);
  // No pass state is reset between levels here, so phases and piece kind run on from the high list
  // into the medium and low ones.
  for (int segment = 1; passContinues(track, segment); ++segment) {
    f.buildSegmentListHigh(track, segment);
    f.buildSegmentListMedium(track, segment);
    f.buildSegmentListLow(track, segment);
  }
  forEachSupport(track, [&](const SupportRecord& support) { drawSupportCopy(track, support); });
}

void buildSegmentList(TrackObject& track, int segment, DetailLevel level, SegmentListPieces pieces) {
  // Segment 0 and segments at or past the count build nothing.
  if (!passContinues(track, segment)) return;
  const TrackRecord& record = *track.track();
  const StylePlaces& f = stylePlaces();
  track.bracePhase = 0;

  // Station segments use their own builder and take the piece kind from the record. Kinds above
  // kPieceBrakesAndTyres become none.
  if (isStationSegment(record, segment)) {
    stationBuilder(f, level)(track);
    const int kind = record.segments[segment].kind;
    track.pieceKind = kind <= kPieceBrakesAndTyres ? kind : kPieceNone;
    return;
  }
  // A shiftedSegment of 4 matches segment 5.
  if (segment - 1 == track.ride->shiftedSegment) {
    shiftedSegmentBuilder(f, level)(track);
    track.pieceKind = kPieceDriveTyres;
    return;
  }

  // If no list name is handed out, beginSegment, the pieces and the chain list are all skipped.
  if (!openSegmentList(segmentLists(track, level)[segment])) return;
  if (level == kLowDetail) track.currentSegment = segment;
  f.beginSegment(track, segment);

  const SegmentRecord& own = record.segments[segment];
  const int count = usablePointCount(own);
  // An empty or negative point count reaches the pieces as a null pointer with that count.
  const TrackPoint* points = count > 0 ? own.points : nullptr;
  pieces(track, segment, points, count);
  // The segment list must be closed before the chain list opens, since OpenGL cannot compile two
  // lists at once.
  glEndList();

  if (level == kHighDetail) f.buildChainList(track, segment, points, count);
}

bool openFreshList(ListName& name) {
  deleteDisplayList(name);
  const GLuint fresh = glGenLists(1);
  // On failure this function returns without writing `name`.
  if (fresh == 0) return false;
  name = static_cast<ListName>(fresh);
  glNewList(fresh, GL_COMPILE);
  return true;
}

bool openSegmentList(ListName& name) {
  if (!openFreshList(name)) return false;
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_TEXTURE_2D);
  return true;
}

const StructurePieces& structurePieces(const TrackObject& track) {
  const int style = track.structureStyle;
  // A structure style of 1 or 2 picks that entry of the table, and every other value picks entry
  // 0.
  return stylePlaces().structure[style == 1 || style == 2 ? style : 0];
}

ListName* segmentLists(TrackObject& track, int level) {
  switch (level) {
    case kHighDetail: return track.highLists;
    case kMediumDetail: return track.mediumLists;
    default: return track.lowLists;
  }
}

void buildSegmentListHigh(TrackObject& track, int segment) {
  buildSegmentList(track, segment, kHighDetail, highListPieces);
}

void buildSegmentListMedium(TrackObject& track, int segment) {
  buildSegmentList(track, segment, kMediumDetail, mediumListPieces);
}

void buildSegmentListLow(TrackObject& track, int segment) {
  buildSegmentList(track, segment, kLowDetail, lowListPieces);
}

void beginSegment(TrackObject& track, int segment) {
  const TrackRecord* record = track.track();
  const SegmentRecord* own = record ? segmentRecordAt(*record, segment) : nullptr;
  // A missing record, an unknown segment or a segment below 1 leaves all state untouched.
  if (!own || segment < 1) return;

  track.currentSegment = segment;
  track.structureStyle = own->structureStyle;
  const SegmentNeighbourhood neighbourhood{segment,        own->type, own->kind, own->walkwaySides,
                                           segmentTypeAt(*record, segment - 1),
                                           segmentTypeAt(*record, segment + 1)};
  computeSegmentFlags(neighbourhood, track.segmentFlags);

  const PieceSetup setup = pieceSetupFor(own->type, own->kind);
  // A change of piece kind sets the model phase to -1 so trackside models start over.
  if (setup.pieceKind != track.pieceKind) {
    track.pieceKind = setup.pieceKind;
    track.modelPhase = -1;
  }
  // The lift tie phase runs on only across consecutive chain-lift segments.
  if (!track.segmentFlags[ownChainLift]) track.liftTiePhase = 0;
  // The phase is set to -1 only on entering a run of linear-motor segments. Motors on segments 3
  // and 4 reset it at segment 3, where limFlag is still 0, and keep it at 4.
  if (setup.linearMotors) {
    if (!track.limFlag) track.modelPhase = -1;
    track.limFlag = 1;
  } else {
    track.limFlag = 0;
  }
}

int detailLevel(float distance) {
  const HostContext* host = hostContext();
  const RenderOptions* options = renderOptions();
  // Without a host context or render options every distance counts as high detail.
  if (!host || !options) return kHighDetail;
  return detailLevelFor(distance, options->detailDistance, host->defaultDetailDistance);
}

void buildChainList(TrackObject& track, int segment, const TrackPoint* points, int count) {
  // Chain lists exist only for chain-lift segments whose number indexes chainLists.
  if (!track.segmentFlags[ownChainLift] || segment < 0 || segment >= kMaxSegments) return;
  if (!openFreshList(track.chainLists[segment])) return;
  stylePlaces().drawChainStrip(track, points, count);
  glEndList();
}

void drawSegmentSupports(TrackObject& track, int segment) {
  const SupportsBySegment& groups = track.supportsBySegment;
  // Outside a pass there is no grouping, so the whole array is scanned in order.
  if (!groups.valid) {
    forEachSupport(track, [&](const SupportRecord& support) {
      if (support.segment == segment) drawSupportCopy(track, support);
    });
    return;
  }
  if (segment < 0 || segment >= kMaxSegments) return;
  const SupportRecord* supports = track.ride->supports;
  // The segment's supports occupy order[starts[segment]] up to order[starts[segment + 1]], in
  // array order.
  for (std::int32_t k = groups.starts[segment]; k < groups.starts[segment + 1]; ++k) {
    drawSupportCopy(track, supports[groups.order[k]]);
  }
}

}  // namespace engine
