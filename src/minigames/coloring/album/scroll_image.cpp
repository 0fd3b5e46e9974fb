/*
 * Turns a tap on a page into an opened colouring screen. The tap leaves its choices in the
 * preferences, then a routine puts the page's configuration and the current scene's name into
 * static fields, shows the cover if the scene has one, and asks the scene controller for the next
 * scene. The configuration is set before that request, so it is in place when the load begins.
 */
#include "minigames/coloring/album/scroll_image.h"

#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/scroll_view.h"
#include "foundation/audio/scene_controller.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/names.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/coloring/album/coloring_book_controller.h"
#include "minigames/coloring/canvas/page_config.h"

namespace coloring {

std::string ColoringOpener::scene;

void ScrollImage::OnClick() {
  // Set before the routine starts, so a second tap during the cover's one-frame wait can't start a
  // second load.
  if (opening) return;
  ColoringBookController* book = ColoringBookController::Instance();
  foundation::CharactersName who = book ? book->charactersName : foundation::CharactersName::Tibbet;
  std::string whoName(foundation::Name(who));
  engine::Prefs::SetInt("current_art_character", static_cast<int>(who));
  engine::Prefs::SetString("selected_image", pageId());
  foundation::AnalyticsLogger::LogEvent("art_school_images_clicked", whoName, pageId());
  if (auto* sounds = foundation::SoundManager::Existing(); sounds && clickSound) sounds->PlaySound(clickSound, true);
  // Climbs to the nearest scroll view that is both paged and horizontal, passing over other scroll
  // views, and stores its page under the friend's own key.
  for (engine::Object* up = object().parent(); up; up = up->parent()) {
    auto* pages = up->Get<engine::ScrollView>();
    if (pages && pages->settings().paged && pages->settings().horizontal) {
      engine::Prefs::SetInt(whoName + "_page_index", pages->page());
      break;
    }
  }
  // With neither key stored, the percentage reads -1, so this is false and the page id is written.
  // An empty page with a stored 0 or more makes it true, and the key stays empty.
  bool nothingPending = engine::Prefs::GetString("currentColoringPage", "").empty() &&
                        engine::Prefs::GetFloat("currentColoringPagePercentage", -1.0f) >= 0.0f;
  if (!nothingPending) engine::Prefs::SetString("currentColoringPage", pageId());
  opening = true;
  StartRoutine(SetPageConfig());
}

engine::Routine ScrollImage::SetPageConfig() {
  AppData::SelectedPageConfig = ColoringPageConfig::ForPage(pageId());
  ColoringOpener::scene = scene().name();
  if (auto* cover = scene().FindObjectOfType<Coloring::LoadingPanel>(true)) {
    cover->Show();
    // Gives the cover a frame to appear before the load is asked for.
    co_await engine::NextFrame{};
  }
  loadColoringScene();
}

void ScrollImage::loadColoringScene() {
  if (auto* scenes = scene().FindObjectOfType<foundation::SceneController>(true)) scenes->LoadNextScene();
}

namespace Coloring {

void LoadingPanel::Show() {
  if (auto* b = settings.background.get()) b->SetActive(true);
  if (auto* t = settings.loadingText.get()) t->SetActive(true);
}

void LoadingPanel::Hide() {
  if (auto* b = settings.background.get()) b->SetActive(false);
  if (auto* t = settings.loadingText.get()) t->SetActive(false);
}

// The background alone decides; without one the panel counts as hidden.
bool LoadingPanel::shown() const { return settings.background && settings.background->activeSelf(); }

void StartSceneController::OnSceneStart() { engine::Prefs::SetInt("page_index", 0); }

}  // namespace Coloring
}  // namespace coloring
