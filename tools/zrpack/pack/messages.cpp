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

std::string packMessage(const PackResult& result, const std::string& packPath) {
  const std::string notWritten = " No Add-On Pack was written.";
  switch (result.status) {
    case PackStatus::Written:
      return {};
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
