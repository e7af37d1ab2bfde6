#pragma once
// A stand-in for the display-list calls the plug-in frame makes, so its tests
// run without an OpenGL context: names handed out by generateList() are lists
// until deleted, and every deletion is recorded.

#include <GL/gl.h>

#include <vector>

namespace gltest {

// Makes `count` new list names, as glGenLists would.
GLuint generateLists(int count);
// The names glDeleteLists was asked to delete, in call order (one per name).
const std::vector<GLuint>& deletedLists();
// The number of glIsList calls so far.
int isListCalls();
// Forgets every list and recorded call.
void resetLists();

}  // namespace gltest
