#pragma once
// Reading designer JSON into records: a member that is absent keeps the record's default, an
// enumeration value may be written as its name ("Pizza") or its number (5), and anything that does
// not fit its field is a data error naming the member. It brings in the JSON library, so only .cpp
// files include it.
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/asset_store.h"
#include "engine/render/color.h"
#include "engine/storage/files.h"
#include "foundation/names.h"

namespace foundation::json_reading {

using Json = nlohmann::ordered_json;

/// Designer data that does not fit its record.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The values an enumeration takes, for reading it by name or by number. Each enumeration read
/// from data specialises it and has a `Name(E)` that is empty for values it does not have.
template <class E>
struct EnumRange;
template <>
struct EnumRange<CharactersName> {
  static constexpr int first = 0, last = 13;
};
template <>
struct EnumRange<BuildingName> {
  static constexpr int first = -1, last = 18;
};
template <>
struct EnumRange<PartType> {
  static constexpr int first = 0, last = 8;
};

template <class E>
E ReadEnum(const Json& j) {
  constexpr int first = EnumRange<E>::first, last = EnumRange<E>::last;
  if (j.is_number_integer()) {
    auto v = j.get<long long>();
    if (v >= first && v <= last && !Name(E(v)).empty()) return E(v);
  } else if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    for (int v = first; v <= last; ++v) {
      if (!s.empty() && Name(E(v)) == s) return E(v);
    }
  }
  throw DataError(fmt::format("{} is not one of its values", j.dump()));
}

template <class T>
void Read(const Json& j, T& out);

/// Reads the member `key` into `out` when the object has it; the error names the member.
template <class T>
void Field(const Json& j, std::string_view key, T& out) {
  if (!j.is_object()) throw DataError(fmt::format("{} is not an object", j.dump()));
  auto it = j.find(key);
  if (it == j.end()) return;
  try {
    Read(*it, out);
  } catch (const std::exception& e) {
    throw DataError(fmt::format("{}: {}", key, e.what()));
  }
}

inline void ReadColor(const Json& j, engine::Color& c) {
  if (!j.is_array() || j.size() != 4) throw DataError("a colour is four numbers: red, green, blue, alpha");
  c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

template <class T>
void Read(const Json& j, T& out) {
  if constexpr (std::is_enum_v<T>) {
    out = ReadEnum<T>(j);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = j.get<std::string>();
  } else if constexpr (std::is_same_v<T, bool>) {
    out = j.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer()) throw DataError(fmt::format("{} is not a whole number", j.dump()));
    out = j.get<T>();
  } else if constexpr (std::is_floating_point_v<T>) {
    out = j.get<T>();
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    ReadColor(j, out);
  } else if constexpr (requires { typename T::value_type; out.push_back(typename T::value_type{}); }) {
    if (!j.is_array()) throw DataError(fmt::format("{} is not a list", j.dump()));
    out.clear();
    for (size_t i = 0; i < j.size(); ++i) {
      typename T::value_type item{};
      try {
        Read(j[i], item);
      } catch (const std::exception& e) {
        throw DataError(fmt::format("[{}] {}", i, e.what()));
      }
      out.push_back(std::move(item));
    }
  } else {
    if (!j.is_object()) throw DataError(fmt::format("{} is not an object", j.dump()));
    ReadRecord(j, out);
  }
}

/// A whole record from text; nothing, with `error` saying why, when the text does not read.
template <class T>
std::optional<T> Parse(std::string_view text, std::string& error) {
  try {
    Json j = Json::parse(text);
    T out = T();
    Read(j, out);
    return out;
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

/// A designer data file under the assets folder; a file that is missing or does not read gives the
/// record's default and an error naming the file and the member at fault.
template <class T>
T LoadData(std::string_view path) {
  std::string error;
  auto text = engine::ReadFileText(engine::Assets().Resolve(path), error);
  if (!text) {
    engine::log::Error("designer data {}: {}", path, error.empty() ? "the file is missing" : error);
    return T();
  }
  auto data = Parse<T>(*text, error);
  if (!data) {
    engine::log::Error("designer data {} does not read: {}", path, error);
    return T();
  }
  return std::move(*data);
}

}  // namespace foundation::json_reading
