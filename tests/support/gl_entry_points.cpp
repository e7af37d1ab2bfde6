// The OpenGL and GLU entry points, with C linkage and their real names, each
// recording its call into the recorder.

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstring>

#include "tests/support/gl_recorder.h"

// Gives each definition C linkage and default visibility, so code calling a GL or GLU function by
// its usual unmangled name links against these bodies even in a build that hides symbols by
// default.
#define ZR_GL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using glrec::Fn;

// Every entry point goes through the one shared Recorder instance, so calls made from any code
// land in a single log and share its error, list and texture state.
glrec::Recorder& recorder() { return glrec::Recorder::instance(); }

template <typename... Args>
std::vector<double> toArgs(Args... args) {
  // Widens each argument to double so that enums, sizes, floats and booleans all fit one argument
  // vector; for example, toArgs(GL_LIGHT0, GL_DIFFUSE) yields two doubles holding those enum
  // values.
  return {static_cast<double>(args)...};
}

// Appends `count` values read from `values`; a null array (which would crash a
// driver) reads as zeros and raises GL_INVALID_VALUE.
template <typename T>
std::vector<double> withArray(std::vector<double> head, const T* values, int count) {
  // The error is raised once, before the loop, and zeros are still appended, so the recorded call
  // keeps the same argument count as one made with a real array.
  if (!values) recorder().setError(GL_INVALID_VALUE);
  for (int i = 0; i < count; ++i) head.push_back(values ? static_cast<double>(values[i]) : 0.0);
  return head;
}

// Length of the array a glMaterial/glLight/glTexEnv/glTexParameter/glFog pname takes.
int pnameLength(GLenum pname) {
  // Decides how many array values get recorded. glMaterialfv(GL_FRONT, GL_DIFFUSE, v) records
  // GL_FRONT, GL_DIFFUSE and then four values, six in all; a pname not listed here, such as
  // GL_SHININESS, records just one value.
  switch (pname) {
    case GL_AMBIENT:
    case GL_DIFFUSE:
    case GL_SPECULAR:
    case GL_EMISSION:
    case GL_AMBIENT_AND_DIFFUSE:
    case GL_POSITION:
    case GL_LIGHT_MODEL_AMBIENT:
    case GL_FOG_COLOR:
    case GL_TEXTURE_ENV_COLOR:
    case GL_TEXTURE_BORDER_COLOR:
      return 4;
    case GL_SPOT_DIRECTION:
    case GL_COLOR_INDEXES:
      return 3;
    default:
      return 1;
  }
}

std::vector<std::uint8_t> pixelCopy(GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels) {
  // The byte count comes from the recorder's imageBytes. A null pointer or a zero size records no
  // bytes, so a glTexImage2D that only allocates storage still records its eight scalar arguments.
  const std::size_t size = recorder().imageBytes(width, height, format, type);
  if (!pixels || size == 0) return {};
  const auto* bytes = static_cast<const std::uint8_t*>(pixels);
  return std::vector<std::uint8_t>(bytes, bytes + size);
}

// glGet*: records the call, answers it and converts the values to T.
template <typename T>
void answerQuery(Fn fn, GLenum pname, T* params) {
  // The call is logged before it is answered. The loop stops at the count the recorder returns,
  // and a null params records the query but writes nothing.
  recorder().record(fn, toArgs(pname));
  double values[16];
  const int count = recorder().query(pname, values);
  for (int i = 0; params && i < count; ++i) params[i] = static_cast<T>(values[i]);
}

}  // namespace

// Expands once per entry in ZR_GL_SCALAR_ENTRIES. params is the parenthesized parameter list and
// args the parenthesized argument list, so "toArgs args" becomes an ordinary call; flags is not
// used here.
#define ZR_GL_SCALAR_BODY(name, flags, params, args) \
  ZR_GL_EXPORT void GLAPIENTRY name params { recorder().record(Fn::name, toArgs args); }
ZR_GL_SCALAR_ENTRIES(ZR_GL_SCALAR_BODY)
#undef ZR_GL_SCALAR_BODY

