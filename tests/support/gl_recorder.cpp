/*
 * Records the OpenGL 1.1 and GLU calls made through the generated entry points, and models enough
 * of GL's state to check them, report errors and answer queries. Recorder::record sends each call
 * one of two ways. While a list is being compiled, calls flagged kList are stored in that list.
 * All other calls go to execute(), which applies the glBegin/glEnd rules and expands glCallList.
 * It then hands the call to State::apply for matrices, vertex attributes and capabilities, and to
 * executeResourceCall for textures and pixel storage. As with glGetError, only the first error is
 * kept until takeError clears it. primitives() replays a call sequence through a fresh State and
 * rebuilds the drawn primitives with eye-space vertices.
 */
#include "tests/support/gl_recorder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace glrec {
namespace {

// Bit values for the flags column of the entry tables; flagsOf tests them with a bitwise AND.
constexpr unsigned kList = 1;
constexpr unsigned kPrim = 2;

// Highest depth to which glCallList is followed, both when executing and in expand(); deeper calls
// are dropped silently.
constexpr int kMaxListNesting = 64;
constexpr int kMaxTextureSize = 2048;
constexpr int kMaxModelviewDepth = 32;
// Projection and texture stacks hold at most this many matrices, counting the current one, so one
// push from the initial state fills them.
constexpr int kMaxOtherStackDepth = 2;

struct FnInfo {
  const char* name;
  unsigned flags;
};

// Indexed by Fn, so the order of these tables must match the order of the enum generated from
// them; the static_assert below checks only the count.
const FnInfo kFnInfo[] = {
#define ZR_GL_INFO(name, flags, ...) {#name, flags},
    ZR_GL_SCALAR_ENTRIES(ZR_GL_INFO) ZR_GL_ARRAY_ENTRIES(ZR_GL_INFO) ZR_GL_PNAME_ARRAY_ENTRIES(ZR_GL_INFO)
        ZR_GL_CUSTOM_ENTRIES(ZR_GL_INFO)
#undef ZR_GL_INFO
};
static_assert(sizeof(kFnInfo) / sizeof(kFnInfo[0]) == static_cast<std::size_t>(Fn::Count),
              "one info entry per entry point");

unsigned flagsOf(Fn fn) { return kFnInfo[static_cast<std::size_t>(fn)].flags; }

// Column-major 4x4 matrices in double precision, as GL's matrix calls take them.
using Mat = std::array<double, 16>;

Mat identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

// Returns a*b, where out[4*c+r] is row r of column c. multiplyCurrent post-multiplies, so the
// transform given last is the first one applied to a vertex, as in GL.
Mat multiply(const Mat& a, const Mat& b) {
  Mat out{};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 4; ++k) out[4 * c + r] += a[4 * k + r] * b[4 * c + k];
  return out;
}

// An argument list shorter than 16 yields the identity rather than reading past its end.
Mat fromArgs(const std::vector<double>& args) {
  Mat m = identity();
  if (args.size() >= 16) std::copy(args.begin(), args.begin() + 16, m.begin());
  return m;
}

Mat translation(double x, double y, double z) {
  Mat m = identity();
  m[12] = x;
  m[13] = y;
  m[14] = z;
  return m;
}

Mat scaling(double x, double y, double z) {
  Mat m = identity();
  m[0] = x;
  m[5] = y;
  m[10] = z;
  return m;
}

// glRotate: a right-handed turn by `degrees` about the axis (x, y, z).
Mat rotation(double degrees, double x, double y, double z) {
  const double length = std::sqrt(x * x + y * y + z * z);
  if (length == 0.0) return identity();
  x /= length;
  y /= length;
  z /= length;
  const double a = degrees * M_PI / 180.0;
  const double c = std::cos(a), s = std::sin(a), t = 1.0 - c;
  return {t * x * x + c,     t * x * y + s * z, t * x * z - s * y, 0,
          t * x * y - s * z, t * y * y + c,     t * y * z + s * x, 0,
          t * x * z + s * y, t * y * z - s * x, t * z * z + c,     0,
          0,                 0,                 0,                 1};
}

Mat ortho(double l, double r, double b, double t, double n, double f) {
  Mat m = identity();
  m[0] = 2 / (r - l);
  m[5] = 2 / (t - b);
  m[10] = -2 / (f - n);
  m[12] = -(r + l) / (r - l);
  m[13] = -(t + b) / (t - b);
  m[14] = -(f + n) / (f - n);
  return m;
}

// Column-major, so m[11] = -1 puts -z_eye into clip w. This is the perspective divide's source,
// and it is why the matrix starts from all zeros instead of the identity.
Mat frustum(double l, double r, double b, double t, double n, double f) {
  Mat m{};
  m[0] = 2 * n / (r - l);
  m[5] = 2 * n / (t - b);
  m[8] = (r + l) / (r - l);
  m[9] = (t + b) / (t - b);
  m[10] = -(f + n) / (f - n);
  m[11] = -1;
  m[14] = -2 * f * n / (f - n);
  return m;
}

