/*
 * Writes the bytes to a unique temporary file beside the target, flushes it and renames it over
 * the target, so the target holds either the old file or the whole new one. Failures return a
 * short Czech reason; success returns an empty string.
 */
#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace ulmir {
namespace {

std::string Reason(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
    case EROFS:
      return "chybí oprávnění k zápisu";
    case ENOSPC:
    case EDQUOT:
      return "disk je plný";
    case ENOENT:
    case ENOTDIR:
      return "složka neexistuje";
    case EISDIR:
      return "je to složka";
    default:
      return std::strerror(err);
  }
}

}  // namespace

std::string WriteFileAtomically(const std::string& path, std::string_view bytes) {
  struct stat old {};
  const bool existed = stat(path.c_str(), &old) == 0;
  if (existed && S_ISDIR(old.st_mode)) return Reason(EISDIR);

  std::string tmpl = path + ".XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  // mkstemp fills in the X's in place, which is why the name is a writable, null-terminated copy.
  const int fd = mkstemp(name.data());
  if (fd < 0) return Reason(errno);

  int err = 0;
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0 && err == 0) {
    const ssize_t n = write(fd, p, left);
    if (n < 0) {
      // An interrupted write is retried, and a short write continues from where it stopped.
      if (errno != EINTR) err = errno;
    } else {
      p += n;
      left -= static_cast<std::size_t>(n);
    }
  }
  // A replaced file keeps its permissions; a new one gets the usual ones.
  const mode_t mode = existed ? (old.st_mode & 07777) : 0644;
  if (err == 0 && fchmod(fd, mode) != 0) err = errno;
  // The data is flushed before the rename, so the new name never points at unwritten data.
  if (err == 0 && fsync(fd) != 0) err = errno;
  if (close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && rename(name.data(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    unlink(name.data());
    return Reason(err);
  }
  return {};
}

}  // namespace ulmir
