/*
 * Builds the fixed-layout style information record from a style's value table. The record is
 * zeroed first, so reserved fields, padding and every text terminator start at 0. Counts, flags,
 * colours and tuning values are then copied as they are. Option names go into 256-byte slots, and
 * each resource name is formed from the folder and a piece name of kResourcePieceNames, in record
 * order.
 */
#include "engine/abi/style_info.h"

#include <cstdio>
#include <cstring>

namespace engine {

const char* const kResourcePieceNames[kResourceNameCount] = {
    "train", "brk1", "brk2", "lift", "advmotor", "liftmotor", "lim",
};

namespace {

// Copies `text` into a zeroed slot; text too long for the slot leaves it empty.
void writeText(char (&slot)[kStyleTextSize], const char* text) {
  if (text == nullptr) return;
  std::size_t length = std::strlen(text);
  // Only text shorter than the slot is copied, so the zeroed last byte stays as its terminator:
  // "Normal" (6 bytes) fits, while 256 characters leave the slot empty.
  if (length < kStyleTextSize) std::memcpy(slot, text, length);
}

void writeResourceName(char (&slot)[kStyleTextSize], const char* folder, const char* piece) {
  if (folder == nullptr) return;
  // snprintf returns the full length it wanted: folder "rs5" and piece "brk1" give "rs5\brk1", 8
  // characters.
  int written = std::snprintf(slot, kStyleTextSize, "%s\\%s", folder, piece);
  if (written < 0 || static_cast<std::size_t>(written) >= kStyleTextSize) {
    // A truncated name is cleared rather than left half written.
    std::memset(slot, 0, kStyleTextSize);
  }
}

}  // namespace

void fillStyleInfo(StyleInfo& info, const StyleInfoValues& values) {
  std::memset(&info, 0, sizeof info);
  info.structureStyleCount = values.structureStyleCount;
  for (int i = 0; i < kOptionNameCount; ++i) writeText(info.optionNames[i], values.optionNames[i]);
  std::memcpy(info.firstColors, values.firstColors, sizeof info.firstColors);
  std::memcpy(info.styleFlags, values.styleFlags, sizeof info.styleFlags);
  for (int i = 0; i < kResourceNameCount; ++i) {
    writeResourceName(info.resourceNames[i], values.resourceFolder, kResourcePieceNames[i]);
  }
  std::memcpy(info.secondColors, values.secondColors, sizeof info.secondColors);
  info.firstTuning = values.firstTuning;
  info.secondTuning = values.secondTuning;
  info.thirdTuning = values.thirdTuning;
}

}  // namespace engine