// fovy*pi/360 is half the vertical angle in radians. With fovy 90 and n 1, top = tan(pi/4) = 1, so
// the frustum spans -aspect..aspect by -1..1 at the near plane.
Mat perspective(double fovy, double aspect, double n, double f) {
  const double top = n * std::tan(fovy * M_PI / 360.0);
  return frustum(-top * aspect, top * aspect, -top, top, n, f);
}

// Arguments are eye (0..2), center (3..5) and up (6..8). f points from eye to center and s = f x
// up is the side axis. u = s x f is the corrected up axis, so up only needs to lie in the right
// plane and need not be unit length or orthogonal to f. These vectors form the rows of the
// rotation, which is then multiplied by a translation by -eye.
Mat lookAt(const std::vector<double>& a) {
  double f[3] = {a[3] - a[0], a[4] - a[1], a[5] - a[2]};
  auto normalize = [](double* v) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length > 0)
      for (int i = 0; i < 3; ++i) v[i] /= length;
  };
  auto cross = [](const double* p, const double* q, double* out) {
    out[0] = p[1] * q[2] - p[2] * q[1];
    out[1] = p[2] * q[0] - p[0] * q[2];
    out[2] = p[0] * q[1] - p[1] * q[0];
  };
  const double up[3] = {a[6], a[7], a[8]};
  double s[3], u[3];
  normalize(f);
  cross(f, up, s);
  normalize(s);
  cross(s, f, u);
  Mat m = identity();
  for (int i = 0; i < 3; ++i) {
    m[4 * i + 0] = s[i];
    m[4 * i + 1] = u[i];
    m[4 * i + 2] = -f[i];
  }
  return multiply(m, translation(-a[0], -a[1], -a[2]));
}

bool isSignedByteColor(Fn fn) {
  return fn == Fn::glColor3b || fn == Fn::glColor4b || fn == Fn::glColor3bv || fn == Fn::glColor4bv;
}

bool isUnsignedByteColor(Fn fn) {
  return fn == Fn::glColor3ub || fn == Fn::glColor4ub || fn == Fn::glColor3ubv || fn == Fn::glColor4ubv;
}

// GL's conversions of byte components to the range the colour takes.
double signedByteToFloat(double c) { return (2.0 * c + 1.0) / 255.0; }
double unsignedByteToFloat(double c) { return c / 255.0; }

// The capabilities glEnable and glDisable accept; any other value raises GL_INVALID_ENUM. query()
// also uses this set to decide whether an unknown pname is an IsEnabled-style question.
const std::set<GLenum>& knownCapabilities() {
  static const std::set<GLenum> caps = {
      GL_ALPHA_TEST,     GL_AUTO_NORMAL,    GL_BLEND,         GL_CLIP_PLANE0,    GL_CLIP_PLANE1,
      GL_CLIP_PLANE2,    GL_CLIP_PLANE3,    GL_CLIP_PLANE4,   GL_CLIP_PLANE5,    GL_COLOR_LOGIC_OP,
      GL_COLOR_MATERIAL, GL_CULL_FACE,      GL_DEPTH_TEST,    GL_DITHER,         GL_FOG,
      GL_LIGHT0,         GL_LIGHT1,         GL_LIGHT2,        GL_LIGHT3,         GL_LIGHT4,
      GL_LIGHT5,         GL_LIGHT6,         GL_LIGHT7,        GL_LIGHTING,       GL_LINE_SMOOTH,
      GL_LINE_STIPPLE,   GL_NORMALIZE,      GL_POINT_SMOOTH,  GL_POLYGON_OFFSET_FILL,
      GL_POLYGON_OFFSET_LINE, GL_POLYGON_OFFSET_POINT, GL_POLYGON_SMOOTH, GL_POLYGON_STIPPLE,
      GL_SCISSOR_TEST,   GL_STENCIL_TEST,   GL_TEXTURE_1D,    GL_TEXTURE_2D,     GL_TEXTURE_GEN_Q,
      GL_TEXTURE_GEN_R,  GL_TEXTURE_GEN_S,  GL_TEXTURE_GEN_T,
  };
  return caps;
}

// Components per pixel. Every format not listed, for example GL_LUMINANCE or GL_ALPHA, counts as
// one.
int componentsOf(GLenum format) {
  switch (format) {
    case GL_RGBA:
    case GL_BGRA:
      return 4;
    case GL_RGB:
    case GL_BGR:
      return 3;
    case GL_LUMINANCE_ALPHA:
      return 2;
    default:
      return 1;
  }
}

// Bytes per component; every type not listed counts as one byte.
int bytesOf(GLenum type) {
  switch (type) {
    case GL_UNSIGNED_SHORT:
    case GL_SHORT:
      return 2;
    case GL_UNSIGNED_INT:
    case GL_INT:
    case GL_FLOAT:
      return 4;
    default:
      return 1;
  }
}

// Subtracting 1 flips the lowest set bit and every bit below it, so the AND is zero only when one
// bit is set: 8 & 7 = 0, but 6 & 5 = 4. Zero and negative values are rejected first.
bool isPowerOfTwo(long value) { return value > 0 && (value & (value - 1)) == 0; }

}  // namespace

