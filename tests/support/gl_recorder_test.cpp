// The GL call recorder behaves like a driver where tests rely on it: list and
// texture names, compile mode, list expansion, errors, and what primitives a
// call stream draws.

#include "tests/support/gl_recorder.h"

#include <GL/glu.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace glrec {
namespace {

// The recorder is one object for the whole process, so SetUp resets it before each test; without
// that, names handed out by earlier tests would shift the values expected here (a first glGenLists
// would no longer return 1) and leftover errors would fail the glGetError checks.
class GlRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override { Recorder::instance().reset(); }
  Recorder& recorder() { return Recorder::instance(); }
};

TEST_F(GlRecorderTest, EveryEntryPointIsExportedByItsName) {
  // Walks every enumerator below Count; dlsym with RTLD_DEFAULT searches the process's global
  // symbol scope, so an entry point with an enumerator but no exported function of that exact name
  // fails here with its name.
  for (int i = 0; i < static_cast<int>(Fn::Count); ++i) {
    const char* name = fnName(static_cast<Fn>(i));
    EXPECT_NE(dlsym(RTLD_DEFAULT, name), nullptr) << name;
  }
}

TEST_F(GlRecorderTest, RecordsImmediateCallsWithTheirArguments) {
  glEnable(GL_CULL_FACE);
  glBegin(GL_TRIANGLE_STRIP);
  glColor3b(127, 0, -128);
  glVertex3f(1.0f, 2.0f, 3.0f);
  glEnd();

  const Calls& calls = recorder().calls();
  // Five calls reach the log in order: glEnable, glBegin, glColor3b, glVertex3f, glEnd, so index 2
  // is the colour and index 3 the vertex.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_STREQ(calls[0].name(), "glEnable");
  EXPECT_EQ(calls[0].intArg(0), GL_CULL_FACE);
  EXPECT_EQ(calls[2].fn, Fn::glColor3b);
  // Arguments are stored as passed, so signed bytes stay 127, 0 and -128; scaling to colour values
  // happens only in primitives().
  EXPECT_EQ(calls[2].args, (std::vector<double>{127, 0, -128}));
  EXPECT_EQ(calls[3].args, (std::vector<double>{1, 2, 3}));
  EXPECT_TRUE(recorder().isEnabled(GL_CULL_FACE));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlRecorderTest, ListNamesAreHandedOutAndReusedLikeADriver) {
  const GLuint first = glGenLists(3);
  EXPECT_EQ(first, 1u);
  EXPECT_TRUE(glIsList(1) && glIsList(2) && glIsList(3));
  EXPECT_FALSE(glIsList(4));
  EXPECT_EQ(glGenLists(1), 4u);

  glDeleteLists(2, 1);
  EXPECT_FALSE(glIsList(2));
  // After deleting 2, names 1, 3 and 4 are taken, so a single request gets 2, the lowest free
  // name.
  EXPECT_EQ(glGenLists(1), 2u);  // the freed name comes back first
  // Now 1 to 4 are all taken, so the two names must be contiguous and start at 5.
  EXPECT_EQ(glGenLists(2), 5u);  // a block goes where it fits
  EXPECT_EQ(glGenLists(0), 0u);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlRecorderTest, CompileModeFillsTheListAndExpansionFollowsCalls) {
  const GLuint inner = glGenLists(2);
  // Valid only because glGenLists(2) returns a contiguous block, making inner + 1 the second name.
  const GLuint outer = inner + 1;

  glNewList(inner, GL_COMPILE);
  GLint index = 0;
  // GL does not compile glGet calls into a list, so this reads GL_LIST_INDEX from the recorder
  // while inner is still open.
  glGetIntegerv(GL_LIST_INDEX, &index);  // executes at once, not compiled
  EXPECT_EQ(static_cast<GLuint>(index), inner);
  EXPECT_EQ(recorder().compilingList(), inner);
  glBegin(GL_TRIANGLES);
  glVertex3f(1, 0, 0);
  glVertex3f(0, 1, 0);
  glVertex3f(0, 0, 1);
  glEnd();
  glEndList();
  EXPECT_EQ(recorder().compilingList(), 0u);

  glNewList(outer, GL_COMPILE);
  glTranslatef(10, 0, 0);
  glCallList(inner);
  glEndList();

  // Compiled calls never reach the call log.
  EXPECT_EQ(countOf(recorder().calls(), Fn::glVertex3f), 0u);
  ASSERT_NE(recorder().list(inner), nullptr);
  // Holds glBegin, three glVertex3f and glEnd; the glGetIntegerv above is not among them because
  // it was executed, not compiled.
  EXPECT_EQ(recorder().list(inner)->size(), 5u);

  const Calls expanded = recorder().expandList(outer);
  EXPECT_EQ(countOf(expanded, Fn::glCallList), 0u);
  EXPECT_EQ(countOf(expanded, Fn::glVertex3f), 3u);
  // primitives() starts from GL's initial identity modelview, so the glTranslatef(10, 0, 0) at the
  // head of the expanded stream moves the vertex (1, 0, 0) to eye x 11.
  const std::vector<Primitive> drawn = primitives(expanded);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].mode, static_cast<GLenum>(GL_TRIANGLES));
  EXPECT_DOUBLE_EQ(drawn[0].vertices[0].eye[0], 11.0);

  // Calling a list executes its state changes.
  glCallList(outer);
  // GL matrices are column-major, so element 12 is the x translation; 10 shows that calling the
  // list applied its compiled glTranslatef to the recorder's state.
  GLfloat modelview[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
  EXPECT_FLOAT_EQ(modelview[12], 10.0f);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlRecorderTest, CompileAndExecuteDoesBoth) {
  const GLuint name = glGenLists(1);
  glNewList(name, GL_COMPILE_AND_EXECUTE);
  glEnable(GL_BLEND);
  glEndList();
  // In GL_COMPILE_AND_EXECUTE mode one glEnable lands in both places: the state and the call log,
  // and the list.
  EXPECT_TRUE(recorder().isEnabled(GL_BLEND));
  EXPECT_EQ(countOf(recorder().calls(), Fn::glEnable), 1u);
  EXPECT_EQ(countOf(*recorder().list(name), Fn::glEnable), 1u);
}

