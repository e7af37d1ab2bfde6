#include "host/sampledata/sample_data.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>

#include "host/sampledata/shapes.h"
#include "tests/fixtures/fixtures.h"

namespace sampledata {
namespace {

using engine::ModelGroup;
using fixtures::Bytes;

constexpr std::uint32_t kTriangleVersion = 32;
constexpr std::uint32_t kPolygonVersion = 40;

constexpr Color kSteel{0.62f, 0.64f, 0.68f};
constexpr Color kDarkSteel{0.32f, 0.34f, 0.38f};
constexpr Color kTrackBlue{0.2f, 0.35f, 0.8f};
constexpr Color kRubber{0.12f, 0.12f, 0.12f};
constexpr Color kBrakeRed{0.8f, 0.15f, 0.1f};
constexpr Color kMotorGreen{0.2f, 0.6f, 0.3f};
constexpr Color kConcrete{0.7f, 0.68f, 0.62f};
constexpr Color kYellow{0.95f, 0.8f, 0.15f};

// ---- textures: RGB or RGBA pixels by a function of (x, y) in 0..1.

using Shader = std::function<void(float x, float y, std::uint8_t* rgba)>;

Bytes png(std::uint32_t width, std::uint32_t height, bool alpha, const Shader& shade) {
  fixtures::PngSpec spec;
  spec.width = width;
  spec.height = height;
  spec.colorType = alpha ? 6 : 2;
  const int channels = alpha ? 4 : 3;
  spec.data.resize(static_cast<std::size_t>(width) * height * channels);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      std::uint8_t rgba[4] = {0, 0, 0, 255};
      shade((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
            (static_cast<float>(y) + 0.5f) / static_cast<float>(height), rgba);
      std::copy(rgba, rgba + channels, &spec.data[(static_cast<std::size_t>(y) * width + x) * channels]);
    }
  }
  return fixtures::pngBytes(spec);
}

void grey(std::uint8_t* rgba, float level) {
  const auto v = static_cast<std::uint8_t>(std::fmin(255.0f, std::fmax(0.0f, level * 255)));
  rgba[0] = rgba[1] = rgba[2] = v;
}

bool stripe(float t, int count, float width) {
  const float f = t * static_cast<float>(count);
  return f - std::floor(f) < width;
}

// The wooden rails' grain, light so the track colour tints it (TGA, which the
// reader leaves in blue-green-red order as the tint expects).
Bytes woodTrack() {
  fixtures::TgaSpec wood;
  wood.width = 64;
  wood.height = 16;
  for (int i = 0; i < 64 * 16; ++i) {
    const float grain = 0.8f + 0.15f * std::sin(static_cast<float>(i % 64) * 0.7f + static_cast<float>(i / 64));
    const auto level = static_cast<std::uint8_t>(255 * grain);
    wood.pixels.insert(wood.pixels.end(), {level, level, level});
  }
  return fixtures::tgaBytes(wood);
}

std::vector<SampleFile> textureFiles() {
  return {
      // Grating: a square mesh of dark bars on light metal.
      {"Styles/Textures/flatwalkway.png",
       png(64, 64, false, [](float x, float y, std::uint8_t* p) {
         grey(p, stripe(x, 8, 0.2f) || stripe(y, 8, 0.2f) ? 0.35f : 0.75f);
       })},
      // Deck plates of the styles that hang below their track: chequer plate.
      {"Styles/Textures/rs2fw.png",
       png(64, 64, false, [](float x, float y, std::uint8_t* p) {
         grey(p, (stripe(x, 8, 0.5f) != stripe(y, 8, 0.5f)) ? 0.62f : 0.5f);
         p[0] = static_cast<std::uint8_t>(p[0] * 0.9f);
       })},
      // Steps: treads with a bright nosing.
      {"Styles/Textures/stepwalkway.png",
       png(64, 64, false, [](float, float y, std::uint8_t* p) {
         grey(p, stripe(y, 4, 0.12f) ? 0.95f : 0.55f);
         p[2] = static_cast<std::uint8_t>(p[2] * 0.8f);
       })},
      // Railing: a top rail, a mid rail and posts, the rest cut out.
      {"Styles/Textures/nrailing3.png",
       png(128, 32, true, [](float x, float y, std::uint8_t* p) {
         const bool solid = y > 0.85f || (y > 0.45f && y < 0.55f) || stripe(x, 4, 0.08f);
         p[0] = 230;
         p[1] = 200;
         p[2] = 40;
         p[3] = solid ? 255 : 0;
       })},
      // Lift trough: dark rubber with ribs.
      {"Styles/Textures/zrrb.png",
       png(32, 64, false, [](float, float y, std::uint8_t* p) { grey(p, stripe(y, 16, 0.3f) ? 0.25f : 0.12f); })},
      // Chain: links on a transparent background.
      {"Styles/Textures/zrchain.png",
       png(16, 64, true, [](float x, float y, std::uint8_t* p) {
         const float ly = y * 8 - std::floor(y * 8);
         const bool link = std::fabs(x - 0.5f) < 0.35f && (std::fabs(x - 0.5f) > 0.2f || ly < 0.15f || ly > 0.85f);
         grey(p, 0.6f + 0.3f * ly);
         p[3] = link ? 255 : 0;
       })},
      // rs13's trough and rails.
      {"Styles/Textures/zrrb2.png",
       png(32, 64, false, [](float, float y, std::uint8_t* p) { grey(p, stripe(y, 8, 0.4f) ? 0.3f : 0.18f); })},
      {"Styles/Textures/zrerail.png",
       png(32, 32, false, [](float x, float, std::uint8_t* p) { grey(p, stripe(x, 4, 0.5f) ? 0.7f : 0.6f); })},
      // The wooden styles' planks.
      {"Styles/Textures/wwalk.png",
       png(64, 64, false, [](float x, float y, std::uint8_t* p) {
         const float grain = stripe(x, 6, 0.08f) ? 0.55f : 0.75f + 0.1f * std::sin(y * 40.0f);
         p[0] = static_cast<std::uint8_t>(200 * grain);
         p[1] = static_cast<std::uint8_t>(150 * grain);
         p[2] = static_cast<std::uint8_t>(95 * grain);
         p[3] = 255;
       })},
      {"Styles/Textures/woodtrack.tga", woodTrack()},
  };
}

// Group textures that models in the models folder name, one per image format.
std::vector<SampleFile> groupTextureFiles() {
  fixtures::BmpSpec brake;
  brake.width = 16;
  brake.height = 16;
  for (int i = 0; i < 256; ++i) brake.values.push_back((i / 16 + i % 16) % 4 == 0 ? 0x202020u : 0xC03020u);
  fixtures::TgaSpec tyre;
  tyre.width = 32;
  tyre.height = 8;
  for (int i = 0; i < 32 * 8; ++i) {
    const std::uint8_t level = (i % 32) % 4 < 2 ? 20 : 45;
    tyre.pixels.insert(tyre.pixels.end(), {level, level, level});
  }
  Bytes concrete(64 * 64 * 3);
  for (std::size_t i = 0; i < concrete.size(); ++i) {
    concrete[i] = static_cast<std::uint8_t>(150 + (i * 2654435761u >> 27) % 40);
  }
  return {{"Styles/Models/zrbrake.bmp", fixtures::bmpBytes(brake)},
          {"Styles/Models/zrtyre.tga", fixtures::tgaBytes(tyre)},
          {"Styles/Models/zrconcrete.jpg", fixtures::jpegBytes(64, 64, 3, concrete, 85)}};
}

// ---- models by role

// A polygon file holds faces: a box's triangles become one face of separate triangles.
ModelGroup asPolygonGroup(ModelGroup group) {
  if (!group.triangles.empty()) {
    engine::ModelFace face{engine::kFaceTriangles, {}};
    face.indices.assign(group.triangles.begin(), group.triangles.end());
    group.faces.push_back(face);
    group.triangles.clear();
    group.faceCount = static_cast<std::uint32_t>(group.faces.size());
  }
  return group;
}

SampleFile model(const std::string& name, std::uint32_t version, std::vector<ModelGroup> groups) {
  if (version >= engine::kFirstPolygonVersion) {
    for (ModelGroup& group : groups) group = asPolygonGroup(std::move(group));
  }
  return {"Styles/Models/" + name + ".kzm", fixtures::kzmBytes(version, groups)};
}

// A support's foot plate, textured with concrete.
ModelGroup plate(float size) { return box(0, -0.05f, 0, size, 0.1f, size, kConcrete, "zrconcrete.jpg"); }

// Connector between a support column (type) and the track (model 0..3).
std::vector<ModelGroup> connector(int type, int modelIndex) {
  const float height = 0.25f + 0.1f * static_cast<float>(modelIndex);
  const Color color{0.3f + 0.12f * static_cast<float>(type), 0.35f, 0.75f - 0.1f * static_cast<float>(type)};
  ModelGroup column = box(0, -height / 2, 0, 0.16f, height, 0.16f, color);
  ModelGroup cap = box(0, 0, 0, 0.5f + 0.05f * static_cast<float>(type), 0.06f, 0.2f, kDarkSteel);
  return {column, cap};
}

// Cross-tie under the rails: a bar and, by style, posts or a truss.
std::vector<ModelGroup> crossTie(int style, bool simple) {
  ModelGroup bar = box(0, -0.15f, 0, 1.3f, 0.08f, 0.1f, kTrackBlue);
  if (style == 1) addBox(bar, 0, -0.35f, 0, 0.1f, 0.4f, 0.1f);  // Tri: a centre post to the spine
  if (style == 2) {                                              // Quad: a box frame
    addBox(bar, -0.55f, -0.35f, 0, 0.08f, 0.4f, 0.08f);
    addBox(bar, 0.55f, -0.35f, 0, 0.08f, 0.4f, 0.08f);
    addBox(bar, 0, -0.55f, 0, 1.2f, 0.08f, 0.08f);
  }
  std::vector<ModelGroup> groups = {bar};
  if (!simple) groups.push_back(tube(0, style == 0 ? -0.35f : -0.6f, 0, 0.12f, 0.3f, 12, kTrackBlue));
  return groups;
}

// Sizes of the trackside models are those of the track: rails 4 units apart,
// 0.5 thick, the cars' floor about 1 unit above the rails.
std::vector<ModelGroup> brake(int grade) {
  std::vector<ModelGroup> groups = {box(0, -0.15f, 0, 1.4f, 0.1f, 3.2f, kDarkSteel)};
  const int fins = 1 + grade;
  ModelGroup finGroup = box(-0.45f, 0.15f, 0, 0.08f, 0.5f, 3.0f, kBrakeRed, grade == 2 ? "zrbrake.bmp" : "");
  for (int f = 0; f < fins; ++f) {
    const float x = 0.45f - 0.15f * static_cast<float>(f);
    addBox(finGroup, x, 0.15f, 0, 0.08f, 0.5f, 3.0f);
    if (f > 0) addBox(finGroup, -x, 0.15f, 0, 0.08f, 0.5f, 3.0f);
  }
  groups.push_back(finGroup);
  return groups;
}

// Walkway bracket: arms out to the walkway on one or both sides.
std::vector<ModelGroup> bracket(int sides) {
  ModelGroup arms = box(0, -0.3f, 0, 0.1f, 0.1f, 0.1f, kDarkSteel);
  if (sides != 2) addBox(arms, 0.9f, -0.3f, 0, 1.6f, 0.06f, 0.08f);   // +x
  if (sides != 1) addBox(arms, -0.9f, -0.3f, 0, 1.6f, 0.06f, 0.08f);  // -x
  return {arms};
}

// Appends the faces of one polygon group to another of the same paint.
void appendPolygonGroup(ModelGroup& group, const ModelGroup& more) {
  const auto offset = static_cast<std::uint32_t>(group.vertices.size());
  group.vertices.insert(group.vertices.end(), more.vertices.begin(), more.vertices.end());
  for (engine::ModelFace face : more.faces) {
    for (std::uint32_t& index : face.indices) index += offset;
    group.faces.push_back(face);
  }
  group.vertexCount = static_cast<std::uint32_t>(group.vertices.size());
  group.faceCount = static_cast<std::uint32_t>(group.faces.size());
}

// A pair of tyres turning about y where the tyre pairs are placed, gripping
// the fin under the cars between them: one group of tyres, one of hubs.
std::vector<ModelGroup> driveWheel(int segments) {
  ModelGroup tyres = disc(-0.5f, 0.425f, 1.55f, 0.4f, 0.25f, segments, kRubber, "zrtyre.tga");
  appendPolygonGroup(tyres, disc(0.5f, 0.425f, 1.55f, 0.4f, 0.25f, segments, kRubber));
  ModelGroup hubs = disc(-0.5f, 0.425f, 1.55f, 0.18f, 0.27f, segments, kSteel);
  appendPolygonGroup(hubs, disc(0.5f, 0.425f, 1.55f, 0.18f, 0.27f, segments, kSteel));
  return {tyres, hubs};
}

std::vector<ModelGroup> liftMotor() {
  ModelGroup housing = box(0, -0.35f, 0, 0.5f, 0.4f, 0.7f, kMotorGreen);
  ModelGroup drum = wheel(0, -0.35f, 0.45f, 0.18f, 0.45f, 16, kDarkSteel);
  return {housing, drum};
}

std::vector<ModelGroup> linearMotor(int grade) {
  ModelGroup stator = box(0, 0.0f, 0, 0.6f, 0.45f, 3.6f, kMotorGreen);
  ModelGroup coils = box(0, 0.25f, 0, 1.0f, 0.06f, 3.2f, kYellow);
  for (int c = 0; c < 2 * grade; ++c) addBox(coils, 0, 0.25f, -1.4f + 0.4f * static_cast<float>(c), 1.1f, 0.1f, 0.12f);
  return {stator, coils};
}

// Turned half round about the z axis (along the track): for the styles
// that hang below their track what rs5 stands on top of it.
std::vector<ModelGroup> upsideDown(std::vector<ModelGroup> groups) {
  for (ModelGroup& group : groups) {
    for (engine::ModelVertex& v : group.vertices) {
      v.position[0] = -v.position[0];
      v.position[1] = -v.position[1];
      v.normal[0] = -v.normal[0];
      v.normal[1] = -v.normal[1];
    }
  }
  return groups;
}

// A single tyre turning about x under the track's centre, as the styles with
// one centre drive tyre place it, with a hub.
std::vector<ModelGroup> centreTyre(int segments) {
  return {wheel(0, 0.3f, 1.55f, 0.4f, 0.3f, segments, kRubber, "zrtyre.tga"),
          wheel(0, 0.3f, 1.55f, 0.18f, 0.32f, segments, kSteel)};
}

ModelGroup wheelBase() { return box(0, 0.15f, 1.55f, 1.8f, 0.2f, 0.9f, kDarkSteel); }

// The per-car wheel assembly that dChangeColors loads; group 0 takes the car's colour.
std::vector<ModelGroup> carriage(bool detailed) {
  ModelGroup body = box(0, 1.0f, 0, 4.6f, 0.2f, 1.4f, kSteel);
  if (detailed) {
    addBox(body, 2.3f, 0.3f, 0, 0.12f, 1.4f, 1.2f);
    addBox(body, -2.3f, 0.3f, 0, 0.12f, 1.4f, 1.2f);
  }
  return {body};
}

// One model file: its name in "Styles/Models", the file version and its shape.
struct ModelShape {
  std::string name;
  std::uint32_t version;
  std::function<std::vector<ModelGroup>()> shape;
};

// The derived styles' files, named by what they are: a shape is chosen from
// the name (brakes, motors, ties, tyres, wheel assemblies, brackets, plates),
// so a new style only lists its names in kDerivedStyleModels.
bool endsWith(const std::string& name, const std::string& tail) {
  return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}
bool has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

int gradeOf(const std::string& name) {
  if (endsWith(name, "l") || endsWith(name, "low")) return 0;
  if (endsWith(name, "m") || endsWith(name, "med")) return 1;
  return 2;
}

ModelShape shapeByName(const std::string& name) {
  constexpr std::uint32_t tri = kTriangleVersion;
  constexpr std::uint32_t poly = kPolygonVersion;
  const int grade = gradeOf(name);
  // Support connectors: "rsNcTsM", support type T, model M.
  const std::size_t c = name.rfind('c');
  if (c != std::string::npos && name.size() == c + 4 && std::isdigit(static_cast<unsigned char>(name[c + 1])) &&
      name[c + 2] == 's' && std::isdigit(static_cast<unsigned char>(name[c + 3]))) {
    const int type = name[c + 1] - '0', model = name[c + 3] - '0';
    return {name, tri, [type, model] { return connector(type, model); }};
  }
  if (has(name, "brk")) return {name, tri, [grade] { return brake(grade); }};
  if (has(name, "lim")) return {name, tri, [grade] { return linearMotor(grade); }};
  if (has(name, "lmh")) return {name, poly, [] { return liftMotor(); }};
  if (has(name, "roadwheel")) return {name, poly, [] { return std::vector<ModelGroup>{wheel(0, 0, 0, 0.4f, 0.25f, 16, kSteel)}; }};
  if (has(name, "guidewheel")) return {name, poly, [] { return std::vector<ModelGroup>{disc(0, 0, 0, 0.36f, 0.2f, 12, kSteel)}; }};
  if (has(name, "upstopwheel")) return {name, poly, [] { return std::vector<ModelGroup>{wheel(0, 0, 0, 0.22f, 0.2f, 12, kYellow)}; }};
  if (has(name, "wa") || has(name, "pipe")) {
    const bool detailed = !endsWith(name, "m") && !endsWith(name, "2");
    return {name, tri, [detailed] { return carriage(detailed); }};
  }
  if (endsWith(name, "hb") || endsWith(name, "wb")) return {name, tri, [] { return std::vector<ModelGroup>{wheelBase()}; }};
  if (has(name, "aw") || has(name, "lt") || endsWith(name, "wm") || endsWith(name, "wl") || endsWith(name, "wh")) {
    const int segments = grade == 0 ? 6 : grade == 1 ? 12 : 24;
    return {name, poly, [segments] { return centreTyre(segments); }};
  }
  if (endsWith(name, "cp") || has(name, "plate")) return {name, tri, [] { return std::vector<ModelGroup>{plate(0.9f)}; }};
  if (has(name, "sb")) return {name, tri, [] { return bracket(0); }};
  if (has(name, "lhc")) return {name, tri, [] { return std::vector<ModelGroup>{box(0, -0.3f, 0, 0.6f, 0.3f, 1.0f, kDarkSteel)}; }};
  const bool simple = endsWith(name, "a") || endsWith(name, "b") || has(name, "ctl") || endsWith(name, "2");
  return {name, simple ? tri : poly, [simple] { return crossTie(0, simple); }};
}

// Files of the derived styles that no entry below names.
const char* const kDerivedStyleModels[] = {
    "pipewa1", "pipewa2", "rs10ct1", "rs10plate", "rs12awhb", "rs12awl", "rs12awm", "rs12brkh", "rs12brkl",
    "rs12brkm", "rs12ct1", "rs12ct1a", "rs12roadwheel", "rs13ct1", "rs13ct1a", "rs14brkh", "rs14brkm", "rs14c1s0",
    "rs14c1s1", "rs14c1s2", "rs14c1s3", "rs14c2s0", "rs14c2s1", "rs14c2s2", "rs14c2s3", "rs14c3s0", "rs14c3s1",
    "rs14c3s2", "rs14c3s3", "rs14c4s0", "rs14c4s1", "rs14c4s2", "rs14c4s3", "rs14cb", "rs14cbl", "rs14cbr",
    "rs14ct1a", "rs14ct1b", "rs14limh", "rs14liml", "rs14limm", "rs14lmh", "rs14plate", "rs16awl", "rs16awm",
    "rs16brkh", "rs16brkm", "rs16cp", "rs16ct1a", "rs16ct1b", "rs16plate", "rs16whasm", "rs18awhb", "rs18awl",
    "rs18awm", "rs18brkh", "rs18brkm", "rs18cp", "rs18ct1", "rs18ct2", "rs18limh", "rs18liml", "rs18limm",
    "rs18lmh", "rs18plate", "rs18sb", "rs18sbl", "rs18sbr", "rs19awhb", "rs19awl", "rs19awm", "rs19brkh",
    "rs19brkm", "rs19cth", "rs19ctm", "rs6lmh", "rs7ct1", "rs7ct2", "rs7plate", "rs8awhb", "rs8awl", "rs8awm",
    "rs8brkh", "rs8brkm", "rs8cp", "rs8ct1", "rs8ct2", "rs8plate", "rs8wb", "rs8wl", "rs8wm", "rs9ct1", "rs9ct2",
    "rs9ct3", "rs9wah",
    "rs2brkh", "rs2brkl", "rs2brkm", "rs2c1", "rs2c2", "rs2ct2a", "rs2ctf", "rs2lhc1", "rs2lhc2", "rs2lthb",
    "rs2ltl", "rs2ltm", "rs2plate", "rs3awhb", "rs3awl", "rs3awm", "rs3brkh", "rs3brkm", "rs3ct2a", "rs3cth1",
    "rs3cth2", "rs3sbm", "rs3wab1", "rs3waf1", "rs3wab2", "rs3waf2", "rs4brkh", "rs4brkm", "rs4brkl", "rs4ct1",
    "rs4ct2", "rs4ct2a", "rs4limh", "rs4liml", "rs4limm", "rs4wah", "rs7cp", "rs7fliptie", "rs7guidewheel",
    "rs7roadwheel", "rs7sb1", "rs7sb2", "rs7sb3", "rs7upstopwheel", "rs7wah", "rs7wam", "rs11ct1", "rs11ct2",
    "rs11ct3", "rs17awhb", "rs17awl", "rs17awm", "rs17brkh", "rs17brkm", "rs17cp", "rs17ct1", "rs17ct2",
    "rs17ctl1", "rs17ctl2", "rs17lmh", "rs17plate",
};

// Every model any style's dUpdate or dChangeColors loads. A new style adds
// its names here, most often as an existing shape turned or renamed.
std::vector<ModelShape> modelShapes() {
  constexpr std::uint32_t tri = kTriangleVersion;
  constexpr std::uint32_t poly = kPolygonVersion;
  std::vector<ModelShape> shapes = {
      // Supports: plates and connectors.
      {"rs5cp", tri, [] { return std::vector<ModelGroup>{plate(0.8f)}; }},
      {"rs6cp", tri, [] { return upsideDown({plate(0.8f)}); }},
      {"rs3plate", tri, [] { return std::vector<ModelGroup>{plate(1.0f)}; }},
      {"rs1plate", tri, [] { return std::vector<ModelGroup>{plate(1.0f)}; }},
      // Track structure: cross-ties by structure style, rs6's hanging below the rails.
      {"rs5ct1", poly, [] { return crossTie(0, false); }},
      {"rs5ct2", poly, [] { return crossTie(1, false); }},
      {"rs5ct3", poly, [] { return crossTie(2, false); }},
      {"rs5ct1a", tri, [] { return crossTie(0, true); }},
      {"rs5ct2a", tri, [] { return crossTie(1, true); }},
      {"rs5ct3a", tri, [] { return crossTie(2, true); }},
      {"rs6ct2", poly, [] { return upsideDown(crossTie(1, false)); }},
      {"rs6ct3", poly, [] { return upsideDown(crossTie(2, false)); }},
      {"rs6ct1a", tri, [] { return upsideDown(crossTie(0, true)); }},
      {"rs6ct2a", tri, [] { return upsideDown(crossTie(1, true)); }},
      {"rs6ct3a", tri, [] { return upsideDown(crossTie(2, true)); }},
      {"rs15ct1a", poly, [] { return crossTie(0, false); }},
      {"rs15ct1b", tri, [] { return crossTie(0, true); }},
      {"rs1c1", poly, [] { return crossTie(0, false); }},
      {"rs1c2", poly, [] { return crossTie(2, false); }},
      {"rs1ct2a", tri, [] { return crossTie(0, true); }},
      // Station and lift.
      {"rs1ctf", tri,
       [] {
         ModelGroup frame = box(-0.6f, 0, 0, 0.1f, 1.2f, 0.1f, kYellow);
         addBox(frame, 0.6f, 0, 0, 0.1f, 1.2f, 0.1f);
         addBox(frame, 0, 0.6f, 0, 1.3f, 0.1f, 0.1f);
         return std::vector<ModelGroup>{frame};
       }},
      {"rs1lhc1", tri, [] { return std::vector<ModelGroup>{box(0, -0.3f, 0, 0.6f, 0.3f, 1.0f, kDarkSteel)}; }},
      {"rs1lhc2", tri, [] { return std::vector<ModelGroup>{box(0, -0.3f, 0, 0.6f, 0.3f, 0.5f, kDarkSteel)}; }},
      {"rs3lmh", poly, [] { return liftMotor(); }},
      {"rs1lmh", poly, [] { return liftMotor(); }},
      {"rs2lmh", poly, [] { return upsideDown(liftMotor()); }},
      // Walkway brackets, high and low.
      {"rs1sbh", tri, [] { return bracket(0); }},
      {"rs1sbhl", tri, [] { return bracket(1); }},
      {"rs1sbhr", tri, [] { return bracket(2); }},
      {"rs1sbl", tri, [] { return bracket(0); }},
      {"rs1sbll", tri, [] { return bracket(1); }},
      {"rs1sblr", tri, [] { return bracket(2); }},
      // Drive and lift tyres: pairs, single centre tyres, their bases.
      {"rs4wh", poly, [] { return driveWheel(24); }},
      {"rs4wm", poly, [] { return driveWheel(12); }},
      {"rs4wl", poly, [] { return driveWheel(6); }},
      {"rs4wb", tri, [] { return std::vector<ModelGroup>{wheelBase()}; }},
      {"rs6wh", poly, [] { return upsideDown(driveWheel(24)); }},
      {"rs6wm", poly, [] { return upsideDown(driveWheel(12)); }},
      {"rs6wl", poly, [] { return upsideDown(driveWheel(6)); }},
      {"rs6wb", tri, [] { return upsideDown({wheelBase()}); }},
      {"rs1wh", poly, [] { return centreTyre(24); }},
      {"rs1awm", poly, [] { return centreTyre(12); }},
      {"rs1awl", poly, [] { return centreTyre(6); }},
      {"rs1awhb", tri, [] { return std::vector<ModelGroup>{wheelBase()}; }},
      {"rs1awhw", poly, [] { return std::vector<ModelGroup>{wheel(0, 0, 0, 0.4f, 0.3f, 16, kRubber, "zrtyre.tga")}; }},
      {"rs15awm", poly, [] { return centreTyre(12); }},
      {"rs15awl", poly, [] { return centreTyre(6); }},
      {"rs15awhb", tri, [] { return std::vector<ModelGroup>{wheelBase()}; }},
      {"rs1ltm", poly, [] { return driveWheel(12); }},
      {"rs1ltl", poly, [] { return driveWheel(6); }},
      {"rs1lthb", tri, [] { return std::vector<ModelGroup>{wheelBase()}; }},
      {"rs1lthw", poly, [] { return std::vector<ModelGroup>{disc(0, 0, 0, 0.4f, 0.25f, 16, kRubber, "zrtyre.tga")}; }},
      // Cars' wheels on the rails: road wheels on top, upstop wheels below,
      // guide wheels (turning about y) outside.
      {"rs1roadwheel", poly, [] { return std::vector<ModelGroup>{wheel(0, 0, 0, 0.4f, 0.25f, 16, kSteel)}; }},
      {"rs1guidewheel", poly, [] { return std::vector<ModelGroup>{disc(0, 0, 0, 0.36f, 0.2f, 12, kSteel)}; }},
      {"rs1upstopwheel", poly, [] { return std::vector<ModelGroup>{wheel(0, 0, 0, 0.22f, 0.2f, 12, kYellow)}; }},
      {"testtube", poly, [] { return std::vector<ModelGroup>{tube(0, 0, 0, 0.1f, 1.0f, 12, kSteel)}; }},
      {"rs1wheelassembly1", tri, [] { return carriage(true); }},
      {"rs1wam", tri, [] { return carriage(false); }},
      {"rs14wah", tri, [] { return carriage(true); }},
      {"rs14wam", tri, [] { return carriage(false); }},
  };
  for (int type = 0; type <= 4; ++type) {
    for (int m = 0; m <= 3; ++m) {
      shapes.push_back({"rs1c" + std::to_string(type) + "s" + std::to_string(m), tri,
                        [type, m] { return connector(type, m); }});
    }
  }
  // Brakes and linear motors in three grades, per style ("l", "m", "h").
  const char grades[] = {'l', 'm', 'h'};
  for (int grade = 0; grade < 3; ++grade) {
    const std::string g(1, grades[grade]);
    shapes.push_back({"rs5brk" + g, tri, [grade] { return brake(grade); }});
    shapes.push_back({"rs15brk" + g, tri, [grade] { return brake(grade); }});
    shapes.push_back({"rs1brk" + g, tri, [grade] { return brake(grade); }});
    shapes.push_back({"rs6brk" + g, tri, [grade] { return upsideDown(brake(grade)); }});
    shapes.push_back({"rs5lim" + g, tri, [grade] { return linearMotor(grade); }});
    shapes.push_back({"rs6lim" + g, tri, [grade] { return upsideDown(linearMotor(grade)); }});
  }
  const char* const rs1Lims[] = {"rs1limlow", "rs1limmed", "rs1limhigh"};
  for (int grade = 0; grade < 3; ++grade)
    shapes.push_back({rs1Lims[grade], tri, [grade] { return linearMotor(grade); }});
  for (const char* name : kDerivedStyleModels) {
    const bool listed = std::any_of(shapes.begin(), shapes.end(), [&](const ModelShape& s) { return s.name == name; });
    if (!listed) shapes.push_back(shapeByName(name));
  }
  return shapes;
}

std::vector<SampleFile> modelFiles() {
  std::vector<SampleFile> files;
  for (const ModelShape& shape : modelShapes()) files.push_back(model(shape.name, shape.version, shape.shape()));
  return files;
}

}  // namespace

std::vector<SampleFile> sampleFiles() {
  std::vector<SampleFile> files = textureFiles();
  for (SampleFile& file : groupTextureFiles()) files.push_back(std::move(file));
  for (SampleFile& file : modelFiles()) files.push_back(std::move(file));
  return files;
}

bool writeSampleData(const std::string& dataFolder, std::string& error) {
  const std::filesystem::path root(dataFolder);
  std::error_code failure;
  for (const char* sub : {"Styles/Textures", "Styles/Models"}) {
    std::filesystem::create_directories(root / sub, failure);
    if (failure) {
      error = "cannot create " + (root / sub).string() + ": " + failure.message();
      return false;
    }
  }
  for (const SampleFile& file : sampleFiles()) {
    const std::string path = (root / file.relativePath).string();
    if (!fixtures::writeFile(path, file.bytes)) {
      error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

std::vector<SampleFile> rs5Files() { return sampleFiles(); }

bool writeRs5Data(const std::string& dataFolder, std::string& error) { return writeSampleData(dataFolder, error); }

}  // namespace sampledata