const char* fnName(Fn fn) {
  const auto index = static_cast<std::size_t>(fn);
  // Values at or past Count come back as "?" instead of indexing past the table.
  return index < static_cast<std::size_t>(Fn::Count) ? kFnInfo[index].name : "?";
}

// The pointers refer into calls and stay valid only while that vector is not resized or destroyed.
std::vector<const Call*> callsOf(const Calls& calls, Fn fn) {
  std::vector<const Call*> found;
  for (const Call& call : calls)
    if (call.fn == fn) found.push_back(&call);
  return found;
}

std::size_t countOf(const Calls& calls, Fn fn) {
  return static_cast<std::size_t>(
      std::count_if(calls.begin(), calls.end(), [fn](const Call& call) { return call.fn == fn; }));
}

// The state that drawing calls change: matrix stacks, current vertex
// attributes, enabled capabilities, the bound texture and the primitive under
// way. Both the live recorder and primitives() run calls through it.
struct Recorder::State {
  // Chooses which of the three stacks stack() returns. glMatrixMode accepts only the three stack
  // names, so the fallback to modelview in stack() is reached only with GL_MODELVIEW.
  GLenum matrixMode = GL_MODELVIEW;
  // Each stack starts with one identity matrix and never drops below one entry. back() is the
  // current matrix, and size() is the depth reported by query().
  std::vector<Mat> modelview{identity()};
  std::vector<Mat> projection{identity()};
  std::vector<Mat> textureMatrix{identity()};
  // Current attributes start at GL's initial values. Each vertex copies them when it is added, so
  // a change takes effect only for later vertices.
  double color[4] = {1, 1, 1, 1};
  double normal[3] = {0, 0, 1};
  double texCoord[4] = {0, 0, 0, 1};
  // GL_DITHER is the one capability GL starts with enabled.
  std::set<GLenum> enabled{GL_DITHER};
  std::map<Fn, std::vector<double>> settings;  // last arguments of state-setting calls
  GLuint boundTexture = 0;
  bool inBegin = false;
  Primitive current;
  // reset() never sets this for the live recorder, so its primitives are dropped at glEnd; only
  // primitives() collects them.
  std::vector<Primitive>* sink = nullptr;  // where finished primitives go, if anywhere
  // Recorder::reset points this at the recorder's error_. In primitives() it stays null, so errors
  // during a replay are ignored.
  GLenum* error = nullptr;                 // where errors go, if anywhere

  // Keeps the first error only, matching glGetError: later errors are dropped until the pending
  // one is taken.
  void raise(GLenum e) {
    if (error && *error == GL_NO_ERROR) *error = e;
  }

  std::vector<Mat>& stack() {
    if (matrixMode == GL_PROJECTION) return projection;
    if (matrixMode == GL_TEXTURE) return textureMatrix;
    return modelview;
  }

  int maxDepth() const { return matrixMode == GL_MODELVIEW ? kMaxModelviewDepth : kMaxOtherStackDepth; }

  void multiplyCurrent(const Mat& m) { stack().back() = multiply(stack().back(), m); }

  void apply(const Call& call);
  bool applyMatrix(const Call& call);
  bool applyAttribute(const Call& call);
  void addVertex(const std::vector<double>& args);
};

// Returns true when the call is a matrix call, even if it raised an error, so apply() stops
// looking. Every transform multiplies into the matrix selected by matrixMode at the time of the
// call.
bool Recorder::State::applyMatrix(const Call& call) {
  const std::vector<double>& a = call.args;
  switch (call.fn) {
    case Fn::glMatrixMode:
      if (a[0] == GL_MODELVIEW || a[0] == GL_PROJECTION || a[0] == GL_TEXTURE)
        matrixMode = static_cast<GLenum>(a[0]);
      else
        raise(GL_INVALID_ENUM);
      return true;
    case Fn::glLoadIdentity:
      stack().back() = identity();
      return true;
    case Fn::glPushMatrix:
      // size() counts the current matrix. The modelview stack can therefore be pushed 31 times
      // from its initial depth of 1, and the other two stacks once.
      if (static_cast<int>(stack().size()) >= maxDepth())
        raise(GL_STACK_OVERFLOW);
      else
        stack().push_back(stack().back());
      return true;
    case Fn::glPopMatrix:
      // The last matrix is never popped, so back() is always valid.
      if (stack().size() <= 1)
        raise(GL_STACK_UNDERFLOW);
      else
        stack().pop_back();
      return true;
    case Fn::glLoadMatrixf:
    case Fn::glLoadMatrixd:
      stack().back() = fromArgs(a);
      return true;
    case Fn::glMultMatrixf:
    case Fn::glMultMatrixd:
      multiplyCurrent(fromArgs(a));
      return true;
    case Fn::glTranslatef:
    case Fn::glTranslated:
      multiplyCurrent(translation(a[0], a[1], a[2]));
      return true;
    case Fn::glScalef:
    case Fn::glScaled:
      multiplyCurrent(scaling(a[0], a[1], a[2]));
      return true;
    case Fn::glRotatef:
    case Fn::glRotated:
      multiplyCurrent(rotation(a[0], a[1], a[2], a[3]));
      return true;
    case Fn::glOrtho:
      multiplyCurrent(ortho(a[0], a[1], a[2], a[3], a[4], a[5]));
      return true;
    case Fn::gluOrtho2D:
      // gluOrtho2D is glOrtho with near -1 and far 1.
      multiplyCurrent(ortho(a[0], a[1], a[2], a[3], -1, 1));
      return true;
    case Fn::glFrustum:
      multiplyCurrent(frustum(a[0], a[1], a[2], a[3], a[4], a[5]));
      return true;
    case Fn::gluPerspective:
      multiplyCurrent(perspective(a[0], a[1], a[2], a[3]));
      return true;
    case Fn::gluLookAt:
      multiplyCurrent(lookAt(a));
      return true;
    default:
      return false;
  }
}

