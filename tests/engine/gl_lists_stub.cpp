/*
 * Keeps live list names in a set and every deleted name in call order, so glIsList and
 * glDeleteLists answer without OpenGL; resetLists restarts naming at 1.
 */
#include "gl_lists_stub.h"

#include <set>

namespace {

std::set<GLuint> gLive;
std::vector<GLuint> gDeleted;
GLuint gNextName = 1;
int gIsListCalls = 0;

}  // namespace

namespace gltest {

GLuint generateLists(int count) {
  GLuint first = gNextName;
  for (int i = 0; i < count; ++i) gLive.insert(gNextName++);
  return first;
}

const std::vector<GLuint>& deletedLists() { return gDeleted; }

int isListCalls() { return gIsListCalls; }

void resetLists() {
  gLive.clear();
  gDeleted.clear();
  gNextName = 1;
  gIsListCalls = 0;
}

}  // namespace gltest

extern "C" {

GLboolean GLAPIENTRY glIsList(GLuint list) {
  ++gIsListCalls;
  return gLive.count(list) != 0 ? GL_TRUE : GL_FALSE;
}

void GLAPIENTRY glDeleteLists(GLuint list, GLsizei range) {
  // Every name in the range is recorded, live or not; erasing a name that is not live changes
  // nothing.
  for (GLsizei i = 0; i < range; ++i) {
    gDeleted.push_back(list + i);
    gLive.erase(list + i);
  }
}

}  // extern "C"
