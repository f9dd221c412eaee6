/*
 * Saves bytes by writing a fresh temporary beside the real target, flushing and syncing it, and
 * renaming it over the target. ReplaceFile follows a symbolic link to the file it leads to,
 * rejects a folder or a read-only file before writing, creates the temporary exclusively, and
 * takes each step's errno from SaveOps so that tests can inject failures. A failure after the
 * temporary exists removes it and throws FileSaveError worded by FileErrorReason; the target
 * itself is never opened for writing.
 */
#include "core/base/safe_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace solmon {

namespace fs = std::filesystem;

std::string FileErrorReason(int err) {
  switch (err) {
    // A full disk and an exceeded quota give the same message.
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return "the disk is full";
    case EACCES:
    case EPERM:
      return "access is denied (the folder or the file is read-only)";
    case EROFS:
      return "the disk is read-only";
    case ENOENT:
      return "there is no such file or folder";
    case ENOTDIR:
      return "a part of the path is not a folder";
    case EISDIR:
      return "it is a folder";
    default:
      return std::strerror(err);
  }
}

int SaveOps::Create(const std::string& path, std::FILE*& file) {
  // errno is cleared first so that a failure which sets no errno is reported as EIO rather than as
  // a stale value.
  errno = 0;
  // The "x" mode makes fopen fail with EEXIST when the name exists, which CreateTemporary relies
  // on to move to the next name.
  file = std::fopen(path.c_str(), "wbx");
  return file ? 0 : (errno ? errno : EIO);
}

int SaveOps::Write(std::FILE* file, const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;  // an empty file: there may be no buffer at all
  errno = 0;
  if (std::fwrite(data, 1, size, file) == size) return 0;
  return errno ? errno : EIO;
}

int SaveOps::Flush(std::FILE* file) {
  errno = 0;
  if (std::fflush(file) != 0) return errno ? errno : EIO;
#if defined(__unix__) || defined(__APPLE__)
  // fflush only hands the data to the system; fsync pushes it to the disk before the rename, so a
  // crash cannot leave the target empty.
  if (fsync(fileno(file)) != 0) return errno;
#endif
  return 0;
}

int SaveOps::Close(std::FILE* file) {
  errno = 0;
  return std::fclose(file) == 0 ? 0 : (errno ? errno : EIO);
}

int SaveOps::Rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return ec.value();
}

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw FileSaveError("Cannot save \"" + path + "\": " + reason +
                      "; the file on disk was not changed.");
}

// A fresh temporary beside the file it replaces; the name of a crashed
// save's leftover is not reused. `path` names the file in messages.
std::string CreateTemporary(const std::string& path, const std::string& target, SaveOps& ops,
                            std::FILE*& file) {
  int err = 0;
  // Tries "target.saving~", then "target.saving1~" up to "target.saving99~"; only EEXIST moves on,
  // any other error stops at once.
  for (int n = 0; n < 100; ++n) {
    const std::string name = target + ".saving" + (n ? std::to_string(n) : std::string()) + "~";
    err = ops.Create(name, file);
    if (err == 0) return name;
    if (err != EEXIST) break;
  }
  const fs::path folder = fs::path(target).parent_path();
  std::error_code ec;
  // A missing folder gets its own message; any other creation error is reported with the errno of
  // the last attempt.
  if (!folder.empty() && !fs::is_directory(folder, ec))
    Fail(path, "there is no such folder");
  Fail(path, "cannot create a file in its folder: " + FileErrorReason(err));
}

// The file a save replaces: a symbolic link is saved through, as editors do,
// so the link stays and its target gets the new contents.
std::string SaveTarget(const std::string& path) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
  // canonical follows a chain of links; when it fails the link leads nowhere, and read_symlink
  // only supplies the name for the message.
  const fs::path target = fs::canonical(path, ec);
  if (!ec) return target.string();
  const fs::path link = fs::read_symlink(path, ec);
  if (ec) Fail(path, "it is a symbolic link that cannot be read: " + ec.message());
  Fail(path, "it is a symbolic link to \"" + link.string() + "\", which does not exist");
}

void CheckTargetWritable(const std::string& path, const std::string& target) {
  std::error_code ec;
  const fs::file_status st = fs::status(target, ec);
  // A target that does not exist yet is fine: the save makes a new file. A status error is left to
  // the later steps.
  if (ec || !fs::exists(st)) return;
  if (fs::is_directory(st)) Fail(path, FileErrorReason(EISDIR));
  constexpr auto kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  // Rejected only when no write bit at all is set.
  if ((st.permissions() & kWrite) == fs::perms::none) Fail(path, "the file is read-only");
}

// The new file keeps the permissions of the one it replaces.
void CopyPermissions(const std::string& from, const std::string& to) {
  std::error_code ec;
  const fs::file_status st = fs::status(from, ec);
  // A failure to copy the permissions is ignored; the save goes on.
  if (!ec && fs::exists(st)) fs::permissions(to, st.permissions(), ec);
}

}  // namespace

void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  SaveOps ops;
  ReplaceFile(path, bytes, ops);
}

void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes, SaveOps& ops) {
  const std::string target = SaveTarget(path);
  CheckTargetWritable(path, target);
  std::FILE* file = nullptr;
  const std::string temporary = CreateTemporary(path, target, ops, file);
  int err = ops.Write(file, bytes.data(), bytes.size());
  if (err == 0) err = ops.Flush(file);
  // Close runs even after a write or flush error so that the stream is released; the earlier error
  // is the one reported.
  const int closeErr = ops.Close(file);
  if (err == 0) err = closeErr;
  if (err == 0) {
    // Permissions are copied before the rename, so the target never appears with the temporary's
    // default permissions.
    CopyPermissions(target, temporary);
    err = ops.Rename(temporary, target);
  }
  if (err != 0) {
    std::error_code ec;
    // Errors from removing the temporary are ignored so that the original reason is the one
    // thrown.
    fs::remove(temporary, ec);
    Fail(path, FileErrorReason(err));
  }
}

}  // namespace solmon