#define ZR_GL_ARRAY_BODY(name, flags, type, count) \
  ZR_GL_EXPORT void GLAPIENTRY name(const type* v) { recorder().record(Fn::name, withArray({}, v, count)); }
ZR_GL_ARRAY_ENTRIES(ZR_GL_ARRAY_BODY)
#undef ZR_GL_ARRAY_BODY

#define ZR_GL_PNAME_ARRAY_BODY(name, flags, first_type, type)                             \
  ZR_GL_EXPORT void GLAPIENTRY name(first_type first, GLenum pname, const type* params) { \
    recorder().record(Fn::name, withArray(toArgs(first, pname), params, pnameLength(pname))); \
  }
ZR_GL_PNAME_ARRAY_ENTRIES(ZR_GL_PNAME_ARRAY_BODY)
#undef ZR_GL_PNAME_ARRAY_BODY

ZR_GL_EXPORT void GLAPIENTRY glLightModelfv(GLenum pname, const GLfloat* params) {
  // glLightModelfv and glFogfv take no leading target, so they cannot use the three-parameter
  // pname-array macro and are written out by hand.
  recorder().record(Fn::glLightModelfv, withArray(toArgs(pname), params, pnameLength(pname)));
}

ZR_GL_EXPORT void GLAPIENTRY glFogfv(GLenum pname, const GLfloat* params) {
  recorder().record(Fn::glFogfv, withArray(toArgs(pname), params, pnameLength(pname)));
}

ZR_GL_EXPORT void GLAPIENTRY glNewList(GLuint list, GLenum mode) {
  // The glNewList call is recorded before the recorder opens the list, and glEndList below is
  // recorded only after the list is closed.
  recorder().record(Fn::glNewList, toArgs(list, mode));
  recorder().beginList(list, mode);
}

ZR_GL_EXPORT void GLAPIENTRY glEndList(void) {
  recorder().endList();
  recorder().record(Fn::glEndList, {});
}

ZR_GL_EXPORT void GLAPIENTRY glCallList(GLuint list) { recorder().record(Fn::glCallList, toArgs(list)); }

// glGenLists records the range and the first name it handed out.
ZR_GL_EXPORT GLuint GLAPIENTRY glGenLists(GLsizei range) {
  // The names are allocated first so that the first name handed out can be recorded next to the
  // range.
  const GLuint first = recorder().genLists(range);
  recorder().record(Fn::glGenLists, toArgs(range, first));
  return first;
}

ZR_GL_EXPORT void GLAPIENTRY glDeleteLists(GLuint list, GLsizei range) {
  recorder().record(Fn::glDeleteLists, toArgs(list, range));
  recorder().deleteLists(list, range);
}

ZR_GL_EXPORT GLboolean GLAPIENTRY glIsList(GLuint list) {
  recorder().record(Fn::glIsList, toArgs(list));
  return recorder().isList(list) ? GL_TRUE : GL_FALSE;
}

// glGenTextures records n and the names it handed out.
ZR_GL_EXPORT void GLAPIENTRY glGenTextures(GLsizei n, GLuint* textures) {
  // The recorder fills textures before the call is logged, so the log shows the names actually
  // handed out. A negative n records none of them, and a null textures pointer raises
  // GL_INVALID_VALUE even when n is 0.
  recorder().genTextures(n, textures);
  recorder().record(Fn::glGenTextures, withArray(toArgs(n), textures, n > 0 ? n : 0));
}

ZR_GL_EXPORT void GLAPIENTRY glDeleteTextures(GLsizei n, const GLuint* textures) {
  // The names are recorded while the recorder still knows them, and are only then passed to
  // deleteTextures.
  recorder().record(Fn::glDeleteTextures, withArray(toArgs(n), textures, n > 0 ? n : 0));
  recorder().deleteTextures(n, textures);
}

ZR_GL_EXPORT GLboolean GLAPIENTRY glIsTexture(GLuint texture) {
  recorder().record(Fn::glIsTexture, toArgs(texture));
  return recorder().isTexture(texture) ? GL_TRUE : GL_FALSE;
}

