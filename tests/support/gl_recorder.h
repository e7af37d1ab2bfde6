#pragma once
// The GL call recorder: a stand-in for OpenGL 1.1 and GLU that tests link in
// place of libGL. Every entry point records its call with its arguments.
// Calls made while a display list is compiled go into that list (as GL's list
// rules say); the rest are executed: they reach the call log and change the
// recorder's state. The recorder hands out list and texture names like a
// driver, keeps list contents and texture images by name, answers glIsList,
// glIsTexture, glGetError and glGet* sensibly, and raises GL's errors for calls
// out of place (glEnd without glBegin, nested glNewList, stack overflow...).
//
// A test reads what reached OpenGL through Recorder::instance(): the executed
// calls, what list N holds, those calls with glCallList expanded, and the
// primitives (with transformed vertices, colours, normals and texture
// coordinates) that a call stream draws.

#include <GL/gl.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/support/gl_entry_points.h"

namespace glrec {

// One enumerator per entry point, named like the function.
enum class Fn : std::uint16_t {
#define ZR_GL_ENUM_4(name, ...) name,
  ZR_GL_SCALAR_ENTRIES(ZR_GL_ENUM_4) ZR_GL_ARRAY_ENTRIES(ZR_GL_ENUM_4) ZR_GL_PNAME_ARRAY_ENTRIES(ZR_GL_ENUM_4)
      ZR_GL_CUSTOM_ENTRIES(ZR_GL_ENUM_4)
#undef ZR_GL_ENUM_4
      Count
};

// The function's name ("glVertex3f").
const char* fnName(Fn fn);

// One recorded call: its scalar arguments in order (array arguments expanded
// in place, e.g. the 16 floats of glMultMatrixf after nothing, the values of
// glMaterialfv after face and pname) and, for image calls, a copy of the
// pixels.
struct Call {
  Fn fn;
  std::vector<double> args;
  std::vector<std::uint8_t> data;

  const char* name() const { return fnName(fn); }
  double arg(std::size_t i) const { return i < args.size() ? args[i] : 0.0; }
  int intArg(std::size_t i) const { return static_cast<int>(arg(i)); }
  float floatArg(std::size_t i) const { return static_cast<float>(arg(i)); }
};
using Calls = std::vector<Call>;

// The calls of `calls` that are `fn`, in order.
std::vector<const Call*> callsOf(const Calls& calls, Fn fn);
std::size_t countOf(const Calls& calls, Fn fn);

struct Image {
  GLint internalFormat = 0;
  GLsizei width = 0;
  GLsizei height = 0;
  GLenum format = 0;
  GLenum type = 0;
  std::vector<std::uint8_t> pixels;
};

struct TextureObject {
  std::map<GLenum, double> parameters;  // glTexParameter* values by pname
  std::map<GLint, Image> levels;        // images by mipmap level
  bool mipmapsBuilt = false;            // gluBuild2DMipmaps uploaded it
};

// A vertex as GL sees it when glVertex is called.
struct Vertex {
  double object[4];    // the coordinates as given (w = 1 unless given)
  double eye[4];       // transformed by the current modelview matrix
  double normal[3];    // the current normal, untransformed
  double color[4];     // the current colour, byte forms scaled as GL scales them
  double texCoord[4];  // the current texture coordinates (s, t, r, q)
};

struct Primitive {
  GLenum mode = 0;
  std::vector<Vertex> vertices;
  bool textured = false;  // GL_TEXTURE_2D enabled at glBegin
  GLuint texture = 0;     // texture bound at glBegin
};

class Recorder {
 public:
  static Recorder& instance();

  // Forgets everything: calls, lists, textures, names, errors and state.
  void reset();
  // Forgets the call log only; lists, textures and state stay.
  void clearCalls() { calls_.clear(); }

  // The executed calls in order (compiled-only calls are in their list).
  const Calls& calls() const { return calls_; }

  // Display lists: whether the name is a list, what it holds (null when it is
  // no list), and the names that hold lists.
  bool isList(GLuint name) const;
  const Calls* list(GLuint name) const;
  std::vector<GLuint> listNames() const;
  std::size_t listCount() const { return lists_.size(); }
  // The list being compiled, 0 when none.
  GLuint compilingList() const { return compiling_ ? compilingName_ : 0; }

  // `calls` with every glCallList replaced by the list's contents, recursively
  // to GL's nesting limit of 64; calls of names that are no list vanish.
  Calls expand(const Calls& calls) const;
  Calls expandList(GLuint name) const;

  // Texture objects by name (0 is the default texture); null when none.
  const TextureObject* texture(GLuint name) const;
  std::size_t textureCount() const;
  GLuint boundTexture() const;

  // The error glGetError would return next, without clearing it.
  GLenum pendingError() const { return error_; }

  // Entry points land here.
  void record(Fn fn, std::vector<double> args, std::vector<std::uint8_t> data = {});
  void beginList(GLuint name, GLenum mode);
  void endList();
  GLuint genLists(GLsizei range);
  void deleteLists(GLuint first, GLsizei range);
  void genTextures(GLsizei n, GLuint* names);
  void deleteTextures(GLsizei n, const GLuint* names);
  bool isTexture(GLuint name) const;
  GLenum takeError();
  void setError(GLenum error);
  // Answers a glGet*: writes the values and returns how many, 0 for an
  // unknown pname (GL_INVALID_ENUM is raised).
  int query(GLenum pname, double* values);
  bool isEnabled(GLenum cap) const;
  // Bytes a pixel upload of this size and layout reads under the current
  // unpack alignment; 0 for an empty or implausibly large image.
  std::size_t imageBytes(GLsizei width, GLsizei height, GLenum format, GLenum type) const;

  struct State;

 private:
  Recorder();
  ~Recorder();
  void execute(const Call& call, int depth);
  void compile(Call call);
  void executeResourceCall(const Call& call);
  void expandInto(const Calls& calls, Calls& out, int depth) const;

  Calls calls_;
  std::map<GLuint, Calls> lists_;
  bool compiling_ = false;
  bool compileAndExecute_ = false;
  GLuint compilingName_ = 0;
  Calls compilingCalls_;
  std::set<GLuint> reservedTextures_;
  std::map<GLuint, TextureObject> textures_;
  GLenum error_ = GL_NO_ERROR;
  int unpackAlignment_ = 4;
  int packAlignment_ = 4;
  GLuint nextListHint_ = 1;  // no list name below it is free
  std::unique_ptr<State> state_;
};

// Interprets a call stream (expand it first) from GL's initial state and
// returns the primitives it draws, in order.
std::vector<Primitive> primitives(const Calls& calls);

}  // namespace glrec
