#pragma once
// Whole-file access. Replacing a file never destroys the previous one: the bytes go to
// a temporary file beside it, which is then renamed over the old one. Reading takes
// only a regular file up to a size no real input of its kind reaches, so a device,
// a pipe or a runaway file is refused before anything is read.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace solmon {

class FileAccessError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr std::uintmax_t kMegabyte = 1024 * 1024;

// Throws FileAccessError (the message names the file and the reason); the
// previous file, if any, is then unchanged.
void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The size of a regular file of at most `maxBytes` bytes. Throws
// FileAccessError when it cannot be opened, is no regular file (a folder, a
// device, a pipe) or is larger; `what` names its kind in that message
// ("weather file").
std::uintmax_t RegularFileSize(const std::string& path, std::uintmax_t maxBytes,
                               const std::string& what);

// The whole content of such a file, with the same checks. Throws
// FileAccessError.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::uintmax_t maxBytes,
                                        const std::string& what);
std::string ReadWholeTextFile(const std::string& path, std::uintmax_t maxBytes,
                              const std::string& what);

}  // namespace solmon
