// The unpacker's files on disk. Every file is opened so that a link in its place
// is refused rather than followed: on POSIX each folder on the way is opened
// below the last with O_NOFOLLOW and the file itself too, then checked to be a
// plain file; on Windows a reparse point anywhere on the way is refused.
#include <cstring>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "tools/zrpack/pack/bytes.h"
#include "tools/zrpack/pack/paths.h"
#include "tools/zrpack/pack/unpack_files.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace zrpack {

#ifdef _WIN32
// Identifies a file by its volume serial number and its file index, split into high and low
// halves, as GetFileInformationByHandle reports them. Two handles opened through different paths
// to the same file compare equal.
struct FolderUnpackFiles::FileId {
  DWORD volume = 0;
  DWORD indexHigh = 0;
  DWORD indexLow = 0;
  bool operator==(const FileId& other) const {
    return volume == other.volume && indexHigh == other.indexHigh && indexLow == other.indexLow;
  }
};
#else
// Identifies a file by device and inode as stat reports them. Every name or link that reaches the
// same file gives an equal value, which is how the pack being unpacked is recognized under any
// path.
struct FolderUnpackFiles::FileId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileId& other) const {
    return device == other.device && inode == other.inode;
  }
};
#endif

namespace {

using FileId = FolderUnpackFiles::FileId;

// The pack is null when its identity could not be read, and always for createPlainFile. In that
// case no file counts as the pack.
bool isThePack(const FileId* pack, const FileId& file) { return pack != nullptr && *pack == file; }

// Gives the unpacker sequential access to a stream: its length, exact reads and forward skips.
class FileSource : public UnpackSource {
 public:
  explicit FileSource(std::FILE* file) : file_(file) {}
  std::optional<std::uint64_t> length() override { return fileLength(file_.get()); }
  bool read(void* out, std::size_t size) override { return readExactly(file_.get(), out, size); }
  bool skip(std::uint64_t size) override {
    // fseek takes a long: skip in steps that fit one, even where it has 32 bits.
    while (size > 0) {
      // 0x40000000 is 2^30, which stays below the largest 32-bit long. For example, skipping
      // 3221225472 bytes takes three steps of 1073741824.
      long step = static_cast<long>(size < 0x40000000u ? size : 0x40000000u);
      if (std::fseek(file_.get(), step, SEEK_CUR) != 0) return false;
      size -= static_cast<std::uint64_t>(step);
    }
    return true;
  }

 private:
  InputFile file_;
};

// Owns the stream. finish reports whether fclose succeeded, because buffered data can fail to
// reach the disk only at the close. If finish is never called, the destructor closes the stream
// and that result is lost.
class FileSink : public UnpackSink {
 public:
  explicit FileSink(std::FILE* file) : file_(file) {}
  ~FileSink() override {
    if (file_ != nullptr) std::fclose(file_);
  }
  bool write(const void* data, std::size_t size) override {
    return writeExactly(file_, data, size);
  }
  bool finish() override {
    bool closed = std::fclose(file_) == 0;
    // Cleared so that the destructor does not close the stream a second time.
    file_ = nullptr;
    return closed;
  }

 private:
  std::FILE* file_;
};

#ifdef _WIN32

// INVALID_FILE_ATTRIBUTES has every bit set, so it must be excluded first, or a missing path would
// test as a reparse point.
bool isReparsePoint(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

std::optional<FileId> idOf(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle, &info)) return std::nullopt;
  return FileId{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

std::optional<FileId> idOf(std::FILE* file) {
  // Goes from the stream to its CRT descriptor to the OS handle, without taking ownership of
  // either.
  return idOf(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))));
}

