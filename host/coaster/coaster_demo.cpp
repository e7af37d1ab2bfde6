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
constexpr float kHighDistance = kDetailViews[0].distance;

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

// The whole ride from afar, the valley and its stairs in front, the station,
// lift, tunnels and loop behind: the gallery's picture of a style.
constexpr Camera kOverviewCamera{{150.0f, 95.0f, 30.0f}, {8.0f, 0.0f, 92.0f}};

// Close to the stairs over the valley, the return straight's walkways and
// the tunnels beyond, at the high detail level.
constexpr Camera kCloseUpCamera{{62.0f, 12.0f, 10.0f}, {28.0f, -2.0f, 50.0f}};

// Above the station, looking along it from the brake run.
constexpr Camera kStationCamera{{-22.0f, 18.0f, -14.0f}, {-4.0f, 1.0f, 18.0f}};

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

// The park's terrain from the core's height grid, cell by cell around the
// ride (each cell cut along the diagonal the plug-in's ground lookup uses),
// and level ground beyond.
void drawGround(const host::HostEnvironment& environment) {
  constexpr float kCell = 20.0f;
  constexpr int kCells = 20;  // cells each way from the origin
  constexpr float kInner = kCells * kCell;
  constexpr float kExtent = 2000.0f;
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glColor3f(0.4f, 0.55f, 0.35f);
  auto corner = [&](float x, float z) {
    glVertex3f(x, environment.groundHeight(x, z), z);
  };
  auto normal = [](const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 n;
    engine::crossProduct(n, b - a, c - a);
    engine::normalizeVector(n);
    glNormal3f(n.x, n.y, n.z);
  };
  glBegin(GL_TRIANGLES);
  for (int zi = -kCells; zi < kCells; ++zi) {
    for (int xi = -kCells; xi < kCells; ++xi) {
      const float x = static_cast<float>(xi) * kCell;
      const float z = static_cast<float>(zi) * kCell;
      const Vector3 c00{x, environment.groundHeight(x, z), z};
      const Vector3 c10{x + kCell, environment.groundHeight(x + kCell, z), z};
      const Vector3 c01{x, environment.groundHeight(x, z + kCell), z + kCell};
      const Vector3 c11{x + kCell, environment.groundHeight(x + kCell, z + kCell), z + kCell};
      normal(c00, c01, c11);
      corner(c00.x, c00.z);
      corner(c01.x, c01.z);
      corner(c11.x, c11.z);
      normal(c00, c11, c10);
      corner(c00.x, c00.z);
      corner(c11.x, c11.z);
      corner(c10.x, c10.z);
    }
  }
  glEnd();
  // Four level quads round the grid's square.
  glBegin(GL_QUADS);
  glNormal3f(0, 1, 0);
  const float bands[4][4] = {{-kExtent, -kExtent, kExtent, -kInner},
                             {-kExtent, kInner, kExtent, kExtent},
                             {-kExtent, -kInner, -kInner, kInner},
                             {kInner, -kInner, kExtent, kInner}};
  for (const auto& band : bands) {
    glVertex3f(band[0], 0, band[1]);
    glVertex3f(band[0], 0, band[3]);
    glVertex3f(band[2], 0, band[3]);
    glVertex3f(band[2], 0, band[1]);
  }
  glEnd();
}

// The core's own support columns: a grey post from each support's attachment
// frame, as dAddSupport wrote it, down into the terrain.
void drawSupportColumns(const host::HostEnvironment& environment, const host::RideRecords& ride) {
  constexpr float h = 0.2f;  // half the post's width
  // The four sides: outward normal (x, z) and the two corners' offsets.
  constexpr float kSides[4][6] = {{1, 0, h, -h, h, h},
                                  {-1, 0, -h, h, -h, -h},
                                  {0, 1, h, h, -h, h},
                                  {0, -1, -h, -h, h, -h}};
  glDisable(GL_TEXTURE_2D);
  glColor3f(0.6f, 0.6f, 0.62f);
  glBegin(GL_QUADS);
  for (std::size_t i = 0; i < ride.supports().size(); ++i) {
    if (ride.supports()[i].supportType < 0) continue;
    const Vector3 top = ride.attachmentFrames()[i].position;
    const float bottom = environment.groundHeight(top.x, top.z) - 1.0f;
    if (!(top.y > bottom)) continue;
    for (const auto& side : kSides) {
      glNormal3f(side[0], 0, side[1]);
      glVertex3f(top.x + side[2], bottom, top.z + side[3]);
      glVertex3f(top.x + side[4], bottom, top.z + side[5]);
      glVertex3f(top.x + side[4], top.y, top.z + side[5]);
      glVertex3f(top.x + side[2], top.y, top.z + side[3]);
    }
  }
  glEnd();
}

