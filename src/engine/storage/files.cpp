/*
 * Reads, writes and moves the player's files in two layers. The free functions take full paths and
 * hand back an error text; the Files methods turn a game path into a full one through Resolve,
 * call the lower layer or the system, and decide what goes to the log. Whole-file writes pass
 * through WriteFileAtomically and reads through ReadWhole. File system errors travel as errno or
 * error_code values and reach the caller as false or nothing.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int e) { return std::strerror(e); }

/// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  // Gives the descriptor up so the destructor will not close it a second time; needed where the
  // result of close itself matters.
  int release() { return std::exchange(fd, -1); }
};

// One write may take fewer bytes than asked: if the first takes 4 of 10, the pointer moves on 4
// and the loop goes round for the remaining 6. A signal that interrupts the call only causes a
// retry. `err` is set only on failure.
bool WriteAll(int fd, const uint8_t* data, size_t size, int& err) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool MakeParent(const fs::path& file, std::string& error) {
  std::error_code ec;
  fs::path parent = file.parent_path();
  // A bare file name has an empty parent, which stands for the current directory and needs no
  // making.
  if (parent.empty() || fs::is_directory(parent, ec)) return true;
  fs::create_directories(parent, ec);
  if (ec) {
    error = fmt::format("cannot make the folder {}: {}", parent.string(), ec.message());
    return false;
  }
  return true;
}

bool HasWildcard(std::string_view s) { return s.find_first_of("*?[") != std::string_view::npos; }

/// The temporary files of atomic writes start with this, so listings never show them.
constexpr std::string_view kTempPrefix = ".tmp-";

DateTime LocalNow() {
  if (Engine::Exists()) return Time::Now();
  return MakeSystemClock()->Now();
}

// Sets `err` only when it returns nothing, so callers can tell a missing file (ENOENT) from one
// that cannot be read. An empty file gives an empty vector, not nothing.
std::optional<std::vector<uint8_t>> ReadWhole(const fs::path& file, int& err) {
  Fd f(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (f.fd < 0) {
    err = errno;
    return std::nullopt;
  }
  std::vector<uint8_t> out;
  struct stat st {};
  // The reported size only saves reallocations. The loop reads until the end of the file, so one
  // that grows meanwhile, or reports size 0, is still read to its end.
  if (::fstat(f.fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  uint8_t buffer[16384];
  for (;;) {
    ssize_t n = ::read(f.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return std::nullopt;
    }
    if (n == 0) break;
    out.insert(out.end(), buffer, buffer + n);
  }
  return out;
}

}  // namespace

std::string FileTimestamp() {
  DateTime now = LocalNow();
  // Zero padding keeps the width fixed, so 7:08:09 ends the name as "070809" and names sort by
  // time.
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.year(), now.month(), now.day(), now.hour(), now.minute(),
                     now.second());
}

std::optional<Files> GameFiles() {
  auto* prefs = Engine::Exists() ? Engine::Current().system<PreferenceSystem>() : nullptr;
  if (!prefs) {
    log::Error("files: no data folder without a running game");
    return std::nullopt;
  }
  return Files(prefs->store().dataFolder());
}

bool WriteFileAtomically(const fs::path& file, std::span<const uint8_t> bytes, std::string& error) {
  static std::atomic<uint64_t> counter{0};
  if (!MakeParent(file, error)) return false;
  // The process id keeps two processes apart and the counter keeps calls within one process apart:
  // "a.json" in process 42 gives ".tmp-a.json-42-0" first. It must sit in the target's folder,
  // since rename cannot cross file systems.
  fs::path temp = file.parent_path() /
                  fmt::format("{}{}-{}-{}", kTempPrefix, file.filename().string(), ::getpid(), counter++);
  Fd f(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (f.fd < 0) {
    error = fmt::format("cannot write {}: {}", file.string(), ErrnoText(errno));
    return false;
  }
  int err = 0;
  // Takes errno at once, before the close or unlink that follows can overwrite it. WriteAll fills
  // `err` itself and does not need this.
  auto fail = [&err] {
    err = errno;
    return false;
  };
  bool ok = WriteAll(f.fd, bytes.data(), bytes.size(), err);
  // The data must be on disk before the rename; otherwise a crash could leave the final name
  // pointing at a file whose contents never arrived.
  if (ok && ::fsync(f.fd) != 0) ok = fail();
  // Runs even after an earlier failure so the descriptor is closed, but its own error counts only
  // when nothing went wrong before, which keeps the first cause in the message.
  if (::close(f.release()) != 0 && ok) ok = fail();
  if (ok && ::rename(temp.c_str(), file.c_str()) != 0) ok = fail();
  if (!ok) {
    ::unlink(temp.c_str());
    error = fmt::format("cannot write {}: {}", file.string(), ErrnoText(err));
    return false;
  }
  // The rename itself reaches the disk only once the folder is flushed.
  Fd dir(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The new file is already in place here, so a failed folder flush is not reported as false:
  // false promises that the old file is untouched.
  if (dir.fd >= 0) ::fsync(dir.fd);
  return true;
}

std::optional<std::string> ReadFileText(const fs::path& file, std::string& error) {
  int err = 0;
  auto bytes = ReadWhole(file, err);
  // Cleared first, so nothing together with an empty `error` can only mean a missing file.
  error.clear();
  if (!bytes) {
    if (err != ENOENT) error = fmt::format("cannot read {}: {}", file.string(), ErrnoText(err));
    return std::nullopt;
  }
  return std::string(bytes->begin(), bytes->end());
}

bool AppendToFile(const fs::path& file, std::string_view text, std::string& error) {
  if (!MakeParent(file, error)) return false;
  // O_APPEND makes the system place each write at the current end of the file, even if someone
  // else has added to it since the open.
  Fd f(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
  int err = 0;
  if (f.fd < 0) {
    err = errno;
  } else if (WriteAll(f.fd, reinterpret_cast<const uint8_t*>(text.data()), text.size(), err)) {
    return true;
  }
  error = fmt::format("cannot add to {}: {}", file.string(), ErrnoText(err));
  return false;
}

std::optional<fs::path> SetAsideDamaged(const fs::path& file, std::string& error) {
  std::string base = file.string() + ".damaged-" + FileTimestamp();
  // The first try has no number and later ones count from 2: "x", "x-2", "x-3", up to "x-999". A
  // taken name leads to the next try, which matters when two records are set aside within the same
  // second.
  for (int n = 1; n < 1000; ++n) {
    fs::path target = n == 1 ? fs::path(base) : fs::path(fmt::format("{}-{}", base, n));
    // The flag makes the check for an existing target and the move a single step.
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
    if (errno == EEXIST) continue;
    // EINVAL and ENOSYS mean that the flag or the call is not supported here, so the other ways
    // below are tried. Any other error would not improve with a new name and ends the search.
    if (errno != EINVAL && errno != ENOSYS) {
      error = fmt::format("cannot move {} aside: {}", file.string(), ErrnoText(errno));
      return std::nullopt;
    }
    // A file system without the no-replace rename: a hard link refuses an existing name too.
    if (::link(file.c_str(), target.c_str()) == 0) {
      ::unlink(file.c_str());
      return target;
    }
    if (errno == EEXIST) continue;
    std::error_code ec;
    if (fs::exists(target, ec)) continue;
    if (::rename(file.c_str(), target.c_str()) == 0) return target;
    error = fmt::format("cannot move {} aside: {}", file.string(), ErrnoText(errno));
    return std::nullopt;
  }
  error = fmt::format("cannot move {} aside: too many damaged copies", file.string());
  return std::nullopt;
}

// The root is made absolute and normal once, because Resolve compares paths by their spelling and
// needs both sides in the same form.
Files::Files(fs::path dataFolder) {
  std::error_code ec;
  fs::path abs = fs::absolute(dataFolder, ec);
  folder = (ec ? dataFolder : abs).lexically_normal();
  // "a/b/" normalises to "a/b/": drop the empty last part so prefixes compare cleanly.
  if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path()) folder = folder.parent_path();
}

// Works on the spelling alone, so the path need not exist yet and can name a file about to be
// written. With the root "/d", "a/../b" becomes "/d/b", while "../b" comes out relative as "../b"
// and is refused.
std::optional<fs::path> Files::Resolve(std::string_view path) const {
  if (path.empty()) {
    log::Error("files: an empty path was given");
    return std::nullopt;
  }
  fs::path p(path);
  fs::path full = (p.is_absolute() ? p : folder / p).lexically_normal();
  fs::path rel = full.lexically_relative(folder);
  // "." is the data folder itself, which is refused too. Comparing the first path element, not the
  // first characters, still lets a file named "..b" through.
  if (rel.empty() || rel == "." || *rel.begin() == "..") {
    log::Error("files: \"{}\" is outside the data folder and was refused", path);
    return std::nullopt;
  }
  return full;
}

bool Files::Exists(std::string_view path) const {
  auto full = Resolve(path);
  std::error_code ec;
  return full && fs::exists(*full, ec);
}

std::vector<std::string> Files::List(std::string_view pattern) const {
  std::string_view dirPart, namePart = pattern;
  if (auto slash = pattern.rfind('/'); slash != std::string_view::npos) {
    dirPart = pattern.substr(0, slash);
    namePart = pattern.substr(slash + 1);
  }
  if (HasWildcard(dirPart)) {
    log::Error("files: the pattern \"{}\" may have wildcards in its last part only", pattern);
    return {};
  }
  fs::path dir = folder;
  if (!dirPart.empty()) {
    auto full = Resolve(dirPart);
    if (!full) return {};
    dir = *full;
  }
  std::string nameText(namePart);
  std::vector<std::string> out;
  std::error_code ec;
  // A folder that is missing or cannot be opened sets `ec` and ends the loop at once, giving an
  // empty list.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.starts_with(kTempPrefix) || !it->is_regular_file(ec)) continue;
    // FNM_PERIOD makes a leading dot match only a written dot, so "*" passes over ".hidden" but
    // ".h*" finds it.
    if (::fnmatch(nameText.c_str(), name.c_str(), FNM_PERIOD) != 0) continue;
    // The folder part goes back in front, so each result can be handed straight to ReadText or
    // Delete.
    out.push_back(dirPart.empty() ? name : fmt::format("{}/{}", dirPart, name));
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(std::string_view path) const {
  auto full = Resolve(path);
  if (!full) return std::nullopt;
  int err = 0;
  auto bytes = ReadWhole(*full, err);
  if (!bytes && err != ENOENT) log::Error("files: cannot read {}: {}", path, ErrnoText(err));
  return bytes;
}

std::optional<std::string> Files::ReadText(std::string_view path) const {
  auto bytes = ReadBytes(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool Files::WriteBytes(std::string_view path, std::span<const uint8_t> bytes) const {
  auto full = Resolve(path);
  if (!full) return false;
  std::string error;
  if (WriteFileAtomically(*full, bytes, error)) return true;
  log::Error("files: {}", error);
  return false;
}

bool Files::WriteText(std::string_view path, std::string_view text) const {
  return WriteBytes(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool Files::AppendText(std::string_view path, std::string_view text) const {
  auto full = Resolve(path);
  if (!full) return false;
  std::string error;
  if (AppendToFile(*full, text, error)) return true;
  log::Error("files: {}", error);
  return false;
}

bool Files::Replace(std::string_view source, std::string_view destination, std::string_view backup) const {
  auto from = Resolve(source), to = Resolve(destination);
  if (!from || !to) return false;
  std::error_code ec;
  // The old destination is copied to the backup, not moved, so the destination name stays filled
  // until the rename. If any part of the backup fails, the method returns before touching the
  // destination. Without an old file there is nothing to keep, and an earlier backup stays as it
  // was.
  if (!backup.empty() && fs::exists(*to, ec)) {
    auto keep = Resolve(backup);
    if (!keep) return false;
    int err = 0;
    auto old = ReadWhole(*to, err);
    std::string error;
    if (!old) {
      log::Error("files: cannot back up {}: {}", destination, ErrnoText(err));
      return false;
    }
    if (!WriteFileAtomically(*keep, *old, error)) {
      log::Error("files: cannot back up {}: {}", destination, error);
      return false;
    }
  }
  std::string error;
  if (!MakeParent(*to, error)) {
    log::Error("files: {}", error);
    return false;
  }
  if (::rename(from->c_str(), to->c_str()) != 0) {
    log::Error("files: cannot move {} to {}: {}", source, destination, ErrnoText(errno));
    return false;
  }
  return true;
}

bool Files::Delete(std::string_view path) const {
  auto full = Resolve(path);
  if (!full) return false;
  // unlink removes files and links but not folders, so naming a folder ends in a logged error and
  // false.
  if (::unlink(full->c_str()) == 0) return true;
  if (errno != ENOENT) log::Error("files: cannot delete {}: {}", path, ErrnoText(errno));
  return false;
}

std::optional<DateTime> Files::ModificationTime(std::string_view path) const {
  auto full = Resolve(path);
  struct stat st {};
  if (!full || ::stat(full->c_str(), &st) != 0) return std::nullopt;
  using namespace std::chrono;
  // The clock type counts microseconds, so the rest is cut off: 1,999 ns becomes 1 µs.
  auto micros = seconds(st.st_mtim.tv_sec) + duration_cast<microseconds>(nanoseconds(st.st_mtim.tv_nsec));
  DateTime t{sys_time<microseconds>(micros), 0};
  // stat gives no time zone, so the offset is borrowed from the present local time.
  t.offsetMinutes = LocalNow().offsetMinutes;
  return t;
}

std::optional<uint64_t> Files::Size(std::string_view path) const {
  auto full = Resolve(path);
  struct stat st {};
  if (!full || ::stat(full->c_str(), &st) != 0) return std::nullopt;
  return static_cast<uint64_t>(st.st_size);
}

std::optional<uint64_t> Files::FreeSpace() const {
  struct statvfs st {};
  if (::statvfs(folder.c_str(), &st) != 0) {
    log::Warning("files: cannot tell the free space of {}: {}", folder.string(), ErrnoText(errno));
    return std::nullopt;
  }
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize: 1,000 blocks of 4,096
  // bytes give 4,096,000. The cast comes first so that the product is formed in 64 bits.
  return static_cast<uint64_t>(st.f_bavail) * st.f_frsize;
}

std::optional<std::string> Files::SetAside(std::string_view path) const {
  auto full = Resolve(path);
  if (!full) return std::nullopt;
  std::string error;
  auto moved = SetAsideDamaged(*full, error);
  if (!moved) {
    log::Error("files: {}", error);
    return std::nullopt;
  }
  // Turned back into a path relative to the root, so the caller can pass it to the other methods.
  std::string rel = moved->lexically_relative(folder).string();
  log::Warning("files: {} was moved aside to {}", path, rel);
  return rel;
}

}  // namespace engine
