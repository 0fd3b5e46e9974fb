/*
 * Carries out the tasks by telling onClick listeners who wants what, and works out whether a
 * target is free: a local one from its live status, one elsewhere from the save.
 */
#include "characters/tasks/task_info.h"

#include "foundation/save/save_system.h"
#include "characters/interactions/interaction.h"

namespace characters {

std::string BuildingTask::GetId() const { return std::string(foundation::Name(building)); }

InteractionTask::InteractionTask(CharactersName character, CharacterNeedType needType, std::string taskIcon,
                                 town::Interaction& interaction)
    : TaskInfo(character, needType, std::move(taskIcon)), interaction(interaction) {}

void InteractionTask::Execute() {
  // With the interaction gone, running the task does nothing.
  if (interaction) onClick(character, *interaction);
}

std::string InteractionTask::GetId() const { return interaction ? interaction->interactionName() : std::string(); }

bool InteractionTask::IsFree(foundation::SaveSystem& /*saveSystem*/) const {
  // A vanished interaction counts as not free, so it is not mistaken for an available one.
  return interaction && interaction->InteractionStatus() == town::Interaction::Status::Inactive;
}

bool GlobalInteractionTask::IsFree(foundation::SaveSystem& saveSystem) const {
  // Looked up by name, and free when the save has no active entry under it.
  return saveSystem.interactionData.GetActiveInteraction(globalInteraction.interactionName) == nullptr;
}

}  // namespace characters
