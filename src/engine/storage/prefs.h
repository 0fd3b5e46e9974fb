#pragma once
// The preference store: small named values the game keeps between runs (settings, progress flags,
// counters). It lives in prefs.db in the data folder, one table prefs(key TEXT PRIMARY KEY, value)
// holding integer, real and text values.
//
// Reads see writes at once: the values live in memory, and the store on disk is brought up to date
// in one transaction per tick, at the tick's commit phase (PreferenceSystem), or at once by Save().
//
// Types: each key holds one value of one type, and the last Set decides it. A getter answers only a
// key of its own type; any other type, or a missing key, gives the default. So GetFloat on a key set
// by SetInt is the default, not the integer converted. An integer on disk that does not fit an int
// also reads as the default.
//
// Trouble never stops play. A store that is damaged at opening (not a database, or it fails its
// integrity check) is renamed to prefs.db.damaged-<timestamp>, never overwritten or deleted, and a
// fresh one is made; the error is logged. When the disk is full or read-only, a commit fails with an
// error in the log, the values stay in memory and a later commit tries again.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/engine.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
 public:
  /// The file inside the data folder.
  static constexpr const char* kFileName = "prefs.db";

  /// Opens (or makes) the store in `dataFolder`. When that fails the store works from memory and
  /// tries to open again at the next commit.
  explicit PreferenceStore(std::filesystem::path dataFolder);
  /// Commits what is pending.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Commits the pending writes now, in one transaction. True when the disk is up to date.
  bool Save();

  /// Writes made since the last successful commit.
  bool dirty() const { return clearAll || !pending.empty(); }
  /// The last commit failed (its values are still pending).
  bool failing() const { return failureStreak > 0; }
  /// Transactions committed so far.
  uint64_t commits() const { return commitCount; }
  const std::filesystem::path& path() const { return file; }
  /// The data folder it lives in.
  const std::filesystem::path& dataFolder() const { return folder; }

 private:
  using Value = std::variant<int64_t, double, std::string>;

  bool Open(std::string& reason);
  bool OpenOnce(bool& damaged, std::string& reason);
  void Close();
  bool LoadRows();
  bool CommitPending(std::string& reason);
  void Set(std::string_view key, Value value);
  const Value* Find(std::string_view key) const;

  std::filesystem::path folder;
  std::filesystem::path file;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;

  std::map<std::string, Value, std::less<>> values;
  /// Keys written since the last commit: a value to store, or nothing for a deletion.
  std::map<std::string, std::optional<Value>, std::less<>> pending;
  bool clearAll = false;
  int failureStreak = 0;
  uint64_t commitCount = 0;
};

/// Gives the store its turn in the tick: all writes of a tick are committed at the commit phase,
/// and at once when the game is paused (the process may be ended after that).
class PreferenceSystem : public System {
 public:
  explicit PreferenceSystem(std::filesystem::path dataFolder) : prefs(std::move(dataFolder)) {}

  PreferenceStore& store() { return prefs; }

 private:
  void Commit() override;
  void Paused(bool paused) override;

  PreferenceStore prefs;
  /// After a failed commit, the next tries are this many ticks apart, so a full disk does not
  /// cost a transaction every tick.
  static constexpr uint64_t kRetryTicks = 60;
  uint64_t nextTry = 0;
};

/// The engine's preference store, reached anywhere like Time::. Without a PreferenceSystem the
/// getters give their defaults and every call logs an error.
namespace Prefs {
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0.0f);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();
}  // namespace Prefs

}  // namespace engine
