#pragma once
// The player's files in the data folder. Game code names files by paths relative to that folder;
// a path that would leave it (`..` past the top, or an absolute path elsewhere) is refused with an
// error in the log. Every write goes to a temporary name in the same folder, is flushed to the disk
// and then renamed over the old file, so a crash leaves either the old file or the new one.
// A failed write is an error in the log and a false result; play goes on.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"

namespace engine {

class Files {
 public:
  explicit Files(std::filesystem::path dataFolder);

  const std::filesystem::path& root() const { return folder; }

  /// The full path of a game path, or nothing (and an error in the log) when it leaves the folder.
  std::optional<std::filesystem::path> Resolve(std::string_view path) const;

  bool Exists(std::string_view path) const;
  /// Files whose paths match a pattern such as "saves/*.json" (`*`, `?` and `[...]` in the last
  /// part only), relative to the data folder and sorted by name.
  std::vector<std::string> List(std::string_view pattern) const;

  /// Nothing when the file is missing (quietly) or cannot be read (with an error in the log).
  std::optional<std::string> ReadText(std::string_view path) const;
  std::optional<std::vector<uint8_t>> ReadBytes(std::string_view path) const;
  /// Atomic: temporary name, flush, rename. Makes missing folders on the way.
  bool WriteText(std::string_view path, std::string_view text) const;
  bool WriteBytes(std::string_view path, std::span<const uint8_t> bytes) const;
  /// Adds to the end of a file without the temporary-name dance (logs that only ever grow).
  bool AppendText(std::string_view path, std::string_view text) const;

  /// Moves `source` over `destination` in one step; with a backup name, the old destination is kept there.
  bool Replace(std::string_view source, std::string_view destination, std::string_view backup = {}) const;
  /// True when a file was removed; a missing file is false without an error.
  bool Delete(std::string_view path) const;
  std::optional<DateTime> ModificationTime(std::string_view path) const;
  std::optional<uint64_t> Size(std::string_view path) const;
  /// Bytes this user may still write on the data folder's disk.
  std::optional<uint64_t> FreeSpace() const;

  /// Renames a damaged record to "<name>.damaged-<timestamp>" (never over another file) and returns
  /// the new game path. The record itself is never overwritten or deleted. The caller logs why.
  std::optional<std::string> SetAside(std::string_view path) const;

 private:
  std::filesystem::path folder;
};

/// The running game's data folder, the one its preference store lives in. Without a running
/// engine or a preference system: nothing, and an error in the log.
std::optional<Files> GameFiles();

// The same jobs on full paths, for the engine's own files (the preference store, the lock).

/// Temporary name in the same folder, fsync, rename, fsync of the folder. On failure returns false
/// and says why in `error`; the old file is untouched.
bool WriteFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes, std::string& error);
/// The whole file; nothing when it is missing (`error` empty) or unreadable (`error` says why).
std::optional<std::string> ReadFileText(const std::filesystem::path& file, std::string& error);
/// Adds to the end of a file, making it and its folder if missing.
bool AppendToFile(const std::filesystem::path& file, std::string_view text, std::string& error);
/// Renames `file` to "<file>.damaged-<timestamp>[-n]" without replacing anything; the new path or nothing.
std::optional<std::filesystem::path> SetAsideDamaged(const std::filesystem::path& file, std::string& error);
/// A name-safe local timestamp from the engine's clock (the system clock when no engine runs).
std::string FileTimestamp();

}  // namespace engine
