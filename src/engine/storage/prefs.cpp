/*
 * Keeps preference values in an in-memory map and mirrors changes to an SQLite table. Setters and
 * deletions edit the map and note the change in `pending` or `clearAll`, while getters read the
 * map alone. Save passes those notes to CommitPending, which writes them in one transaction and
 * forgets them only once COMMIT has succeeded. A failed commit closes the connection, so the next
 * try goes through Open again, which loads the rows without overriding newer writes in memory.
 * PreferenceSystem drives Save from the tick and on pause, and the Prefs functions forward to its
 * store.
 */
#include "engine/storage/prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>

#include <cstring>
#include <limits>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

/// Result codes that mean the file itself is bad, as opposed to a disk that cannot be read now.
bool IsDamage(int rc) {
  // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xff gives 11, SQLITE_CORRUPT. Without the mask such variants would not count as damage.
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The connection's message describes its most recent failed call, so this must run before a
// ROLLBACK or Close. A null `db` falls back to the general text for `rc`.
std::string ErrorOf(sqlite3* db, int rc) {
  std::string general = sqlite3_errstr(rc);
  std::string message = db ? sqlite3_errmsg(db) : general;
  if (message != general) message = fmt::format("{} ({})", message, general);
  // The system's own word says whether the disk is full, read-only or gone.
  if (int err = db ? sqlite3_system_errno(db) : 0; err != 0) message += fmt::format(": {}", std::strerror(err));
  return message;
}

/// A statement that finalizes itself.
struct Statement {
  sqlite3_stmt* st = nullptr;
  ~Statement() { sqlite3_finalize(st); }
};

}  // namespace

// `file` is built from the member `folder`, not from the moved-from parameter, which works because
// `folder` is declared first in the class.
PreferenceStore::PreferenceStore(fs::path dataFolder) : folder(std::move(dataFolder)), file(folder / kFileName) {
  std::string reason;
  if (!Open(reason)) {
    // Starting the streak at one makes the store count as failing, so a later failed Save goes to
    // the debug log and the first good one reports the recovery.
    failureStreak = 1;
    log::Error("preferences: cannot open {}: {}; the values are kept in memory until it can be", file.string(),
               reason);
  }
}

PreferenceStore::~PreferenceStore() {
  // Saving comes before Close because the commit needs the connection and its prepared statements.
  // This is the last try: what cannot be written here is gone with the object.
  if (dirty()) Save();
  Close();
}

// Statements go before the connection, since sqlite3_close refuses while any are unfinalized.
// Finalizing null does nothing and the pointers are reset, so calling this twice, or after a
// half-finished open, is fine.
void PreferenceStore::Close() {
  sqlite3_finalize(upsert);
  sqlite3_finalize(erase);
  upsert = erase = nullptr;
  if (db) sqlite3_close(db);
  db = nullptr;
}

// Tries once, and a second time only if the first try found damage and the file could be moved
// away. Other failures, such as a locked or unreadable file, leave the store where it is. OpenOnce
// may fail with the connection still open, hence the Close after each failure, and before the file
// is renamed.
bool PreferenceStore::Open(std::string& reason) {
  bool damaged = false;
  if (OpenOnce(damaged, reason)) return true;
  Close();
  if (damaged) {
    std::string error;
    auto moved = SetAsideDamaged(file, error);
    if (!moved) {
      reason = fmt::format("it is damaged ({}) and cannot be moved aside: {}", reason, error);
      return false;
    }
    // The journal files belong to the damaged store; a fresh store must not replay them.
    for (const char* suffix : {"-wal", "-shm"}) {
      fs::path from = file.string() + suffix, to = moved->string() + suffix;
      std::error_code ec;
      if (fs::exists(from, ec)) ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    }
    log::Error("preferences: the store was damaged ({}); it was moved to {} and a fresh one made", reason,
               moved->filename().string());
    if (OpenOnce(damaged, reason)) return true;
    Close();
  }
  return false;
}

