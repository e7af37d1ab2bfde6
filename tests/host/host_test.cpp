// The stand-in core: the generated track is sampled as the core samples it,
// its records hang together, and rs5.zrd goes through its lifecycle.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/math/math.h"
#include "host/core/lifecycle.h"
#include "host/core/ride_records.h"
#include "host/core/track_builder.h"
#include "tests/support/gl_recorder.h"

namespace host {
namespace {

using engine::TrackPoint;
using engine::Vector3;

// Checks the host code that feeds the module. TrackBuilder turns straights, turns, slopes and
// loops into segments of sampled track points. RideRecords lays those segments out as the engine's
// track, ride and support records, and HostEnvironment fills the context the module reads.
// runLifecycle and runDemo then drive a loaded module and log each call. expectWellFormed holds
// the sampling rules every segment must keep, and the lifecycle tests reset the GL recorder first
// and require that no GL error or open list remains afterwards.
float distance(const Vector3& a, const Vector3& b) { return engine::vectorLength(a - b); }

// Every frame is orthonormal with right = up x forward, and forward follows
// the points.
void expectWellFormed(const std::vector<SegmentPlan>& segments) {
  for (std::size_t s = 0; s < segments.size(); ++s) {
    SCOPED_TRACE(testing::Message() << "segment " << s);
    const std::vector<TrackPoint>& points = segments[s].points;
    // Each segment holds between 20 and 80 points.
    EXPECT_GE(points.size(), 20u);
    EXPECT_LE(points.size(), 80u);
    if (s > 0) {
      // An exact zero is required, so each segment must start on the very point where the previous
      // one ended.
      EXPECT_EQ(distance(segments[s - 1].points.back().position, points.front().position), 0.0f)
          << "consecutive segments share their end point";
    }
    for (std::size_t p = 0; p < points.size(); ++p) {
      const TrackPoint& f = points[p];
      EXPECT_NEAR(engine::vectorLength(f.right), 1.0f, 1e-4f);
      EXPECT_NEAR(engine::vectorLength(f.up), 1.0f, 1e-4f);
      EXPECT_NEAR(engine::vectorLength(f.forward), 1.0f, 1e-4f);
      Vector3 right;
      // Right is recomputed as up × forward and must match the stored right to within 1e-4.
      engine::crossProduct(right, f.up, f.forward);
      EXPECT_LT(distance(right, f.right), 1e-4f);
      if (p + 1 < points.size()) {
        Vector3 chord = points[p + 1].position - f.position;
        EXPECT_GT(engine::vectorLength(chord), 0.1f);
        EXPECT_LT(engine::vectorLength(chord), 1.5f);
        engine::normalizeVector(chord);
        // A dot product above 0.99 keeps forward within about 8 degrees of the chord to the next
        // point.
        EXPECT_GT(engine::dotProduct(chord, f.forward), 0.99f) << "point " << p;
      }
    }
  }
}

TEST(TrackBuilder, SampleLayoutIsSampledAsTheCoreSamples) {
  const std::vector<SegmentPlan> layout = sampleLayout();
  EXPECT_GE(layout.size(), 8u);
  expectWellFormed(layout);
}

TEST(TrackBuilder, LongElementsAreCutAndShortOnesRefined) {
  TrackBuilder builder({0, 0, 0}, {1, 0, 0});
  builder.straight(200.0f).straight(3.0f);
  const std::vector<SegmentPlan>& segments = builder.segments();
  ASSERT_EQ(segments.size(), 5u);  // 200 steps in four segments, then one short one
  // Each 50-step segment has 51 points because neighbouring segments share their end points; the
  // 3-unit straight is refined up to the 20-point minimum.
  for (int s = 0; s < 4; ++s) EXPECT_EQ(segments[s].points.size(), 51u);
  EXPECT_EQ(segments[4].points.size(), 20u);
  // The head has advanced 200 + 3 = 203 along x.
  EXPECT_NEAR(builder.head().position.x, 203.0f, 1e-3f);
  expectWellFormed(segments);
}

TEST(TrackBuilder, TurnsBankIntoTheTurn) {
  for (float degrees : {90.0f, -90.0f}) {
    SCOPED_TRACE(degrees);
    TrackBuilder builder({0, 0, 0}, {0, 0, 1});
    builder.bankedTurn(degrees, 20.0f, 30.0f);
    const TrackPoint& entry = builder.segments().front().points.front();
    const TrackPoint& middle = builder.segments().front().points[builder.segments().front().points.size() / 2];
    EXPECT_EQ(entry.bank, 0.0f);
    // The bank rises from 0 at entry to the full 30 degrees at the midpoint, with its sign set by
    // the turn direction.
    EXPECT_FLOAT_EQ(std::fabs(middle.bank), 30.0f);
    EXPECT_EQ(builder.head().bank + 0.0f, 0.0f);

    // Heading turned by the angle; the inner rail sits lower than the outer.
    const bool right = degrees > 0;
    EXPECT_NEAR(builder.head().forward.x, right ? 1.0f : -1.0f, 1e-3f);
    // Starting at the origin heading +z, a 90-degree turn ends at x = ±20 facing ±x, which puts
    // the turn's centre at (±20, 0, 0).
    EXPECT_NEAR(builder.head().position.x, right ? 20.0f : -20.0f, 0.05f);
    Vector3 rightRail{1, 0, 0}, leftRail{-1, 0, 0};
    engine::toWorldPoint(middle, rightRail, middle.position, middle.bank);
    // The points one unit to each side along right are taken into world space with the middle
    // point's bank applied.
    engine::toWorldPoint(middle, leftRail, middle.position, middle.bank);
    const Vector3& inner = right ? rightRail : leftRail;
    const Vector3& outer = right ? leftRail : rightRail;
    EXPECT_LT(inner.y, outer.y);
    // And the inner rail is the one nearer the turn's centre.
    const Vector3 centre{right ? 20.0f : -20.0f, 0, 0};
    EXPECT_LT(distance(inner, centre), distance(outer, centre));
  }
}

TEST(TrackBuilder, SlopesAndLoops) {
  TrackBuilder climb({0, 2, 0}, {0, 0, 1});
  climb.slope(24.0f, 30.0f, 16.0f);
  // The climb rises by 24 from y = 2 to y = 26 and ends level again, facing +z.
  EXPECT_NEAR(climb.head().position.y, 26.0f, 0.05f);
  EXPECT_NEAR(climb.head().forward.z, 1.0f, 1e-4f);

  TrackBuilder loop({0, 2, 0}, {0, 0, 1});
  loop.verticalLoop(14.0f);
  float top = 0.0f;
  float lowestUp = 1.0f;
  for (const SegmentPlan& segment : loop.segments()) {
    for (const TrackPoint& point : segment.points) {
      top = std::max(top, point.position.y);
      lowestUp = std::min(lowestUp, point.up.y);
    }
  }
  // Starting at y = 2, a peak of 30 is 2 + 2 * 14.
  EXPECT_NEAR(top, 30.0f, 0.05f);
  EXPECT_LT(lowestUp, -0.999f);  // upside down at the top
  // The loop must close on its start point with the same heading and an upright frame.
  EXPECT_LT(distance(loop.head().position, {0, 2, 0}), 0.05f);
  EXPECT_NEAR(loop.head().forward.z, 1.0f, 1e-4f);
  EXPECT_NEAR(loop.head().up.y, 1.0f, 1e-4f);
  expectWellFormed(loop.segments());
}

TEST(RideRecords, RecordsPointAtTheGeneratedTrack) {
  const std::vector<SegmentPlan> layout = sampleLayout();
  const std::vector<SupportPlan> supports = supportsAlong(layout, 20, 4.0f, 0, 2);
  ASSERT_FALSE(supports.empty());
  RideRecords records(layout, supports);
  const engine::TrackRecord& track = records.track();
  engine::RideRecord* ride = records.ride();

  EXPECT_EQ(ride->track, &track);
  // There is one more segment record than planned segments, because record 0 is left empty.
  EXPECT_EQ(track.segmentCount, static_cast<int>(layout.size()) + 1);
  EXPECT_EQ(track.segments[0].pointCount, 0);
  EXPECT_EQ(track.segments[0].points, nullptr);
  for (std::size_t s = 0; s < layout.size(); ++s) {
    const engine::SegmentRecord& record = track.segments[s + 1];
    ASSERT_EQ(record.pointCount, static_cast<int>(layout[s].points.size()));
    EXPECT_EQ(record.type, layout[s].style.type);
    EXPECT_EQ(record.points[record.pointCount - 1].position.z, layout[s].points.back().position.z);
  }
  ASSERT_EQ(ride->supportCount, static_cast<int>(supports.size()));
  int inverted = 0;
  for (int i = 0; i < ride->supportCount; ++i) {
    const engine::SupportRecord& support = ride->supports[i];
    EXPECT_EQ(support.frame, &records.attachmentFrames()[i]);
    EXPECT_EQ(support.connectorType, 2);
    ASSERT_GT(support.segment, 0);
    ASSERT_LT(support.segment, track.segmentCount);
    // Every support indexes a real point, never record 0 and never past the segment's pointCount.
    ASSERT_LT(support.point, track.segments[support.segment].pointCount);
    const engine::TrackPoint& point = track.segments[support.segment].points[support.point];
    EXPECT_GE(point.position.y, 4.0f);
    // The given type under upright track, type 3 under the loop's top; none on steep track.
    EXPECT_GT(std::fabs(point.up.y), 0.5f);
    EXPECT_EQ(support.supportType, point.up.y > 0.0f ? 0 : 3);
    inverted += point.up.y < 0.0f;
  }
  EXPECT_GT(inverted, 0) << "supports under the loop's top";
  // The station matrix's last element is 1, as in a homogeneous transform.
  EXPECT_EQ(ride->stationMatrix->m[15], 1.0f);
}

TEST(RideRecords, SegmentsBeyondTheCoresLimitAreDropped) {
  TrackBuilder builder({0, 0, 0}, {0, 0, 1});
  // These straights give at least kMaxSegments segments, which together with the empty record 0
  // exceed the limit, so the records stop at kMaxSegments.
  for (int i = 0; i < engine::kMaxSegments; ++i) builder.straight(20.0f);
  RideRecords records(builder.segments());
  EXPECT_EQ(records.track().segmentCount, engine::kMaxSegments);
}

TEST(HostEnvironment, DataFolderEndsInABackslashAndMustFit) {
  HostEnvironment environment;
  ASSERT_TRUE(environment.setDataFolder("/games/zorvane/data"));
  EXPECT_STREQ(environment.context()->dataFolder, "/games/zorvane/data\\");
  // A 400-character path does not fit, and the earlier folder is kept unchanged.
  EXPECT_FALSE(environment.setDataFolder(std::string(400, 'x')));
  EXPECT_STREQ(environment.context()->dataFolder, "/games/zorvane/data\\");

  const engine::HostContext& context = *environment.context();
  EXPECT_EQ(context.renderOptions, &environment.renderOptions());
  EXPECT_NE(context.heightGrid, nullptr);
  EXPECT_EQ(context.heightGrid->heights[128][128], 128);  // ground at 0 under the origin
  for (const engine::Plane* plane : context.clipPlanes) ASSERT_NE(plane, nullptr);
  EXPECT_NE(context.glCapabilities, nullptr);
}

TEST(DemoArguments, Parse) {
  struct Case {
    std::vector<std::string> arguments;
    bool ok;
  };
  // Each failing case has one flaw: no plugin option, a wrong command, a missing value, an unknown
  // flag, or no arguments at all.
  const Case cases[] = {
      {{"demo", "--plugin", "rs5.zrd", "--out", "o", "--data", "d"}, true},
      {{"demo", "--plugin", "rs5.zrd"}, true},
      {{"demo"}, false},
      {{"render", "--plugin", "rs5.zrd"}, false},
      {{"demo", "--plugin"}, false},
      {{"demo", "--plugin", "rs5.zrd", "--fast"}, false},
      {{}, false},
  };
  for (const Case& c : cases) {
    DemoOptions options;
    std::string error;
    EXPECT_EQ(parseDemoArguments(c.arguments, options, error), c.ok) << error;
    // error is filled exactly when parsing fails.
    EXPECT_EQ(error.empty(), c.ok);
  }
  DemoOptions options;
  std::string error;
  ASSERT_TRUE(parseDemoArguments({"demo", "--plugin", "p.zrd"}, options, error));
  // Without --out, the output folder defaults to "demo-out".
  EXPECT_EQ(options.outFolder, "demo-out");
}

class PluginLifecycle : public ::testing::Test {
 protected:
  void SetUp() override { glrec::Recorder::instance().reset(); }
};

TEST_F(PluginLifecycle, ModulesMustLoadWithAllSeventeenExports) {
  std::string error;
  EXPECT_EQ(PluginModule::load("/nonexistent/rs99.zrd", error), nullptr);
  EXPECT_NE(error.find("cannot load module /nonexistent/rs99.zrd"), std::string::npos) << error;

  error.clear();
  EXPECT_EQ(PluginModule::load(ZR_PARTIAL_MODULE, error), nullptr);
  // The partial module resolves only 2 of the 17 exports, and the error names the missing ones.
  EXPECT_NE(error.find("lacks 15 of 17 exports"), std::string::npos) << error;
  EXPECT_NE(error.find("dNewTrack"), std::string::npos) << error;
  // dInit is one of the exports the partial module has, so it must not be listed as missing.
  EXPECT_EQ(error.find("dInit "), std::string::npos) << error;
}

TEST_F(PluginLifecycle, Rs5GoesThroughTheLifecycle) {
  std::string error;
  std::unique_ptr<PluginModule> module = PluginModule::load(ZR_RS5_MODULE, error);
  ASSERT_NE(module, nullptr) << error;

  HostEnvironment environment;
  ASSERT_TRUE(environment.setDataFolder(testing::TempDir()));
  std::unique_ptr<RideRecords> ride = makeSampleRide();
  std::ostringstream log;
  bool stageRan = false;
  const TrackStage stage = [&stageRan](const PluginExports&, ZrTrack track, std::ostream&) {
    // The stage only records that runLifecycle handed it a non-null track; it returns true so the
    // lifecycle goes on.
    stageRan = track != nullptr;
    return true;
  };
  EXPECT_TRUE(runLifecycle(module->exports(), environment, *ride, log, stage)) << log.str();
  EXPECT_TRUE(stageRan);

  const std::string text = log.str();
  std::size_t at = 0;
  for (const char* call : {"dInit() -> 0", "dGetInfo() -> style information", "structure styles: 3", "rs5\\train",
                           "dUpdate(", "dNewTrack(", "a track object", "dDeleteTrack(track)", "dShutDown()"}) {
    // Each entry is searched for from the previous match onward, so the log must show them in this
    // order.
    const std::size_t found = text.find(call, at);
    ASSERT_NE(found, std::string::npos) << call << " in\n" << text;
    at = found;
  }
  EXPECT_EQ(glrec::Recorder::instance().pendingError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(glrec::Recorder::instance().compilingList(), 0u);
}

TEST_F(PluginLifecycle, DemoWritesItsLog) {
  const std::filesystem::path out = std::filesystem::path(testing::TempDir()) / "zrhost-demo";
  std::filesystem::remove_all(out);
  // The third field is left empty, so no data folder is given.
  DemoOptions options{ZR_RS5_MODULE, out.string(), ""};
  std::ostringstream printed, errors;
  EXPECT_EQ(runDemo(options, printed, errors), 0) << errors.str();
  std::ifstream file(out / "lifecycle.txt");
  std::stringstream saved;
  saved << file.rdbuf();
  // The saved lifecycle.txt must equal what runDemo printed.
  EXPECT_EQ(saved.str(), printed.str());
  EXPECT_NE(printed.str().find("lifecycle complete"), std::string::npos);

  options.plugin = ZR_PARTIAL_MODULE;
  // With the partial module, runDemo returns 1 and reports the missing exports on the error
  // stream.
  EXPECT_EQ(runDemo(options, printed, errors), 1);
  EXPECT_NE(errors.str().find("lacks 15 of 17 exports"), std::string::npos);
}

}  // namespace
}  // namespace host
