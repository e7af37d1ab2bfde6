/*
 * Builds the named tracks that both the benchmark and the census rebuild, and moves recorded
 * display lists between the two programs. makeScenario returns either the sample coaster or a
 * regular track, which a TrackBuilder lays one element at a time, joining each element into a
 * single segment. The kOps table gives each Op its GL name and float argument count, looked up by
 * the Op's value. The census maps recorded calls to Ops by name. The replay and readStreams use
 * the counts to walk the flat argument array. writeStreams and readStreams share one layout: a
 * 64-bit list count, then for each list a sized op array and a sized float array, in raw native
 * bytes.
 */
#include "bench/pipeline/scenarios.h"

#include <cmath>

#include "host/core/sample_coaster.h"
#include "host/core/track_builder.h"

namespace pipeline_bench {
namespace {

constexpr int kRegularSegments = 400;
constexpr int kShortSegments = 8;  // each kind of segment once
constexpr int kRegularPoints = 60;
// Trackside builders sample every 40 points (the low drive tyres every 80) and
// stop 24 points short of the end: 160 points give each of them two samples.
constexpr int kFittingPoints = 160;
constexpr float kCurveDegrees = 30.0f;
constexpr int kSupportSpacing = 20;
constexpr float kSupportMinHeight = 4.0f;

host::SegmentStyle withType(std::uint8_t type, std::uint8_t kind, std::uint8_t walkwaySides,
                            std::uint8_t structureStyle = 0) {
  host::SegmentStyle style;
  style.type = type;
  style.kind = kind;
  style.walkwaySides = walkwaySides;
  style.structureStyle = structureStyle;
  return style;
}

// Lays one element and joins the segments it was cut into.
void layOneSegment(host::TrackBuilder& builder, std::vector<host::SegmentPlan>& segments, bool straight,
                   int points, const host::SegmentStyle& style) {
  const std::size_t first = builder.segments().size();
  // N points span N - 1 gaps, so 60 points give a length of 59 point spacings.
  const float length = static_cast<float>(points - 1) * host::kPointSpacing;
  if (straight) {
    builder.straight(length, style);
  } else {
    // Arc length equals radius times angle in radians, so this radius turns exactly 30 degrees
    // over `length`. For example, 59 spacings over 0.5236 rad give a radius of about 112.7
    // spacings.
    const float radius = length / (kCurveDegrees * static_cast<float>(M_PI) / 180.0f);
    builder.bankedTurn(kCurveDegrees, radius, 20.0f, style);
  }
  // The builder may cut one element into several segments. They are joined by dropping each later
  // piece's first point, which the join treats as the last point of the piece before it.
  host::SegmentPlan joined = builder.segments()[first];
  for (std::size_t i = first + 1; i < builder.segments().size(); ++i) {
    const std::vector<engine::TrackPoint>& more = builder.segments()[i].points;
    joined.points.insert(joined.points.end(), more.begin() + 1, more.end());
  }
  segments.push_back(std::move(joined));
}

// Straights and gentle banked curves in turn; every kind of fitting recurs.
std::unique_ptr<host::RideRecords> makeRegularTrack(int segmentCount) {
  struct Kind {
    host::SegmentStyle style;
    bool fitting;
  };
  const Kind cycle[] = {
      {withType(0, 0, 3, 0), false}, {host::chainLiftStyle(6), false}, {withType(5, 0, 0), true},
      {withType(0, 0, 3, 1), false}, {withType(3, 0, 0), true},       {withType(7, 0, 1), true},
      {withType(0, 0, 3, 2), false}, {withType(6, 1, 2), true},
  };
  constexpr int kCycleLength = static_cast<int>(sizeof cycle / sizeof cycle[0]);
  host::TrackBuilder builder({0.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
  std::vector<host::SegmentPlan> segments;
  for (int s = 0; s < segmentCount; ++s) {
    // s % 8 picks the kind and s % 2 picks the shape. Because 8 is even, each kind is always laid
    // the same way: even indices as straights, odd ones as curves.
    const Kind& kind = cycle[s % kCycleLength];
    layOneSegment(builder, segments, s % 2 == 0, kind.fitting ? kFittingPoints : kRegularPoints, kind.style);
  }
  return std::make_unique<host::RideRecords>(
      segments, host::supportsAlong(segments, kSupportSpacing, kSupportMinHeight, 0, 0));
}

struct OpInfo {
  const char* name;
  int arguments;
};

// Looked up by the Op value, so the entries must stay in the enum's order. The static_assert below
// checks only the count.
constexpr OpInfo kOps[] = {
    {"glBegin", 1},     {"glEnd", 0},         {"glVertex3f", 3},   {"glNormal3f", 3},  {"glColor3b", 3},
    {"glColor3f", 3},   {"glColor4f", 4},     {"glColor3ub", 3},   {"glColor4ub", 4},  {"glTexCoord2f", 2},
    {"glEnable", 1},    {"glDisable", 1},     {"glBindTexture", 2}, {"glCallList", 1}, {"glPushMatrix", 0},
    {"glPopMatrix", 0}, {"glMultMatrixf", 16}, {"glBlendFunc", 2},  {"glAlphaFunc", 2}, {"glDepthMask", 1},
};
static_assert(sizeof kOps / sizeof kOps[0] == static_cast<std::size_t>(Op::Count), "one entry per operation");

template <typename T>
bool writeArray(std::FILE* out, const std::vector<T>& values) {
  const std::uint64_t size = values.size();
  return std::fwrite(&size, sizeof size, 1, out) == 1 &&
         (size == 0 || std::fwrite(values.data(), sizeof(T), size, out) == size);
}

template <typename T>
bool readArray(std::FILE* in, std::vector<T>& values) {
  std::uint64_t size = 0;
  // A size above 2^28 elements is refused before resize, so a corrupt stream cannot request a huge
  // allocation.
  if (std::fread(&size, sizeof size, 1, in) != 1 || size > (std::uint64_t{1} << 28)) return false;
  values.resize(size);
  return size == 0 || std::fread(values.data(), sizeof(T), size, in) == size;
}

}  // namespace

std::shared_ptr<host::RideRecords> makeScenario(const std::string& name) {
  if (name == "sample") {
    // The records point at the coaster's station sub-tracks: they share the
    // ownership of the whole coaster.
    auto coaster = std::make_shared<host::SampleCoaster>(host::makeSampleCoaster());
    // The aliasing constructor makes the pointer point at the records while owning the whole
    // coaster, which is freed with the last copy.
    return std::shared_ptr<host::RideRecords>(coaster, coaster->ride.get());
  }
  if (name == "regular") return makeRegularTrack(kRegularSegments);
  if (name == "short") return makeRegularTrack(kShortSegments);
  // An unknown name gives null, which the census reports as an unknown scenario.
  return nullptr;
}

int opArguments(Op op) { return kOps[static_cast<int>(op)].arguments; }
const char* opName(Op op) { return kOps[static_cast<int>(op)].name; }

bool writeStreams(std::FILE* out, const std::vector<ListStream>& lists) {
  const std::uint64_t count = lists.size();
  if (std::fwrite(&count, sizeof count, 1, out) != 1) return false;
  for (const ListStream& list : lists) {
    if (!writeArray(out, list.ops) || !writeArray(out, list.args)) return false;
  }
  return true;
}

bool readStreams(std::FILE* in, std::vector<ListStream>& lists) {
  std::uint64_t count = 0;
  if (std::fread(&count, sizeof count, 1, in) != 1 || count > 100000) return false;
  // assign also resets each list's vertices to zero before they are counted below.
  lists.assign(count, ListStream{});
  for (ListStream& list : lists) {
    if (!readArray(in, list.ops) || !readArray(in, list.args)) return false;
    std::size_t needed = 0;
    for (Op op : list.ops) {
      // Checked before opArguments, because that function indexes kOps by this value.
      if (op >= Op::Count) return false;
      needed += static_cast<std::size_t>(opArguments(op));
      if (op == Op::Vertex3f) ++list.vertices;
    }
    // The argument counts must add up to the floats read. For example, glBegin, three glVertex3f
    // and glEnd need 1 + 9 + 0 = 10. Otherwise the replay's pointer would step past the args.
    if (needed != list.args.size()) return false;
  }
  return true;
}

}  // namespace pipeline_bench
