/*
 * Tests lookUpTrackFrame, which turns a (segment, point) address into a frame copied from the
 * track's records. Each segment shares its end point with the next, so moving past a segment's end
 * advances by its point count less one. Addresses wrap around the circuit in both directions even
 * when the closed-circuit flag is 0, and far addresses resolve like their remainder of whole
 * circuits. An address that is off the track or meets a segment of fewer than two points leaves
 * the caller's frame as it was, which the fixture sees by seeding the frame with a tagged
 * position. Station segments read sub-tracks chosen by station kind, path flag and mirror flag; a
 * step-by-step reference walk and a page-protected copy of the track record check long tracks.
 */
#include "engine/track/track_frames.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "engine/math/math.h"
#include "tests/pipeline/track_fixture.h"

namespace engine {
namespace {

using testing::TrackFixture;

// Seeded into the frame before every lookup; reading it back means the lookup wrote nothing.
constexpr float untouched = 12345.0f;

// Each test gets a fresh fixture; lookUp and frameAt run one lookup on it, with path flag 0 unless
// one is given.
class TrackFrameTest : public ::testing::Test {
 protected:
  // The x position of the frame found, or `untouched` when the lookup left it.
  float lookUp(int segment, int point, int pathFlag = 0) {
    // The seed is what tells a failed lookup from a found one; the return value is not checked
    // here.
    TrackPoint frame = testing::taggedPoint(untouched);
    lookUpTrackFrame(fixture.ride(), pathFlag, segment, point, frame);
    return frame.position.x;
  }
  TrackPoint frameAt(int segment, int point, int pathFlag = 0) {
    TrackPoint frame = testing::taggedPoint(untouched);
    lookUpTrackFrame(fixture.ride(), pathFlag, segment, point, frame);
    return frame;
  }
  TrackFixture fixture;
};

TEST_F(TrackFrameTest, WalksAcrossSegmentEnds) {
  fixture.setSegments({10, 20, 5});  // segments 1..3
  // Point 0 is the start point that segment 1 shares with the end of the segment before it on the
  // circuit, which is segment 3's last point.
  EXPECT_EQ(lookUp(1, 0), 3004) << "point 0 of segment 1 is the last point of the last segment";
  EXPECT_EQ(lookUp(1, 9), 1009);
  EXPECT_EQ(lookUp(2, 0), 1009) << "a shared end point is the end of the earlier segment";
  // Point 10 is past segment 1's last index 9; the walk subtracts 10 - 1 = 9 and lands on point 1
  // of segment 2, whose point 0 is the shared 1009.
  EXPECT_EQ(lookUp(1, 10), 2001) << "one past the end continues into the next segment";
  // 30 - 9 = 21 is still past segment 2's 20 points; 21 - 19 = 2 fits segment 3, giving 3002.
  EXPECT_EQ(lookUp(1, 9 + 19 + 2), 3002) << "several segments ahead";
  EXPECT_EQ(lookUp(3, 5), 1001) << "past the last segment wraps to segment 1";
  // One circuit is 9 + 19 + 4 = 32 steps, so 36 from segment 3 comes back to segment 3 point 4.
  EXPECT_EQ(lookUp(3, 4 + 9 + 19 + 4), 3004) << "a whole circuit ahead";
  EXPECT_EQ(lookUp(1, -3), 3001) << "backwards into the last segment";
  // -10 + 9 = -1 in segment 1, then -1 + 4 = 3 in segment 3.
  EXPECT_EQ(lookUp(2, -10), 3003) << "backwards across two segments";
}

TEST_F(TrackFrameTest, ClosedCircuitFlagDoesNotMatter) {
  fixture.setSegments({10, 20});
  fixture.track().closedCircuit = 0;
  // 25 - 19 = 6 wraps from segment 2 to segment 1 although the circuit is marked open.
  EXPECT_EQ(lookUp(2, 25), 1006);
  EXPECT_EQ(lookUp(1, 0), 2019);
}

TEST_F(TrackFrameTest, FarAddressesResolveLikeShortOnes) {
  fixture.setSegments({10, 20, 5});
  const int circuit = 9 + 19 + 4;
  // far is 1920000007, still inside int; the lookup must give what the address reduced by whole
  // 32-step circuits gives.
  const int far = 60000000 * circuit + 7;
  EXPECT_EQ(lookUp(2, far), lookUp(2, 7));
  // INT_MAX % 32 is 31, so this compares against lookUp(2, 31).
  EXPECT_EQ(lookUp(2, INT_MAX), lookUp(2, INT_MAX % circuit));
  EXPECT_EQ(lookUp(2, -far + 14), lookUp(2, -7 + 14));
  // Negating INT_MIN in int would overflow, so the remainder is taken in long long; 2^31 is a
  // whole number of 32-step circuits, so the expected address is point 0.
  EXPECT_EQ(lookUp(2, INT_MIN), lookUp(2, -(int)(-(long long)INT_MIN % circuit)));
}

TEST_F(TrackFrameTest, BadAddressesLeaveTheFrame) {
  fixture.setSegments({10, 1, 10});
  EXPECT_EQ(lookUp(1, 5), 1005);
  // 12 - 9 = 3 lands in segment 2, whose single point gives a step of 0, so the walk could not
  // advance.
  EXPECT_EQ(lookUp(1, 12), untouched) << "walking into a one-point segment would never end";
  // Walking back from segment 3 enters the one-point segment 2.
  EXPECT_EQ(lookUp(3, -2), untouched);
  EXPECT_EQ(lookUp(0, 1), untouched) << "segment 0 is never part of the track";
  // segmentCount is 4, so only records 1..3 are the track.
  EXPECT_EQ(lookUp(4, 1), untouched) << "the record past the last segment";
  EXPECT_EQ(lookUp(-1, 1), untouched);

  fixture.setSegments({10, 0, 10});
  EXPECT_EQ(lookUp(1, 12), untouched) << "a segment without points";
  // Stepping back from segment 3 point -1 enters segment 2; a count of -7 is refused like a count
  // below two.
  fixture.segment(2).pointCount = -7;
  EXPECT_EQ(lookUp(3, -1), untouched) << "a negative point count";

  fixture.setSegments({10, 10});
  // Only segment 1's point array is removed; its count stays 10.
  fixture.segment(1).points = nullptr;
  EXPECT_EQ(lookUp(1, 3), untouched) << "a segment whose points are missing";
  EXPECT_EQ(lookUp(2, 3), 2003) << "walking past it reads only its count";
  // -12 + 9 = -3 in segment 1, then -3 + 9 = 6 in segment 2: the walk crosses segment 1 using its
  // count alone.
  EXPECT_EQ(lookUp(2, -12), 2006);

  for (int count : {0, 1, 501, -2}) {
    // Counts 0 and 1 leave no segment at all; 501 and -2 are refused as well, so every address is
    // off the track.
    fixture.track().segmentCount = count;
    EXPECT_EQ(lookUp(1, 3), untouched) << "segment count " << count;
  }
  TrackPoint frame{};
  // segmentCount is still -2 from the loop, and the lookup returns false.
  EXPECT_FALSE(lookUpTrackFrame(fixture.ride(), 0, 1, 3, frame)) << "an address off the track says so";
}

TEST_F(TrackFrameTest, ShiftedSegmentIsTheTrackRecordsOne) {
  fixture.setSegments({10, 10, 10});
  // shiftedIndex is zero-based: 1 selects segment 2.
  fixture.track().shiftedIndex = 1;   // segment 2
  fixture.ride().shiftedSegment = 2;  // the builders' shifted segment: not used here
  fixture.ride().shift[0] = 3;
  fixture.ride().shift[1] = 4;
  TrackPoint p = frameAt(2, 5);
  EXPECT_FLOAT_EQ(p.position.x, 2005 - 3) << "sideways shift applied negated along right";
  EXPECT_FLOAT_EQ(p.position.z, 4) << "forward shift along forward";
  EXPECT_EQ(lookUp(3, 5), 3005) << "RideRecord.shiftedSegment does not shift lookups";
  // Point 0 of segment 3 is segment 2's last point, so it comes out shifted.
  EXPECT_FLOAT_EQ(frameAt(3, 0).position.x, 2009 - 3) << "reached across a segment end";
}

// The walk over segment ends written out one step at a time, never skipping a
// circuit: the (segment, point) it ends on, or nothing where it meets a segment
// of fewer than two points. counts[s] is segment s's point count.
std::optional<std::pair<int, int>> walkStepByStep(const std::vector<int>& counts, int a, int b) {
  const int n = static_cast<int>(counts.size());
  // Forward: a segment of c points moves the address c - 1 points on, since its last point is the
  // next segment's point 0; index n wraps to 1 because counts[0] is no segment.
  while (b >= counts[a]) {
    // Checked before subtracting: a step of 0 would never leave the loop and a negative step would
    // move away.
    if (counts[a] < 2) return std::nullopt;
    b -= counts[a] - 1;
    if (++a == n) a = 1;
  }
  // Backward: point 0 and below belong to the previous segment, so each segment entered adds its
  // count less one until b is at least 1.
  while (b < 1) {
    if (--a < 1) a = n - 1;
    if (counts[a] < 2) return std::nullopt;
    b += counts[a] - 1;
  }
  return std::make_pair(a, b);
}

// Point counts of a long track: mostly 2 to 40 points, with short segments of
// zero and one point where `withShort` asks for them.
std::vector<int> longTrackCounts(int segments, bool withShort) {
  // counts[0] stays 0 so the vector is indexed by segment number, the numbering setSegments uses.
  std::vector<int> counts(segments + 1, 0);  // counts[0]: no segment
  // A fixed seed gives the same tracks on every run; the update is the common linear congruential
  // one.
  std::uint32_t state = 12345;
  for (int s = 1; s <= segments; ++s) {
    state = state * 1103515245u + 12345u;
    // The upper bits are used; % 39 gives 0..38, so counts run from 2 to 40.
    counts[s] = 2 + static_cast<int>(state >> 16) % 39;
  }
  if (withShort) {
    // For 499 segments these are segments 166, 332 and 499, so the wrap from the last segment to
    // the first also meets a one-point segment.
    counts[segments / 3] = 1;
    counts[2 * segments / 3] = 0;
    counts[segments] = 1;
  }
  return counts;
}

// On tracks of one, two and many segments, every lookup at, around and well past
// the ends of every segment finds what the step-by-step walk finds.
TEST_F(TrackFrameTest, LookupsMatchTheStepByStepWalk) {
  // Each pair is a segment count and whether short segments are mixed in; with one or two segments
  // a segment's neighbour is itself or the only other one.
  const std::pair<int, bool> tracks[] = {{1, false}, {2, false}, {kMaxSegments - 1, false}, {kMaxSegments - 1, true}};
  for (const auto& [segments, withShort] : tracks) {
    const std::vector<int> counts = longTrackCounts(segments, withShort);
    // setSegments numbers its list from segment 1, so counts[0] is dropped.
    fixture.setSegments(std::vector<int>(counts.begin() + 1, counts.end()));
    int circuit = 0;
    // Steps in one circuit, the sum of each count less one, used to pick offsets that wrap once or
    // several times.
    for (size_t s = 1; s < counts.size(); ++s) circuit += counts[s] - 1;
    int mismatches = 0;
    for (int a = 1; a < static_cast<int>(counts.size()); ++a) {
      const int c = counts[a];
      for (int b : {0, 1, 2, c - 2, c - 1, c, c + 1, c + 45, -1, -2, -45, circuit, circuit + c, -circuit,
                    3 * circuit + 7, -3 * circuit - 7}) {
        std::optional<std::pair<int, int>> end = walkStepByStep(counts, a, b);
        const float expected = end ? end->first * 1000.0f + end->second : untouched;
        // Only the first ten mismatches are reported, but all are counted for the check below.
        if (lookUp(a, b) != expected && ++mismatches <= 10) {
          ADD_FAILURE() << "segment " << a << " point " << b << (withShort ? " (short segments)" : "")
                        << ": " << lookUp(a, b) << " instead of " << expected;
        }
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
}

#ifndef _WIN32
// A lookup reads the records of the segments it crosses and no others, so its
// cost does not grow with the track: on a track of 499 segments whose records
// from segment 70 on cannot be read at all, lookups at and around the ends of
// the first segments resolve.
TEST_F(TrackFrameTest, ReadsOnlyTheSegmentsItCrosses) {
  // Every segment gets 10 points, so each segment crossed is 9 steps.
  fixture.setSegments(std::vector<int>(kMaxSegments - 1, 10));
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  // The record's size rounded up to whole pages, since mmap and mprotect work on pages.
  const size_t size = (sizeof(TrackRecord) + page - 1) / page * page;
  void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(memory, MAP_FAILED);
  // A copy of the fixture's record at the start of the mapping, so its offsets from page
  // boundaries can be computed.
  TrackRecord* guarded = new (memory) TrackRecord(fixture.track());
  const auto start = reinterpret_cast<std::uintptr_t>(memory);
  // The first page boundary at or after segments[70]: records 1..69 end before it and stay
  // readable.
  const std::uintptr_t unreadable = (reinterpret_cast<std::uintptr_t>(&guarded->segments[70]) + page - 1) / page * page;
  // The protected area must start before segments[80], so any read of record 80 or later faults.
  ASSERT_LT(unreadable, reinterpret_cast<std::uintptr_t>(&guarded->segments[80]));
  ASSERT_EQ(mprotect(reinterpret_cast<void*>(unreadable), start + size - unreadable, PROT_NONE), 0);
  // From here every lookup reads the guarded copy; reading a protected record stops the test
  // binary with a fault.
  fixture.ride().track = guarded;

  // a starts at 3 so that -10 (two segments back) never wraps to segment 499, and stops at 60 so
  // that +28 (three segments ahead) stays below 70.
  for (int a = 3; a <= 60; ++a) {
    EXPECT_EQ(lookUp(a, 0), (a - 1) * 1000 + 9);
    EXPECT_EQ(lookUp(a, 9), a * 1000 + 9);
    EXPECT_EQ(lookUp(a, 10), (a + 1) * 1000 + 1);
    // 28 - 9 - 9 - 9 = 1 in segment a + 3.
    EXPECT_EQ(lookUp(a, 28), (a + 3) * 1000 + 1);
    // -10 + 9 = -1 in segment a - 1, then + 9 = 8 in segment a - 2.
    EXPECT_EQ(lookUp(a, -10), (a - 2) * 1000 + 8);
  }
  munmap(memory, size);
}
#endif

class StationFrameTest : public TrackFrameTest {
 protected:
  void SetUp() override {
    fixture.setSegments({10, 30, 10});
    // stationIndex is zero-based like shiftedIndex: 1 makes segment 2, with its 30 points, the
    // station.
    fixture.track().stationIndex = 1;  // segment 2
  }
  void setKind(int kind) { fixture.track().station.stationKind = kind; }
};

TEST_F(StationFrameTest, PlainAndTwoPart) {
  setKind(0);
  fixture.setSubTrack(1, 40);
  EXPECT_EQ(lookUp(2, 7), -1007);
  // 12 - 9 = 3 in segment 2, the station, so sub-track 1 point 3.
  EXPECT_EQ(lookUp(1, 12), -1003) << "reached across the segment end";

  setKind(3);
  fixture.setSubTrack(11, 8);
  // With kind 3, indices below sub-track 11's 8 points read sub-track 11.
  EXPECT_EQ(lookUp(2, 7), -11007);
  EXPECT_EQ(lookUp(2, 8), -1008) << "the second part takes the same index";

  fixture.setSubTrack(1, 5);
  // Sub-track 1 now has 5 points, so index 20 reads its point 4.
  EXPECT_EQ(lookUp(2, 20), -1004) << "an index past the piece is held at its last point";

  for (int kind : {4, -1, 99}) {
    setKind(kind);
    EXPECT_EQ(lookUp(2, 3), untouched) << "station kind " << kind;
  }
  TrackPoint frame{};
  // Kind 99 from the loop still applies: no frame is written, yet the address is on the track and
  // true is returned.
  EXPECT_TRUE(lookUpTrackFrame(fixture.ride(), 0, 2, 3, frame)) << "the station is on the track";
}

TEST_F(StationFrameTest, SlidingMovesThroughTheStationMatrix) {
  setKind(1);
  fixture.setSubTrack(1, 40);
  Matrix4 turn, move, station;
  rotationMatrixY(turn, 90.0f);
  translationMatrix(move, 100, 0, 50);
  multiplyMatrix(station, move, turn);
  fixture.ride().stationMatrix = &station;
  fixture.track().station.stationOrigin = {100, 0, 50};
  fixture.ride().slideOffsets[0] = 2;
  fixture.ride().slideOffsets[1] = 77;  // not used by lookups

  TrackPoint p = frameAt(2, 3);
  // Sub-track 1 point 3 lies at x = -1003; moved by 2, turned a quarter about y, translated.
  EXPECT_NEAR(p.position.x, 100, 1e-3);
  EXPECT_NEAR(p.position.z, 50 + 1001, 1e-2);
  // Forward (0, 0, 1) turns to (1, 0, 0) and right (1, 0, 0) to (0, 0, -1): the axes take the same
  // quarter turn as the position but no translation.
  EXPECT_NEAR(p.forward.x, 1, 1e-6);
  EXPECT_NEAR(p.forward.z, 0, 1e-6);
  EXPECT_NEAR(p.right.z, -1, 1e-6);
  EXPECT_NEAR(p.up.y, 1, 1e-6);

  EXPECT_NEAR(frameAt(2, 3, 1).position.z, 50 + 1001 - 20, 1e-2) << "second path: 20 further";
  // Path flag 2 gives the first path, unlike the rolling kind, where any non-zero flag picks the
  // second path.
  EXPECT_NEAR(frameAt(2, 3, 2).position.z, 50 + 1001, 1e-2) << "only path flag 1 is the second path";

  fixture.ride().stationMatrix = nullptr;
  // Sliding needs the station matrix; without it the frame is left as it was.
  EXPECT_EQ(lookUp(2, 3), untouched) << "no station matrix";
}

TEST_F(StationFrameTest, RollingWalksFivePieces) {
  setKind(2);
  Matrix4 identity;
  // An identity station matrix leaves sub-track positions as they are, so their tags read
  // directly.
  identityMatrix(identity);
  fixture.ride().stationMatrix = &identity;
  // With these counts the first path reads 13 at indices 0..2, 3 at 3..6, 1 at 7..11, 2 at 12..17
  // and 14 at 18..24, each from its own point 0; the second path reads 8, 6 and 7 in place of 3, 1
  // and 2.
  fixture.setSubTrack(13, 3);
  fixture.setSubTrack(3, 4);
  fixture.setSubTrack(1, 5);
  fixture.setSubTrack(2, 6);
  fixture.setSubTrack(14, 7);
  fixture.setSubTrack(8, 4);
  fixture.setSubTrack(6, 5);
  fixture.setSubTrack(7, 6);

  EXPECT_EQ(lookUp(2, 2), -13002) << "entry rolling section";
  EXPECT_EQ(lookUp(2, 3), -3000) << "entry piece";
  EXPECT_EQ(lookUp(2, 3, 1), -8000) << "second path's entry piece";
  EXPECT_EQ(lookUp(2, 7, 1), -6000) << "second path's station track";
  EXPECT_EQ(lookUp(2, 12, 5), -7000) << "any non-zero path flag is the second path";
  EXPECT_EQ(lookUp(2, 12), -2000) << "exit piece";
  EXPECT_EQ(lookUp(2, 18), -14000) << "exit rolling section";
  EXPECT_EQ(lookUp(2, 24), -14006);
  // Index 25 is one past the 3 + 4 + 5 + 6 + 7 = 25 points.
  EXPECT_EQ(lookUp(2, 25), untouched) << "past the exit section";

  fixture.ride().mirrorFlag = 1;
  // With mirrorFlag set the entry section's x comes out negated: 13001 instead of -13001.
  EXPECT_EQ(lookUp(2, 1), 13001) << "mirrored entry section";
  EXPECT_EQ(lookUp(2, 4), -3001) << "the pieces between are not mirrored";

  fixture.setSubTrack(8, 2);
  // Index 6 is still in the entry piece, whose range 3..6 comes from sub-track 3's four points; as
  // point 3 of sub-track 8, which now has two points, it reads point 1.
  EXPECT_EQ(lookUp(2, 6, 1), -8001) << "bounded by sub-track 3, held at sub-track 8's last point";
}

}  // namespace
}  // namespace engine
