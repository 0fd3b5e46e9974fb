/*
 * Turns the saved records and the score table into JSON text and back. Each record lists its
 * members in Fields, and the same list serves both directions: Writer adds each member to a JSON
 * object, Reader looks each one up. Write and Read choose a form by the member's type at compile
 * time and call themselves for nested records, lists and dictionaries. Reading carries a path
 * along, so that a RecordTextError says where in the text the trouble is.
 */
#include "foundation/save/record_text.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "foundation/save/building_data.h"
#include "foundation/save/buildings_score.h"
#include "foundation/save/cars_data.h"
#include "foundation/save/characters_needs_save_data.h"
#include "foundation/save/enum_map.h"
#include "foundation/save/interaction_data.h"
#include "foundation/save/rewards_data.h"
#include "foundation/save/score_data.h"
#include "foundation/save/stickers_data.h"
#include "foundation/save/user_data.h"

namespace foundation {
namespace {

using Json = nlohmann::ordered_json;

// This and the traits below let Write and Read recognise a template whatever its arguments, which
// std::is_same cannot do.
template <class T>
struct IsObservable : std::false_type {};
template <class T>
struct IsObservable<engine::Observable<T>> : std::true_type {};

template <class T>
struct IsObservableList : std::false_type {};
template <class T>
struct IsObservableList<engine::ObservableList<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsEnumMap : std::false_type {};
template <class K, class V>
struct IsEnumMap<EnumMap<K, V>> : std::true_type {};

// Does nothing; it exists so that the concept below can ask whether a type has a Fields that
// accepts a visitor.
struct NullVisitor {
  template <class T>
  void operator()(const char*, T&) {}
  template <class T>
  void Computed(const char*, const T&) {}
};
template <class T>
concept Record = requires(T& t, NullVisitor& v) { t.Fields(v); };

// Depends on the template argument, so a static_assert on it fires only when the branch holding it
// is really instantiated.
template <class>
inline constexpr bool kUnsupported = false;

[[noreturn]] void Fail(const std::string& path, std::string_view what) {
  throw RecordTextError(fmt::format("{}: {}", path.empty() ? "the record" : path, what));
}

// Enumeration values as dictionary keys.
template <class E>
std::optional<E> FromName(std::string_view name) {
  if constexpr (std::is_same_v<E, BuildingName>) return BuildingFromName(name);
  else if constexpr (std::is_same_v<E, CharactersName>) return CharacterFromName(name);
  else if constexpr (std::is_same_v<E, CharacterNeedType>) return NeedFromName(name);
  else static_assert(kUnsupported<E>, "no names for this key type");
}

template <class E>
E KeyOf(std::string_view name, const std::string& path) {
  // Names are tried before numbers.
  if (auto v = FromName<E>(name)) return *v;
  // A key written as the value's number reads too.
  int number = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The whole key must be the number: "3" gives the value 3, while "3x" fails. No check is made
  // that the enumeration has a value with that number.
  if (ec == std::errc() && end == name.data() + name.size()) return static_cast<E>(number);
  Fail(path, fmt::format("unknown key \"{}\"", name));
}

/// Floats are written through their shortest text, so 0.3 reads 0.3 rather than 0.30000001.
double Shortest(float f) {
  std::string text = fmt::format("{}", f);
  // JSON has no infinity or not-a-number, and the library writes such a value as null, which
  // reading then skips.
  return std::strtod(text.c_str(), nullptr);
}

/// An observable purse is written as its plain number; reading makes it hold the number read,
/// another number type converted to the value's own (rounded to the nearest whole number).
struct ObservableValueConverter {
  static Json Write(const engine::Observable<int>& value) { return value.get(); }
  static void Read(const Json& j, engine::Observable<int>& value, const std::string& path) {
    if (!j.is_number()) Fail(path, "expected a number");
    double d = j.get<double>();
    // Checked before the cast, because converting a double outside the range of int is undefined.
    if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<int>::max()) Fail(path, "number out of range");
    // 2.7 reads as 3; in the default rounding mode a half goes to the even neighbour, so 2.5 reads
    // as 2.
    value.Set(static_cast<int>(std::nearbyint(d)));
  }
};

// ---- writing

template <class T>
Json Write(const T& value);

// The visitor for writing. The ordered JSON object keeps members as they were added, so the order
// of calls in Fields is the order of the text.
class Writer {
 public:
  Json out = Json::object();
  template <class T>
  void operator()(const char* name, T& value) {
    out[name] = Write(value);
  }
  // Computed values are written for whoever reads the text; Reader ignores them, as they follow
  // from the stored members.
  template <class T>
  void Computed(const char* name, const T& value) {
    out[name] = Write(value);
  }
};

template <class T>
Json Write(const T& value) {
  // The order of the branches matters: bool is an integral type too and must be caught before the
  // integers to come out as true or false.
  if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    // As a member or list entry an enumeration is written as its number; only as a dictionary key
    // is it written by name. Renumbering the values would therefore change the meaning of saved
    // texts.
    return static_cast<int>(value);
  } else if constexpr (std::is_integral_v<T>) {
    return value;
  } else if constexpr (std::is_floating_point_v<T>) {
    return Shortest(static_cast<float>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    return value.ToIso();
  } else if constexpr (IsObservable<T>::value) {
    return ObservableValueConverter::Write(value);
  } else if constexpr (IsEnumMap<T>::value) {
    Json out = Json::object();
    for (const auto& [key, item] : value) out[std::string(Name(key))] = Write(item);
    return out;
  } else if constexpr (Record<T>) {
    Writer w;
    // Fields visits members by reference for both directions; the writer only reads them.
    const_cast<T&>(value).Fields(w);
    // The move is spelled out because returning a member of a local object would otherwise copy
    // the whole tree.
    return std::move(w.out);
  } else if constexpr (IsVector<T>::value || IsArray<T>::value || IsObservableList<T>::value) {
    Json out = Json::array();
    for (const auto& item : value) out.push_back(Write(item));
    return out;
  } else {
    static_assert(kUnsupported<T>, "this member type has no text form");
  }
}

// ---- reading

template <class T>
void Read(const Json& j, T& value, const std::string& path);

// The visitor for reading. It holds references to the JSON object and the path, so it must not
// outlive the Read call that makes it.
class Reader {
 public:
  Reader(const Json& in, const std::string& path) : in(in), path(path) {}
  template <class T>
  void operator()(const char* name, T& value) {
    auto it = in.find(name);
    // A missing or null member keeps the value the record already has, so a text without a newly
    // added member still reads and leaves its default.
    if (it == in.end() || it->is_null()) return;
    // Paths grow with the nesting, for example "carsData[0].carType".
    Read(*it, value, path.empty() ? std::string(name) : path + "." + name);
  }
  template <class T>
  void Computed(const char*, const T&) {}

