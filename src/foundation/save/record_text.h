#pragma once
// The JSON text form shared by every saved record. A record lists its members once, in the order
// they are written, in a member template `Fields(visitor)`:
//
//   template <class V> void Fields(V& v) { v("coins", coins); v.Computed("Count", Count()); }
//
// Members are written under their names, every one of them, also when empty; enumerations as
// integers, except as dictionary keys, where the value's name is the member name; floats with a
// fraction; dates as ISO 8601 local times with the offset; observable values as plain numbers.
// Computed members are written and skipped when reading.
//
// Reading goes over a record that already holds its defaults: each member present in the text
// replaces the default, absent (or null) members keep it, dictionaries keep their default entries
// and replace those the text names, lists are replaced whole. A text that is not JSON, or a member
// of the wrong kind, raises RecordTextError and leaves the record partly read, so a caller reads
// into a fresh record and keeps it only on success.
#include <stdexcept>
#include <string>
#include <string_view>

namespace foundation {

class RecordTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The record as saved text.
template <class Record>
std::string ToText(const Record& record);

/// Reads `text` over `record`; throws RecordTextError when the text is not this record.
template <class Record>
void ReadText(std::string_view text, Record& record);

}  // namespace foundation
