/*
 * Reads a whole regular file under a size cap, and writes a file through ReplaceFile with its
 * FileSaveError turned into FileAccessError. On Unix-like systems the path is opened once with a
 * non-blocking descriptor, checked with fstat on that same descriptor and read in a loop that
 * allows growth only up to the cap. Elsewhere the path is checked through std::filesystem and read
 * once with an ifstream of exactly the checked size. Every read failure goes through CannotRead,
 * so each message starts with "cannot read" and the quoted path.
 */
#include "core/base/whole_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/base/safe_file.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace solmon {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

[[noreturn]] void CannotRead(const std::string& path, const std::string& reason) {
  throw FileAccessError("cannot read " + Quoted(path) + ": " + reason);
}

std::string SizeText(std::uintmax_t bytes) {
  // A cap that is a whole number of mebibytes reads as megabytes: 67108864 gives "64 MB", and 1000
  // gives "1000 bytes".
  if (bytes % kMegabyte == 0) return std::to_string(bytes / kMegabyte) + " MB";
  return std::to_string(bytes) + " bytes";
}

// For a 64 MB weather-file cap the message reads: cannot read "x.wea": it is larger than 64 MB,
// more than any weather file holds.
[[noreturn]] void TooLarge(const std::string& path, std::uintmax_t maxBytes, const std::string& what) {
  CannotRead(path, "it is larger than " + SizeText(maxBytes) + ", more than any " + what +
                       " holds");
}

#if defined(__unix__) || defined(__APPLE__)

// An open file descriptor, closed again with the object.
class OpenFile {
 public:
  // O_CLOEXEC keeps the descriptor out of programs started later. When open fails the constructor
  // throws, so the destructor never closes a descriptor of -1.
  explicit OpenFile(const std::string& path) {
    // Without O_NONBLOCK opening a pipe would wait for a writer.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) CannotRead(path, FileErrorReason(errno));
  }
  ~OpenFile() { ::close(fd_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_ = -1;
};

std::uintmax_t CheckedSize(const std::string& path, const OpenFile& file, std::uintmax_t maxBytes,
                           const std::string& what) {
  // The checks run on the open descriptor, so the file checked is the one later read even if the
  // path is changed in between.
  struct stat st {};
  if (::fstat(file.Fd(), &st) != 0) CannotRead(path, FileErrorReason(errno));
  if (S_ISDIR(st.st_mode)) CannotRead(path, FileErrorReason(EISDIR));
  if (!S_ISREG(st.st_mode)) CannotRead(path, "it is not a regular file (a device or a pipe)");
  const auto size = static_cast<std::uintmax_t>(st.st_size);
  if (size > maxBytes) TooLarge(path, maxBytes, what);
  return size;
}

template <class Bytes>
Bytes ReadAll(const std::string& path, std::uintmax_t maxBytes, const std::string& what) {
  const OpenFile file(path);
  // The buffer starts at the size fstat reported; a size over the cap has already thrown.
  Bytes bytes(CheckedSize(path, file, maxBytes, what), 0);
  std::size_t got = 0;
  // A file that grows while it is read is read only up to the limit.
  for (;;) {
    // A full buffer grows by 4096 so that growth can be seen. With a cap of 10 and a file of 10
    // bytes, the next read returns 0 and the loop ends. With a file grown to 11 bytes, got ends at
    // 11 and the check after the loop throws.
    if (got == bytes.size()) {
      if (bytes.size() > maxBytes) TooLarge(path, maxBytes, what);
      bytes.resize(bytes.size() + 4096);
    }
    const ssize_t n = ::read(file.Fd(), bytes.data() + got, bytes.size() - got);
    // A read cut short by a signal is retried and counts as no error.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) CannotRead(path, FileErrorReason(errno));
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > maxBytes) TooLarge(path, maxBytes, what);
  // A file that shrank while being read yields only the bytes that were actually read.
  bytes.resize(got);
  return bytes;
}

#else

std::uintmax_t CheckedSize(const std::string& path, std::uintmax_t maxBytes, const std::string& what) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  // Any status failure, including a denied lookup, is reported with the reason of a missing file.
  if (ec || !fs::exists(st)) CannotRead(path, FileErrorReason(ENOENT));
  if (fs::is_directory(st)) CannotRead(path, FileErrorReason(EISDIR));
  if (!fs::is_regular_file(st)) CannotRead(path, "it is not a regular file (a device or a pipe)");
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) CannotRead(path, ec.message());
  if (size > maxBytes) TooLarge(path, maxBytes, what);
  return size;
}

template <class Bytes>
Bytes ReadAll(const std::string& path, std::uintmax_t maxBytes, const std::string& what) {
  Bytes bytes(CheckedSize(path, maxBytes, what), 0);
  std::ifstream in(path, std::ios::binary);
  // The read must fill exactly the checked size, so a file that shrank after the check counts as
  // unreadable.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    CannotRead(path, "the file could not be read");
  return bytes;
}

#endif

}  // namespace

void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  try {
    ReplaceFile(path, bytes);
  } catch (const FileSaveError& e) {
    // The message is kept unchanged, so callers catch a single error type for reading and writing.
    throw FileAccessError(e.what());
  }
}

std::uintmax_t RegularFileSize(const std::string& path, std::uintmax_t maxBytes,
                               const std::string& what) {
#if defined(__unix__) || defined(__APPLE__)
  // On Unix-like systems the file is opened as well, so a file that cannot be opened fails here
  // too; it is closed on return.
  const OpenFile file(path);
  return CheckedSize(path, file, maxBytes, what);
#else
  return CheckedSize(path, maxBytes, what);
#endif
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::uintmax_t maxBytes,
                                        const std::string& what) {
  return ReadAll<std::vector<std::uint8_t>>(path, maxBytes, what);
}

std::string ReadWholeTextFile(const std::string& path, std::uintmax_t maxBytes,
                              const std::string& what) {
  return ReadAll<std::string>(path, maxBytes, what);
}

}  // namespace solmon
