/*
 * Runs a visit to the colouring page from opening to leaving. The start of the scene opens the
 * page and subscribes to line ends; each tick then watches for Escape, and the fit button follows
 * the canvas's zoom. Leaving writes the thumbnail before the icons are refreshed and the scene
 * changes. A reset clears canvas and stickers first, then passes a new measurement to the progress
 * bar.
 */
#include "minigames/coloring/coloring_scene_controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "foundation/audio/named_sound.h"
#include "foundation/scene/scene_names.h"
#include "foundation/audio/scene_controller.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/coloring/user_icons_info.h"
#include "foundation/services/in_app_review.h"
#include "minigames/coloring/canvas/canvas_controller.h"
#include "minigames/coloring/canvas/canvas_input_controller.h"
#include "minigames/coloring/canvas/page_config.h"
#include "minigames/coloring/progress/coloring_progressbar.h"
#include "minigames/coloring/stickers/stickers_controller.h"

namespace coloring {

void ColoringSceneController::OnSceneStart() {
  auto* canvas = settings.canvasController.get();
  if (!canvas || !canvas->Open(pageToOpen)) {
    engine::log::Warning("the colouring page cannot be painted on; back to the town");
    engine::LoadScene(foundation::kTownScene);
    return;
  }
  foundation::SoundManager::Instance().PlayBackgroundMusic(foundation::LoadClip("coloring"));
  if (auto* input = settings.screenCameraController.get()) input->OnLineEnds.Add(*this, [this] { LineEndHandler(); });
}

void ColoringSceneController::Tick() {
  if (engine::Input::KeyDown(engine::KeyCode::Escape)) BackButtonClicked();
}

void ColoringSceneController::LateTick() {
  if (auto* fit = settings.fitScreenButton.get()) {
    bool zoomed = settings.canvasController && settings.canvasController->Zoomed();
    // SetActive is called only when the state differs, not on every frame.
    if (fit->activeSelf() != zoomed) fit->SetActive(zoomed);
  }
}

// The flag is never lowered again, so a second tap or Escape during the exit does nothing.
// Listeners are told first, while the canvas is still as the child left it. The icon is saved and
// the saving finished before the refresh, so that the new picture is there to be picked up.
void ColoringSceneController::BackButtonClicked() {
  if (leaving) return;
  leaving = true;
  OnBackClicked();
  if (auto* canvas = settings.canvasController.get()) {
    canvas->ResetSize();
    canvas->SaveIcon();
    canvas->FinishSaving();
  }
  foundation::UserIconsInfo::Instance().RefreshCurrentIcon();
  if (auto* review = foundation::InAppReview::Instance()) review->ReportAchievement(1);
  foundation::SoundManager::Instance().PlayClickSound();
  if (auto* scenes = settings.sceneController.get()) scenes->LoadPreviousScene();
}

void ColoringSceneController::LineEndHandler() {
  if (!settings.lineConfig || !BrushCollection::IsFillTool(settings.lineConfig->brush)) return;
  foundation::SoundManager::Instance().PlayRandomSound(settings.fillAudioClips);
}

void ColoringSceneController::ResetColoringPage() {
  auto* canvas = settings.canvasController.get();
  if (!canvas) return;
  canvas->ClearCanvas(true);
  if (auto* stickers = settings.stickersController.get()) stickers->ClearStickers();
  engine::Ref<ColoringProgressbar> bar = settings.progressbar;
  // The measuring runs as the canvas's routine and may outlast the bar, so the bar is held by a
  // reference that is checked when the share arrives.
  canvas->StartRoutine(canvas->MeasureBaselineAnew([bar](float share) {
    bar.IfAlive([share](ColoringProgressbar& b) { b.StartRoutine(b.FillProgress(share)); });
  }));
}

}  // namespace coloring
