// The model object as it reaches OpenGL: its compiled list, immediate-mode
// drawing at a frame, recolouring, group textures and refused files.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "engine/lifecycle/host_context.h"
#include "engine/abi/host_records.h"
#include "engine/resources/model.h"
#include "tests/fixtures/fixtures.h"
#include "tests/support/gl_recorder.h"

namespace {

using engine::Model;
using engine::ModelFace;
using engine::ModelGroup;
using fixtures::Bytes;
using glrec::Fn;
using glrec::Recorder;

// Replacement colours for the draw and recolour calls, which take them by pointer; the checks
// compare single drawn channels against their 1s and 0s.
constexpr float kRed[3] = {1, 0, 0};
constexpr float kWhite[3] = {1, 1, 1};

// One-colour vertices make the last-colour rule visible.
std::vector<engine::ModelVertex> square(float r, float g, float b) {
  // Corners run (0,0), (1,0), (1,1), (0,1) in the z = 0 plane, with texture coordinates equal to x
  // and y, so a check can read either one from a drawn vertex.
  return {fixtures::vertex(0, 0, 0, r, g, b, 0, 0), fixtures::vertex(1, 0, 0, r, g, b, 1, 0),
          fixtures::vertex(1, 1, 0, r, g, b, 1, 1), fixtures::vertex(0, 1, 0, r, g, b, 0, 1)};
}

// Indices {0,1,2, 0,2,3} split the square into (0,0),(1,0),(1,1) and (0,0),(1,1),(0,1), the six
// corners expected in order at the first test. An empty texture name gives the group no texture
// slot, as the group-texture test shows.
ModelGroup triangles(float r, float g, float b, const std::string& texture = "") {
  return fixtures::triangleGroup(square(r, g, b), {0, 1, 2, 0, 2, 3}, texture);
}

// Each test gets a fresh recorder, a temporary data folder holding Styles/Models, and a host
// context that points at it.
class ModelTest : public testing::Test {
 protected:
  void SetUp() override {
    // Reset so list and texture counts from an earlier test never reach this one.
    Recorder::instance().reset();
    folder_ = fixtures::tempPath("model_test_data/");
    // Each level is made separately because mkdir does not create parents; the results are
    // ignored, so a folder that already exists is no problem.
    mkdir(folder_.c_str(), 0755);
    mkdir((folder_ + "Styles").c_str(), 0755);
    mkdir((folder_ + "Styles/Models").c_str(), 0755);
    std::snprintf(host_.dataFolder, sizeof host_.dataFolder, "%s", folder_.c_str());
    host_.glCapabilities = &capabilities_;
    // The model reads the data folder and capabilities through this global context, so the context
    // must be set before any load.
    engine::setHostContext(&host_);
  }
  void TearDown() override {
    // The context is cleared before the folder goes, so no later test sees a pointer to this
    // fixture's host_.
    engine::setHostContext(nullptr);
    std::filesystem::remove_all(folder_);
  }

  // Files go into Styles/Models, the same folder that group textures are looked up in. EXPECT
  // rather than ASSERT means a failed write is reported, and the load that follows then fails on
  // its own.
  std::string writeModelFile(const std::string& name, const Bytes& bytes) {
    const std::string path = folder_ + "Styles/Models/" + name;
    EXPECT_TRUE(fixtures::writeFile(path, bytes));
    return path;
  }

  // Twelve bytes of 0x40 fill the four pixels, three bytes each.
  void writeTexture(const std::string& name) {
    fixtures::TgaSpec spec;
    spec.width = 2;
    spec.height = 2;
    spec.pixels = Bytes(12, 0x40);
    writeModelFile(name, fixtures::tgaBytes(spec));
  }

  // Loads a model from the given file bytes.
  bool load(Model& model, const Bytes& bytes, const std::string& name = "model.kzm") {
    // The default name is reused, so each load in a test overwrites the same file with the latest
    // bytes.
    return model.loadModel(writeModelFile(name, bytes).c_str());
  }

  // Returns a copy of the opaque list's recorded calls, or none when the recorder has no such
  // list, as after a refused load, so callers need no null check.
  glrec::Calls listCalls(const Model& model) const {
    const glrec::Calls* calls = Recorder::instance().list(static_cast<GLuint>(model.opaqueList));
    return calls != nullptr ? *calls : glrec::Calls{};
  }

