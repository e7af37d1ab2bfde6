#pragma once
// A contact sheet of display lists: each list drawn lit, from three quarters
// above, fitted into its own cell of a grid.

#include <GL/gl.h>

#include <vector>

namespace offscreen {

// The names that hold display lists on the current context, in name order
// (the order a plug-in compiled them), looked for up to `highest`.
std::vector<GLuint> displayLists(GLuint highest = 4096);

// The grid size (columns and rows) for `count` cells of a roughly square sheet.
void sheetGrid(int count, int& columns, int& rows);

// Draws `lists` into a grid of square cells of `cellSize` pixels on the
// current context, whose size must be columns × cellSize by rows × cellSize.
void drawModelSheet(const std::vector<GLuint>& lists, int cellSize);

}  // namespace offscreen
