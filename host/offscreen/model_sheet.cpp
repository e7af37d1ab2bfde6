#include "host/offscreen/model_sheet.h"

#include <algorithm>
#include <cmath>

namespace offscreen {
namespace {

// The fitting pass draws a list alone into a square of at most this many
// pixels (and no more than the sheet) and reads back which pixels it covered.
constexpr int kLargestFitWindow = 256;
constexpr float kDepthRange = 100.0f;
constexpr float kViewTilt = 25.0f;  // degrees down
constexpr float kViewTurn = 35.0f;  // degrees round the vertical

struct Bounds {
  float min[2] = {1e30f, 1e30f};
  float max[2] = {-1e30f, -1e30f};
  bool empty() const { return min[0] > max[0]; }
  void add(float x, float y) {
    min[0] = std::min(min[0], x);
    min[1] = std::min(min[1], y);
    max[0] = std::max(max[0], x);
    max[1] = std::max(max[1], y);
  }
};

void viewRotation() {
  glRotatef(kViewTilt, 1, 0, 0);
  glRotatef(kViewTurn, 0, 1, 0);
}

void project(float half) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-half, half, -half, half, -kDepthRange, kDepthRange);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  viewRotation();
}

// The pixels of the fitting square that the list covers, in view units, when
// the square spans +-half; `clipped` tells whether it reached the border.
Bounds coveredArea(GLuint list, float half, int window, bool& clipped) {
  glViewport(0, 0, window, window);
  glClear(GL_DEPTH_BUFFER_BIT);
  project(half);
  glCallList(list);
  std::vector<GLfloat> depth(static_cast<std::size_t>(window) * window);
  glReadPixels(0, 0, window, window, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
  Bounds bounds;
  clipped = false;
  const float unit = 2 * half / static_cast<float>(window);
  for (int y = 0; y < window; ++y) {
    for (int x = 0; x < window; ++x) {
      if (depth[static_cast<std::size_t>(y) * window + x] >= 1.0f) continue;
      bounds.add(static_cast<float>(x) * unit - half, static_cast<float>(y) * unit - half);
      bounds.add(static_cast<float>(x + 1) * unit - half, static_cast<float>(y + 1) * unit - half);
      clipped = clipped || x == 0 || y == 0 || x == window - 1 || y == window - 1;
    }
  }
  return bounds;
}

// The list's extent on screen under the view rotation, in view units: looked
// for at a middle scale, closer up when too small to cover a pixel there,
// further out while cut off at the border.
Bounds fitList(GLuint list, int window) {
  float half = 4.0f;
  bool clipped = false;
  Bounds bounds = coveredArea(list, half, window, clipped);
  while (bounds.empty() && half > 0.01f) {
    half /= 8.0f;
    bounds = coveredArea(list, half, window, clipped);
  }
  while (clipped && half < 256.0f) {
    half *= 4.0f;
    bounds = coveredArea(list, half, window, clipped);
  }
  return bounds;
}

void setUpLighting() {
  const GLfloat direction[4] = {0.4f, 0.8f, 0.6f, 0.0f};
  const GLfloat ambient[4] = {0.35f, 0.35f, 0.35f, 1.0f};
  const GLfloat diffuse[4] = {0.75f, 0.75f, 0.75f, 1.0f};
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glLightfv(GL_LIGHT0, GL_POSITION, direction);
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glEnable(GL_NORMALIZE);
}

void drawCell(GLuint list, const Bounds& bounds, int column, int row, int rows, int cellSize) {
  const int x = column * cellSize;
  const int y = (rows - 1 - row) * cellSize;  // first row at the top
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, cellSize, cellSize);
  const float shade = (column + row) % 2 == 0 ? 0.86f : 0.80f;
  glClearColor(shade, shade, shade + 0.04f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  if (bounds.empty()) return;
  const float cx = (bounds.min[0] + bounds.max[0]) / 2;
  const float cy = (bounds.min[1] + bounds.max[1]) / 2;
  const float half = std::max(bounds.max[0] - bounds.min[0], bounds.max[1] - bounds.min[1]) * 0.58f + 1e-3f;
  glViewport(x, y, cellSize, cellSize);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(cx - half, cx + half, cy - half, cy + half, -kDepthRange, kDepthRange);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  viewRotation();
  glCallList(list);
}

}  // namespace

std::vector<GLuint> displayLists(GLuint highest) {
  std::vector<GLuint> lists;
  for (GLuint name = 1; name <= highest; ++name) {
    if (glIsList(name)) lists.push_back(name);
  }
  return lists;
}

void sheetGrid(int count, int& columns, int& rows) {
  columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
  rows = std::max(1, (count + columns - 1) / columns);
}

void drawModelSheet(const std::vector<GLuint>& lists, int cellSize) {
  int columns = 0;
  int rows = 0;
  sheetGrid(static_cast<int>(lists.size()), columns, rows);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glAlphaFunc(GL_GREATER, 0.2f);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  setUpLighting();
  std::vector<Bounds> fits;
  const int window = std::min({kLargestFitWindow, columns * cellSize, rows * cellSize});
  for (GLuint list : lists) fits.push_back(fitList(list, window));
  glClearColor(0.7f, 0.7f, 0.72f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (std::size_t i = 0; i < lists.size(); ++i) {
    drawCell(lists[i], fits[i], static_cast<int>(i) % columns, static_cast<int>(i) / columns, rows, cellSize);
  }
  glFinish();
}

}  // namespace offscreen