// Opens `path` for writing, emptied, refusing a reparse point and the pack.
// INVALID_HANDLE_VALUE with `why` set on failure.
HANDLE openForWriting(const std::string& path, const FileId* pack, SkipReason& why) {
  if (isReparsePoint(GetFileAttributesA(path.c_str()))) {
    why = SkipReason::Link;
    return INVALID_HANDLE_VALUE;
  }
  // OPEN_ALWAYS creates or opens the file without emptying it. Share mode 0 keeps other opens out
  // while the checks run. FILE_FLAG_OPEN_REPARSE_POINT opens a reparse point itself rather than
  // its target, so a link that appears after the path check shows up in the attributes below.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    why = SkipReason::CannotCreate;
    return file;
  }
  BY_HANDLE_FILE_INFORMATION info;
  std::optional<SkipReason> refusal;
  if (!GetFileInformationByHandle(file, &info)) {
    refusal = SkipReason::CannotCreate;
  } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    refusal = SkipReason::Link;
  } else if (isThePack(pack, FileId{info.dwVolumeSerialNumber, info.nFileIndexHigh,
                                    info.nFileIndexLow})) {
    refusal = SkipReason::ThePack;
  } else if (!SetEndOfFile(file)) {
    refusal = SkipReason::CannotCreate;
  }
  if (refusal) {
    CloseHandle(file);
    why = *refusal;
    return INVALID_HANDLE_VALUE;
  }
  return file;
}

// Once _open_osfhandle succeeds, the descriptor owns the handle and _close releases both. If that
// first step fails, the handle is closed directly. Either way the caller must not close the handle
// after this call.
std::FILE* streamOf(HANDLE file, const char* mode, int flags) {
  int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), flags | _O_BINARY);
  if (descriptor == -1) {
    CloseHandle(file);
    return nullptr;
  }
  std::FILE* stream = _fdopen(descriptor, mode);
  if (stream == nullptr) _close(descriptor);
  return stream;
}

#else

std::optional<FileId> idOf(const struct stat& info) { return FileId{info.st_dev, info.st_ino}; }

std::optional<FileId> idOf(std::FILE* file) {
  struct stat info;
  if (::fstat(::fileno(file), &info) != 0) return std::nullopt;
  return idOf(info);
}

// Opening a symbolic link with O_NOFOLLOW fails with ELOOP on Linux and with EMLINK on FreeBSD.
bool refusedAsLink(int error) { return error == ELOOP || error == EMLINK; }

// Opens `name` below the folder `folder` for writing, emptied only once it is
// known to be a plain file that is not the pack. -1 with `why` set on failure.
int openForWriting(int folder, const char* name, const FileId* pack, SkipReason& why) {
  struct stat info;
  // Names the existing link as the reason. The O_NOFOLLOW open below still refuses a link that
  // appears after this check.
  if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISLNK(info.st_mode)) {
      why = SkipReason::Link;
      return -1;
    }
  }
  // Not O_TRUNC: the file is emptied only after the checks below. O_NONBLOCK keeps
  // a pipe in its place from blocking the open.
  int file = ::openat(folder, name, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (file < 0) {
    why = refusedAsLink(errno) ? SkipReason::Link : SkipReason::CannotCreate;
    return -1;
  }
  std::optional<SkipReason> refusal;
  // Refuses anything that is not a plain file, such as a folder, pipe or device.
  if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
    refusal = SkipReason::CannotCreate;
  } else if (isThePack(pack, *idOf(info))) {
    refusal = SkipReason::ThePack;
  } else if (::ftruncate(file, 0) != 0) {
    refusal = SkipReason::CannotCreate;
  }
  if (refusal) {
    ::close(file);
    why = *refusal;
    return -1;
  }
  return file;
}

// The entry of the open folder whose name equals `name` without regard to case,
// as Windows would find it: `name` itself when it exists, else the first such
// entry in byte order, else `name`.
std::string nameIgnoringCase(int folder, const std::string& name) {
  struct stat info;
  if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return name;
  // Listing "." through a new descriptor lets closedir close that descriptor, not the caller's
  // folder.
  int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return name;
  DIR* dir = ::fdopendir(listing);
  if (dir == nullptr) {
    ::close(listing);
    return name;
  }
  std::string found;
  while (const dirent* entry = ::readdir(dir)) {
    if (::strcasecmp(entry->d_name, name.c_str()) != 0) continue;
    if (found.empty() || found.compare(entry->d_name) > 0) found = entry->d_name;
  }
  ::closedir(dir);
  return found.empty() ? name : found;
}

