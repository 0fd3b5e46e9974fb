/*
 * Keeps a list of tasks for each friend and picks one of them when a need has to be met.
 * InitBuildingTasks empties the lists, so it has to run before AddInteractionTask and
 * InitGlobalInteractionTasks, whose tasks would otherwise be dropped. The adding methods go
 * through Append, which turns away a second task with the same need and id. GetTask then narrows
 * the friend's list by need, by being free, by kind of play and by the friend's saved record, and
 * draws one of what is left.
 */
#include "characters/tasks/tasks_manager.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "characters/needs/character_needs_affector.h"
#include "characters/needs/need_reading.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/catalogues/buildings_repository.h"
#include "foundation/random_extensions.h"
#include "foundation/save/save_system.h"
#include "characters/interactions/interaction.h"

namespace characters {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

/// Whether the id names a kind of play the friends take turns over: one of the apartment's toys
/// or a building.
bool NamesAKindOfPlay(const std::string& id) {
  std::string lower = Lower(id);
  // An empty word is skipped because find would report it in every id, and each id would then
  // count as play.
  auto holds = [&](std::string_view word) { return !word.empty() && lower.find(Lower(word)) != std::string::npos; };
  if (std::ranges::any_of(foundation::CharactersNeedsSaveData::kInteractionWords, holds)) return true;
  // Walks the enumerators by number with both ends included, so it relies on the order of
  // BuildingName: a building declared outside this stretch is not recognised by its name.
  for (int b = static_cast<int>(BuildingName::Morvelle); b <= static_cast<int>(BuildingName::MemoryGame); ++b)
    if (holds(foundation::Name(static_cast<BuildingName>(b)))) return true;
  return false;
}

}  // namespace

TasksManager::Settings TasksManager::LoadSettings(std::string_view iconsPath, std::string_view globalPath) {
  using Icons = foundation::EnumMap<BuildingName, std::string>;
  Icons icons = need_reading::LoadWith<Icons>(iconsPath, [](const need_reading::Json& j, Icons& out) {
    if (!j.is_object()) throw foundation::json_reading::DataError("the icons are not a table");
    auto it = j.find("defaultTaskIcons");
    // A file without this table is accepted and gives no icons; building tasks then carry an empty
    // icon string.
    if (it == j.end()) return;
    for (auto& [name, icon] : it->items())
      out.Set(foundation::json_reading::ReadEnum<BuildingName>(need_reading::Json(name)), icon.get<std::string>());
  });
  return {std::move(icons), GlobalInteractionsData::Load(globalPath)};
}

TasksManager::TasksManager(Settings settings)
    : defaultTaskIcons(std::move(settings.defaultTaskIcons)),
      globalInteractionsData(std::move(settings.globalInteractionsData)) {}

void TasksManager::Construct(foundation::SaveSystem& save, foundation::BuildingsRepository& buildings) {
  saveSystem = save;
  buildingsRepository = buildings;
}

bool TasksManager::Append(const std::shared_ptr<TaskInfo>& task) {
  TaskList& list = tasksMap_[task->character];
  std::string id = task->GetId();
  // The same id may stand once under each need: an id listed for Joy does not keep out the same id
  // for another need.
  bool taken = std::ranges::any_of(
      list, [&](const std::shared_ptr<TaskInfo>& t) { return t->needType == task->needType && t->GetId() == id; });
  if (taken) return false;
  list.push_back(task);
  return true;
}

void TasksManager::InitBuildingTasks(std::function<void(CharactersName, BuildingName)> buildingClickHandler) {
  tasksMap_ = {};
  const auto& street = saveSystem->userData.purchasedBuildings.buildings;
  for (const auto& [name, building] : saveSystem->buildingData.buildings) {
    // A building gives tasks only if it is not closed, is among the purchased ones and has an
    // entry in the repository.
    if (building.state == foundation::BuildingState::Closed) continue;
    if (std::ranges::find(street, name) == street.end()) continue;
    const foundation::BuildingInfo* info = buildingsRepository->GetInfo(name);
    if (!info) continue;
    for (const foundation::BuildingResident& resident : info->residents) {
      auto task = AddBuildingTask(resident.name, name);
      // Calling an empty std::function throws, so an empty handler is never attached.
      if (buildingClickHandler) task->onClick.Add(buildingClickHandler);
    }
  }
}

