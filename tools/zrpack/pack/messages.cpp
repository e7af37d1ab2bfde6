/*
 * Turns pack and unpack results into the texts shown to the user. unpackMessage maps each
 * UnpackStatus to a sentence; for a partial unpack it adds counts and a summary of skipped
 * entries, grouped by a fixed reason table. packMessage does the same for PackStatus, combining
 * the unread items and the refused files with joinSentences. The only shared state is the static
 * group table, which is built on first use.
 */
#include "tools/zrpack/pack/messages.h"

#include <algorithm>
#include <vector>

namespace zrpack {

std::string unpackQuestion(const std::string& packName) {
  std::string text = kUnpackQuestionFormat;
  // Replaces the first "%s" in the format with the pack's name.
  return text.replace(text.find("%s"), 2, packName);
}

namespace {

// The reasons an entry is not written, as one group each in the message, in
// this order.
struct SkipGroup {
  const char* text;
  std::vector<SkipReason> reasons;
};

const std::vector<SkipGroup>& skipGroups() {
  // Built once, on the first call. Its order is the order of the groups in the message.
  static const std::vector<SkipGroup> groups = {
      {"not in an item folder", {SkipReason::NotInItemFolder}},
      {"unsafe path", {SkipReason::UnsafePath, SkipReason::PathUnterminated}},
      {"through a link", {SkipReason::Link}},
      {"the pack being unpacked", {SkipReason::ThePack}},
      {"path too long", {SkipReason::PathTooLong}},
      {"could not be written", {SkipReason::CannotCreate, SkipReason::CannotWrite}},
      {"cut off", {SkipReason::Truncated}},
  };
  return groups;
}

// "A (reason)" or "A and 2 more (reason)" for each group with skipped entries.
std::string skippedText(const std::vector<SkippedEntry>& skipped) {
  std::string text;
  for (const SkipGroup& group : skipGroups()) {
    const SkippedEntry* first = nullptr;
    std::size_t count = 0;
    for (const SkippedEntry& entry : skipped) {
      for (SkipReason reason : group.reasons) {
        if (entry.reason != reason) continue;
        if (first == nullptr) first = &entry;
        ++count;
      }
    }
    if (first == nullptr) continue;
    // The leading space lets the text follow the count sentence directly.
    text += text.empty() ? " Not written: " : "; ";
    text += first->path;
    if (count > 1) text += " and " + std::to_string(count - 1) + " more";
    text += std::string(" (") + group.text + ")";
  }
  if (!text.empty()) text += ".";
  return text;
}

}  // namespace

std::string unpackMessage(const UnpackResult& result) {
  switch (result.status) {
    case UnpackStatus::Unpacked:
      return kUnpackedText;
    case UnpackStatus::PartlyUnpacked: {
      // Example: 7 of 9 entries written gives "...only partly unpacked: 7 of 9 files were
      // written."
      std::string text = "The Package was only partly unpacked: " +
                         std::to_string(result.written) + " of " +
                         std::to_string(result.entryCount) + " files were written.";
      text += skippedText(result.skipped);
      if (result.endedEarly) text += " The Package ended before all of its files were read.";
      return text;
    }
    case UnpackStatus::CannotOpenPack:
      return "The Package could not be opened. Nothing was unpacked.";
    case UnpackStatus::NotAPack:
      return "The file is not an Add-On Pack. Nothing was unpacked.";
    case UnpackStatus::TooLarge:
      return "The Package is too large to unpack. Nothing was unpacked.";
    case UnpackStatus::PackIsTemporaryFile:
      return "The Package is the pack tool's temporary file add.zr. Rename it and unpack it "
             "again. Nothing was unpacked.";
    case UnpackStatus::CannotCreateTemporaryFile:
      return "The temporary file add.zr could not be created. Nothing was unpacked.";
    case UnpackStatus::CannotWriteTemporaryFile:
      return "The temporary file add.zr could not be written. Nothing was unpacked.";
    case UnpackStatus::CannotDecompress:
      return "The Package is damaged and could not be unpacked. Nothing was unpacked.";
    case UnpackStatus::CannotReadTemporaryFile:
      return "The temporary file add.zr could not be read. Nothing was unpacked.";
  }
  // Reached only for a value outside the listed statuses.
  return {};
}

namespace {

const char* reasonText(LeftOutReason reason) {
  switch (reason) {
    case LeftOutReason::ListFull:
      return "more than 500 files";
    case LeftOutReason::PathTooLong:
      return "path too long";
    case LeftOutReason::ClimbsOut:
      return "outside the game folder";
    case LeftOutReason::CannotRead:
      return "cannot be read";
    case LeftOutReason::TooLarge:
      return "too large";
  }
  return "";
}

// Files the pack tool refused, as opposed to files that are missing, which a
// pack has always been written without.
std::string refusedFilesText(const std::vector<LeftOutFile>& leftOut) {
  std::vector<const LeftOutFile*> refused;
  for (const LeftOutFile& file : leftOut) {
    // Missing files are not reported; only the other reasons count as refusals.
    if (file.reason != LeftOutReason::CannotRead) refused.push_back(&file);
  }
  if (refused.empty()) return {};
  // Names only the first refusal. Example with three: "The Add-On Pack was written without 3
  // files, the first: x.kzm (path too long)."
  std::string text = "The Add-On Pack was written without " + std::to_string(refused.size()) +
                     (refused.size() == 1 ? " file: " : " files, the first: ") +
                     refused.front()->path + " (" + reasonText(refused.front()->reason) + ").";
  return text;
}

// The list items whose own file could not be read, the first ten by name.
std::string unreadItemsText(const std::vector<std::string>& unread) {
  if (unread.empty()) return {};
  std::string text = unread.size() == 1 ? "This item could not be read: "
                                        : "These items could not be read: ";
  // Example: 13 unread items show ten names followed by " and 3 more".
  const std::size_t shown = std::min<std::size_t>(unread.size(), 10);
  for (std::size_t i = 0; i < shown; ++i) text += (i == 0 ? "" : ", ") + unread[i];
  if (unread.size() > shown) text += " and " + std::to_string(unread.size() - shown) + " more";
  return text + ".";
}

std::string joinSentences(const std::string& a, const std::string& b) {
  // A space is added only between two non-empty parts, so a Written result with nothing to report
  // yields an empty message.
  if (a.empty() || b.empty()) return a + b;
  return a + " " + b;
}

}  // namespace

std::string packMessage(const PackResult& result, const std::string& packPath) {
  // Appended to every failure message.
  const std::string notWritten = " No Add-On Pack was written.";
  switch (result.status) {
    case PackStatus::Written: {
      std::string unread = unreadItemsText(result.unreadItems);
      if (!unread.empty()) {
        unread += result.unreadItems.size() == 1 ? " The Add-On Pack was written without it."
                                                 : " The Add-On Pack was written without them.";
      }
      return joinSentences(unread, refusedFilesText(result.leftOut));
    }
    case PackStatus::NothingToPack:
      return joinSentences(unreadItemsText(result.unreadItems),
                           "None of the listed files could be packed." + notWritten);
    case PackStatus::PackIsTemporaryFile:
      return "The Add-On Pack cannot be named " + packPath +
             ": that is the pack tool's temporary file." + notWritten;
    case PackStatus::InvalidSubfolder:
      return "The subfolder must be a folder inside the game folder, at most 255 characters "
             "long." + notWritten;
    case PackStatus::CannotCreateTemporaryFile:
      return "The temporary file add.zr could not be created." + notWritten;
    case PackStatus::CannotWriteTemporaryFile:
      return "The temporary file add.zr could not be written." + notWritten;
    case PackStatus::TooLarge:
      return "The Add-On is too large to pack." + notWritten;
    case PackStatus::CannotCreatePack:
      return "The Add-On Pack " + packPath + " could not be created." + notWritten;
    case PackStatus::CannotCompress:
      return "The Add-On could not be compressed." + notWritten;
    case PackStatus::CannotWritePack:
      return "The Add-On Pack " + packPath + " could not be written." + notWritten;
  }
  return {};
}

}  // namespace zrpack
