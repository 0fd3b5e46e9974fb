#include "characters/tasks/task_info.h"

#include "foundation/save/save_system.h"

namespace characters {

std::string BuildingTask::GetId() const { return std::string(foundation::Name(building)); }

InteractionTask::InteractionTask(CharactersName character, CharacterNeedType needType, std::string taskIcon,
                                 town::Interaction& interaction)
    : TaskInfo(character, needType, std::move(taskIcon)) {
  (void)interaction;
}

void InteractionTask::Execute() {}

std::string InteractionTask::GetId() const { return {}; }

bool InteractionTask::IsFree(foundation::SaveSystem& /*saveSystem*/) const { return true; }

bool GlobalInteractionTask::IsFree(foundation::SaveSystem& saveSystem) const {
  return saveSystem.interactionData.GetActiveInteraction(globalInteraction.interactionName) == nullptr;
}

}  // namespace characters
