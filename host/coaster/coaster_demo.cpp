#include "host/coaster/coaster_demo.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/math/math.h"
#include "engine/track/track_frames.h"
#include "host/core/host_environment.h"
#include "host/core/lifecycle.h"
#include "host/core/plugin_module.h"
#include "host/core/sample_coaster.h"
#include "host/offscreen/offscreen.h"
#include "host/sampledata/sample_data.h"

namespace coaster {
namespace {

using engine::Vector3;

constexpr int kWidth = 960;
constexpr int kHeight = 600;
constexpr int kStripFrameWidth = 480;  // each animation frame uses the lower-left part of the buffer
constexpr int kStripFrameHeight = 300;
constexpr int kStripFrames = 6;
constexpr double kStripFrameTime = 0.2;  // seconds per animation frame
// Points the train moves on per frame at its speed.
constexpr int kStripPointsPerFrame =
    static_cast<int>(host::kSampleTrainSpeed * kStripFrameTime / host::kSampleCoasterSpacing + 0.5);

// Camera distances handed to dRenderTrack for each detail level, under the
// environment's default detail distance of 10 (levels change at 500 and 1500).
struct DetailView {
  const char* name;
  float distance;
};
constexpr DetailView kDetailViews[] = {{"high", 10.0f}, {"medium", 800.0f}, {"low", 2000.0f}};

struct Camera {
  Vector3 eye;
  Vector3 target;
};

// Counts OpenGL errors raised by the plug-in's calls and names them in the log.
class ErrorCheck {
 public:
  explicit ErrorCheck(std::ostream& log) : log_(log) {}
  void after(const char* call) {
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
      ++errors_;
      log_ << "  OpenGL error 0x" << std::hex << error << std::dec << " after " << call << "\n";
    }
  }
  int errors() const { return errors_; }

 private:
  std::ostream& log_;
  int errors_ = 0;
};

// The fixed camera of the detail views: behind the brake run, between the
// station side of the circuit and the return straight, close enough that the
// trackside models are plain to see: the brake run and the train on the drive
// tyres at the lift's foot on one side, the lift tyres and linear motors on
// the other, the lift and the loop beyond.
constexpr Camera kDetailCamera{{15.0f, 16.0f, -45.0f}, {15.0f, 0.0f, 5.0f}};

// High above the circuit, the sun behind the camera: the shadows of the whole
// ride lie on the ground beside it.
constexpr Camera kShadowCamera{{75.0f, 80.0f, -55.0f}, {15.0f, 0.0f, 25.0f}};

// A camera beside the train's first car, looking at it.
Camera trainCamera(const host::SampleCoaster& coaster, const engine::CarRecord& car) {
  engine::TrackPoint frame{};
  engine::lookUpTrackFrame(*coaster.ride->ride(), 0, car.segment, car.point, frame);
  const Vector3 target = frame.position + frame.forward * -7.0f;
  return {target + frame.right * 12.0f + frame.up * 7.0f + frame.forward * 2.0f, target};
}

void setUpView(const Camera& camera, int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, static_cast<double>(width) / height, 1.0, 5000.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(camera.eye.x, camera.eye.y, camera.eye.z, camera.target.x, camera.target.y, camera.target.z, 0, 1, 0);

  // A sun from above, colours driving the material, as the core lights its scene.
  const GLfloat sun[4] = {0.4f, 1.0f, 0.3f, 0.0f};
  const GLfloat ambient[4] = {0.35f, 0.35f, 0.35f, 1.0f};
  const GLfloat diffuse[4] = {0.75f, 0.75f, 0.75f, 1.0f};
  glLightfv(GL_LIGHT0, GL_POSITION, sun);
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_NORMALIZE);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glEnable(GL_COLOR_MATERIAL);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);

  glClearColor(0.55f, 0.7f, 0.9f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
}

void drawGround() {
  constexpr float kExtent = 2000.0f;
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glColor3f(0.4f, 0.55f, 0.35f);
  glBegin(GL_QUADS);
  glNormal3f(0, 1, 0);
  glVertex3f(-kExtent, 0, -kExtent);
  glVertex3f(-kExtent, 0, kExtent);
  glVertex3f(kExtent, 0, kExtent);
  glVertex3f(kExtent, 0, -kExtent);
  glEnd();
}