// Vertices outside glBegin/glEnd are ignored. Missing coordinates default to z = 0 and w = 1, so
// glVertex2f(3, 4) stores (3, 4, 0, 1). The eye position is only the modelview transform of that
// point; no projection is applied.
void Recorder::State::addVertex(const std::vector<double>& args) {
  if (!inBegin) return;
  Vertex v;
  v.object[0] = args.size() > 0 ? args[0] : 0;
  v.object[1] = args.size() > 1 ? args[1] : 0;
  v.object[2] = args.size() > 2 ? args[2] : 0;
  v.object[3] = args.size() > 3 ? args[3] : 1;
  const Mat& m = modelview.back();
  for (int r = 0; r < 4; ++r)
    v.eye[r] = m[r] * v.object[0] + m[4 + r] * v.object[1] + m[8 + r] * v.object[2] + m[12 + r] * v.object[3];
  std::copy(normal, normal + 3, v.normal);
  std::copy(color, color + 4, v.color);
  std::copy(texCoord, texCoord + 4, v.texCoord);
  current.vertices.push_back(v);
}

bool Recorder::State::applyAttribute(const Call& call) {
  const std::vector<double>& a = call.args;
  switch (call.fn) {
    case Fn::glVertex2f: case Fn::glVertex2i: case Fn::glVertex2d: case Fn::glVertex3f:
    case Fn::glVertex3d: case Fn::glVertex3i: case Fn::glVertex4f: case Fn::glVertex2fv:
    case Fn::glVertex3fv: case Fn::glVertex3dv: case Fn::glVertex4fv:
      addVertex(a);
      return true;
    case Fn::glNormal3b:
      // Only the byte form is rescaled. Float and double normals are stored as given, without
      // normalising.
      for (int i = 0; i < 3; ++i) normal[i] = signedByteToFloat(a[i]);
      return true;
    case Fn::glNormal3f: case Fn::glNormal3d: case Fn::glNormal3fv: case Fn::glNormal3dv:
      std::copy(a.begin(), a.begin() + 3, normal);
      return true;
    case Fn::glColor3f: case Fn::glColor4f: case Fn::glColor3d: case Fn::glColor4d:
    case Fn::glColor3b: case Fn::glColor4b: case Fn::glColor3ub: case Fn::glColor4ub:
    case Fn::glColor3fv: case Fn::glColor4fv: case Fn::glColor3bv: case Fn::glColor4bv:
    case Fn::glColor3ubv: case Fn::glColor4ubv:
      // A three-component call sets alpha to 1 instead of keeping the old alpha. For example,
      // glColor3ub(255, 0, 0) gives (1, 0, 0, 1).
      for (std::size_t i = 0; i < 4; ++i) {
        if (i >= a.size()) {
          color[i] = 1.0;  // alpha of the three-component forms
        } else {
          color[i] = isSignedByteColor(call.fn)     ? signedByteToFloat(a[i])
                     : isUnsignedByteColor(call.fn) ? unsignedByteToFloat(a[i])
                                                    : a[i];
        }
      }
      return true;
    case Fn::glTexCoord1f: case Fn::glTexCoord2f: case Fn::glTexCoord2d: case Fn::glTexCoord2i:
    case Fn::glTexCoord3f: case Fn::glTexCoord4f: case Fn::glTexCoord2fv:
      // Missing components default to t = r = 0 and q = 1, so glTexCoord1f(0.5) gives (0.5, 0, 0,
      // 1).
      for (std::size_t i = 0; i < 4; ++i) texCoord[i] = i < a.size() ? a[i] : (i == 3 ? 1 : 0);
      return true;
    default:
      return false;
  }
}

