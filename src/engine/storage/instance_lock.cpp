#include "engine/storage/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <utility>

#include "engine/storage/data_folder.h"

namespace engine {

InstanceLock::~InstanceLock() { Release(); }

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : fd(std::exchange(other.fd, -1)), readOnly(std::exchange(other.readOnly, false)), message(std::move(other.message)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd = std::exchange(other.fd, -1);
    readOnly = std::exchange(other.readOnly, false);
    message = std::move(other.message);
  }
  return *this;
}

void InstanceLock::Release() {
  if (fd < 0) return;
  ::flock(fd, LOCK_UN);
  ::close(fd);
  fd = -1;
}

InstanceLock AcquireInstanceLock(const std::filesystem::path& folder) {
  InstanceLock lock;
  std::string error;
  if (!MakeDataFolder(folder, error)) {
    lock.message = error;
    return lock;
  }
  auto file = folder / kInstanceLockFile;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    // A folder the game may only read: a lock file already there can still be locked through a
    // reading handle; without one, nobody can write the folder, so two games cannot harm it and
    // this one plays from what it reads.
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    lock.readOnly = true;
    lock.message = fmt::format("the data folder {} cannot be written: play goes on without saving", folder.string());
    if (fd < 0) return lock;
  }
  if (fd < 0) {
    lock.message = fmt::format("cannot open the lock file {}: {}", file.string(), std::strerror(errno));
    return lock;
  }
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    int err = errno;
    ::close(fd);
    lock.readOnly = false;
    lock.message = err == EWOULDBLOCK
                       ? fmt::format("Puddlewick is already running with this data folder: {}", folder.string())
                       : fmt::format("cannot lock the data folder {}: {}", folder.string(), std::strerror(err));
    return lock;
  }
  // The holder's process id, for whoever looks at a folder that seems busy. Only the holder writes it.
  std::string pid = fmt::format("{}\n", ::getpid());
  if (!lock.readOnly && ::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] auto n = ::write(fd, pid.data(), pid.size());
  }
  lock.fd = fd;
  return lock;
}

}  // namespace engine
