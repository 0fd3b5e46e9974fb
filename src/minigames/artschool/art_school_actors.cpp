// The classroom's side of the teacher, the claw and the replace-object walk.
#include "minigames/artschool/art_school.h"

#include "engine/render/sprite_renderer.h"
#include "minigames/artschool/table_object.h"

namespace artschool {

void ArtSchool::PrepareCatcherGamePlay() {
  if (!parts.catcherGameplay) return;
}

bool ArtSchool::FinishedCatcherGameplay() const { return mode != GameMode::CatchObject; }

void ArtSchool::PrepareClawOrTable(const std::string&) {}

void ArtSchool::PrepareReplaceObject() {}

void ArtSchool::SeatForReplaceObject(engine::Object&) {}

void ArtSchool::SwitchOffClaw() {}

void ArtSchool::SwitchOffReplaceObject() {}

void ArtSchool::StopTeacherHappy() {}

}  // namespace artschool