// Runs the whole opening sequence: folder, connection, integrity check, journal mode, table,
// statements, rows. On failure it leaves cleanup to Open and sets `damaged` only when the file's
// content is at fault.
bool PreferenceStore::OpenOnce(bool& damaged, std::string& reason) {
  damaged = false;
  if (!MakeDataFolder(folder, reason)) return false;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    reason = ErrorOf(db, rc);
    return false;
  }
  sqlite3_extended_result_codes(db, 1);
  // Another connection's lock is waited for up to 250 milliseconds before a statement gives up as
  // busy.
  sqlite3_busy_timeout(db, 250);

  {
    // The inner scope finalizes the check before the journal mode is switched; a statement still
    // reading would keep a transaction open and prevent the switch.
    Statement check;
    rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check.st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check.st);
    if (rc == SQLITE_ROW) {
      auto text = reinterpret_cast<const char*>(sqlite3_column_text(check.st, 0));
      std::string result = text ? text : "";
      // A healthy store yields the single row "ok". Otherwise the rows describe problems, and the
      // first is enough for the log.
      if (result != "ok") {
        damaged = true;
        reason = "integrity check: " + result;
        return false;
      }
    } else {
      damaged = IsDamage(rc);
      reason = ErrorOf(db, rc);
      return false;
    }
  }

  {
    Statement mode;
    rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &mode.st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(mode.st);
    if (rc != SQLITE_ROW) {
      damaged = IsDamage(rc);
      reason = ErrorOf(db, rc);
      return false;
    }
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(mode.st, 0));
    // SQLite answers with the mode actually in force, so a refused switch arrives as another name
    // rather than an error. The store still works, so this only warns.
    if (!text || std::string_view(text) != "wal") log::Warning("preferences: the store runs without a write-ahead log");
  }
  // With a write-ahead log, NORMAL keeps the store whole through any crash; a power cut may lose
  // the last tick's writes, which costs far less than a flush to the disk every tick.
  const char* setup =
      "PRAGMA synchronous=NORMAL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);";
  char* message = nullptr;
  rc = sqlite3_exec(db, setup, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    damaged = IsDamage(rc);
    reason = message ? message : ErrorOf(db, rc);
    sqlite3_free(message);
    return false;
  }
  // A prefs table without the columns we write is some other program's file, not our store.
  rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &upsert, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &erase, nullptr);
  if (rc != SQLITE_OK) {
    // Preparing against a table that lacks these columns fails with the generic SQLITE_ERROR, so
    // that code counts as damage here, though IsDamage does not include it.
    damaged = IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR;
    reason = ErrorOf(db, rc);
    return false;
  }
  if (!LoadRows()) {
    damaged = IsDamage(sqlite3_extended_errcode(db));
    reason = ErrorOf(db, sqlite3_extended_errcode(db));
    return false;
  }
  return true;
}

// Merges the rows on disk into `values`. It also runs when a commit reopens the store, so emplace
// matters: a key already in memory keeps its value.
bool PreferenceStore::LoadRows() {
  Statement rows;
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &rows.st, nullptr) != SQLITE_OK) return false;
  int rc;
  while ((rc = sqlite3_step(rows.st)) == SQLITE_ROW) {
    auto keyText = reinterpret_cast<const char*>(sqlite3_column_text(rows.st, 0));
    // SQLite lets a TEXT primary key be NULL unless the column says NOT NULL, so such a row is
    // possible and is skipped.
    if (!keyText) continue;
    std::string key(keyText, static_cast<size_t>(sqlite3_column_bytes(rows.st, 0)));
    // After DeleteAll, or for keys written while the store could not be opened, memory wins.
    if (clearAll || pending.contains(key)) continue;
    switch (sqlite3_column_type(rows.st, 1)) {
      case SQLITE_INTEGER: values.emplace(key, Value(static_cast<int64_t>(sqlite3_column_int64(rows.st, 1)))); break;
      case SQLITE_FLOAT: values.emplace(key, Value(sqlite3_column_double(rows.st, 1))); break;
      case SQLITE_TEXT: {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(rows.st, 1));
        // The length comes from SQLite rather than from a terminating zero, so text with embedded
        // zero bytes is read whole.
        values.emplace(key, Value(std::string(text, static_cast<size_t>(sqlite3_column_bytes(rows.st, 1)))));
        break;
      }
      default: log::Warning("preferences: the value of \"{}\" is of no type the game uses and is ignored", key);
    }
  }
  // Any ending other than SQLITE_DONE means the read broke off before the last row.
  return rc == SQLITE_DONE;
}