// One frame of the ride as the core draws it: the terrain and its support
// columns (unless drawn already), every segment, the station, the extra list
// and the wheels of every car.
void drawRide(const host::PluginExports& plugin, ZrTrack track, const host::HostEnvironment& environment,
              const host::RideRecords& ride, float distance, const std::vector<engine::CarRecord>& cars,
              ErrorCheck& check, bool withGround = true) {
  if (withGround) drawGround(environment);
  drawSupportColumns(environment, ride);
  for (int s = 1; s < ride.track().segmentCount; ++s) {
    plugin.dRenderTrack(track, s, distance);
    check.after("dRenderTrack");
  }
  plugin.dRenderStation(track, distance);
  check.after("dRenderStation");
  // The extra list's return-chain housings set no texture state of their own:
  // draw them untextured, whatever the lists before left bound.
  glDisable(GL_TEXTURE_2D);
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

// Copies a frame of width x height pixels into column `column` of a strip of
// frames side by side.
void placeInStrip(std::vector<std::uint8_t>& strip, int frames, int column, const std::vector<std::uint8_t>& pixels,
                  int width, int height) {
  const int stripWidth = width * frames;
  for (int row = 0; row < height; ++row)
    std::memcpy(&strip[(static_cast<std::size_t>(row) * stripWidth + static_cast<std::size_t>(column) * width) * 4],
                &pixels[static_cast<std::size_t>(row) * width * 4], static_cast<std::size_t>(width) * 4);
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

// The core's tunnel textures: brick walls, a dark panelled ceiling and a
// concrete floor, made on the current context and deleted with this object.
class TunnelTextures {
 public:
  TunnelTextures() {
    glGenTextures(3, names_);
    upload(names_[0], [](int x, int y, std::uint8_t* p) {  // ceiling
      const bool seam = x % 32 < 2 || y % 32 < 2;
      p[0] = p[1] = p[2] = seam ? 40 : 85;
    });
    upload(names_[1], [](int x, int y, std::uint8_t* p) {  // wall: bricks
      const int row = y / 8;
      const bool mortar = y % 8 == 0 || (x + (row % 2) * 8) % 16 == 0;
      p[0] = mortar ? 200 : static_cast<std::uint8_t>(150 + (x * 7 + row * 13) % 30);
      p[1] = mortar ? 195 : 70;
      p[2] = mortar ? 185 : 50;
    });
    upload(names_[2], [](int x, int y, std::uint8_t* p) {  // floor: concrete slabs
      const bool joint = x % 64 < 1 || y % 16 < 1;
      p[0] = p[1] = p[2] = static_cast<std::uint8_t>(joint ? 100 : 160 + (x * 31 + y * 17) % 20);
    });
  }
  ~TunnelTextures() { glDeleteTextures(3, names_); }
  TunnelTextures(const TunnelTextures&) = delete;
  TunnelTextures& operator=(const TunnelTextures&) = delete;

  host::TunnelTextureNames names() const { return {names_[0], names_[1], names_[2]}; }

 private:
  template <typename Shade>
  static void upload(GLuint name, Shade shade) {
    constexpr int kSize = 64;
    std::vector<std::uint8_t> pixels(kSize * kSize * 3);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) shade(x, y, &pixels[(static_cast<std::size_t>(y) * kSize + x) * 3]);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, kSize, kSize, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
  }

  GLuint names_[3] = {0, 0, 0};
};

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
      drawRide(plugin, track, environment_, *coaster_.ride, view.distance, coaster_.trainCars(view.distance), check);
      ok = write(std::string("coaster-") + view.name + ".png", log) && ok;
    }
    ok = writeShadowImages(plugin, track, check, log) && ok;
    setUpView(kCloseUpCamera, kWidth, kHeight);
    drawRide(plugin, track, environment_, *coaster_.ride, kHighDistance, coaster_.trainCars(kHighDistance), check);
    ok = write("coaster-closeup.png", log) && ok;
    ok = writeAnimationStrip(plugin, track, check, log) && ok;
    ok = writeStationKinds(plugin, track, check, log) && ok;

    if (check.errors() > 0) err_ << "zrcoaster: " << check.errors() << " OpenGL errors while drawing\n";
    return ok && check.errors() == 0;
  }

 private:
  bool write(const std::string& name, std::ostream& log) {
    const auto path = std::filesystem::path(settings_.outFolder) / name;
    return writeImage(path, kWidth, kHeight, context_.pixels().data(), log, err_);
  }

  // The shadow pass on the terrain, then the ride above it: from high above
  // (coaster-shadows.png) and the whole ride from afar (coaster-overview.png).
  // The shadows' grey multiplies the ground's colour, and they are drawn just
  // in front of it.
  bool writeShadowImages(const host::PluginExports& plugin, ZrTrack track, ErrorCheck& check, std::ostream& log) {
    bool ok = true;
    const std::pair<Camera, const char*> views[] = {{kShadowCamera, "coaster-shadows.png"},
                                                    {kOverviewCamera, "coaster-overview.png"}};
    for (const auto& [camera, name] : views) {
      setUpView(camera, kWidth, kHeight);
      drawGround(environment_);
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
      drawRide(plugin, track, environment_, *coaster_.ride, kHighDistance, coaster_.trainCars(kHighDistance), check,
               false);
      ok = write(name, log) && ok;
    }
    return ok;
  }

  // Frames side by side at close range: the chain scrolls, the train moves up
  // the lift with its wheels turning, the tyres spin.
  bool writeAnimationStrip(const host::PluginExports& plugin, ZrTrack track, ErrorCheck& check, std::ostream& log) {
    std::vector<std::uint8_t> strip(static_cast<std::size_t>(kStripFrameWidth) * kStripFrames * kStripFrameHeight * 4);
    environment_.context()->frameTime = kStripFrameTime;
    std::vector<engine::CarRecord> cars = coaster_.trainCars(kHighDistance);
    const Camera camera = trainCamera(coaster_, cars.front());
    for (int frame = 0; frame < kStripFrames; ++frame) {
      setUpView(camera, kStripFrameWidth, kStripFrameHeight);
      drawRide(plugin, track, environment_, *coaster_.ride, kHighDistance, cars, check);
      placeInStrip(strip, kStripFrames, frame, cropBottomLeft(context_, kStripFrameWidth, kStripFrameHeight),
                   kStripFrameWidth, kStripFrameHeight);
      for (engine::CarRecord& car : cars) car.point += kStripPointsPerFrame;
    }
    environment_.context()->frameTime = 1.0 / 30.0;
    const auto path = std::filesystem::path(settings_.outFolder) / "coaster-animation.png";
    return writeImage(path, kStripFrameWidth * kStripFrames, kStripFrameHeight, strip.data(), log, err_);
  }

  // The station rebuilt as each kind in turn (plain, sliding, rolling,
  // two-part), side by side; the ride is left with a plain station.
  bool writeStationKinds(const host::PluginExports& plugin, ZrTrack track, ErrorCheck& check, std::ostream& log) {
    std::vector<std::uint8_t> strip(static_cast<std::size_t>(kStripFrameWidth) * host::kStationKindCount *
                                    kStripFrameHeight * 4);
    for (int kind = 0; kind < host::kStationKindCount; ++kind) {
      coaster_.setStationKind(kind);
      plugin.dRebuild(track);
      check.after("dRebuild");
      log << "station kind " << kind << ": dRebuild(track)\n";
      setUpView(kStationCamera, kStripFrameWidth, kStripFrameHeight);
      drawRide(plugin, track, environment_, *coaster_.ride, kHighDistance, coaster_.trainCars(kHighDistance), check);
      placeInStrip(strip, host::kStationKindCount, kind,
                   cropBottomLeft(context_, kStripFrameWidth, kStripFrameHeight), kStripFrameWidth,
                   kStripFrameHeight);
    }
    coaster_.setStationKind(host::kPlainStation);
    plugin.dRebuild(track);
    check.after("dRebuild");
    const auto path = std::filesystem::path(settings_.outFolder) / "coaster-stations.png";
    return writeImage(path, kStripFrameWidth * host::kStationKindCount, kStripFrameHeight, strip.data(), log, err_);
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
    if (!sampledata::writeSampleData(dataFolder, error)) {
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
  const TunnelTextures tunnelTextures;
  environment.setTunnelStyles(tunnelTextures.names());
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
