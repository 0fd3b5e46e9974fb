#pragma once
// One game at a time on a data folder: two would write the same store and records. The first
// instance holds an advisory lock on a file in the folder for as long as it runs; a second one is
// refused and told why, and the first is not disturbed. The lock goes with the process, so a crash
// never leaves the folder locked.
#include <filesystem>
#include <string>

namespace engine {

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  /// The game may run on the folder: it holds the lock, or the folder cannot be written at all.
  bool held() const { return fd >= 0 || readOnly; }
  explicit operator bool() const { return held(); }
  /// The folder can only be read: the game plays, and nothing it does is saved.
  bool folderReadOnly() const { return readOnly; }
  /// Why the lock is not held (the message to show before exiting), or why nothing will be saved.
  const std::string& error() const { return message; }

 private:
  friend InstanceLock AcquireInstanceLock(const std::filesystem::path& folder);
  void Release();

  int fd = -1;
  bool readOnly = false;
  std::string message;
};

/// The name of the lock file inside the data folder.
inline constexpr const char* kInstanceLockFile = "puddlewick.lock";

/// Takes the folder's lock, making the folder if needed. When another instance holds it, the
/// result is not held and its error reads "Puddlewick is already running with this data folder: …".
InstanceLock AcquireInstanceLock(const std::filesystem::path& folder);

}  // namespace engine
