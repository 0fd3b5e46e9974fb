/*
 * Loads the list from JSON and answers queries by need, by place or by both. Each query scans the
 * whole list through one shared filter and returns copies, so callers can keep or change a result
 * without touching the loaded data.
 */
#include "characters/tasks/global_interactions_data.h"

#include "characters/needs/need_reading.h"

namespace characters {

void ReadRecord(const foundation::json_reading::Json& j, GlobalInteraction& g) {
  using foundation::json_reading::Field;
  Field(j, "sceneName", g.sceneName);
  Field(j, "interactionName", g.interactionName);
  Field(j, "needToFill", g.needToFill);
  Field(j, "icon", g.icon);
}

GlobalInteractionsData GlobalInteractionsData::Load(std::string_view path) {
  return need_reading::LoadWith<GlobalInteractionsData>(
      path, [](const need_reading::Json& j, GlobalInteractionsData& out) {
        foundation::json_reading::Field(j, "globalInteractions", out.globalInteractions);
      });
}

namespace {
// Keeps the list's order and returns an empty vector when nothing matches.
template <class Keep>
std::vector<GlobalInteraction> Filter(const std::vector<GlobalInteraction>& all, Keep keep) {
  std::vector<GlobalInteraction> out;
  for (const GlobalInteraction& g : all)
    if (keep(g)) out.push_back(g);
  return out;
}
}  // namespace

std::vector<GlobalInteraction> GlobalInteractionsData::GetGlobalInteraction(CharacterNeedType need) const {
  return Filter(globalInteractions, [need](const GlobalInteraction& g) { return g.needToFill == need; });
}

std::vector<GlobalInteraction> GlobalInteractionsData::GetGlobalInteraction(BuildingName sceneName) const {
  return Filter(globalInteractions, [sceneName](const GlobalInteraction& g) { return g.sceneName == sceneName; });
}

// Both conditions must hold: for Energy outside TownScene, an Energy entry in ApartmentScene
// stays, while one in TownScene and a Joy entry anywhere are left out.
std::vector<GlobalInteraction> GlobalInteractionsData::GetGlobalInteraction(CharacterNeedType need,
                                                                            BuildingName notIn) const {
  return Filter(globalInteractions,
                [need, notIn](const GlobalInteraction& g) { return g.needToFill == need && g.sceneName != notIn; });
}

std::vector<GlobalInteraction> GlobalInteractionsData::GetGlobalInteraction(std::string_view notInSceneName) const {
  return Filter(globalInteractions, [notInSceneName](const GlobalInteraction& g) {
    // Compared as text, so a scene name that matches no entry excludes nothing and the whole list
    // comes back.
    return foundation::Name(g.sceneName) != notInSceneName;
  });
}

}  // namespace characters