ZR_GL_EXPORT void GLAPIENTRY glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width,
                                          GLsizei height, GLint border, GLenum format, GLenum type,
                                          const GLvoid* pixels) {
  // The uploaded bytes are stored with the call, so tests can check image contents as well as the
  // arguments.
  recorder().record(Fn::glTexImage2D, toArgs(target, level, internalFormat, width, height, border, format, type),
                    pixelCopy(width, height, format, type, pixels));
}

ZR_GL_EXPORT void GLAPIENTRY glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset,
                                             GLsizei width, GLsizei height, GLenum format, GLenum type,
                                             const GLvoid* pixels) {
  recorder().record(Fn::glTexSubImage2D, toArgs(target, level, xoffset, yoffset, width, height, format, type),
                    pixelCopy(width, height, format, type, pixels));
}

ZR_GL_EXPORT GLint GLAPIENTRY gluBuild2DMipmaps(GLenum target, GLint internalFormat, GLsizei width, GLsizei height,
                                                GLenum format, GLenum type, const void* data) {
  recorder().record(Fn::gluBuild2DMipmaps, toArgs(target, internalFormat, width, height, format, type),
                    pixelCopy(width, height, format, type, data));
  // The call is recorded either way. The result is GLU_INVALID_VALUE only when width or height is
  // below 1, and 0 otherwise.
  return (width < 1 || height < 1) ? GLU_INVALID_VALUE : 0;
}

ZR_GL_EXPORT GLenum GLAPIENTRY glGetError(void) {
  recorder().record(Fn::glGetError, {});
  return recorder().takeError();
}

// Each stored double is cast to the caller's type, so a stored 2.7 reads as 2 through
// glGetIntegerv.
ZR_GL_EXPORT void GLAPIENTRY glGetIntegerv(GLenum pname, GLint* params) {
  answerQuery(Fn::glGetIntegerv, pname, params);
}

ZR_GL_EXPORT void GLAPIENTRY glGetFloatv(GLenum pname, GLfloat* params) { answerQuery(Fn::glGetFloatv, pname, params); }

ZR_GL_EXPORT void GLAPIENTRY glGetBooleanv(GLenum pname, GLboolean* params) {
  answerQuery(Fn::glGetBooleanv, pname, params);
}

ZR_GL_EXPORT GLboolean GLAPIENTRY glIsEnabled(GLenum cap) {
  recorder().record(Fn::glIsEnabled, toArgs(cap));
  return recorder().isEnabled(cap) ? GL_TRUE : GL_FALSE;
}

ZR_GL_EXPORT const GLubyte* GLAPIENTRY glGetString(GLenum name) {
  recorder().record(Fn::glGetString, toArgs(name));
  const char* text = nullptr;
  // Only these four names have text. Any other name returns a null pointer and raises
  // GL_INVALID_ENUM. The literals have static storage, so the returned pointer stays valid.
  switch (name) {
    case GL_VENDOR: text = "Zorvane test"; break;
    case GL_RENDERER: text = "GL call recorder"; break;
    case GL_VERSION: text = "1.1"; break;
    case GL_EXTENSIONS: text = "GL_EXT_bgra GL_SGIS_generate_mipmap"; break;
    default: recorder().setError(GL_INVALID_ENUM); break;
  }
  return reinterpret_cast<const GLubyte*>(text);
}

ZR_GL_EXPORT const GLubyte* GLAPIENTRY gluErrorString(GLenum error) {
  recorder().record(Fn::gluErrorString, toArgs(error));
  const char* text = "unknown error";
  // Any code not listed gets "unknown error", including GLU's own codes such as the
  // GLU_INVALID_VALUE that gluBuild2DMipmaps returns above.
  switch (error) {
    case GL_NO_ERROR: text = "no error"; break;
    case GL_INVALID_ENUM: text = "invalid enumerant"; break;
    case GL_INVALID_VALUE: text = "invalid value"; break;
    case GL_INVALID_OPERATION: text = "invalid operation"; break;
    case GL_STACK_OVERFLOW: text = "stack overflow"; break;
    case GL_STACK_UNDERFLOW: text = "stack underflow"; break;
    case GL_OUT_OF_MEMORY: text = "out of memory"; break;
    default: break;
  }
  return reinterpret_cast<const GLubyte*>(text);
}