TEST_F(GlRecorderTest, TexturesAreCreatedOnBindAndKeepTheirImages) {
  GLuint names[2] = {};
  glGenTextures(2, names);
  EXPECT_EQ(names[0], 1u);
  EXPECT_EQ(names[1], 2u);
  EXPECT_FALSE(glIsTexture(names[0]));  // a name becomes a texture when first bound

  glBindTexture(GL_TEXTURE_2D, names[0]);
  EXPECT_TRUE(glIsTexture(names[0]));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  // Only the first 16 bytes matter: a 2 by 2 BGRA byte image has 8-byte rows, already a multiple
  // of the default unpack alignment of 4, so the upload reads 16 bytes.
  unsigned char pixels[32] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  const TextureObject* texture = recorder().texture(names[0]);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->parameters.at(GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
  ASSERT_EQ(texture->levels.count(0), 1u);
  EXPECT_EQ(texture->levels.at(0).format, static_cast<GLenum>(GL_BGRA));
  EXPECT_EQ(texture->levels.at(0).pixels, std::vector<std::uint8_t>(pixels, pixels + 16));

  // GL 1.1 takes power-of-two sizes only; gluBuild2DMipmaps scales any size.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 3, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels);
  // Width 3 is no power of two, so GL 1.1 refuses the image.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_INVALID_VALUE));
  glBindTexture(GL_TEXTURE_2D, names[1]);
  EXPECT_EQ(gluBuild2DMipmaps(GL_TEXTURE_2D, 3, 3, 1, GL_RGB, GL_UNSIGNED_BYTE, pixels), 0);
  EXPECT_TRUE(recorder().texture(names[1])->mipmapsBuilt);
  // Level 0 holds 9 bytes, three RGB pixels of 3 bytes each.
  EXPECT_EQ(recorder().texture(names[1])->levels.at(0).pixels.size(), 9u);

  glDeleteTextures(1, &names[1]);
  EXPECT_FALSE(glIsTexture(names[1]));
  // Deleting the bound texture rebinds the default texture 0, and its name becomes free for the
  // next glGenTextures.
  EXPECT_EQ(recorder().boundTexture(), 0u);
  GLuint again = 0;
  glGenTextures(1, &again);
  EXPECT_EQ(again, names[1]);
}

TEST_F(GlRecorderTest, CallsOutOfPlaceRaiseGlErrors) {
  struct Case {
    const char* what;
    void (*calls)();
    GLenum error;
  };
  // The projection stack starts at depth 1 and holds 2, so the second push overflows; GL_GREATER
  // is a comparison value, not a capability.
  const Case cases[] = {
      {"glEnd without glBegin", [] { glEnd(); }, GL_INVALID_OPERATION},
      {"glBegin twice", [] { glBegin(GL_LINES); glBegin(GL_LINES); glEnd(); }, GL_INVALID_OPERATION},
      {"state change inside glBegin", [] { glBegin(GL_LINES); glEnable(GL_BLEND); glEnd(); }, GL_INVALID_OPERATION},
      {"nested glNewList", [] { glNewList(1, GL_COMPILE); glNewList(2, GL_COMPILE); glEndList(); }, GL_INVALID_OPERATION},
      {"glEndList without glNewList", [] { glEndList(); }, GL_INVALID_OPERATION},
      {"list name 0", [] { glNewList(0, GL_COMPILE); }, GL_INVALID_VALUE},
      {"pop of the last matrix", [] { glPopMatrix(); }, GL_STACK_UNDERFLOW},
      {"projection push beyond depth 2",
       [] { glMatrixMode(GL_PROJECTION); glPushMatrix(); glPushMatrix(); }, GL_STACK_OVERFLOW},
      {"unknown capability", [] { glEnable(GL_GREATER); }, GL_INVALID_ENUM},
      {"negative list range", [] { glGenLists(-1); }, GL_INVALID_VALUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a reset so that an open glBegin or list, or an unread error, left by
    // one case cannot change the error the next one reports.
    recorder().reset();
    c.calls();
    EXPECT_EQ(glGetError(), c.error);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));  // reading clears it
  }
}