void Recorder::State::apply(const Call& call) {
  // Attribute and matrix calls are handled by the helpers. Everything else falls through to the
  // switch below, and calls with no modelled state reach its default and change nothing.
  if (applyAttribute(call) || applyMatrix(call)) return;
  const std::vector<double>& a = call.args;
  switch (call.fn) {
    case Fn::glBegin:
      if (inBegin) {
        raise(GL_INVALID_OPERATION);
      } else if (a[0] < GL_POINTS || a[0] > GL_POLYGON) {
        raise(GL_INVALID_ENUM);
      } else {
        inBegin = true;
        current = Primitive{};
        current.mode = static_cast<GLenum>(a[0]);
        // Texturing and the binding are captured at glBegin. Changes inside the pair are blocked
        // by execute() and would not affect this primitive.
        current.textured = enabled.count(GL_TEXTURE_2D) != 0;
        current.texture = boundTexture;
      }
      break;
    case Fn::glEnd:
      if (!inBegin) {
        raise(GL_INVALID_OPERATION);
      } else {
        inBegin = false;
        // current is moved out and then not touched again until the next glBegin replaces it with
        // a fresh Primitive.
        if (sink) sink->push_back(std::move(current));
      }
      break;
    case Fn::glEnable:
    case Fn::glDisable:
      if (!knownCapabilities().count(static_cast<GLenum>(a[0])))
        raise(GL_INVALID_ENUM);
      else if (call.fn == Fn::glEnable)
        enabled.insert(static_cast<GLenum>(a[0]));
      else
        enabled.erase(static_cast<GLenum>(a[0]));
      break;
    case Fn::glBindTexture:
      // GL_TEXTURE_1D binds pass validation but leave the 2D binding, the only one tracked,
      // unchanged.
      if (a[0] != GL_TEXTURE_2D && a[0] != GL_TEXTURE_1D)
        raise(GL_INVALID_ENUM);
      else if (a[0] == GL_TEXTURE_2D)
        boundTexture = static_cast<GLuint>(a[1]);
      break;
    case Fn::glAlphaFunc: case Fn::glBlendFunc: case Fn::glCullFace: case Fn::glFrontFace:
    case Fn::glDepthMask: case Fn::glDepthFunc: case Fn::glShadeModel: case Fn::glPolygonOffset:
    case Fn::glViewport: case Fn::glLightModeli: case Fn::glLightModelf:
      // Only the latest arguments are kept. query() reads them back and falls back to GL's
      // defaults for calls never made.
      settings[call.fn] = a;
      break;
    default:
      break;
  }
}

Recorder& Recorder::instance() {
  // Never destroyed: modules may still call GL from their own destructors
  // while the process exits.
  static Recorder* const recorder = new Recorder;
  return *recorder;
}

Recorder::Recorder() { reset(); }

Recorder::~Recorder() = default;

// Puts the recorder back to a fresh context. Name 0 is the default texture object, which always
// exists and is excluded from textureCount(). Error reporting is reconnected to the new State.
void Recorder::reset() {
  calls_.clear();
  lists_.clear();
  compiling_ = false;
  compileAndExecute_ = false;
  compilingName_ = 0;
  compilingCalls_.clear();
  reservedTextures_.clear();
  textures_.clear();
  textures_[0] = TextureObject{};
  error_ = GL_NO_ERROR;
  unpackAlignment_ = 4;
  packAlignment_ = 4;
  nextListHint_ = 1;
  state_ = std::make_unique<State>();
  state_->error = &error_;
}

bool Recorder::isList(GLuint name) const { return lists_.count(name) != 0; }

const Calls* Recorder::list(GLuint name) const {
  const auto found = lists_.find(name);
  return found == lists_.end() ? nullptr : &found->second;
}

std::vector<GLuint> Recorder::listNames() const {
  std::vector<GLuint> names;
  for (const auto& entry : lists_) names.push_back(entry.first);
  return names;
}

// Inlines each glCallList by its list's current contents, not the contents at the time the call
// was recorded. Calls naming a missing list, and lists nested kMaxListNesting deep, vanish from
// the output. The glCallList calls themselves are never copied.
void Recorder::expandInto(const Calls& calls, Calls& out, int depth) const {
  for (const Call& call : calls) {
    if (call.fn != Fn::glCallList) {
      out.push_back(call);
      continue;
    }
    const Calls* contents = list(static_cast<GLuint>(call.arg(0)));
    if (contents && depth < kMaxListNesting) expandInto(*contents, out, depth + 1);
  }
}

Calls Recorder::expand(const Calls& calls) const {
  Calls out;
  expandInto(calls, out, 0);
  return out;
}

Calls Recorder::expandList(GLuint name) const {
  const Calls* contents = list(name);
  return contents ? expand(*contents) : Calls{};
}

const TextureObject* Recorder::texture(GLuint name) const {
  const auto found = textures_.find(name);
  return found == textures_.end() ? nullptr : &found->second;
}

std::size_t Recorder::textureCount() const { return textures_.size() - 1; }  // without the default texture

GLuint Recorder::boundTexture() const { return state_->boundTexture; }

bool Recorder::isEnabled(GLenum cap) const { return state_->enabled.count(cap) != 0; }

void Recorder::setError(GLenum error) {
  if (error_ == GL_NO_ERROR) error_ = error;
}

GLenum Recorder::takeError() {
  const GLenum error = error_;
  error_ = GL_NO_ERROR;
  return error;
}

// Calls flagged kList are held back while a list is being compiled. GL_COMPILE stores them only,
// and GL_COMPILE_AND_EXECUTE also runs and logs them. Calls without kList, such as glGenLists or
// queries, always run at once, even during compilation.
void Recorder::record(Fn fn, std::vector<double> args, std::vector<std::uint8_t> data) {
  Call call{fn, std::move(args), std::move(data)};
  if (compiling_ && (flagsOf(fn) & kList)) {
    if (compileAndExecute_) {
      execute(call, 0);
      calls_.push_back(call);
    }
    compilingCalls_.push_back(std::move(call));
    return;
  }
  execute(call, 0);
  calls_.push_back(std::move(call));
}

