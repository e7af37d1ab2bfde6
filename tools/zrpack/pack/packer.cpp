#include "tools/zrpack/pack/packer.h"

#include "platform/files.h"
#include "tools/zrpack/pack/bytes.h"
#include "tools/zrpack/pack/paths.h"

namespace zrpack {
namespace {

// The path an entry is stored under: kinds below 7 carry the subfolder as their
// second component.
std::string storedPath(const PackListEntry& entry, const std::string& subfolder) {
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
  if (!full || header.path.size() > kMaxPathLength) return leaveOut(LeftOutReason::PathTooLong);
  InputFile in = openForReading(*full);
  std::optional<std::uint64_t> length = in ? fileLength(in.get()) : std::nullopt;
  if (!length) return leaveOut(LeftOutReason::CannotRead);
  if (*length > kMaxEntrySize) return leaveOut(LeftOutReason::TooLarge);
  if (streamSoFar + kEntryHeaderSize + *length > maxStreamSize) return EntryOutcome::TooLarge;
  header.size = static_cast<std::uint32_t>(*length);
  std::unique_ptr<char[]> bytes = allocateBuffer(header.size);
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

}  // namespace

EntryStreamResult writeEntryStream(CollectContext& context, const std::string& subfolder,
                                   std::FILE* out, std::uint32_t maxStreamSize) {
  EntryStreamResult result;
  for (const PackListEntry& entry : context.packList.entries()) {
    switch (writeStreamEntry(context, entry, subfolder, out, result.size, maxStreamSize)) {
      case EntryOutcome::Written:
        ++result.entryCount;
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
  if (!isValidSubfolder(request.subfolder)) {
    result.status = PackStatus::InvalidSubfolder;
    return result;
  }
  std::optional<std::string> temporaryPath = fullPathOf(request.baseFolder, kTemporaryFileName);
  std::FILE* temporary = temporaryPath ? createFile(*temporaryPath) : nullptr;
  if (temporary == nullptr) {
    result.status = PackStatus::CannotCreateTemporaryFile;
    return result;
  }

  CollectContext context = collectItems(request.baseFolder, request.items);
  EntryStreamResult stream =
      writeEntryStream(context, request.subfolder, temporary, request.maxStreamSize);
  result.leftOut = std::move(context.leftOut);
  bool closed = closeWritten(temporary);
  auto fail = [&](PackStatus status) {
    deleteFile(*temporaryPath);
    result.status = status;
    return result;
  };
  if (stream.tooLarge) return fail(PackStatus::TooLarge);
  if (stream.writeFailed || !closed) return fail(PackStatus::CannotWriteTemporaryFile);
  result.entryCount = stream.entryCount;
  result.streamSize = static_cast<std::uint32_t>(stream.size);

  PackHeader header{request.timeStamp, result.entryCount, result.streamSize, request.subfolder};
  unsigned char encoded[kPackHeaderSize];
  encodePackHeader(header, encoded);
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
  CodecStatus compressed = compressEntryStream(entries.get(), pack, result.streamSize);
  entries.reset();
  if (compressed == CodecStatus::WriteFailed) return failWithPack(PackStatus::CannotWritePack);
  if (compressed != CodecStatus::Ok) return failWithPack(PackStatus::CannotCompress);
  if (!closeWritten(pack)) {
    deleteFile(request.packPath);
    return fail(PackStatus::CannotWritePack);
  }
  deleteFile(*temporaryPath);
  return result;
}

}  // namespace zrpack