std::shared_ptr<BuildingTask> TasksManager::AddBuildingTask(CharactersName characterName, BuildingName buildingName) {
  const std::string* icon = defaultTaskIcons.Find(buildingName);
  auto task = std::make_shared<BuildingTask>(characterName, buildingName, icon ? *icon : std::string());
  // The caller gets the task even when Append refuses it, so InitBuildingTasks can attach its
  // handler without a null check.
  Append(task);
  return task;
}

std::vector<std::shared_ptr<GlobalInteractionTask>> TasksManager::InitGlobalInteractionTasks(
    const std::vector<CharactersName>& characters) {
  std::vector<std::shared_ptr<GlobalInteractionTask>> all;
  // The scene's name chooses the entries. Two entries and three friends give six tasks, grouped by
  // entry.
  for (const GlobalInteraction& entry : globalInteractionsData.GetGlobalInteraction(std::string_view(scene().name()))) {
    for (CharactersName character : characters) {
      auto task = std::make_shared<GlobalInteractionTask>(character, entry);
      Append(task);
      // Moved only after Append has read it. Tasks that Append refused are returned as well.
      all.push_back(std::move(task));
    }
  }
  return all;
}

std::shared_ptr<TaskInfo> TasksManager::GetTask(CharactersName character, CharacterNeedType needType) {
  const TaskList* list = tasksMap_.Find(character);
  if (!list || list->empty()) return nullptr;

  // Both passes match the need; only the first also asks the task whether it is free according to
  // the save.
  auto collect = [&](bool freeOnly) {
    std::vector<std::shared_ptr<TaskInfo>> found;
    for (const auto& task : *list)
      if (task->needType == needType && (!freeOnly || task->IsFree(*saveSystem))) found.push_back(task);
    return found;
  };
  auto candidates = collect(true);
  if (candidates.empty()) {
    engine::log::Info(
        "No free interactions that fills the need {} continue via having any interaction even if it's not free",
        foundation::Name(needType));
    // The second pass takes busy tasks too, so null is returned only when the friend has no task
    // at all for the need.
    candidates = collect(false);
  }
  // From here on at least one candidate remains, because the Joy filter erases only when some
  // candidate names a kind of play. Of a toy, a building and some third thing, the third is
  // dropped; three such third things would all stay.
  if (candidates.empty()) return nullptr;

  // For play, a toy or a building always wins over something that is neither, so the friend's
  // turns over the kinds of play decide.
  if (needType == CharacterNeedType::Joy &&
      std::ranges::any_of(candidates, [](const auto& t) { return NamesAKindOfPlay(t->GetId()); }))
    std::erase_if(candidates, [](const auto& t) { return !NamesAKindOfPlay(t->GetId()); });

  std::vector<std::string> ids;
  // The draw works on ids, and this map leads back from the drawn id to its task. The vector keeps
  // the list's order, which the sorted map would lose.
  std::map<std::string, std::shared_ptr<TaskInfo>> byId;
  for (const auto& task : candidates) {
    if (byId.emplace(task->GetId(), task).second) ids.push_back(task->GetId());
  }
  auto& needsRecord = saveSystem->charactersNeedsSaveData;
  // A friend without a record in the save draws from all the ids.
  std::vector<std::string> narrowed = needsRecord.charactersData.Contains(character)
                                          ? needsRecord.GetCurrentPritorizedInteractions(character, ids)
                                          : ids;
  // The map's at throws for an unknown key, so the narrowing has to give back ids exactly as they
  // were passed in.
  return byId.at(foundation::RandomExtensions::Random(narrowed));
}

}  // namespace characters

namespace characters {

std::shared_ptr<InteractionTask> TasksManager::AddInteractionTask(CharactersName characterName,
                                                                  town::Interaction& taskInteracion) {
  // The need comes from the interaction's own affector, else from one on its object, else it is
  // Joy, which also puts the task through the play filter in GetTask.
  CharacterNeedsAffector* affector = taskInteracion.needsAffector();
  if (!affector) affector = taskInteracion.object().Get<CharacterNeedsAffector>();
  auto task =
      std::make_shared<InteractionTask>(characterName, affector ? affector->NeedToFill() : CharacterNeedType::Joy,
                                        taskInteracion.sprite(), taskInteracion);
  Append(task);
  return task;
}

}  // namespace characters