// Inside glBegin/glEnd only kPrim calls are allowed. Anything else sets GL_INVALID_OPERATION and
// is skipped, so it has no effect on state.
void Recorder::execute(const Call& call, int depth) {
  if (state_->inBegin && !(flagsOf(call.fn) & kPrim)) {
    setError(GL_INVALID_OPERATION);
    return;
  }
  if (call.fn == Fn::glCallList) {
    const Calls* contents = list(static_cast<GLuint>(call.arg(0)));
    if (!contents || depth >= kMaxListNesting) return;
    // Each inner call goes through the same checks, with depth + 1 bounding recursion when lists
    // call themselves or each other.
    for (const Call& inner : *contents) execute(inner, depth + 1);
    return;
  }
  // State runs first, so for glBindTexture executeResourceCall already sees the new binding.
  // Texture calls that follow act on that object.
  state_->apply(call);
  executeResourceCall(call);
}

// The checks run in order and the first failure decides the error: an open glBegin or a list
// already compiling is checked before name 0, which is checked before a bad mode.
void Recorder::beginList(GLuint name, GLenum mode) {
  if (state_->inBegin || compiling_) {
    setError(GL_INVALID_OPERATION);
  } else if (name == 0) {
    setError(GL_INVALID_VALUE);
  } else if (mode != GL_COMPILE && mode != GL_COMPILE_AND_EXECUTE) {
    setError(GL_INVALID_ENUM);
  } else {
    compiling_ = true;
    compileAndExecute_ = mode == GL_COMPILE_AND_EXECUTE;
    compilingName_ = name;
    compilingCalls_.clear();
  }
}

void Recorder::endList() {
  if (state_->inBegin || !compiling_) {
    setError(GL_INVALID_OPERATION);
    return;
  }
  // Replaces any list already stored under this name. The clear after the move puts the moved-from
  // vector into a known empty state.
  lists_[compilingName_] = std::move(compilingCalls_);
  compilingCalls_.clear();
  compiling_ = false;
  compilingName_ = 0;
}

// Range 0 returns 0 without an error.
GLuint Recorder::genLists(GLsizei range) {
  if (state_->inBegin) {
    setError(GL_INVALID_OPERATION);
    return 0;
  }
  if (range < 0) {
    setError(GL_INVALID_VALUE);
    return 0;
  }
  if (range == 0) return 0;
  // The lowest block of `range` unused names, as drivers hand them out.
  GLuint first = nextListHint_;
  // Each clash moves the start just past the clashing name. With lists {1, 2, 5}, hint 1 and range
  // 2, the start goes 1 -> 2 -> 3. Then 5 is not below 3 + 2, so names 3 and 4 are returned.
  for (auto used = lists_.lower_bound(first); used != lists_.end() && used->first < first + range;
       used = lists_.lower_bound(first)) {
    first = used->first + 1;
  }
  for (GLsizei i = 0; i < range; ++i) lists_[first + i];  // generated names are empty lists
  // The hint advances only when the block began exactly at it. In the example above it stays at 1,
  // and the next search starts from there again.
  if (first == nextListHint_) nextListHint_ = first + range;
  return first;
}

void Recorder::deleteLists(GLuint first, GLsizei range) {
  if (state_->inBegin) {
    setError(GL_INVALID_OPERATION);
    return;
  }
  if (range < 0) {
    setError(GL_INVALID_VALUE);
    return;
  }
  // The sum is done in 64 bits. A range that reaches past the largest GLuint therefore erases up
  // to the end of the map instead of wrapping to a small bound.
  const std::uint64_t end = static_cast<std::uint64_t>(first) + static_cast<std::uint64_t>(range);
  lists_.erase(lists_.lower_bound(first),
               end > 0xFFFFFFFFull ? lists_.end() : lists_.lower_bound(static_cast<GLuint>(end)));
  // Deleted names below the hint become reusable, so the hint moves back to them. It is never set
  // below 1, because 0 is not a valid list name.
  if (range > 0 && first < nextListHint_) nextListHint_ = std::max<GLuint>(first, 1);
}

void Recorder::genTextures(GLsizei n, GLuint* names) {
  if (state_->inBegin) {
    setError(GL_INVALID_OPERATION);
    return;
  }
  if (n < 0) {
    setError(GL_INVALID_VALUE);
    return;
  }
  // Each call searches from 1 and skips names that are reserved or already exist. With {1, 3}
  // taken, asking for two names gives 2 and 4. Names are reserved even when names is null.
  GLuint candidate = 1;
  for (GLsizei i = 0; i < n; ++i) {
    while (reservedTextures_.count(candidate) || textures_.count(candidate)) ++candidate;
    reservedTextures_.insert(candidate);
    if (names) names[i] = candidate;
  }
}