  // The names of the calls, without the glIsList checks around list use.
  static std::vector<std::string> names(const glrec::Calls& calls) {
    std::vector<std::string> out;
    for (const glrec::Call& call : calls) {
      // With the glIsList checks dropped, the expected sequences list only state and drawing
      // calls.
      if (call.fn != Fn::glIsList) out.push_back(call.name());
    }
    return out;
  }

  std::string folder_;
  // Value-initialised, so autoMipmaps and the other capabilities stay zero here.
  engine::GlCapabilities capabilities_{};
  engine::HostContext host_{};
};

TEST_F(ModelTest, OpaqueListOfATriangleFile) {
  Model model;
  ASSERT_TRUE(load(model, fixtures::kzmBytes(32, {triangles(0.5f, 0.5f, 0.5f)})));
  ASSERT_TRUE(Recorder::instance().isList(static_cast<GLuint>(model.opaqueList)));
  const glrec::Calls calls = listCalls(model);
  // Texturing is off because there is no group texture. Culling is on because the group is
  // one-sided. Alpha test and blending are off. The argument checks follow below.
  std::vector<std::string> expected = {"glDisable", "glEnable", "glDisable", "glDisable", "glBegin"};
  // One colour for the whole run of equal colours, then per vertex its
  // normal, texture coordinates and position.
  expected.push_back("glColor4f");
  // Six vertices, three for each of the two triangles.
  for (int v = 0; v < 6; ++v) {
    for (const char* name : {"glNormal3fv", "glTexCoord2f", "glVertex3fv"}) expected.push_back(name);
  }
  expected.push_back("glEnd");
  EXPECT_EQ(names(calls), expected);
  EXPECT_EQ(calls[0].intArg(0), GL_TEXTURE_2D);
  EXPECT_EQ(calls[1].intArg(0), GL_CULL_FACE);
  EXPECT_EQ(calls[2].intArg(0), GL_ALPHA_TEST);
  EXPECT_EQ(calls[3].intArg(0), GL_BLEND);
  EXPECT_EQ(calls[4].intArg(0), GL_TRIANGLES);
  // A transparency of 0 gives alpha 1; the translucent test shows 0.25 giving 0.75.
  EXPECT_EQ(calls[5].args, (std::vector<double>{0.5, 0.5, 0.5, 1.0}));

  // primitives folds each glBegin/glEnd run into one primitive with per-vertex colour, normal,
  // texture and position.
  auto prims = glrec::primitives(calls);
  ASSERT_EQ(prims.size(), 1u);
  const float expectedCorners[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  for (int v = 0; v < 6; ++v) {
    EXPECT_EQ(prims[0].vertices[v].object[0], expectedCorners[v][0]);
    EXPECT_EQ(prims[0].vertices[v].object[1], expectedCorners[v][1]);
    EXPECT_EQ(prims[0].vertices[v].texCoord[0], expectedCorners[v][0]);
    EXPECT_EQ(prims[0].vertices[v].normal[1], 1.0);
  }
  EXPECT_TRUE(model.loaded());
}

// An empty triangle group still emits a begin/end pair with no vertices, so primitive k stays
// group k.
TEST_F(ModelTest, ATriangleGroupIsOnePrimitiveEvenWithoutFaces) {
  Model model;
  ASSERT_TRUE(load(model, fixtures::kzmBytes(32, {fixtures::triangleGroup({}, {}), triangles(1, 1, 1)})));
  auto prims = glrec::primitives(listCalls(model));
  ASSERT_EQ(prims.size(), 2u);
  EXPECT_EQ(prims[0].mode, static_cast<GLenum>(GL_TRIANGLES));
  EXPECT_TRUE(prims[0].vertices.empty());
  EXPECT_EQ(prims[1].vertices.size(), 6u);
}

// twoSided turns call 1 from enabling culling into disabling it, and alphaTest turns call 2 into
// an enable. Call 0, texturing off, is unchanged.
TEST_F(ModelTest, GroupStateFollowsItsFlags) {
  ModelGroup group = triangles(1, 1, 1);
  group.twoSided = 1;
  group.alphaTest = 1;
  Model model;
  ASSERT_TRUE(load(model, fixtures::kzmBytes(32, {group})));
  const glrec::Calls calls = listCalls(model);
  EXPECT_EQ(calls[1].fn, Fn::glDisable);
  EXPECT_EQ(calls[1].intArg(0), GL_CULL_FACE);
  EXPECT_EQ(calls[2].fn, Fn::glEnable);
  EXPECT_EQ(calls[2].intArg(0), GL_ALPHA_TEST);
}

// Each face carries a kind and its own indices. Kind 3 makes no primitive, so four faces give
// three primitives in face order.
TEST_F(ModelTest, PolygonFacesByKindAndUnknownKindsSkipped) {
  ModelFace strip{engine::kFaceTriangleStrip, {0, 1, 3, 2}};
  ModelFace unknown{3, {0, 1, 2}};
  ModelFace fan{engine::kFaceTriangleFan, {0, 1, 2, 3}};
  ModelFace separate{engine::kFaceTriangles, {2, 1, 0}};
  Model model;
  ASSERT_TRUE(load(model, fixtures::kzmBytes(40, {fixtures::polygonGroup(square(1, 1, 1),
                                                                          {strip, unknown, fan, separate})})));
  auto prims = glrec::primitives(listCalls(model));
  ASSERT_EQ(prims.size(), 3u);
  EXPECT_EQ(prims[0].mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
  EXPECT_EQ(prims[1].mode, static_cast<GLenum>(GL_TRIANGLE_FAN));
  EXPECT_EQ(prims[2].mode, static_cast<GLenum>(GL_TRIANGLES));
  ASSERT_EQ(prims[0].vertices.size(), 4u);
  // The strip's indices {0,1,3,2} put index 3, corner (0,1), third.
  EXPECT_EQ(prims[0].vertices[2].object[0], 0.0);  // index 3: (0, 1)
  EXPECT_EQ(prims[0].vertices[2].object[1], 1.0);
  // The separate face {2,1,0} starts at index 2, corner (1,1).
  EXPECT_EQ(prims[2].vertices[0].object[0], 1.0);  // index 2: (1, 1)
}

TEST_F(ModelTest, TranslucentGroupsDrawOnlyAtAFrame) {
  ModelGroup clear = triangles(0, 1, 0);
  clear.transparency = 0.25f;
  Model model;
  // The opaque red group comes first and the green group with transparency 0.25 second; only the
  // red one reaches the compiled list.
  ASSERT_TRUE(load(model, fixtures::kzmBytes(32, {triangles(1, 0, 0), clear})));
  auto listed = glrec::primitives(listCalls(model));
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].vertices[0].color[0], 1.0);
  // The list holds the translucent group's state but never enables blending.
  for (const glrec::Call& call : listCalls(model)) {
    EXPECT_FALSE(call.fn == Fn::glEnable && call.intArg(0) == GL_BLEND);
  }

  // Clearing the log makes the primitives below come only from the frame draw.
  Recorder::instance().clearCalls();
  // Unit axes at the origin with bank 0 leave positions unchanged.
  engine::TrackPoint frame{};
  frame.right = {1, 0, 0};
  frame.up = {0, 1, 0};
  frame.forward = {0, 0, 1};
  // Null colours keep each group's own colour.
  model.drawModelAtFrame(frame, nullptr, nullptr, nullptr, nullptr);
  const glrec::Calls& calls = Recorder::instance().calls();
  auto drawn = glrec::primitives(calls);
  ASSERT_EQ(drawn.size(), 2u);
  // Index 1 is the translucent group, drawn after the opaque one with alpha 1 − 0.25 = 0.75.
  EXPECT_EQ(drawn[1].vertices[0].color[3], 0.75);
  EXPECT_EQ(drawn[0].vertices[0].color[3], 1.0);
  // Blending is left on after a translucent last group.
  auto enables = glrec::callsOf(calls, Fn::glEnable);
  EXPECT_TRUE(std::any_of(enables.begin(), enables.end(), [](const glrec::Call* c) { return c->intArg(0) == GL_BLEND; }));
  EXPECT_TRUE(Recorder::instance().isEnabled(GL_BLEND));
}

TEST_F(ModelTest, ReplacementColoursReachTheFirstFourGroupsOnly) {
  std::vector<ModelGroup> groups;
  // Group g has red 0.1 × (g + 1), from 0.1 to 0.5, so each drawn group shows whether it was
  // replaced.
  for (int g = 0; g < 5; ++g) groups.push_back(triangles(0.1f * static_cast<float>(g + 1), 0, 0));
  Model model;
  ASSERT_TRUE(load(model, fixtures::kzmBytes(32, groups)));
  engine::TrackPoint frame{};
  frame.right = {1, 0, 0};
  frame.up = {0, 1, 0};
  frame.forward = {0, 0, 1};

  // One colour replaces group 0 only (red 1.0); groups 1 and 2 keep 0.2 and 0.3.
  model.drawModelInColor(frame, kRed);
  auto drawn = glrec::primitives(Recorder::instance().calls());
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[0].vertices[0].color[0], 1.0);
  EXPECT_FLOAT_EQ(static_cast<float>(drawn[1].vertices[0].color[0]), 0.2f);
  EXPECT_FLOAT_EQ(static_cast<float>(drawn[2].vertices[0].color[0]), 0.3f);

