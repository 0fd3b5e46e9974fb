/*
 * Ties each menu component to the button on its own object when it is created, so a click runs the
 * component's handler. The handlers play the click through the sound manager first and then take
 * their own step. Back and play pass that step to the scene controller, found anew at each click.
 */
#include "foundation/audio/menu_buttons.h"

#include "engine/core/engine.h"
#include "engine/services/platform.h"
#include "engine/services/services_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/scene_controller.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/services/analytics_logger.h"

namespace foundation {

namespace {

constexpr const char* kButtonsEvent = "buttons";

template <class C>
void OnButtonClick(C& component, void (C::*handler)()) {
  // A component on an object without a button stays unconnected; its handler can still be called
  // directly.
  if (auto* button = component.template Get<engine::Button>()) {
    // The lambda holds a plain reference, so it must not run after the component is gone.
    button->OnClick.Add(component, [&component, handler] { (component.*handler)(); });
  }
}

// Null in a scene without a controller; the click then still sounds and is logged, but nothing
// moves.
SceneController* ScenesController() { return engine::FindObjectOfType<SceneController>(); }

}  // namespace

void BackButton::OnCreated() { OnButtonClick(*this, &BackButton::ButtonClicked); }

void BackButton::ButtonClicked() {
  SoundManager::Instance().PlayClickSound();
  if (SceneController* controller = ScenesController()) controller->LoadPreviousScene();
  AnalyticsLogger::LogEvent(kButtonsEvent, "id", "back");
}

void PlayButton::OnCreated() { OnButtonClick(*this, &PlayButton::ButtonClicked); }

void PlayButton::ButtonClicked() {
  SoundManager::Instance().PlayClickSound();
  if (SceneController* controller = ScenesController()) controller->LoadNextScene();
  AnalyticsLogger::LogEvent(kButtonsEvent, "id", "play");
}

void RateUsButton::OnCreated() { OnButtonClick(*this, &RateUsButton::ButtonClicked); }

void RateUsButton::ButtonClicked() {
  SoundManager::Instance().PlayClickSound();
  // Logged before the services check, so the event does not depend on the page being opened.
  AnalyticsLogger::LogEvent(kButtonsEvent, "id", "rate_us");
  if (auto* services = engine::Engine::Current().system<engine::ServicesSystem>()) services->platform().OpenUrl(settings.url);
}

void SettingsButton::OnCreated() { OnButtonClick(*this, &SettingsButton::OnClick); }

void SettingsButton::OnClick() {
  SoundManager::Instance().PlayClickSound();
  // Only an empty reference leads to a new panel; with no template set either, the tap just makes
  // its sound.
  if (!settingsInstance_ && settings.settingsTemplate) {
    // The panel is made on the button's canvas, so it draws over the menu.
    engine::Canvas* canvas = object().GetInParent<engine::Canvas>();
    engine::Object* parent = canvas ? &canvas->object() : nullptr;
    settingsInstance_ = scene().Instantiate(settings.settingsTemplate, "Settings", parent);
  }
  // Needed for later taps, since closing the panel only deactivates it.
  if (engine::Object* panel = settingsInstance_.get()) panel->SetActive(true);
}

}  // namespace foundation