// One frame of the ride as the core draws it: every segment, the station, the
// extra list and the wheels of every car, on the ground unless it is drawn already.
void drawRide(const host::PluginExports& plugin, ZrTrack track, const engine::TrackRecord& records,
              float distance, const std::vector<engine::CarRecord>& cars, ErrorCheck& check,
              bool withGround = true) {
  if (withGround) drawGround();
  for (int s = 1; s < records.segmentCount; ++s) {
    plugin.dRenderTrack(track, s, distance);
    check.after("dRenderTrack");
  }
  plugin.dRenderStation(track, distance);
  check.after("dRenderStation");
  plugin.dRenderExtra(track);
  check.after("dRenderExtra");
  for (const engine::CarRecord& car : cars) {
    plugin.dRenderWheels(track, &car);
    check.after("dRenderWheels");
  }
  glFinish();
}

// The lower-left width x height pixels of the context's buffer, bottom row first.
std::vector<std::uint8_t> cropBottomLeft(const offscreen::OffscreenContext& context, int width, int height) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4);
  for (int row = 0; row < height; ++row)
    std::memcpy(&out[static_cast<std::size_t>(row) * width * 4],
                &context.pixels()[static_cast<std::size_t>(row) * context.width() * 4],
                static_cast<std::size_t>(width) * 4);
  return out;
}

bool writeImage(const std::filesystem::path& path, int width, int height, const std::uint8_t* pixels,
                std::ostream& log, std::ostream& err) {
  std::string error;
  if (!offscreen::writePng(path.string(), width, height, pixels, error)) {
    err << "zrcoaster: " << error << "\n";
    return false;
  }
  log << "wrote " << path.string() << " (" << width << " x " << height << ")\n";
  return true;
}

class CoasterDemo {
 public:
  CoasterDemo(const DemoSettings& settings, offscreen::OffscreenContext& context, host::HostEnvironment& environment,
              host::SampleCoaster& coaster, std::ostream& err)
      : settings_(settings), context_(context), environment_(environment), coaster_(coaster), err_(err) {}

  // The stage between dNewTrack and dDeleteTrack.
  bool run(const host::PluginExports& plugin, ZrTrack track, std::ostream& log) {
    ErrorCheck check(log);
    engine::RideRecord& ride = *coaster_.ride->ride();
    for (int i = 0; i < ride.supportCount; ++i) plugin.dAddSupport(track, &ride.supports[i]);
    log << "dAddSupport x " << ride.supportCount << "\n";
    plugin.dRebuild(track);
    check.after("dRebuild");
    log << "dRebuild(track)\n";
    plugin.dChangeColors(track);
    check.after("dChangeColors");
    log << "dChangeColors(track)\n";

    bool ok = true;
    for (const DetailView& view : kDetailViews) {
      setUpView(kDetailCamera, kWidth, kHeight);
      drawRide(plugin, track, coaster_.ride->track(), view.distance, coaster_.trainCars(view.distance), check);
      const auto path = std::filesystem::path(settings_.outFolder) / (std::string("coaster-") + view.name + ".png");
      ok = writeImage(path, kWidth, kHeight, context_.pixels().data(), log, err_) && ok;
    }
    ok = writeShadowImage(plugin, track, check, log) && ok;
    ok = writeAnimationStrip(plugin, track, check, log) && ok;

    if (check.errors() > 0) err_ << "zrcoaster: " << check.errors() << " OpenGL errors while drawing\n";
    return ok && check.errors() == 0;
  }

 private:
  // The shadow pass on the ground, then the ride above it. The shadows' grey
  // multiplies the ground's colour, and they are drawn just in front of it.
  bool writeShadowImage(const host::PluginExports& plugin, ZrTrack track, ErrorCheck& check, std::ostream& log) {
    const float distance = kDetailViews[0].distance;
    setUpView(kShadowCamera, kWidth, kHeight);
    drawGround();
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -1.0f);
    glDepthMask(GL_FALSE);
    plugin.dRebuildShadows(track, 0);
    check.after("dRebuildShadows");
    log << "dRebuildShadows(track)\n";
    glDepthMask(GL_TRUE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glEnable(GL_LIGHTING);
    drawRide(plugin, track, coaster_.ride->track(), distance, coaster_.trainCars(distance), check, false);
    const auto path = std::filesystem::path(settings_.outFolder) / "coaster-shadows.png";
    return writeImage(path, kWidth, kHeight, context_.pixels().data(), log, err_);
  }