// Writes `clearAll` and `pending` as one transaction, opening the store first if an earlier
// failure closed it. Every failure path leaves both untouched, so the next try repeats the same
// work.
bool PreferenceStore::CommitPending(std::string& reason) {
  if (!db && !Open(reason)) return false;
  auto fail = [&](int rc) {
    reason = ErrorOf(db, rc);
    // Autocommit is off only inside a transaction. After a failed BEGIN, or an error on which
    // SQLite has already rolled back, there is nothing to undo.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    // Start afresh at the next try: a connection that hit a disk error may be left in a bad way.
    Close();
    return false;
  };
  // IMMEDIATE takes the write lock at the start, so a busy store is noticed before any row is
  // changed.
  int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  // The wipe must precede the pending writes: after DeleteAll and then SetInt("b", 2), the table
  // is emptied first and b is inserted after it.
  if (clearAll && (rc = sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc);
  for (const auto& [key, value] : pending) {
    sqlite3_stmt* st = value ? upsert : erase;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    // SQLITE_STATIC makes SQLite use the bytes in place. They belong to `pending`, which does not
    // change until after the commit.
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      if (auto* i = std::get_if<int64_t>(&*value)) sqlite3_bind_int64(st, 2, *i);
      else if (auto* d = std::get_if<double>(&*value)) sqlite3_bind_double(st, 2, *d);
      else {
        const auto& s = std::get<std::string>(*value);
        sqlite3_bind_text(st, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
    rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) return fail(rc);
  }
  rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  pending.clear();
  clearAll = false;
  ++commitCount;
  return true;
}

bool PreferenceStore::Save() {
  if (!dirty()) return true;
  std::string reason;
  if (CommitPending(reason)) {
    if (failureStreak > 0) log::Info("preferences: saved again after {} failed tries", failureStreak);
    failureStreak = 0;
    return true;
  }
  // One error per spell of trouble; the tries after it only show in the debug log.
  if (failureStreak++ == 0) {
    log::Error("preferences: cannot save: {}; the values are kept and saving will be tried again", reason);
  } else {
    log::Debug("preferences: still cannot save: {}", reason);
  }
  return false;
}

void PreferenceStore::Set(std::string_view key, Value value) {
  // The first map gets a copy and the second takes the value by move, so this order matters.
  // Setting a key twice before a commit leaves one pending entry, the later one.
  values.insert_or_assign(std::string(key), value);
  pending.insert_or_assign(std::string(key), std::move(value));
}

// The pointer leads into `values` and is good only until that key is deleted or DeleteAll runs.
const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
  auto it = values.find(key);
  return it == values.end() ? nullptr : &it->second;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const Value* v = Find(key);
  auto* i = v ? std::get_if<int64_t>(v) : nullptr;
  // A stored 3000000000 exceeds the int maximum of 2147483647, so it gives the default instead of
  // a wrapped number.
  if (!i || *i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) return defaultValue;
  return static_cast<int>(*i);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const Value* v = Find(key);
  auto* d = v ? std::get_if<double>(v) : nullptr;
  return d ? static_cast<float>(*d) : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Value* v = Find(key);
  auto* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, Value(static_cast<int64_t>(value))); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, Value(static_cast<double>(value))); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, Value(std::string(value))); }

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PreferenceStore::DeleteKey(std::string_view key) {
  if (auto it = values.find(key); it != values.end()) values.erase(it);
  // The deletion is recorded even when the key is not in memory, because a store that has not been
  // opened yet may still hold it.
  pending.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
  values.clear();
  // Earlier pending writes would be wiped anyway, so they are dropped; writes made from now on are
  // applied after the wipe.
  pending.clear();
  clearAll = true;
}

void PreferenceSystem::Commit() {
  if (!prefs.dirty()) return;
  uint64_t now = Engine::Current().frame();
  if (prefs.failing() && now < nextTry) return;
  // A failure at frame 100 sets `nextTry` to 160, and the ticks between skip the store. `nextTry`
  // starts at 0, so a failed opening does not delay the first commit.
  if (!prefs.Save()) nextTry = now + kRetryTicks;
}

void PreferenceSystem::Paused(bool paused) {
  // Goes straight to Save, ignoring the retry wait, as there may be no later tick.
  if (paused && prefs.dirty()) prefs.Save();
}

namespace Prefs {
namespace {
PreferenceStore* Store() {
  auto* s = Engine::Exists() ? Engine::Current().system<PreferenceSystem>() : nullptr;
  if (!s) log::Error("preferences: no preference store is running");
  return s ? &s->store() : nullptr;
}
}  // namespace

int GetInt(std::string_view key, int defaultValue) {
  auto* s = Store();
  return s ? s->GetInt(key, defaultValue) : defaultValue;
}
float GetFloat(std::string_view key, float defaultValue) {
  auto* s = Store();
  return s ? s->GetFloat(key, defaultValue) : defaultValue;
}
std::string GetString(std::string_view key, std::string_view defaultValue) {
  auto* s = Store();
  return s ? s->GetString(key, defaultValue) : std::string(defaultValue);
}
void SetInt(std::string_view key, int value) {
  if (auto* s = Store()) s->SetInt(key, value);
}
void SetFloat(std::string_view key, float value) {
  if (auto* s = Store()) s->SetFloat(key, value);
}
void SetString(std::string_view key, std::string_view value) {
  if (auto* s = Store()) s->SetString(key, value);
}
bool HasKey(std::string_view key) {
  auto* s = Store();
  return s && s->HasKey(key);
}
void DeleteKey(std::string_view key) {
  if (auto* s = Store()) s->DeleteKey(key);
}
void DeleteAll() {
  if (auto* s = Store()) s->DeleteAll();
}
// The result of the store's Save is dropped, so a caller here learns of a failure only from the
// log.
void Save() {
  if (auto* s = Store()) s->Save();
}
}  // namespace Prefs

}  // namespace engine
