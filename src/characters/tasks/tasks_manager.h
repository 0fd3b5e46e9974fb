#pragma once
// Every friend's possible tasks in this place, and the choice of one for a friend and a need: its
// buildings' games, the things here and the things in the other place. Suggestions take turns
// over the kinds of play by the friend's saved order of preferred words.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "characters/tasks/global_interactions_data.h"
#include "characters/tasks/task_info.h"
#include "engine/core/object.h"
#include "foundation/save/enum_map.h"

namespace foundation {
class SaveSystem;
class BuildingsRepository;
}  // namespace foundation

namespace characters {

using TaskList = std::vector<std::shared_ptr<TaskInfo>>;

class TasksManager : public engine::Component {
 public:
  static constexpr const char* kIconsFile = "data/characters/task_icons.json";

  struct Settings {
    /// The bubble picture of each building's task.
    foundation::EnumMap<BuildingName, std::string> defaultTaskIcons;
    GlobalInteractionsData globalInteractionsData;
  };
  static Settings LoadSettings(std::string_view iconsPath = kIconsFile,
                               std::string_view globalPath = GlobalInteractionsData::kFile);

  TasksManager() : TasksManager(LoadSettings()) {}
  explicit TasksManager(Settings settings);
  void Construct(foundation::SaveSystem& save, foundation::BuildingsRepository& buildings);

  /// Starts the lists afresh with the building tasks; `buildingClickHandler` runs a building task.
  void InitBuildingTasks(std::function<void(CharactersName, BuildingName)> buildingClickHandler);
  std::shared_ptr<BuildingTask> AddBuildingTask(CharactersName characterName, BuildingName buildingName);
  /// A task for a thing of this place. A second one of the same name for the same need is handed
  /// back but not listed: the first stays the one suggested.
  std::shared_ptr<InteractionTask> AddInteractionTask(CharactersName characterName, town::Interaction& taskInteracion);
  /// The tasks of the other places for each of the friends, all of them.
  std::vector<std::shared_ptr<GlobalInteractionTask>> InitGlobalInteractionTasks(
      const std::vector<CharactersName>& characters);
  /// A task for the friend's need; null when it has none.
  std::shared_ptr<TaskInfo> GetTask(CharactersName character, CharacterNeedType needType);

  foundation::EnumMap<BuildingName, std::string> defaultTaskIcons;
  GlobalInteractionsData globalInteractionsData;

 private:
  /// Lists the task unless the friend has one with its id for its need already.
  bool Append(const std::shared_ptr<TaskInfo>& task);

  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<foundation::BuildingsRepository> buildingsRepository;
  foundation::EnumMap<CharactersName, TaskList> tasksMap_;
};

}  // namespace characters