  // Frames side by side at close range: the chain scrolls, the train moves up
  // the lift with its wheels turning, the tyres spin.
  bool writeAnimationStrip(const host::PluginExports& plugin, ZrTrack track, ErrorCheck& check, std::ostream& log) {
    const int stripWidth = kStripFrameWidth * kStripFrames;
    std::vector<std::uint8_t> strip(static_cast<std::size_t>(stripWidth) * kStripFrameHeight * 4);
    environment_.context()->frameTime = kStripFrameTime;
    const float distance = kDetailViews[0].distance;
    std::vector<engine::CarRecord> cars = coaster_.trainCars(distance);
    const Camera camera = trainCamera(coaster_, cars.front());
    for (int frame = 0; frame < kStripFrames; ++frame) {
      setUpView(camera, kStripFrameWidth, kStripFrameHeight);
      drawRide(plugin, track, coaster_.ride->track(), distance, cars, check);
      const std::vector<std::uint8_t> pixels = cropBottomLeft(context_, kStripFrameWidth, kStripFrameHeight);
      for (int row = 0; row < kStripFrameHeight; ++row)
        std::memcpy(&strip[(static_cast<std::size_t>(row) * stripWidth + frame * kStripFrameWidth) * 4],
                    &pixels[static_cast<std::size_t>(row) * kStripFrameWidth * 4],
                    static_cast<std::size_t>(kStripFrameWidth) * 4);
      for (engine::CarRecord& car : cars) car.point += kStripPointsPerFrame;
    }
    const auto path = std::filesystem::path(settings_.outFolder) / "coaster-animation.png";
    return writeImage(path, stripWidth, kStripFrameHeight, strip.data(), log, err_);
  }

  const DemoSettings& settings_;
  offscreen::OffscreenContext& context_;
  host::HostEnvironment& environment_;
  host::SampleCoaster& coaster_;
  std::ostream& err_;
};

}  // namespace

int runCoasterDemo(const DemoSettings& settings, std::ostream& log, std::ostream& err) {
  std::error_code code;
  std::filesystem::create_directories(settings.outFolder, code);
  if (code) {
    err << "zrcoaster: cannot create " << settings.outFolder << ": " << code.message() << "\n";
    return 1;
  }
  std::string dataFolder = settings.dataFolder;
  if (dataFolder.empty()) {
    dataFolder = (std::filesystem::path(settings.outFolder) / "data").string();
    std::string error;
    if (!sampledata::writeRs5Data(dataFolder, error)) {
      err << "zrcoaster: " << error << "\n";
      return 1;
    }
    log << "sample data written to " << dataFolder << "\n";
  }

  offscreen::OffscreenContext context(kWidth, kHeight);
  if (!context.ok()) {
    err << "zrcoaster: no offscreen OpenGL context\n";
    return 1;
  }
  host::HostEnvironment environment;
  if (!environment.setDataFolder(dataFolder)) {
    err << "zrcoaster: the data folder path is too long\n";
    return 1;
  }
  std::string error;
  std::unique_ptr<host::PluginModule> module = host::PluginModule::load(settings.plugin, error);
  if (!module) {
    err << "zrcoaster: " << error << "\n";
    return 1;
  }

  host::SampleCoaster coaster = host::makeSampleCoaster();
  host::describeRide(*coaster.ride, log);
  CoasterDemo demo(settings, context, environment, coaster, err);
  const bool ok = host::runLifecycle(module->exports(), environment, *coaster.ride, log,
                                     [&](const host::PluginExports& plugin, ZrTrack track, std::ostream& out) {
                                       return demo.run(plugin, track, out);
                                     });
  return ok ? 0 : 1;
}

}  // namespace coaster
