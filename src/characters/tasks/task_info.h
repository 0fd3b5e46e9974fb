#pragma once
// A suggestion of what a friend could do next, shown in its need bubble: play in one of its
// buildings, use something here, or use something in the other place. A tap on the bubble runs it.
#include <string>

#include "characters/tasks/global_interactions_data.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "foundation/names.h"

namespace foundation {
class SaveSystem;
}
namespace town {
class Interaction;
}

namespace characters {

using foundation::CharactersName;

class TaskInfo {
 public:
  TaskInfo() = default;
  TaskInfo(CharactersName character, CharacterNeedType needType, std::string taskIcon)
      : character(character), needType(needType), taskIcon(std::move(taskIcon)) {}
  TaskInfo(const TaskInfo&) = delete;
  TaskInfo& operator=(const TaskInfo&) = delete;
  virtual ~TaskInfo() = default;

  /// Runs the task.
  virtual void Execute() {}
  /// What the task is, among the friend's tasks for one need.
  virtual std::string GetId() const { return {}; }
  /// Whether nobody is using it now.
  virtual bool IsFree(foundation::SaveSystem& /*saveSystem*/) const { return true; }

  CharactersName character = CharactersName::None;
  CharacterNeedType needType = CharacterNeedType::Joy;
  /// "sheet/id" of the bubble picture; empty for none.
  std::string taskIcon;
};

/// Play the mini-game of one of the friend's buildings.
class BuildingTask : public TaskInfo {
 public:
  BuildingTask(CharactersName character, BuildingName building, std::string taskIcon)
      : TaskInfo(character, CharacterNeedType::Joy, std::move(taskIcon)), building(building) {}

  void Execute() override { onClick(character, building); }
  std::string GetId() const override;

  BuildingName building = BuildingName::UNDEFINED;
  engine::Event<CharactersName, BuildingName> onClick;
};

/// Use something in this place.
class InteractionTask : public TaskInfo {
 public:
  InteractionTask(CharactersName character, CharacterNeedType needType, std::string taskIcon,
                  town::Interaction& interaction);

  void Execute() override;
  std::string GetId() const override;
  /// Free while nobody holds it.
  bool IsFree(foundation::SaveSystem& saveSystem) const override;

  engine::Ref<town::Interaction> interaction;
  engine::Event<CharactersName, town::Interaction&> onClick;
};

/// Use something in the other place, which opens that place.
class GlobalInteractionTask : public TaskInfo {
 public:
  GlobalInteractionTask(CharactersName character, GlobalInteraction globalInteraction)
      : TaskInfo(character, globalInteraction.needToFill, globalInteraction.icon),
        globalInteraction(std::move(globalInteraction)) {}

  void Execute() override { onClick(character, globalInteraction); }
  std::string GetId() const override { return globalInteraction.interactionName; }
  /// Free while the save shows nobody using it.
  bool IsFree(foundation::SaveSystem& saveSystem) const override;

  GlobalInteraction globalInteraction;
  engine::Event<CharactersName, const GlobalInteraction&> onClick;
};

}  // namespace characters
