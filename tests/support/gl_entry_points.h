#pragma once
// The OpenGL 1.1 and GLU entry points the recorder implements, one line each.
// Adding an entry point is one line in one of these tables; the recorder's
// function enum, its name table and (for the first three tables) the function
// bodies are generated from them.
//
// Flags: kList  - compiled into a display list in compile mode (GL's list
//                 rules); other calls always execute at once.
//        kPrim  - allowed between glBegin and glEnd.

// Functions whose arguments are all scalars: X(name, flags, (parameters), (arguments)).
#define ZR_GL_SCALAR_ENTRIES(X)                                                                               \
  X(glBegin, kList, (GLenum mode), (mode))                                                                    \
  X(glEnd, kList | kPrim, (void), ())                                                                         \
  X(glVertex2f, kList | kPrim, (GLfloat x, GLfloat y), (x, y))                                                \
  X(glVertex2i, kList | kPrim, (GLint x, GLint y), (x, y))                                                    \
  X(glVertex2d, kList | kPrim, (GLdouble x, GLdouble y), (x, y))                                              \
  X(glVertex3f, kList | kPrim, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                  \
  X(glVertex3d, kList | kPrim, (GLdouble x, GLdouble y, GLdouble z), (x, y, z))                               \
  X(glVertex3i, kList | kPrim, (GLint x, GLint y, GLint z), (x, y, z))                                        \
  X(glVertex4f, kList | kPrim, (GLfloat x, GLfloat y, GLfloat z, GLfloat w), (x, y, z, w))                    \
  X(glNormal3f, kList | kPrim, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                  \
  X(glNormal3d, kList | kPrim, (GLdouble x, GLdouble y, GLdouble z), (x, y, z))                               \
  X(glNormal3b, kList | kPrim, (GLbyte x, GLbyte y, GLbyte z), (x, y, z))                                     \
  X(glColor3f, kList | kPrim, (GLfloat r, GLfloat g, GLfloat b), (r, g, b))                                   \
  X(glColor4f, kList | kPrim, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a))                     \
  X(glColor3d, kList | kPrim, (GLdouble r, GLdouble g, GLdouble b), (r, g, b))                                \
  X(glColor4d, kList | kPrim, (GLdouble r, GLdouble g, GLdouble b, GLdouble a), (r, g, b, a))                 \
  X(glColor3b, kList | kPrim, (GLbyte r, GLbyte g, GLbyte b), (r, g, b))                                      \
  X(glColor4b, kList | kPrim, (GLbyte r, GLbyte g, GLbyte b, GLbyte a), (r, g, b, a))                         \
  X(glColor3ub, kList | kPrim, (GLubyte r, GLubyte g, GLubyte b), (r, g, b))                                  \
  X(glColor4ub, kList | kPrim, (GLubyte r, GLubyte g, GLubyte b, GLubyte a), (r, g, b, a))                    \
  X(glTexCoord1f, kList | kPrim, (GLfloat s), (s))                                                            \
  X(glTexCoord2f, kList | kPrim, (GLfloat s, GLfloat t), (s, t))                                              \
  X(glTexCoord2d, kList | kPrim, (GLdouble s, GLdouble t), (s, t))                                            \
  X(glTexCoord2i, kList | kPrim, (GLint s, GLint t), (s, t))                                                  \
  X(glTexCoord3f, kList | kPrim, (GLfloat s, GLfloat t, GLfloat r), (s, t, r))                                \
  X(glTexCoord4f, kList | kPrim, (GLfloat s, GLfloat t, GLfloat r, GLfloat q), (s, t, r, q))                  \
  X(glMaterialf, kList | kPrim, (GLenum face, GLenum pname, GLfloat param), (face, pname, param))              \
  X(glMateriali, kList | kPrim, (GLenum face, GLenum pname, GLint param), (face, pname, param))                \
  X(glMatrixMode, kList, (GLenum mode), (mode))                                                               \
  X(glLoadIdentity, kList, (void), ())                                                                        \
  X(glPushMatrix, kList, (void), ())                                                                          \
  X(glPopMatrix, kList, (void), ())                                                                           \
  X(glTranslatef, kList, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                        \
  X(glTranslated, kList, (GLdouble x, GLdouble y, GLdouble z), (x, y, z))                                     \
  X(glRotatef, kList, (GLfloat angle, GLfloat x, GLfloat y, GLfloat z), (angle, x, y, z))                     \
  X(glRotated, kList, (GLdouble angle, GLdouble x, GLdouble y, GLdouble z), (angle, x, y, z))                 \
  X(glScalef, kList, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                            \
  X(glScaled, kList, (GLdouble x, GLdouble y, GLdouble z), (x, y, z))                                         \
  X(glOrtho, kList, (GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f),                 \
    (l, r, b, t, n, f))                                                                                       \
  X(glFrustum, kList, (GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f),               \
    (l, r, b, t, n, f))                                                                                       \
  X(glViewport, kList, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))              \
  X(glEnable, kList, (GLenum cap), (cap))                                                                     \
  X(glDisable, kList, (GLenum cap), (cap))                                                                    \
  X(glAlphaFunc, kList, (GLenum func, GLclampf ref), (func, ref))                                             \
  X(glBlendFunc, kList, (GLenum sfactor, GLenum dfactor), (sfactor, dfactor))                                 \
  X(glCullFace, kList, (GLenum mode), (mode))                                                                 \
  X(glFrontFace, kList, (GLenum mode), (mode))                                                                \
  X(glDepthMask, kList, (GLboolean flag), (flag))                                                             \
  X(glDepthFunc, kList, (GLenum func), (func))                                                                \
  X(glShadeModel, kList, (GLenum mode), (mode))                                                               \
  X(glPolygonOffset, kList, (GLfloat factor, GLfloat units), (factor, units))                                 \
  X(glPolygonMode, kList, (GLenum face, GLenum mode), (face, mode))                                           \
  X(glLineWidth, kList, (GLfloat width), (width))                                                             \
  X(glPointSize, kList, (GLfloat size), (size))                                                               \
  X(glColorMask, kList, (GLboolean r, GLboolean g, GLboolean b, GLboolean a), (r, g, b, a))                   \
  X(glColorMaterial, kList, (GLenum face, GLenum mode), (face, mode))                                         \
  X(glHint, kList, (GLenum target, GLenum mode), (target, mode))                                              \
  X(glPushAttrib, kList, (GLbitfield mask), (mask))                                                           \
  X(glPopAttrib, kList, (void), ())                                                                           \
  X(glClear, kList, (GLbitfield mask), (mask))                                                                \
  X(glClearColor, kList, (GLclampf r, GLclampf g, GLclampf b, GLclampf a), (r, g, b, a))                      \
  X(glClearDepth, kList, (GLclampd depth), (depth))                                                           \
  X(glScissor, kList, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))               \
  X(glLightModeli, kList, (GLenum pname, GLint param), (pname, param))                                        \
  X(glLightModelf, kList, (GLenum pname, GLfloat param), (pname, param))                                      \
  X(glLightf, kList, (GLenum light, GLenum pname, GLfloat param), (light, pname, param))                      \
  X(glLighti, kList, (GLenum light, GLenum pname, GLint param), (light, pname, param))                        \
  X(glFogf, kList, (GLenum pname, GLfloat param), (pname, param))                                             \
  X(glFogi, kList, (GLenum pname, GLint param), (pname, param))                                               \
  X(glBindTexture, kList, (GLenum target, GLuint texture), (target, texture))                                 \
  X(glTexParameteri, kList, (GLenum target, GLenum pname, GLint param), (target, pname, param))               \
  X(glTexParameterf, kList, (GLenum target, GLenum pname, GLfloat param), (target, pname, param))             \
  X(glTexEnvi, kList, (GLenum target, GLenum pname, GLint param), (target, pname, param))                     \
  X(glTexEnvf, kList, (GLenum target, GLenum pname, GLfloat param), (target, pname, param))                   \
  X(glPixelStorei, 0, (GLenum pname, GLint param), (pname, param))                                            \
  X(glFlush, 0, (void), ())                                                                                   \
  X(glFinish, 0, (void), ())                                                                                  \
  X(gluPerspective, kList, (GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar),                   \
    (fovy, aspect, zNear, zFar))                                                                              \
  X(gluOrtho2D, kList, (GLdouble l, GLdouble r, GLdouble b, GLdouble t), (l, r, b, t))                        \
  X(gluLookAt, kList,                                                                                         \
    (GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY, GLdouble centerZ,       \
     GLdouble upX, GLdouble upY, GLdouble upZ),                                                               \
    (eyeX, eyeY, eyeZ, centerX, centerY, centerZ, upX, upY, upZ))

// Functions taking one array of a fixed length: X(name, flags, element type, length).
#define ZR_GL_ARRAY_ENTRIES(X)                  \
  X(glVertex2fv, kList | kPrim, GLfloat, 2)     \
  X(glVertex3fv, kList | kPrim, GLfloat, 3)     \
  X(glVertex3dv, kList | kPrim, GLdouble, 3)    \
  X(glVertex4fv, kList | kPrim, GLfloat, 4)     \
  X(glNormal3fv, kList | kPrim, GLfloat, 3)     \
  X(glNormal3dv, kList | kPrim, GLdouble, 3)    \
  X(glColor3fv, kList | kPrim, GLfloat, 3)      \
  X(glColor4fv, kList | kPrim, GLfloat, 4)      \
  X(glColor3bv, kList | kPrim, GLbyte, 3)       \
  X(glColor4bv, kList | kPrim, GLbyte, 4)       \
  X(glColor3ubv, kList | kPrim, GLubyte, 3)     \
  X(glColor4ubv, kList | kPrim, GLubyte, 4)     \
  X(glTexCoord2fv, kList | kPrim, GLfloat, 2)   \
  X(glLoadMatrixf, kList, GLfloat, 16)          \
  X(glLoadMatrixd, kList, GLdouble, 16)         \
  X(glMultMatrixf, kList, GLfloat, 16)          \
  X(glMultMatrixd, kList, GLdouble, 16)

// Functions (first, pname, const T* params) whose array length follows pname:
// X(name, flags, first parameter type, element type).
#define ZR_GL_PNAME_ARRAY_ENTRIES(X)                   \
  X(glMaterialfv, kList | kPrim, GLenum, GLfloat)      \
  X(glMaterialiv, kList | kPrim, GLenum, GLint)        \
  X(glLightfv, kList, GLenum, GLfloat)                 \
  X(glLightiv, kList, GLenum, GLint)                   \
  X(glTexEnvfv, kList, GLenum, GLfloat)                \
  X(glTexEnviv, kList, GLenum, GLint)                  \
  X(glTexParameterfv, kList, GLenum, GLfloat)          \
  X(glTexParameteriv, kList, GLenum, GLint)

// Functions with hand-written bodies (lists, names, queries, images): X(name, flags).
#define ZR_GL_CUSTOM_ENTRIES(X)      \
  X(glLightModelfv, kList)           \
  X(glFogfv, kList)                  \
  X(glNewList, 0)                    \
  X(glEndList, 0)                    \
  X(glCallList, kList | kPrim)       \
  X(glGenLists, 0)                   \
  X(glDeleteLists, 0)                \
  X(glIsList, 0)                     \
  X(glGenTextures, 0)                \
  X(glDeleteTextures, 0)             \
  X(glIsTexture, 0)                  \
  X(glTexImage2D, kList)             \
  X(glTexSubImage2D, kList)          \
  X(gluBuild2DMipmaps, kList)        \
  X(glGetError, 0)                   \
  X(glGetIntegerv, 0)                \
  X(glGetFloatv, 0)                  \
  X(glGetBooleanv, 0)                \
  X(glIsEnabled, 0)                  \
  X(glGetString, 0)                  \
  X(gluErrorString, 0)