 private:
  const Json& in;
  const std::string& path;
};

/// A whole number; a float is taken only when it has no fraction.
int64_t WholeNumber(const Json& j, const std::string& path) {
  if (j.is_number_integer()) return j.get<int64_t>();
  if (j.is_number_float()) {
    double d = j.get<double>();
    // 3.0 is taken as 3 and 3.5 is refused. The bound lies just under the largest int64_t, about
    // 9.22e18, which keeps the cast defined.
    if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.0e18) return static_cast<int64_t>(d);
  }
  Fail(path, "expected a whole number");
}

// Refuses a number that int cannot hold instead of letting the cast change it.
int IntOf(int64_t n, const std::string& path) {
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) Fail(path, "number out of range");
  return static_cast<int>(n);
}

template <class T>
void Read(const Json& j, T& value, const std::string& path) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) Fail(path, "expected true or false");
    value = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    // Any number that fits an int is accepted, known to the enumeration or not;
    // CarsData::DropUnknown sorts such values out afterwards for the cars.
    value = static_cast<T>(IntOf(WholeNumber(j, path), path));
  } else if constexpr (std::is_same_v<T, int>) {
    value = IntOf(WholeNumber(j, path), path);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) Fail(path, "expected a number");
    value = static_cast<T>(j.get<double>());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) Fail(path, "expected a text");
    value = j.get<std::string>();
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    if (!j.is_string()) Fail(path, "expected a date");
    auto date = engine::DateTime::Parse(j.get_ref<const std::string&>(), engine::Time::Now().offsetMinutes);
    if (!date) Fail(path, "expected a date");
    value = *date;
  } else if constexpr (IsObservable<T>::value) {
    ObservableValueConverter::Read(j, value, path);
  } else if constexpr (IsEnumMap<T>::value) {
    using Key = std::remove_cvref_t<decltype(value.begin()->first)>;
    using Item = std::remove_cvref_t<decltype(value.begin()->second)>;
    if (!j.is_object()) Fail(path, "expected an object");
    for (const auto& [name, item] : j.items()) {
      // Skipped before the key is examined, so a null under an unknown key is no error.
      if (item.is_null()) continue;
      Key key = KeyOf<Key>(name, path);
      std::string itemPath = path + "." + name;
      // The text is merged into the dictionary: a key already present is read in place and keeps
      // its position, and keys the text does not mention stay. A new needs record read from a text
      // with one friend thus still has all nine.
      if (Item* existing = value.Find(key)) {
        Read(item, *existing, itemPath);
      } else {
        Item fresh{};
        Read(item, fresh, itemPath);
        value.Set(key, std::move(fresh));
      }
    }
  } else if constexpr (Record<T>) {
    if (!j.is_object()) Fail(path, "expected an object");
    Reader r(j, path);
    value.Fields(r);
  } else if constexpr (IsArray<T>::value) {
    if (!j.is_array()) Fail(path, "expected a list");
    // Checked before anything is stored. A shorter list is fine: the remaining slots keep their
    // values, as does a slot whose entry is null.
    if (j.size() > value.size()) Fail(path, "too many entries");
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_null()) Read(j[i], value[i], fmt::format("{}[{}]", path, i));
    }
  } else if constexpr (IsVector<T>::value || IsObservableList<T>::value) {
    using Item = std::remove_cvref_t<decltype(*value.begin())>;
    if (!j.is_array()) Fail(path, "expected a list");
    // The entries are gathered aside first, so a bad one throws before the old list is touched.
    // Unlike a dictionary, a list is replaced as a whole.
    std::vector<Item> items;
    for (size_t i = 0; i < j.size(); ++i) {
      Item item{};
      // A null entry becomes a default item rather than being dropped, so the later entries keep
      // their positions.
      if (!j[i].is_null()) Read(j[i], item, fmt::format("{}[{}]", path, i));
      items.push_back(std::move(item));
    }
    if constexpr (IsVector<T>::value) {
      value = std::move(items);
    } else {
      value.Clear();
      for (auto& item : items) value.Add(std::move(item));
    }
  } else {
    static_assert(kUnsupported<T>, "this member type has no text form");
  }
}

}  // namespace

