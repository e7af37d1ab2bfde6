/*
 * Builds a pack in two passes. writeEntryStream writes each pack-list file as an entry header plus
 * its bytes into a temporary file in the base folder, recording which entries made it. buildPack
 * then writes the pack header and the bzip2-compressed copy of that file to the pack path.
 * Unreadable files go to the collect context's leftOut list and are skipped, while the size limit
 * and write errors stop the stream. Each failure after the temporary file exists deletes it, and
 * failures after the pack is created delete the pack too.
 */
#include "tools/zrpack/pack/packer.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "tools/zrpack/pack/bytes.h"
#include "tools/zrpack/pack/paths.h"
#include "tools/zrpack/pack/unpack_files.h"

namespace zrpack {
namespace {

// The path an entry is stored under: kinds below 7 carry the subfolder as their
// second component.
std::string storedPath(const PackListEntry& entry, const std::string& subfolder) {
  // Example: kind 1 "Objects\x.kzm" with subfolder "Mine" is stored as "Objects\Mine\x.kzm", while
  // a kind 7 music path is stored unchanged.
  if (entry.entryKind >= kFirstEntryKindWithoutSubfolder || subfolder.empty()) return entry.path;
  return insertSubfolder(entry.path, subfolder);
}

enum class EntryOutcome { Written, LeftOut, TooLarge, WriteFailed };

// Writes one pack-list file as an entry: its header, then its bytes.
EntryOutcome writeStreamEntry(CollectContext& context, const PackListEntry& entry,
                              const std::string& subfolder, std::FILE* out,
                              std::uint64_t streamSoFar, std::uint32_t maxStreamSize) {
  auto leaveOut = [&](LeftOutReason reason) {
    context.leftOut.push_back({entry.path, reason});
    return EntryOutcome::LeftOut;
  };
  PackEntryHeader header{0, static_cast<std::uint32_t>(entry.entryKind),
                         storedPath(entry, subfolder)};
  std::optional<std::string> full = fullPathOf(context.baseFolder, entry.path);
  // Both the full path on disk and the stored path, which may have grown by the subfolder, must
  // fit.
  if (!full || header.path.size() > kMaxPathLength) return leaveOut(LeftOutReason::PathTooLong);
  // A device name is no file: opening it could wait on a port or read nothing.
  if (opensDevice(entry.path)) return leaveOut(LeftOutReason::CannotRead);
  InputFile in = openForReading(*full);
  // A file that cannot be opened and one whose length cannot be found are both left out as
  // unreadable.
  std::optional<std::uint64_t> length = in ? fileLength(in.get()) : std::nullopt;
  if (!length) return leaveOut(LeftOutReason::CannotRead);
  if (*length > kMaxEntrySize) return leaveOut(LeftOutReason::TooLarge);
  // Passing the limit stops the whole stream instead of leaving this file out. Example: with limit
  // 1000 and 600 bytes written, a 200-byte file needs 600 + 264 + 200 = 1064, too large.
  if (streamSoFar + kEntryHeaderSize + *length > maxStreamSize) return EntryOutcome::TooLarge;
  header.size = static_cast<std::uint32_t>(*length);
  std::unique_ptr<char[]> bytes = allocateBuffer(header.size);
  // A failed allocation leaves out only this file, reported as too large.
  if (!bytes) return leaveOut(LeftOutReason::TooLarge);
  if (!readExactly(in.get(), bytes.get(), header.size)) return leaveOut(LeftOutReason::CannotRead);
  unsigned char encoded[kEntryHeaderSize];
  encodeEntryHeader(header, encoded);
  if (!writeExactly(out, encoded, sizeof encoded) || !writeExactly(out, bytes.get(), header.size)) {
    return EntryOutcome::WriteFailed;
  }
  return EntryOutcome::Written;
}

// Closes a file that was written; false when buffered data could not be written.
bool closeWritten(std::FILE* file) { return std::fclose(file) == 0; }

std::FILE* createFile(const std::string& path) { return platform::openFile(path.c_str(), "wb"); }

// True when `packPath` names the temporary file, which exists: packing would
// write the pack over its own entry stream and then delete it.
bool namesTheTemporaryFile(const std::string& packPath, const std::string& temporaryPath) {
  std::error_code ignored;
  // equivalent gives false on any error, such as a pack path that does not exist yet, so only a
  // real match stops packing.
  return std::filesystem::equivalent(platform::resolvePath(packPath.c_str()),
                                     platform::nativePath(temporaryPath.c_str()), ignored);
}

// The list items whose own file was not written into the pack.
std::vector<std::string> unreadItems(const std::vector<std::string>& items,
                                     const PackList& packList, const std::vector<bool>& written) {
  std::vector<std::string> unread;
  for (const std::string& item : items) {
    std::string baseName = item;
    // itemKindOf cuts the extension off baseName. Example: "Oak.zrtree" gives kind 0 and baseName
    // "Oak", which is rebuilt as "V2D\Oak.zrtree".
    int kind = itemKindOf(baseName);
    // Items with no known extension are neither looked up nor reported.
    if (kind == kNoItemKind) continue;
    const ItemKindInfo& info = itemKindInfo(kind);
    std::string own = joinRelative(info.folder, baseName + "." + info.extension);
    bool packed = false;
    const std::vector<PackListEntry>& entries = packList.entries();
    for (std::size_t i = 0; i < entries.size() && !packed; ++i) {
      // written is indexed in pack-list order, so an entry counts only if that same position was
      // written.
      packed = written[i] && equalsIgnoringCase(entries[i].path, own);
    }
    if (!packed) unread.push_back(item);
  }
  return unread;
}

}  // namespace

EntryStreamResult writeEntryStream(CollectContext& context, const std::string& subfolder,
                                   std::FILE* out, std::uint32_t maxStreamSize) {
  EntryStreamResult result;
  // One flag per pack-list entry, filled as entries are written, for unreadItems.
  result.written.assign(context.packList.size(), false);
  for (std::size_t i = 0; i < context.packList.size(); ++i) {
    const PackListEntry& entry = context.packList.entries()[i];
    switch (writeStreamEntry(context, entry, subfolder, out, result.size, maxStreamSize)) {
      case EntryOutcome::Written:
        result.written[i] = true;
        ++result.entryCount;
        // Taken from the file position after each entry, so size counts headers and bytes
        // together.
        result.size = static_cast<std::uint64_t>(std::ftell(out));
        break;
      case EntryOutcome::LeftOut:
        break;
      case EntryOutcome::TooLarge:
        result.tooLarge = true;
        return result;
      case EntryOutcome::WriteFailed:
        result.writeFailed = true;
        return result;
    }
  }
  return result;
}

PackResult buildPack(const PackRequest& request) {
  PackResult result;
  // Checked before anything is created on disk.
  if (!isValidSubfolder(request.subfolder)) {
    result.status = PackStatus::InvalidSubfolder;
    return result;
  }
  std::optional<std::string> temporaryPath = fullPathOf(request.baseFolder, kTemporaryFileName);
  std::FILE* temporary = temporaryPath ? createPlainFile(*temporaryPath) : nullptr;
  if (temporary == nullptr) {
    result.status = PackStatus::CannotCreateTemporaryFile;
    return result;
  }
  // Runs after the temporary file is created, because equivalent needs both paths to exist.
  if (namesTheTemporaryFile(request.packPath, *temporaryPath)) {
    std::fclose(temporary);
    deleteFile(*temporaryPath);
    result.status = PackStatus::PackIsTemporaryFile;
    return result;
  }

  CollectContext context = collectItems(request.baseFolder, request.items);
  EntryStreamResult stream =
      writeEntryStream(context, request.subfolder, temporary, request.maxStreamSize);
  result.leftOut = std::move(context.leftOut);
  // Only a stream that ran to the end has complete written flags; after a stop, unreadItems stays
  // empty.
  if (!stream.tooLarge && !stream.writeFailed) {
    result.unreadItems = unreadItems(request.items, context.packList, stream.written);
  }
  // Closed before any outcome is decided, so the file can be reopened for reading or deleted.
  bool closed = closeWritten(temporary);
  auto fail = [&](PackStatus status) {
    deleteFile(*temporaryPath);
    result.status = status;
    return result;
  };
  if (stream.tooLarge) return fail(PackStatus::TooLarge);
  if (stream.writeFailed || !closed) return fail(PackStatus::CannotWriteTemporaryFile);
  if (stream.entryCount == 0) return fail(PackStatus::NothingToPack);
  result.entryCount = stream.entryCount;
  // Fits 32 bits, since every written entry kept the stream within the uint32 maxStreamSize.
  result.streamSize = static_cast<std::uint32_t>(stream.size);

  PackHeader header{request.timeStamp, result.entryCount, result.streamSize, request.subfolder};
  unsigned char encoded[kPackHeaderSize];
  encodePackHeader(header, encoded);
  // The pack is created only after the stream is complete, so an earlier failure leaves no pack
  // file.
  std::FILE* pack = createFile(request.packPath);
  if (pack == nullptr) return fail(PackStatus::CannotCreatePack);
  auto failWithPack = [&](PackStatus status) {
    std::fclose(pack);
    deleteFile(request.packPath);
    return fail(status);
  };
  if (!writeExactly(pack, encoded, sizeof encoded)) return failWithPack(PackStatus::CannotWritePack);
  InputFile entries = openForReading(*temporaryPath);
  if (!entries) return failWithPack(PackStatus::CannotCompress);
  // Reads back exactly streamSize bytes from the start of the temporary file.
  CodecStatus compressed = compressEntryStream(entries.get(), pack, result.streamSize);
  entries.reset();
  if (compressed == CodecStatus::WriteFailed) return failWithPack(PackStatus::CannotWritePack);
  if (compressed != CodecStatus::Ok) return failWithPack(PackStatus::CannotCompress);
  // The pack is already closed here, whatever fclose returned, so it is only deleted.
  if (!closeWritten(pack)) {
    deleteFile(request.packPath);
    return fail(PackStatus::CannotWritePack);
  }
  // The temporary file is deleted on success as well.
  deleteFile(*temporaryPath);
  return result;
}

}  // namespace zrpack
