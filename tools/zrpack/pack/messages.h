#pragma once
// The texts the pack tool shows around packing and unpacking: message-box titles,
// the file dialogs' texts and the messages for each result.

#include <string>

#include "tools/zrpack/pack/packer.h"
#include "tools/zrpack/pack/unpacker.h"

namespace zrpack {

// Message-box titles: information, and questions.
constexpr char kPackerTitle[] = "ZR Packer";
constexpr char kPackagerTitle[] = "ZR Packager";

// The save and open dialogs of a pack.
constexpr char kSavePackTitle[] = "Save Add-On Pack As";
constexpr char kOpenPackTitle[] = "Open Pack";
constexpr char kPackFilterName[] = "ZR Add-On Packs";
constexpr char kPackFilterPattern[] = "*.zrpack";
constexpr char kPackExtension[] = "zrpack";
constexpr char kPacksFolder[] = "Packs\\";  // under the base folder
constexpr int kPackFileNameBufferSize = 260;

constexpr char kUnpackQuestionFormat[] = "Are you sure you want to unpack %s?";
constexpr char kUnpackedText[] = "The Package has been unpacked.";

// "Are you sure you want to unpack NAME?" with the pack's file name.
std::string unpackQuestion(const std::string& packName);

// The message for an unpack's result: kUnpackedText when every entry was written;
// otherwise how many were, and the entries left out grouped by why.
std::string unpackMessage(const UnpackResult& result);

// The message for a pack's result. Empty when the pack was written, as packing
// shows no message of its own, unless a listed item's own file could not be read
// or files the items name were refused (too many, too long, outside the game
// folder, too large); other files they name that are simply missing are left out
// without a message.
std::string packMessage(const PackResult& result, const std::string& packPath);

}  // namespace zrpack