  Recorder::instance().clearCalls();
  // Four colours cover groups 0 to 3; group 4 keeps its own 0.5 red.
  model.drawModelAtFrame(frame, kRed, kRed, kRed, kRed);
  drawn = glrec::primitives(Recorder::instance().calls());
  for (int g = 0; g < 4; ++g) EXPECT_EQ(drawn[g].vertices[0].color[1], 0.0) << g;
  EXPECT_FLOAT_EQ(static_cast<float>(drawn[4].vertices[0].color[0]), 0.5f);

  Recorder::instance().clearCalls();
  // Two colours: white for group 0 (green 1) and red for group 1 (green 0).
  model.drawModelInTwoColors(frame, kWhite, kRed);
  drawn = glrec::primitives(Recorder::instance().calls());
  EXPECT_EQ(drawn[0].vertices[0].color[1], 1.0);
  EXPECT_EQ(drawn[1].vertices[0].color[0], 1.0);
  EXPECT_EQ(drawn[1].vertices[0].color[1], 0.0);
}

TEST_F(ModelTest, AtAFramePlacesByTheFramesAxesAndBank) {
  Model model;
  ASSERT_TRUE(load(model, fixtures::kzmBytes(
                             40, {fixtures::polygonGroup({fixtures::vertex(1, 0, 0), fixtures::vertex(0, 0, 2),
                                                          fixtures::vertex(0, 1, 0)},
                                                         {ModelFace{engine::kFaceTriangles, {0, 1, 2}}})})));
  engine::TrackPoint frame{};
  frame.right = {1, 0, 0};
  frame.up = {0, 1, 0};
  frame.forward = {0, 0, 1};
  // Bank 90 turns local x onto the frame's up, so (1,0,0) lands at position + up = (10,21,30).
  // Local z = 2 runs along forward to z 32, and local (0,1,0) turns to −right, giving x 9.
  frame.bank = 90;
  frame.secondAngle = 45;  // not used
  frame.position = {10, 20, 30};
  model.drawModelAtFrame(frame, nullptr, nullptr, nullptr, nullptr);
  auto drawn = glrec::primitives(Recorder::instance().calls());
  ASSERT_EQ(drawn.size(), 1u);
  const glrec::Vertex& across = drawn[0].vertices[0];
  // Local (1, 0, 0) at bank 90 lies on the frame's up side.
  EXPECT_NEAR(across.object[0], 10, 1e-5);
  EXPECT_NEAR(across.object[1], 21, 1e-5);
  EXPECT_NEAR(across.object[2], 30, 1e-5);
  EXPECT_NEAR(drawn[0].vertices[1].object[2], 32, 1e-5);
  // Local up turns toward -right; the stored normal (0, 1, 0) turns with it.
  EXPECT_NEAR(drawn[0].vertices[2].object[0], 9, 1e-5);
  EXPECT_NEAR(across.normal[0], -1, 1e-5);
  EXPECT_NEAR(across.normal[1], 0, 1e-5);
}

