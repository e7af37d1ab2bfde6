#include "tools/zrpack/pack/messages.h"

namespace zrpack {

std::string unpackQuestion(const std::string& packName) {
  std::string text = kUnpackQuestionFormat;
  return text.replace(text.find("%s"), 2, packName);
}

std::string unpackMessage(const UnpackResult& result) {
  switch (result.status) {
    case UnpackStatus::Unpacked:
      return kUnpackedText;
    case UnpackStatus::PartlyUnpacked: {
      std::string text = "The Package was only partly unpacked: " +
                         std::to_string(result.written) + " of " +
                         std::to_string(result.entryCount) + " files were written.";
      if (!result.skipped.empty()) {
        text += " Not written: " + result.skipped.front().path;
        if (result.skipped.size() > 1) {
          text += " and " + std::to_string(result.skipped.size() - 1) + " more";
        }
        text += ".";
      }
      if (result.endedEarly) text += " The Package ended before all of its files were read.";
      return text;
    }
    case UnpackStatus::CannotOpenPack:
      return "The Package could not be opened. Nothing was unpacked.";
    case UnpackStatus::NotAPack:
      return "The file is not an Add-On Pack. Nothing was unpacked.";
    case UnpackStatus::TooLarge:
      return "The Package is too large to unpack. Nothing was unpacked.";
    case UnpackStatus::CannotCreateTemporaryFile:
      return "The temporary file add.zr could not be created. Nothing was unpacked.";
    case UnpackStatus::CannotWriteTemporaryFile:
      return "The temporary file add.zr could not be written. Nothing was unpacked.";
    case UnpackStatus::CannotDecompress:
      return "The Package is damaged and could not be unpacked. Nothing was unpacked.";
    case UnpackStatus::CannotReadTemporaryFile:
      return "The temporary file add.zr could not be read. Nothing was unpacked.";
  }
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
    if (file.reason != LeftOutReason::CannotRead) refused.push_back(&file);
  }
  if (refused.empty()) return {};
  std::string text = "The Add-On Pack was written without " + std::to_string(refused.size()) +
                     (refused.size() == 1 ? " file: " : " files, the first: ") +
                     refused.front()->path + " (" + reasonText(refused.front()->reason) + ").";
  return text;
}

}  // namespace

std::string packMessage(const PackResult& result, const std::string& packPath) {
  const std::string notWritten = " No Add-On Pack was written.";
  switch (result.status) {
    case PackStatus::Written:
      return refusedFilesText(result.leftOut);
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
