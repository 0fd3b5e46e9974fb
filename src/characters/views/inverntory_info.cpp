/*
 * Holds the unlocked labels of each category in memory and mirrors them to one JSON file. Loading
 * and replacing both go through the same strict reader, so a half-read list never gets into
 * memory. Unlocking a new label and replacing the whole list each rewrite the file at once.
 */
#include "characters/views/inverntory_info.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace characters {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kGeneral = "general";

// All or nothing: one wrong value rejects the whole text. {"general":["hat"]} gives one category
// with one label, while {"general":["hat",3]} gives nullopt. An empty object is a valid empty
// list; empty text is not.
std::optional<std::map<std::string, std::vector<std::string>>> ReadList(const std::string& text) {
  // With exceptions turned off, bad text comes back as a discarded value.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  std::map<std::string, std::vector<std::string>> out;
  for (auto& [category, labels] : j.items()) {
    if (!labels.is_array()) return std::nullopt;
    auto& list = out[category];
    for (auto& label : labels) {
      if (!label.is_string()) return std::nullopt;
      list.push_back(label.get<std::string>());
    }
  }
  return out;
}

const std::string& CategoryOrGeneral(const std::string& category) {
  static const std::string general = kGeneral;
  return category.empty() ? general : category;
}

}  // namespace

InverntoryInfo::InverntoryInfo(std::string inventoryPath) : inventoryPath_(std::move(inventoryPath)) {
  auto files = engine::GameFiles();
  if (!files || !files->Exists(inventoryPath_)) return;
  auto text = files->ReadText(inventoryPath_);
  if (!text) return;
  if (auto read = ReadList(*text)) {
    data = std::move(*read);
    return;
  }
  // Later saves write to this same path, so the damaged content has to be moved away first to
  // survive.
  auto aside = files->SetAside(inventoryPath_);
  engine::log::Warning("the inventory {} does not read; it is kept as {} and starts empty", inventoryPath_,
                       aside.value_or("(not moved)"));
}

bool InverntoryInfo::IsLocked(const std::string& category, const std::string& itemLabel) const {
  auto it = data.find(CategoryOrGeneral(category));
  if (it == data.end()) return true;
  return std::find(it->second.begin(), it->second.end(), itemLabel) == it->second.end();
}

void InverntoryInfo::UnlockItem(const std::string& category, const std::string& itemLabel) {
  auto& list = data[CategoryOrGeneral(category)];
  // A label already in the list costs no file write and is not added twice.
  if (std::find(list.begin(), list.end(), itemLabel) != list.end()) return;
  list.push_back(itemLabel);
  SaveInventory();
}

// The map is public, so code that edits it directly must call this for the change to reach the
// file.
void InverntoryInfo::SaveInventory() const {
  Json j = Json::object();
  for (auto& [category, labels] : data) j[category] = labels;
  if (auto files = engine::GameFiles()) files->WriteText(inventoryPath_, j.dump());
}

void InverntoryInfo::ReloadInventroy(const std::string& json) {
  auto read = ReadList(json);
  if (!read) {
    engine::log::Warning("an inventory given for {} does not read; the kept one stays", inventoryPath_);
    return;
  }
  // Replaces rather than merges: a label missing from the new text is locked again.
  data = std::move(*read);
  SaveInventory();
}

}  // namespace characters