// Recolouring group 0 changes its stored colour and its vertex colours and rebuilds the list;
// group 1 keeps its blue.
TEST_F(ModelTest, RecolourRebuildsAndAReloadRestoresTheFile) {
  Model model;
  const Bytes file = fixtures::kzmBytes(32, {triangles(0.2f, 0.3f, 0.4f), triangles(0, 0, 1)});
  ASSERT_TRUE(load(model, file));
  const engine::ListName before = model.opaqueList;
  model.recolorModelGroup(0, kWhite);
  // Either the list name was reused or the old list no longer exists; both are accepted.
  EXPECT_FALSE(Recorder::instance().isList(static_cast<GLuint>(before)) && model.opaqueList != before);
  auto prims = glrec::primitives(listCalls(model));
  for (const glrec::Vertex& v : prims[0].vertices) EXPECT_EQ(v.color[0], 1.0);
  EXPECT_EQ(prims[1].vertices[0].color[2], 1.0);
  EXPECT_EQ(prims[1].vertices[0].color[0], 0.0);
  EXPECT_EQ(model.groups[0].color[1], 1.0f);

  model.recolorModelGroup(2, kRed);  // past the groups: nothing
  // A negative index changes nothing either: group 1's vertex red stays 0.
  model.recolorModelGroup(-1, kRed);
  EXPECT_EQ(model.groups[1].vertices[0].color[0], 0.0f);

  // Reloading the same bytes brings back red 0.2, so recolouring changed only the loaded copy, not
  // the file.
  ASSERT_TRUE(load(model, file));
  prims = glrec::primitives(listCalls(model));
  EXPECT_FLOAT_EQ(static_cast<float>(prims[0].vertices[0].color[0]), 0.2f);
}