template <class R>
std::string ToText(const R& record) {
  return Write(record).dump();
}

// Reads into the record as it stands, so members read before a failure stay changed. A caller that
// needs all or nothing should read into a fresh record and discard it when this throws.
template <class R>
void ReadText(std::string_view text, R& record) {
  Json j;
  try {
    j = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // The library's exception is translated, so callers need to catch only RecordTextError for a
    // text that does not parse.
    throw RecordTextError(fmt::format("not JSON: {}", e.what()));
  }
  // The empty path marks the top level; Fail then speaks of "the record".
  Read(j, record, "");
}

// The template bodies live in this source file, so each record type needs its line below; without
// one, a use from another source file would not link.
#define PUDDLEWICK_RECORD_TEXT(R)                 \
  template std::string ToText<R>(const R&); \
  template void ReadText<R>(std::string_view, R&);

PUDDLEWICK_RECORD_TEXT(UserData)
PUDDLEWICK_RECORD_TEXT(BuildingData)
PUDDLEWICK_RECORD_TEXT(CarsData)
PUDDLEWICK_RECORD_TEXT(RewardsData)
PUDDLEWICK_RECORD_TEXT(ScoreData)
PUDDLEWICK_RECORD_TEXT(InteractionData)
PUDDLEWICK_RECORD_TEXT(CharactersNeedsSaveData)
// The designer's score table is written in the same form.
PUDDLEWICK_RECORD_TEXT(BuildingsScore)
PUDDLEWICK_RECORD_TEXT(StickersData)

#undef PUDDLEWICK_RECORD_TEXT

}  // namespace foundation
