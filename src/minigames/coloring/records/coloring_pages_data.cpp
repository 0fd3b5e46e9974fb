/*
 * Reads the catalogue of colouring pages from JSON into one row per friend and finds a friend's
 * row. The first call of Shipped does the reading, and later calls return the same object.
 */
#include "minigames/coloring/records/coloring_pages_data.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/asset_store.h"

namespace coloring {

const ColoringPagesData& ColoringPagesData::Shipped() {
  static const ColoringPagesData data = [] {
    ColoringPagesData d;
    std::ifstream in(engine::Assets().Resolve("data/minigames/coloring_pages_data.json"));
    // With exceptions turned off, a missing or broken file gives a discarded value; the catalogue
    // is then empty and Row returns null for everyone.
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.contains("characters")) {
      engine::log::Error("the colouring pages' catalogue cannot be read");
      return d;
    }
    for (const auto& row : j["characters"]) {
      ArtSchool::CharacterData c;
      auto who = foundation::CharacterFromName(row.value("character", ""));
      // A row whose friend is not known by name is skipped, and the others are still read.
      if (!who) continue;
      c.character = *who;
      c.characterTemplate = row.value("characterTemplate", "");
      for (const auto& p : row["pages"]) c.pages.push_back({p.value("pageId", ""), p.value("objectRelated", "")});
      d.characters.push_back(std::move(c));
    }
    return d;
  }();
  return data;
}

// The friend's own row wins, then Tibbet's. The result is null when neither exists, so callers
// must test it.
const ArtSchool::CharacterData* ColoringPagesData::Row(foundation::CharactersName who) const {
  for (const auto& row : characters) {
    if (row.character == who) return &row;
  }
  for (const auto& row : characters) {
    if (row.character == foundation::CharactersName::Tibbet) {
      engine::log::Info("{} has no colouring pages of its own; Tibbet's are shown", foundation::Name(who));
      return &row;
    }
  }
  return nullptr;
}

}  // namespace coloring