// setModelMatrix stores the placement, and drawModel wraps the list call in push, multiply and
// pop.
TEST_F(ModelTest, DrawModelUsesThePlacementMatrix) {
  Model model;
  ASSERT_TRUE(load(model, fixtures::kzmBytes(32, {triangles(1, 1, 1)})));
  engine::Matrix4 placement;
  engine::translationMatrix(placement, 5, 6, 7);
  model.setModelMatrix(placement);
  Recorder::instance().clearCalls();
  model.drawModel();
  const glrec::Calls calls = Recorder::instance().calls();
  EXPECT_EQ(names(calls), (std::vector<std::string>{"glPushMatrix", "glMultMatrixf", "glCallList", "glPopMatrix"}));
  // Element 12 of the column-major matrix is the x translation, 5.
  EXPECT_EQ(glrec::callsOf(calls, Fn::glMultMatrixf).at(0)->arg(12), 5.0);
  EXPECT_EQ(glrec::callsOf(calls, Fn::glCallList).at(0)->intArg(0), model.opaqueList);
  // expand replaces glCallList with the list's calls, so eye coordinates exist: vertex 1 at x 1
  // plus 5 gives 6.
  auto drawn = glrec::primitives(Recorder::instance().expand(calls));
  EXPECT_NEAR(drawn[0].vertices[1].eye[0], 6, 1e-6);

  Recorder::instance().clearCalls();
  // callModelList issues the list call alone, with no matrix calls.
  model.callModelList();
  EXPECT_EQ(names(Recorder::instance().calls()), (std::vector<std::string>{"glCallList"}));
}

// After a failed load, setModelMatrix is ignored (matrix[12] stays 0), and recolour, list call and
// frame draw emit no calls.
TEST_F(ModelTest, AMissingModelDrawsNothing) {
  Model model;
  EXPECT_FALSE(model.loadModel((folder_ + "Styles/Models/missing.kzm").c_str()));
  engine::Matrix4 placement;
  engine::translationMatrix(placement, 1, 2, 3);
  model.setModelMatrix(placement);
  EXPECT_EQ(model.matrix[12], 0.0f);
  model.recolorModelGroup(0, kRed);
  model.callModelList();
  model.drawModelAtFrame(engine::TrackPoint{}, kRed, nullptr, nullptr, nullptr);
  EXPECT_TRUE(Recorder::instance().calls().empty());
  // drawModel still pushes, multiplies and pops the matrix around no list.
  model.drawModel();
  EXPECT_EQ(names(Recorder::instance().calls()),
            (std::vector<std::string>{"glPushMatrix", "glMultMatrixf", "glPopMatrix"}));
  EXPECT_FALSE(model.loaded());
  EXPECT_EQ(model.opaqueList, engine::kNoList);
  // A null path is refused as well.
  EXPECT_FALSE(model.loadModel(nullptr));
}

