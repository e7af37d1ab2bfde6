#pragma once
// The files unpacking reads and writes, behind one interface: the pack, the
// temporary entry stream and the unpacked files. FolderUnpackFiles works on the
// game folder; a stand-in in memory lets the unpacker run without a disk.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace zrpack {

enum class UnpackStatus {
  Unpacked,                   // every entry was written
  PartlyUnpacked,             // entries were skipped, or the stream ended early
  CannotOpenPack,
  NotAPack,                   // shorter than its header and length word
  TooLarge,                   // the stated or compressed size passes the limit
  PackIsTemporaryFile,        // the pack is the temporary file itself: left alone
  CannotCreateTemporaryFile,  // also when the temporary file is a link
  CannotWriteTemporaryFile,
  CannotDecompress,
  CannotReadTemporaryFile,
};

enum class SkipReason {
  UnsafePath,        // would lead outside the base folder, or names a device
  NotInItemFolder,   // its first component is not one of the ten item folders
  PathUnterminated,  // the path field holds no terminator
  PathTooLong,       // the base folder and the path do not fit a path buffer
  Link,              // a folder on the way, or the file itself, is a link
  ThePack,           // the file is the pack being unpacked
  CannotCreate,      // the file could not be created (e.g. a missing folder)
  CannotWrite,       // writing failed (the partly written file is removed)
  Truncated,         // its size passes the end of the entry stream, or reading failed
};

// A file unpacking reads from its start: the pack, then the temporary file.
class UnpackSource {
 public:
  virtual ~UnpackSource() = default;
  // The whole length; nullopt when it cannot be told.
  virtual std::optional<std::uint64_t> length() = 0;
  // Reads exactly `size` bytes; false on a short read.
  virtual bool read(void* out, std::size_t size) = 0;
  virtual bool skip(std::uint64_t size) = 0;
};

// The temporary file being written.
class UnpackSink {
 public:
  virtual ~UnpackSink() = default;
  virtual bool write(const void* data, std::size_t size) = 0;
  // Ends writing; false when not everything written reached the file.
  virtual bool finish() = 0;
};

class UnpackFiles {
 public:
  virtual ~UnpackFiles() = default;
  virtual std::unique_ptr<UnpackSource> openPack() = 0;
  // Creates (or empties) the temporary file. Null on failure, with `failure` set:
  // the temporary file is never the pack itself and never written through a link.
  virtual std::unique_ptr<UnpackSink> createTemporary(UnpackStatus& failure) = 0;
  virtual std::unique_ptr<UnpackSource> openTemporary() = 0;
  virtual void deleteTemporary() = 0;
  // Writes `size` bytes as the file at a relative entry path that has passed
  // checkEntryPath, creating only the last folder level. Returns why it was not
  // written, if so; a file that could not be written whole is removed.
  virtual std::optional<SkipReason> writeFile(const std::string& relativePath, const char* bytes,
                                              std::uint32_t size) = 0;
};

// Creates or empties the plain file at `path` (the Windows form) for writing: a
// link in its place is refused, never followed. Null on failure.
std::FILE* createPlainFile(const std::string& path);

// The game folder on disk. Nothing is written through a link or a reparse point,
// the pack being read is never written, and no file outside the base folder is
// touched.
class FolderUnpackFiles : public UnpackFiles {
 public:
  // `baseFolder` ends in a separator.
  FolderUnpackFiles(std::string baseFolder, std::string packPath);
  ~FolderUnpackFiles() override;

  std::unique_ptr<UnpackSource> openPack() override;
  std::unique_ptr<UnpackSink> createTemporary(UnpackStatus& failure) override;
  std::unique_ptr<UnpackSource> openTemporary() override;
  void deleteTemporary() override;
  std::optional<SkipReason> writeFile(const std::string& relativePath, const char* bytes,
                                      std::uint32_t size) override;

  struct FileId;  // identifies a file on its volume

 private:
  std::string baseFolder_;
  std::string packPath_;
  std::string temporaryPath_;  // empty when it does not fit a path buffer
  std::unique_ptr<FileId> pack_;  // known once the pack has been opened
};

}  // namespace zrpack
