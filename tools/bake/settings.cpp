/*
 * Reads one sheet's entry from the settings file and answers which separate group a sprite id
 * belongs to. LoadSettings starts from the defaults, overwrites what the entry gives, and checks
 * the ranges at the end. Group later walks the pattern lists that the "apart" key filled.
 */
#include "settings.h"

#include <fmt/format.h>

#include <fstream>
#include <string_view>
#include <nlohmann/json.hpp>

#include "engine/core/name_pattern.h"
#include "sheet.h"

namespace bake {

// Groups count from 1 in file order, the first that takes the id wins, and 0 means none. A
// matching "!" pattern keeps the id out of its group wherever it stands in the list, but a later
// group may still take it.
int SheetSettings::Group(const std::string& id) const {
  for (size_t group = 0; group < apart.size(); ++group) {
    bool in = false;
    for (const std::string& pattern : apart[group]) {
      if (!pattern.empty() && pattern[0] == '!') {
        if (engine::MatchesPattern(std::string_view(pattern).substr(1), id)) {
          in = false;
          break;
        }
      } else if (engine::MatchesPattern(pattern, id)) {
        in = true;
      }
    }
    if (in) return static_cast<int>(group) + 1;
  }
  return 0;
}

SheetSettings LoadSettings(const std::filesystem::path& json, const std::string& sheet) {
  SheetSettings settings;
  if (json.empty()) return settings;
  std::ifstream in(json);
  if (!in) throw BakeError(fmt::format("{}: cannot be read", json.filename().string()));
  nlohmann::json all;
  try {
    all = nlohmann::json::parse(in);
    // A sheet without an entry is no error and keeps the defaults.
    if (!all.contains(sheet)) return settings;
    const nlohmann::json& s = all.at(sheet);
    for (const auto& [key, value] : s.items()) {
      if (key == "scale") {
        settings.scale = value.get<double>();
      } else if (key == "pixelsPerUnit") {
        settings.pixelsPerUnit = value.get<double>();
      } else if (key == "mipmaps") {
        settings.mipmaps = value.get<bool>();
      } else if (key == "tile") {
        settings.tiles = value.get<std::map<std::string, std::string>>();
      } else if (key == "even") {
        settings.even = value.get<std::map<std::string, std::string>>();
      } else if (key == "apart") {
        for (const nlohmann::json& group : value) {
          // A group may be a single string, short for a list of one pattern.
          settings.apart.push_back(group.is_string() ? std::vector<std::string>{group.get<std::string>()}
                                                     : group.get<std::vector<std::string>>());
        }
      } else if (key != "why") {
        // "why" is accepted and ignored, so an entry can hold a note. Any other unknown key stops
        // the load, which catches misspelt settings.
        throw BakeError(fmt::format("{}: unknown setting \"{}\" for {}", json.filename().string(), key, sheet));
      }
    }
  } catch (const nlohmann::json::exception& e) {
    throw BakeError(fmt::format("{}: {}", json.filename().string(), e.what()));
  }
  // Written as a negated condition so that a NaN would fail it as well.
  if (!(settings.scale > 0 && settings.scale <= 8)) {
    throw BakeError(fmt::format("{}: scale of {} should be above 0 and at most 8", json.filename().string(), sheet));
  }
  if (!(settings.pixelsPerUnit > 0)) {
    throw BakeError(fmt::format("{}: pixelsPerUnit of {} should be above 0", json.filename().string(), sheet));
  }
  return settings;
}

}  // namespace bake
