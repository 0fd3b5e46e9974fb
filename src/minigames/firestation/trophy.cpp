/*
 * Reads the trophy list from its data file into a catalogue, binds that catalogue in the scene's
 * container and finds entries by id. Loading builds no pictures: each entry keeps a template, and
 * the sprite comes into being when that template is run on an object.
 */
#include "minigames/firestation/trophy.h"

#include "engine/core/container.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/designer_data.h"

namespace firestation {

const Trophy* TrophyCatalogue::Find(int id) const {
  for (const Trophy& t : trophies) {
    // The pointer leads into the vector itself, so it holds only as long as `trophies` isn't
    // changed.
    if (t.ID == id) return &t;
  }
  return nullptr;
}

void TrophyInstaller::InstallBindings(engine::Container& container) { container.BindInstance(trophies); }

TrophyCatalogue TrophyInstaller::Load(std::string_view path) {
  TrophyCatalogue out;
  auto j = minigames::designer_data::Read(path);
  if (!j) return out;
  auto list = j->find("trophies");
  if (list == j->end() || !list->is_array()) {
    engine::log::Error("designer data {}: no list of trophies", path);
    return out;
  }
  for (const auto& entry : *list) {
    auto id = entry.find("ID");
    auto sprite = entry.find("sprite");
    // The checks run left to right, so a field is tested for its type only once it is known to
    // exist.
    if (id == entry.end() || !id->is_number_integer() || sprite == entry.end() || !sprite->is_string()) {
      engine::log::Warning("designer data {}: a trophy without a whole-number ID and a sprite is left out", path);
      continue;
    }
    out.trophies.push_back({.ID = id->get<int>(), .trophy = TrophyPicture(sprite->get<std::string>())});
  }
  return out;
}

engine::Template TrophyPicture(std::string sprite) {
  return [sprite](engine::Object& root) {
    root.transform().SetLocalScale(kTrophyScale);
    root.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = sprite, .sortingLayer = "Props"});
  };
}

}  // namespace firestation