// Owns one descriptor and closes it on reset or destruction. It cannot be copied, so no descriptor
// is closed twice. writeFile uses reset to step down the folders, and each reset closes the parent
// only after the child is open.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

bool writeAll(int file, const char* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t written = ::write(file, bytes, size);
    // An interrupted write is retried. A write that returns 0 counts as a failure, so the loop
    // cannot spin.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

#endif

// Opens `path` with openForWriting, as a stream.
std::FILE* createStream(const std::string& path, const FileId* pack, SkipReason& why) {
#ifdef _WIN32
  HANDLE file = openForWriting(path, pack, why);
  return file == INVALID_HANDLE_VALUE ? nullptr : streamOf(file, "wb", _O_WRONLY);
#else
  // The whole path is resolved from the current folder here. Only its last component is opened
  // with O_NOFOLLOW.
  int file = openForWriting(AT_FDCWD, platform::nativePath(path.c_str()).c_str(), pack, why);
  std::FILE* stream = file < 0 ? nullptr : ::fdopen(file, "wb");
  // When fdopen fails, the descriptor still belongs to this code and is closed here.
  if (file >= 0 && stream == nullptr) ::close(file);
  return stream;
#endif
}

}  // namespace

std::FILE* createPlainFile(const std::string& path) {
  // With no pack identity, ThePack never applies. The reason is discarded, so the caller sees only
  // null.
  SkipReason ignored;
  return createStream(path, nullptr, ignored);
}

FolderUnpackFiles::FolderUnpackFiles(std::string baseFolder, std::string packPath)
    : baseFolder_(std::move(baseFolder)), packPath_(std::move(packPath)) {
  // If the base folder and the temporary name do not fit a path, the path stays empty. Each
  // temporary-file method then fails or does nothing.
  temporaryPath_ = fullPathOf(baseFolder_, kTemporaryFileName).value_or("");
}

FolderUnpackFiles::~FolderUnpackFiles() = default;

std::unique_ptr<UnpackSource> FolderUnpackFiles::openPack() {
  std::FILE* pack = platform::openFile(packPath_.c_str(), "rb");
  if (pack == nullptr) return nullptr;
  // The pack's identity lets later writes refuse to overwrite the pack, so openPack must run
  // before createTemporary and writeFile for that check to apply. If the identity cannot be read,
  // the pack still opens but no write is refused as the pack.
  if (std::optional<FileId> id = idOf(pack)) pack_ = std::make_unique<FileId>(*id);
  return std::make_unique<FileSource>(pack);
}

std::unique_ptr<UnpackSink> FolderUnpackFiles::createTemporary(UnpackStatus& failure) {
  // Preset so that every null return carries a status. Only a ThePack refusal changes it.
  failure = UnpackStatus::CannotCreateTemporaryFile;
  if (temporaryPath_.empty()) return nullptr;
  SkipReason why = SkipReason::CannotCreate;
  std::FILE* stream = createStream(temporaryPath_, pack_.get(), why);
  if (stream == nullptr) {
    if (why == SkipReason::ThePack) failure = UnpackStatus::PackIsTemporaryFile;
    return nullptr;
  }
  return std::make_unique<FileSink>(stream);
}