TEST_F(ModelTest, GroupTexturesComeFromTheModelsFolder) {
  writeTexture("wood.tga");
  Model model;
  // Two groups name the same TGA, one names a file that does not exist, and one names nothing.
  ASSERT_TRUE(load(model, fixtures::kzmBytes(32, {triangles(1, 1, 1, "wood.tga"), triangles(1, 1, 1, "wood.tga"),
                                                  triangles(1, 1, 1, "missing.png"), triangles(1, 1, 1)})));
  // One slot per group, null only where no name was given.
  ASSERT_EQ(model.groupTextures.size(), 4u);
  const GLuint first = model.groupTextures[0]->glName;
  const GLuint second = model.groupTextures[1]->glName;
  EXPECT_NE(first, 0u);
  EXPECT_NE(second, 0u);
  EXPECT_NE(first, second);  // each group its own texture object
  ASSERT_NE(model.groupTextures[2], nullptr);  // kept though it did not load
  EXPECT_EQ(model.groupTextures[2]->glName, 0u);
  EXPECT_EQ(model.groupTextures[3], nullptr);

  auto prims = glrec::primitives(listCalls(model));
  ASSERT_EQ(prims.size(), 4u);
  EXPECT_TRUE(prims[0].textured);
  EXPECT_EQ(prims[0].texture, first);
  EXPECT_EQ(prims[1].texture, second);
  // Group 2's texture never loaded, so texturing is switched on with no new bind, and group 1's
  // texture stays bound.
  EXPECT_TRUE(prims[2].textured);  // texturing on, the texture bound before stays
  EXPECT_EQ(prims[2].texture, second);
  EXPECT_FALSE(prims[3].textured);
}

TEST_F(ModelTest, ASecondLoadReplacesEverything) {
  writeTexture("a.tga");
  Model model;
  ASSERT_TRUE(load(model, fixtures::kzmBytes(32, {triangles(1, 1, 1, "a.tga"), triangles(1, 1, 1)}), "one.kzm"));
  const GLuint texture = model.groupTextures[0]->glName;
  const engine::ListName list = model.opaqueList;
  // The second file has one polygon group. Its load drops the first file's group texture and list,
  // leaving one list.
  ASSERT_TRUE(load(model, fixtures::squarePolygonFile(), "two.kzm"));
  EXPECT_EQ(model.groups.size(), 1u);
  EXPECT_TRUE(model.isPolygonModel());
  EXPECT_FALSE(Recorder::instance().isTexture(texture));
  EXPECT_EQ(Recorder::instance().listCount(), 1u);
  EXPECT_TRUE(list == model.opaqueList || !Recorder::instance().isList(static_cast<GLuint>(list)));
  // releaseModel deletes the remaining list and leaves the model unloaded.
  model.releaseModel();
  EXPECT_EQ(Recorder::instance().listCount(), 0u);
  EXPECT_FALSE(model.loaded());
}

TEST_F(ModelTest, RefusedFilesLeaveTheModelEmpty) {
  Model model;
  // A good load comes first, so each refused file must also clear what was already loaded.
  ASSERT_TRUE(load(model, fixtures::squareTriangleFile(), "good.kzm"));
  // The triangle file cut short by one byte.
  Bytes cut = fixtures::squareTriangleFile();
  cut.resize(cut.size() - 1);
  Bytes badIndex = fixtures::squarePolygonFile();
  // One byte overwritten with 9; the file must be refused.
  badIndex[636 + 620 + 12] = 9;
  // A 240-character texture name plus ".png", which must be refused.
  std::string longName(240, 'n');
  const Bytes tooLong = fixtures::squareTriangleFile(longName + ".png");
  // A texture name whose "..\" segments climb above the models folder, which must be refused.
  const Bytes climbing = fixtures::squareTriangleFile("..\\..\\secret.png");
  for (const Bytes& bytes : {cut, badIndex, tooLong, climbing}) {
    ASSERT_FALSE(load(model, bytes, "bad.kzm"));
    EXPECT_FALSE(model.loaded());
    EXPECT_EQ(model.opaqueList, engine::kNoList);
    // Counts stay at zero after every refusal: no list or texture is left behind, including those
    // of the good load.
    EXPECT_EQ(Recorder::instance().listCount(), 0u);
    EXPECT_EQ(Recorder::instance().textureCount(), 0u);
  }
}

}  // namespace