TEST_F(GlRecorderTest, PrimitivesCarryTransformedVerticesAndCurrentAttributes) {
  glPushMatrix();
  glTranslatef(1, 2, 3);
  glRotatef(90, 0, 0, 1);
  const GLfloat scale[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
  glMultMatrixf(scale);
  // Texture 7 was never generated; binding an unused name creates the object, and glBegin records
  // it as the bound texture.
  glBindTexture(GL_TEXTURE_2D, 7);
  glEnable(GL_TEXTURE_2D);
  glBegin(GL_QUADS);
  glColor4ub(255, 0, 51, 255);
  glNormal3f(0, 0, 1);
  glTexCoord2f(0.5f, 0.25f);
  glVertex3f(1, 0, 0);
  glEnd();
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  // The glPushMatrix above raised the modelview stack from 1 to 2.
  EXPECT_EQ(depth, 2);
  glPopMatrix();

  const std::vector<Primitive> drawn = primitives(recorder().calls());
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_TRUE(drawn[0].textured);
  EXPECT_EQ(drawn[0].texture, 7u);
  const Vertex& v = drawn[0].vertices.at(0);
  // Scaled to (2, 0, 0), turned to (0, 2, 0), moved to (1, 4, 3).
  EXPECT_NEAR(v.eye[0], 1.0, 1e-9);
  EXPECT_NEAR(v.eye[1], 4.0, 1e-9);
  EXPECT_NEAR(v.eye[2], 3.0, 1e-9);
  EXPECT_DOUBLE_EQ(v.color[0], 1.0);
  // Unsigned bytes scale by c / 255: 255 gives 1.0 and 51 gives 0.2.
  EXPECT_DOUBLE_EQ(v.color[2], 0.2);
  EXPECT_DOUBLE_EQ(v.texCoord[0], 0.5);
  EXPECT_DOUBLE_EQ(v.texCoord[1], 0.25);
  EXPECT_DOUBLE_EQ(v.normal[2], 1.0);
}

TEST_F(GlRecorderTest, SignedByteColoursScaleAsGlScalesThem) {
  glBegin(GL_POINTS);
  glColor3b(127, -128, 0);
  glVertex2f(0, 0);
  glEnd();
  const std::vector<Primitive> drawn = primitives(recorder().calls());
  const Vertex& v = drawn.at(0).vertices.at(0);
  // Signed bytes scale as (2c + 1) / 255: 127 gives 255 / 255 = 1, -128 gives -255 / 255 = -1, and
  // 0 gives 1 / 255; glColor3b leaves alpha at 1.
  EXPECT_DOUBLE_EQ(v.color[0], 1.0);
  EXPECT_DOUBLE_EQ(v.color[1], -1.0);
  EXPECT_DOUBLE_EQ(v.color[2], 1.0 / 255.0);
  EXPECT_DOUBLE_EQ(v.color[3], 1.0);
}

}  // namespace
}  // namespace glrec