void Recorder::deleteTextures(GLsizei n, const GLuint* names) {
  if (state_->inBegin) {
    setError(GL_INVALID_OPERATION);
    return;
  }
  if (n < 0) {
    setError(GL_INVALID_VALUE);
    return;
  }
  // Name 0 is skipped, so the default texture is never deleted. Deleting the bound texture falls
  // back to binding 0.
  for (GLsizei i = 0; names && i < n; ++i) {
    if (names[i] == 0) continue;
    reservedTextures_.erase(names[i]);
    textures_.erase(names[i]);
    if (state_->boundTexture == names[i]) state_->boundTexture = 0;
  }
}

// A generated name counts as a texture only after its first bind creates the object, as in GL.
bool Recorder::isTexture(GLuint name) const { return name != 0 && textures_.count(name) != 0; }

void Recorder::executeResourceCall(const Call& call) {
  const std::vector<double>& a = call.args;
  // operator[] makes sure the bound object exists. This is needed for the default texture 0 and
  // for names bound before this call.
  TextureObject& bound = textures_[state_->boundTexture];
  switch (call.fn) {
    case Fn::glBindTexture:
      if (a[0] == GL_TEXTURE_2D && a[1] != 0) {
        reservedTextures_.insert(static_cast<GLuint>(a[1]));
        textures_[static_cast<GLuint>(a[1])];  // the first bind creates the object
      }
      break;
    case Fn::glTexParameteri: case Fn::glTexParameterf: case Fn::glTexParameterfv: case Fn::glTexParameteriv:
      // Parameters are stored only for the 2D target; a vector form records just its first
      // element.
      if (a[0] == GL_TEXTURE_2D && a.size() >= 3) bound.parameters[static_cast<GLenum>(a[1])] = a[2];
      break;
    case Fn::glTexImage2D: {
      // Arguments are target, level, internalformat, width, height, border, format and type, and
      // the pixel bytes travel in call.data.
      const int level = static_cast<int>(a[1]);
      const long width = static_cast<long>(a[3]), height = static_cast<long>(a[4]);
      const int border = static_cast<int>(a[5]);
      if (a[0] != GL_TEXTURE_2D) {
        setError(GL_INVALID_ENUM);
      } else if (level < 0 || width < 0 || height < 0 || (border != 0 && border != 1) ||
                 width - 2 * border > kMaxTextureSize || height - 2 * border > kMaxTextureSize ||
                 (width > 0 && !isPowerOfTwo(width - 2 * border)) ||
                 (height > 0 && !isPowerOfTwo(height - 2 * border))) {
        setError(GL_INVALID_VALUE);  // GL 1.1 takes power-of-two sizes only
      } else {
        bound.levels[level] = Image{static_cast<GLint>(a[2]), static_cast<GLsizei>(width),
                                    static_cast<GLsizei>(height), static_cast<GLenum>(a[6]),
                                    static_cast<GLenum>(a[7]), call.data};
      }
      break;
    }
    case Fn::glTexSubImage2D: {
      // The region is checked against the stored level's size but no pixels are written; xoffset,
      // yoffset, width and height are arguments 2 to 5.
      const auto level = bound.levels.find(static_cast<GLint>(a[1]));
      if (a[0] != GL_TEXTURE_2D) {
        setError(GL_INVALID_ENUM);
      } else if (level == bound.levels.end() || a[2] < 0 || a[3] < 0 || a[4] < 0 || a[5] < 0 ||
                 a[2] + a[4] > level->second.width || a[3] + a[5] > level->second.height) {
        setError(GL_INVALID_VALUE);
      }
      break;
    }
    case Fn::gluBuild2DMipmaps:
      // Only level 0 is stored, together with the mipmapsBuilt flag. A target other than 2D, or a
      // size below 1, is ignored without an error.
      if (a[0] == GL_TEXTURE_2D && a[2] >= 1 && a[3] >= 1) {
        bound.levels[0] = Image{static_cast<GLint>(a[1]), static_cast<GLsizei>(a[2]), static_cast<GLsizei>(a[3]),
                                static_cast<GLenum>(a[4]), static_cast<GLenum>(a[5]), call.data};
        bound.mipmapsBuilt = true;
      }
      break;
    case Fn::glPixelStorei:
      // Any value other than 1, 2, 4 or 8 raises GL_INVALID_VALUE, whatever the pname. Pnames
      // other than the two alignments are accepted but not stored.
      if (a[1] != 1 && a[1] != 2 && a[1] != 4 && a[1] != 8)
        setError(GL_INVALID_VALUE);
      else if (a[0] == GL_UNPACK_ALIGNMENT)
        unpackAlignment_ = static_cast<int>(a[1]);
      else if (a[0] == GL_PACK_ALIGNMENT)
        packAlignment_ = static_cast<int>(a[1]);
      break;
    default:
      break;
  }
}

