/*
 * Turns a record of worn labels into the labels its garment pictures show, and keeps that record
 * in one file per character id. LoadCustomization fills the record from the file or a built-in
 * look, SetWithConflict changes and saves it, and Refresh hands a group's label to UpdateSprites,
 * which settles on a label each picture really has. BuildMap indexes the groups by name, so the
 * methods that search the map call it first. SetAll and UpdateCategories go straight to the
 * pictures and leave the record alone.
 */
#include "characters/views/character_sprite_resolver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "characters/views/sprite_resolver.h"
#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "engine/render/asset_store.h"
#include "engine/storage/files.h"

namespace characters {

namespace {

using Json = nlohmann::ordered_json;

// How long each half of the dressing flourish lasts.
constexpr float kRefreshPause = 0.4f;

// The built-in looks a friend without a file of its own starts from.
std::string BuiltInLook(const std::string& resource) {
  // A look that cannot be read becomes "{}", which FromJson accepts as version 0 with nothing
  // worn, so the caller still gets a usable record.
  std::string error;
  auto text = engine::ReadFileText(engine::Assets().Resolve("data/characters/" + resource + ".json"), error);
  return text ? *text : std::string("{}");
}

}  // namespace

// Keeps at most one entry per category when entries are added through here: an existing one is
// overwritten in place, a new one goes to the end. The order matters, because RedrawAll draws the
// entries from first to last.
void CharacterCustomizations::Set(const std::string& category, const std::string& label, const std::string& conflictingCategory) {
  engine::log::Debug("Setting: {} {}", category, label);
  if (!conflictingCategory.empty()) {
    engine::log::Debug("removing: {}", conflictingCategory);
    auto it = std::find_if(customizationArray.begin(), customizationArray.end(),
                           [&](const CustomizationInfo& c) { return c.category == conflictingCategory; });
    if (it != customizationArray.end()) customizationArray.erase(it);
  }
  // Searched only after the erase above, since erasing from a vector invalidates iterators at and
  // behind the removed entry.
  auto it = std::find_if(customizationArray.begin(), customizationArray.end(),
                         [&](const CustomizationInfo& c) { return c.category == category; });
  // insert may move the whole vector, so the iterator it returns is taken over for the writes
  // below.
  if (it == customizationArray.end()) it = customizationArray.insert(customizationArray.end(), CustomizationInfo{});
  it->category = category;
  // itemLabelIndex stays as it was; GetLabel looks at it only while itemLabel is empty.
  it->itemLabel = label;
}

// The pointer leads into customizationArray, so it must not be held across a Set, which can erase
// or add entries. Null means the group has no entry.
const CustomizationInfo* CharacterCustomizations::GetCustomization(const std::string& category) const {
  for (auto& c : customizationArray) {
    if (c.category == category) return &c;
  }
  return nullptr;
}

std::string CharacterCustomizations::GetLabel(const std::string& category, const std::string& labelPrefix) const {
  const CustomizationInfo* c = GetCustomization(category);
  if (!c) return {};
  // The stored index counts from 0 and the labels from 1: prefix "hat" with index 2 gives "hat_3".
  // An index of -1 means no index, and the empty label is returned instead.
  if (c->itemLabel.empty() && c->itemLabelIndex != -1) return labelPrefix + "_" + std::to_string(c->itemLabelIndex + 1);
  return c->itemLabel;
}

std::string CharacterCustomizations::ToJson() const {
  Json j = Json::object();
  j["version"] = version;
  j["customizationArray"] = Json::array();
  for (auto& c : customizationArray) {
    // Three key and value pairs in braces become one JSON object, so every entry is written with
    // all its fields, even those still at their defaults.
    j["customizationArray"].push_back({{"category", c.category}, {"itemLabel", c.itemLabel}, {"itemLabelIndex", c.itemLabelIndex}});
  }
  return j.dump();
}

// A missing key keeps its default, but a key of the wrong type rejects the whole text, so a
// half-read look is never returned. "{}" is valid and means nothing worn.
std::optional<CharacterCustomizations> CharacterCustomizations::FromJson(const std::string& json) {
  // With exceptions turned off, broken text comes back as a discarded value, which the next line
  // tests.
  Json j = Json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  CharacterCustomizations out;
  if (auto v = j.find("version"); v != j.end()) {
    if (!v->is_number_integer()) return std::nullopt;
    out.version = v->get<int>();
  }
  if (auto list = j.find("customizationArray"); list != j.end()) {
    if (!list->is_array()) return std::nullopt;
    for (auto& item : *list) {
      if (!item.is_object()) return std::nullopt;
      CustomizationInfo c;
      // Returns false only for a key that is present but not a string; a missing key counts as
      // success and leaves the field alone.
      auto text = [&](const char* key, std::string& field) {
        auto it = item.find(key);
        if (it == item.end()) return true;
        if (!it->is_string()) return false;
        field = it->get<std::string>();
        return true;
      };
      if (!text("category", c.category) || !text("itemLabel", c.itemLabel)) return std::nullopt;
      if (auto index = item.find("itemLabelIndex"); index != item.end()) {
        if (!index->is_number_integer()) return std::nullopt;
        c.itemLabelIndex = index->get<int>();
      }
      out.customizationArray.push_back(std::move(c));
    }
  }
  return out;
}

std::string CharacterSpriteResolver::FileName() const { return settings.characterId + kFileSuffix; }

// The look is loaded here but drawn only in OnSceneStart. The empty gender picks the male built-in
// look when there is no file.
void CharacterSpriteResolver::OnCreated() {
  if (auto files = engine::GameFiles()) persistentDataPath_ = files->root().string();
  BuildMap();
  LoadCustomization("");
}

void CharacterSpriteResolver::OnSceneStart() { RefreshAll(false); }

// Runs once; groups added to the settings after that do not reach the map. When two groups share a
// name, the name keeps its first place in groupOrder while the later group's contents replace the
// earlier ones.
void CharacterSpriteResolver::BuildMap() {
  if (mapBuilt) return;
  mapBuilt = true;
  for (auto& group : settings.categoryGroupsInfo) {
    if (!categoryGroupsMap_.contains(group.name)) groupOrder.push_back(group.name);
    categoryGroupsMap_[group.name] = group;
  }
}

// Replaces the record in memory, so changes that were not saved are lost. It draws nothing;
// callers follow it with RefreshAll when the picture has to change.
void CharacterSpriteResolver::LoadCustomization(const std::string& gender) {
  auto files = engine::GameFiles();
  std::string path = FileName();
  if (files && persistentDataPath_.empty()) persistentDataPath_ = files->root().string();
  customizationPath_ = (std::filesystem::path(persistentDataPath_) / path).string();
  std::optional<std::string> text;
  if (files && files->Exists(path)) text = files->ReadText(path);
  std::optional<CharacterCustomizations> read;
  if (text) {
    read = CharacterCustomizations::FromJson(*text);
    if (!read) {
      // The unreadable file is moved away before the default is taken, because the next
      // SaveCustomization writes to the same name and would overwrite it. text is set only when
      // files exists, so the pointer is valid here.
      auto aside = files->SetAside(path);
      engine::log::Warning("the customisation {} does not read; it is kept as {} and the default is worn", path,
                           aside.value_or("(not moved)"));
    }
  }
  if (!read) read = CharacterCustomizations::FromJson(BuiltInLook(gender == "f" ? kFemaleResource : kMaleResource));
  // If the built-in text does not parse either, an empty record is used and the groups are drawn
  // bare.
  customzationInfo_ = read.value_or(CharacterCustomizations{});
  hasCustomization = true;
}

void CharacterSpriteResolver::SaveCustomization() {
  if (auto files = engine::GameFiles()) files->WriteText(FileName(), customzationInfo_.ToJson());
}

// Records and saves without drawing, which lets Tick change several groups and redraw once. The
// conflicting group's entry has to go, or RedrawAll would draw both onto the shared picture and
// the later entry would win.
void CharacterSpriteResolver::SetWithConflict(const std::string& category, const std::string& label) {
  customzationInfo_.Set(category, label, SubcategoryWithSameSpriteResolver(category).value_or(""));
  SaveCustomization();
  avatarChanged_ = true;
}

void CharacterSpriteResolver::Set(const std::string& category, const std::string& label) {
  std::optional<std::string> conflict = SubcategoryWithSameSpriteResolver(category);
  // The conflict is looked up before this call and drawn after it. Clearing the other group comes
  // first because both drive the same picture; in the opposite order the clearing would wipe out
  // the new garment.
  SetWithConflict(category, label);
  // The picture shows the choice at once: the wardrobe's view is redrawn with every tap.
  if (conflict) Refresh("", *conflict, "");
  Refresh("", category, GetLabel(category));
}

void CharacterSpriteResolver::SetAll(const std::string& label) {
  // Does nothing until a look has been loaded.
  if (!hasCustomization) return;
  BuildMap();
  for (auto& group : settings.categoryGroupsInfo) {
    if (group.type == CategoryGroupInfo::CategoryGroupType::Sprites) UpdateSprites(group.categories, label);
  }
}

// A picture is chosen by its own category or by its group's name. Unlike UpdateSprites, the label
// is passed on as given, with no fallback to "0" or to the first label.
void CharacterSpriteResolver::UpdateCategories(const std::vector<std::string>& categories, const std::string& label) {
  auto listed = [&](const std::string& c) { return std::find(categories.begin(), categories.end(), c) != categories.end(); };
  for (auto& group : settings.categoryGroupsInfo) {
    for (auto& ref : group.categories) {
      SpriteResolver* resolver = ref.get();
      if (!resolver) continue;
      // A garment group of several pictures is named by the group, a single picture by its own category.
      if (!listed(resolver->GetCategory()) && !listed(group.name)) continue;
      resolver->SetCategoryAndLabel(resolver->GetCategory(), label);
      resolver->ResolveSpriteToSpriteRenderer();
    }
  }
}

void CharacterSpriteResolver::LoadAvatarFromJson(const std::string& json, const std::string& id, const std::string& gender,
                                                 bool refresh) {
  // The id changes first because FileName is built from it, so the load or save below already uses
  // the new friend's file.
  if (!id.empty()) settings.characterId = id;
  if (json.empty()) {
    LoadCustomization(gender);
  } else if (auto given = CharacterCustomizations::FromJson(json)) {
    customzationInfo_ = std::move(*given);
    hasCustomization = true;
    // A look that comes with a gender stays in memory only, until a later change saves the record.
    if (gender.empty()) SaveCustomization();
  } else {
    engine::log::Warning("a look given for {} does not read; the kept one is worn", settings.characterId);
    LoadCustomization(gender);
  }
  if (refresh) RefreshAll(false);
}

void CharacterSpriteResolver::Reload(bool animate) {
  LoadCustomization("");
  RefreshAll(animate);
}

// Without animation the pictures are redrawn before this returns, and the handle is empty. With
// it, drawing happens later in the routine.
engine::RoutineHandle CharacterSpriteResolver::RefreshAll(bool animate) {
  if (!animate) {
    RedrawAll();
    return {};
  }
  return StartRoutine(RefreshRoutine());
}

engine::Routine CharacterSpriteResolver::RefreshRoutine() {
  // Two pauses of 0.4 s put the redraw at 0.8 s and the end of the routine at 1.2 s. The record is
  // read at the redraw, so a change made during the wait is drawn too.
  co_await engine::RealSeconds{kRefreshPause};
  co_await engine::RealSeconds{kRefreshPause};
  RedrawAll();
  co_await engine::RealSeconds{kRefreshPause};
}

void CharacterSpriteResolver::RedrawAll() {
  BuildMap();
  // Groups without an entry are cleared first. A group that lost its entry to a conflict shares a
  // picture with the winner, so clearing it after the entries would strip the winner's garment.
  for (auto& name : groupOrder) {
    if (!customzationInfo_.GetCustomization(name)) Refresh("", name, "");
  }
  // A copy: drawing never changes the record, but a listener might.
  auto entries = customzationInfo_.customizationArray;
  for (auto& entry : entries) Refresh("", entry.category, GetLabel(entry.category));
}

void CharacterSpriteResolver::Refresh(const std::string&, const std::string& subCategory, const std::string& label) {
  BuildMap();
  auto it = categoryGroupsMap_.find(subCategory);
  if (it == categoryGroupsMap_.end()) {
    engine::log::Debug("Refresh: can't find subcategory: {}", subCategory);
    return;
  }
  engine::log::Debug("Refresh: setting subcategory: {}", subCategory);
  if (it->second.type == CategoryGroupInfo::CategoryGroupType::Sprites) UpdateSprites(it->second.categories, label);
}

// Picks a label for each picture on its own, as the pictures of a group may offer different ones.
// With labels "0", "hat_1" and "hat_2", asking for "hat_2" gives "hat_2", while "Firestation" or
// an empty label gives "0". Without a "0" the first label is used, and a picture with no labels is
// left as it is.
void CharacterSpriteResolver::UpdateSprites(const std::vector<engine::Ref<SpriteResolver>>& renderers, const std::string& label) {
  engine::log::Debug("UpdateSprites: sprite renderers count: {}", renderers.size());
  for (auto& ref : renderers) {
    SpriteResolver* resolver = ref.get();
    if (!resolver) continue;
    std::string category = resolver->GetCategory();
    auto labels = resolver->GetCategoryLabelNames(category);
    if (labels.empty()) continue;
    std::string chosen = labels.front();
    if (std::find(labels.begin(), labels.end(), label) != labels.end()) {
      chosen = label;
    } else if (std::find(labels.begin(), labels.end(), "0") != labels.end()) {
      chosen = "0";
    }
    resolver->SetCategoryAndLabel(category, chosen);
    resolver->ResolveSpriteToSpriteRenderer();
  }
}

std::string CharacterSpriteResolver::GetLabel(const std::string& category) {
  BuildMap();
  auto it = categoryGroupsMap_.find(category);
  return customzationInfo_.GetLabel(category, it == categoryGroupsMap_.end() ? std::string() : it->second.prefix);
}

// Two groups conflict when their first pictures sit on the same object; later pictures are not
// compared. The first match in groupOrder is returned, and a group that is empty or whose first
// reference is null conflicts with nothing.
std::optional<std::string> CharacterSpriteResolver::SubcategoryWithSameSpriteResolver(const std::string& subCategory) {
  BuildMap();
  auto it = categoryGroupsMap_.find(subCategory);
  if (it == categoryGroupsMap_.end()) return std::nullopt;
  auto first = [](const CategoryGroupInfo& g) -> engine::Object* {
    if (g.categories.empty() || !g.categories.front()) return nullptr;
    return &g.categories.front()->object();
  };
  engine::Object* mine = first(it->second);
  if (!mine) return std::nullopt;
  for (auto& name : groupOrder) {
    if (name != subCategory && first(categoryGroupsMap_[name]) == mine) return name;
  }
  return std::nullopt;
}

void CharacterSpriteResolver::UpdateAvatar() {
  if (!avatarChanged_) return;
  engine::log::Debug("avator changed and tried to update server version");
  avatarChanged_ = false;
}

void CharacterSpriteResolver::UpdateAvatarVersion(const std::string& version) {
  engine::log::Debug("version result: {}", version);
  int value = 0;
  auto [end, error] = std::from_chars(version.data(), version.data() + version.size(), value);
  // The whole text must be a number that fits an int: "12" is taken, while "12a", an empty text or
  // an overflow leaves the record and its file unchanged.
  if (error != std::errc() || end != version.data() + version.size() || version.empty()) return;
  customzationInfo_.version = value;
  SaveCustomization();
}

void CharacterSpriteResolver::Tick() {
  // cur_set starts empty, so the first tick with the switch on applies choose_set even at its
  // default. After that only a changed value gets through, which keeps the file from being written
  // every tick.
  if (!settings.inspector_ctrl || (cur_set && *cur_set == settings.choose_set)) return;
  cur_set = settings.choose_set;
  for (const char* group : {"Outfit", "Hat", "Other"}) SetWithConflict(group, *cur_set);
  RefreshAll(false);
}

std::vector<CategoryGroupInfo> DressableGroups(engine::Rig& rig) {
  const std::pair<const char*, std::vector<const char*>> groups[] = {
      {"Hat", {"hat"}},
      {"Outfit", {"outfit_body", "outfit_sleeve_l", "outfit_sleeve_r", "outfit_leg_l", "outfit_leg_r", "outfit_cuff_l", "outfit_cuff_r"}},
      {"Other", {"shoe_l", "shoe_r"}},
  };
  std::vector<CategoryGroupInfo> out;
  // A rig that is not ready gives an empty list rather than groups without pictures, so call this
  // once the rig is built.
  if (!rig.ready()) return out;
  for (auto& [name, slots] : groups) {
    CategoryGroupInfo group{.name = name};
    for (const char* slot : slots) {
      engine::Slot* s = rig.FindSlot(slot);
      if (!s) continue;
      auto* resolver = s->object().Get<SpriteResolver>();
      // A resolver already on the slot is reused, so a second call does not add another. A new one
      // takes the slot's name as its category.
      if (!resolver) resolver = &s->object().Add<SpriteResolver>(SpriteResolver::Settings{.category = slot});
      group.categories.emplace_back(*resolver);
    }
    // The group is listed even when none of its slots were found, so its name can still be looked
    // up.
    out.push_back(std::move(group));
  }
  return out;
}

}  // namespace characters
