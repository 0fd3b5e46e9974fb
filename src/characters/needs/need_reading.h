#pragma once
// Reading the needs' designer tables: needs written by name ("Energy") or number, and tables of
// a need to an amount. Brings in the JSON library, so only .cpp files include it.
#include "foundation/config/json_reading.h"
#include "foundation/save/enum_map.h"

namespace foundation::json_reading {

template <>
struct EnumRange<CharacterNeedType> {
  static constexpr int first = 0, last = 4;
};

}  // namespace foundation::json_reading

namespace characters::need_reading {

using foundation::json_reading::Json;

/// {"Energy": -0.5, ...} into a table in the text's order; an unknown need is a data error.
template <class K>
void ReadTable(const Json& j, std::string_view key, foundation::EnumMap<K, float>& out) {
  if (!j.is_object()) throw foundation::json_reading::DataError(fmt::format("{} is not an object", j.dump()));
  auto it = j.find(key);
  if (it == j.end()) return;
  if (!it->is_object()) throw foundation::json_reading::DataError(fmt::format("{}: not a table", key));
  out = {};
  for (auto& [name, value] : it->items()) {
    try {
      K k = foundation::json_reading::ReadEnum<K>(Json(name));
      float v = 0.0f;
      foundation::json_reading::Read(value, v);
      out.Set(k, v);
    } catch (const std::exception& e) {
      throw foundation::json_reading::DataError(fmt::format("{}: {}", key, e.what()));
    }
  }
}

/// Loads a designer file with its own reader; the default record, and an error, when it does not read.
template <class T, class Reader>
T LoadWith(std::string_view path, Reader reader) {
  std::string error;
  auto text = engine::ReadFileText(engine::Assets().Resolve(path), error);
  if (!text) {
    engine::log::Error("designer data {}: {}", path, error.empty() ? "the file is missing" : error);
    return T();
  }
  try {
    T out{};
    reader(Json::parse(*text), out);
    return out;
  } catch (const std::exception& e) {
    engine::log::Error("designer data {} does not read: {}", path, e.what());
    return T();
  }
}

}  // namespace characters::need_reading