// Size of a client image under the current unpack alignment. Every row but the last is padded to a
// multiple of the alignment. For example, 3 RGB unsigned-byte pixels per row give 9 bytes, padded
// to 12, so 2 rows need 12 + 9 = 21 bytes. Non-positive sizes, or sides over 65536, give 0.
std::size_t Recorder::imageBytes(GLsizei width, GLsizei height, GLenum format, GLenum type) const {
  constexpr GLsizei kLargestSide = 1 << 16;
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return 0;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * componentsOf(format) * bytesOf(type);
  const std::size_t alignment = static_cast<std::size_t>(unpackAlignment_);
  const std::size_t stride = (rowBytes + alignment - 1) / alignment * alignment;
  return stride * static_cast<std::size_t>(height - 1) + rowBytes;
}

// Writes the values for pname into values and returns how many were written. The buffer must hold
// up to 16, for the matrix pnames. Unknown pnames that are capabilities answer as glIsEnabled
// would, and anything else sets GL_INVALID_ENUM and returns 0.
int Recorder::query(GLenum pname, double* values) {
  if (state_->inBegin) {
    setError(GL_INVALID_OPERATION);
    return 0;
  }
  const State& s = *state_;
  auto one = [values](double v) {
    values[0] = v;
    return 1;
  };
  auto matrix = [values](const Mat& m) {
    std::copy(m.begin(), m.end(), values);
    return 16;
  };
  // Reads argument i of the last call to fn, or returns GL's initial value when that call has not
  // been made.
  auto setting = [&s](Fn fn, std::size_t i, double fallback) {
    const auto found = s.settings.find(fn);
    return found != s.settings.end() && i < found->second.size() ? found->second[i] : fallback;
  };
  switch (pname) {
    case GL_MATRIX_MODE: return one(s.matrixMode);
    case GL_MODELVIEW_STACK_DEPTH: return one(static_cast<double>(s.modelview.size()));
    case GL_PROJECTION_STACK_DEPTH: return one(static_cast<double>(s.projection.size()));
    case GL_TEXTURE_STACK_DEPTH: return one(static_cast<double>(s.textureMatrix.size()));
    case GL_MODELVIEW_MATRIX: return matrix(s.modelview.back());
    case GL_PROJECTION_MATRIX: return matrix(s.projection.back());
    case GL_TEXTURE_MATRIX: return matrix(s.textureMatrix.back());
    case GL_MAX_MODELVIEW_STACK_DEPTH: return one(kMaxModelviewDepth);
    case GL_MAX_PROJECTION_STACK_DEPTH: return one(kMaxOtherStackDepth);
    case GL_MAX_TEXTURE_STACK_DEPTH: return one(kMaxOtherStackDepth);
    case GL_MAX_TEXTURE_SIZE: return one(kMaxTextureSize);
    case GL_MAX_LIST_NESTING: return one(kMaxListNesting);
    case GL_LIST_INDEX: return one(compilingList());
    case GL_LIST_MODE: return one(compiling_ ? (compileAndExecute_ ? GL_COMPILE_AND_EXECUTE : GL_COMPILE) : 0);
    case GL_TEXTURE_BINDING_2D: return one(s.boundTexture);
    case GL_UNPACK_ALIGNMENT: return one(unpackAlignment_);
    case GL_PACK_ALIGNMENT: return one(packAlignment_);
    case GL_DEPTH_WRITEMASK: return one(setting(Fn::glDepthMask, 0, GL_TRUE));
    case GL_CULL_FACE_MODE: return one(setting(Fn::glCullFace, 0, GL_BACK));
    case GL_FRONT_FACE: return one(setting(Fn::glFrontFace, 0, GL_CCW));
    case GL_SHADE_MODEL: return one(setting(Fn::glShadeModel, 0, GL_SMOOTH));
    case GL_ALPHA_TEST_FUNC: return one(setting(Fn::glAlphaFunc, 0, GL_ALWAYS));
    case GL_ALPHA_TEST_REF: return one(setting(Fn::glAlphaFunc, 1, 0));
    case GL_BLEND_SRC: return one(setting(Fn::glBlendFunc, 0, GL_ONE));
    case GL_BLEND_DST: return one(setting(Fn::glBlendFunc, 1, GL_ZERO));
    case GL_DEPTH_FUNC: return one(setting(Fn::glDepthFunc, 0, GL_LESS));
    case GL_CURRENT_COLOR: std::copy(s.color, s.color + 4, values); return 4;
    case GL_CURRENT_NORMAL: std::copy(s.normal, s.normal + 3, values); return 3;
    case GL_CURRENT_TEXTURE_COORDS: std::copy(s.texCoord, s.texCoord + 4, values); return 4;
    case GL_VIEWPORT:
      for (int i = 0; i < 4; ++i) values[i] = setting(Fn::glViewport, i, 0);
      return 4;
    default:
      if (knownCapabilities().count(pname)) return one(isEnabled(pname) ? 1 : 0);
      setError(GL_INVALID_ENUM);
      return 0;
  }
}

// Uses a fresh State with its own matrix stacks and attributes, so the recorder's live state is
// neither read nor changed. glCallList falls to apply's default and draws nothing; expand()
// inlines the lists beforehand.
std::vector<Primitive> primitives(const Calls& calls) {
  std::vector<Primitive> drawn;
  Recorder::State state;
  state.sink = &drawn;
  for (const Call& call : calls) state.apply(call);
  return drawn;
}

}  // namespace glrec