std::unique_ptr<UnpackSource> FolderUnpackFiles::openTemporary() {
  if (temporaryPath_.empty()) return nullptr;
#ifdef _WIN32
  if (isReparsePoint(GetFileAttributesA(temporaryPath_.c_str()))) return nullptr;
  std::FILE* stream = std::fopen(temporaryPath_.c_str(), "rb");
#else
  // Read-only, refusing a symbolic link that has been put in place of the temporary file.
  int file = ::open(platform::nativePath(temporaryPath_.c_str()).c_str(),
                    O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  std::FILE* stream = file < 0 ? nullptr : ::fdopen(file, "rb");
  if (file >= 0 && stream == nullptr) ::close(file);
#endif
  if (stream == nullptr) return nullptr;
  return std::make_unique<FileSource>(stream);
}

void FolderUnpackFiles::deleteTemporary() {
  if (!temporaryPath_.empty()) deleteFile(temporaryPath_);
}

std::optional<SkipReason> FolderUnpackFiles::writeFile(const std::string& relativePath,
                                                       const char* bytes, std::uint32_t size) {
  // Checks that the base folder and the path fit before any folder is created.
  if (!fullPathOf(baseFolder_, relativePath)) return SkipReason::PathTooLong;
  std::vector<std::string_view> components = pathComponents(relativePath);
  // The path needs at least one folder and a file name. For example, "models/bench.kzm" gives
  // lastFolder 0.
  if (components.size() < 2) return SkipReason::UnsafePath;  // checked by the caller
  const std::size_t lastFolder = components.size() - 2;
#ifdef _WIN32
  std::string path = baseFolder_;
  for (std::size_t i = 0; i <= lastFolder; ++i) {
    path += components[i];
    DWORD attributes = GetFileAttributesA(path.c_str());
    // Only the last folder level is created. For "a/b/c.kzm", a missing "a" gives CannotCreate,
    // while a present "a" with a missing "b" gets "b" created.
    if (attributes == INVALID_FILE_ATTRIBUTES && i == lastFolder) {
      CreateDirectoryA(path.c_str(), nullptr);  // only the last level; failure tells below
      attributes = GetFileAttributesA(path.c_str());
    }
    if (attributes == INVALID_FILE_ATTRIBUTES) return SkipReason::CannotCreate;
    if (isReparsePoint(attributes)) return SkipReason::Link;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return SkipReason::CannotCreate;
    path += '\\';
  }
  path += components.back();
  SkipReason why = SkipReason::CannotCreate;
  HANDLE file = openForWriting(path, pack_.get(), why);
  if (file == INVALID_HANDLE_VALUE) return why;
  bool written = true;
  for (std::uint32_t done = 0; written && done < size;) {
    DWORD step = 0;
    // WriteFile may write less than asked, so the loop continues from done. A step of 0 counts as
    // a failure so the loop cannot spin.
    written = WriteFile(file, bytes + done, size - done, &step, nullptr) && step > 0;
    done += step;
  }
  // A failed close can also mean lost data. Either failure deletes the file so that no partial
  // file is left behind.
  if (!CloseHandle(file) || !written) {
    DeleteFileA(path.c_str());
    return SkipReason::CannotWrite;
  }
  return std::nullopt;
#else
  std::string base = platform::nativePath(baseFolder_.c_str());
  // An empty base folder stands for the current folder.
  Descriptor folder(::open(base.empty() ? "." : base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return SkipReason::CannotCreate;
  for (std::size_t i = 0; i <= lastFolder; ++i) {
    // Matches names the way Windows does, so an entry "MODELS/x.kzm" lands in an existing "models"
    // folder on a case-sensitive file system.
    std::string name = nameIgnoringCase(folder.get(), std::string(components[i]));
    struct stat info;
    bool present = ::fstatat(folder.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    if (present && S_ISLNK(info.st_mode)) return SkipReason::Link;
    // Only the last level is created; a failure tells when it is opened.
    if (!present && i == lastFolder) ::mkdirat(folder.get(), name.c_str(), 0777);
    // Each level is opened relative to the one above with O_NOFOLLOW, so a link swapped in on the
    // way is refused rather than followed.
    int next = ::openat(folder.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) return refusedAsLink(errno) ? SkipReason::Link : SkipReason::CannotCreate;
    folder.reset(next);
  }
  std::string name = nameIgnoringCase(folder.get(), std::string(components.back()));
  SkipReason why = SkipReason::CannotCreate;
  int file = openForWriting(folder.get(), name.c_str(), pack_.get(), why);
  if (file < 0) return why;
  bool written = writeAll(file, bytes, size);
  if (::close(file) != 0 || !written) {
    ::unlinkat(folder.get(), name.c_str(), 0);
    return SkipReason::CannotWrite;
  }
  return std::nullopt;
#endif
}

}  // namespace zrpack
