/*
 * Runs the call for help from the ringing wall phone to hanging up. A press on the wall phone
 * stops the ringing and opens the close-up, where one button serves twice: its first press answers
 * and starts the talk, its second ends the call. The flag acceptCall tells the two presses apart.
 * Both results go out as events, so the phone itself does not decide what follows.
 */
#include "minigames/firestation/hall/phone.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/firestation/firestation_runner.h"
#include "minigames/framework/button_2d.h"
#include "minigames/framework/helper.h"

namespace firestation {

void Phone::OnSceneStart() {
  if (auto* button = settings.call.get()) button->onClick.push_back([this] { HandlePressedCall(); });
  InitCharacterInPhone();
}

void Phone::Init(foundation::CharactersName character) {
  bool sea = character == foundation::CharactersName::Dabbit;
  if (auto* w = settings.water.get()) w->SetActive(sea);
  if (auto* f = settings.fire.get()) f->SetActive(!sea);
}

// Gives each friend a random key and sorts by it, then takes the first one who is not the friend
// being played, so nobody phones themselves.
void Phone::InitCharacterInPhone() {
  std::vector<std::pair<uint64_t, engine::Object*>> order;
  for (const auto& c : settings.characters) {
    if (auto* o = c.get()) order.emplace_back(engine::Rand().Next(), o);
  }
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string playing;
  if (auto* runner = settings.firestationRunner.get()) playing = foundation::Name(runner->playing());
  for (const auto& [key, caller] : order) {
    caller->SetActive(false);
    // A caller chosen by an earlier run is kept, so calling this again shows the same friend.
    if (!activeCaller && caller->name() != playing) activeCaller = *caller;
  }
  if (auto* caller = activeCaller.get()) {
    caller->SetActive(true);
  } else {
    engine::log::Warning("the phone has no caller besides {}", playing);
  }
}

void Phone::HandlePressedCall() {
  // A press meant for the interface over the phone is not a press on it.
  if (engine::Input::IsPointerOverInterface()) return;
  if (!acceptCall) {
    ApplyCall();
    if (auto* helper = settings.pointerHelper.get()) helper->Show(false);
    StartRoutine(callback());
    return;
  }
  if (auto* helper = settings.pointerHelper.get()) helper->Show(false);
  CompleteCall();
}

// The button is hidden for the 12 seconds of talk, so the press that hangs up cannot come before
// the caller has finished.
engine::Routine Phone::callback() {
  acceptCall = true;
  if (auto* button = settings.call.get()) button->Hide();
  co_await engine::Seconds{kCallTime};
  // The button is looked up again because it may have gone during the wait.
  auto* button = settings.call.get();
  if (!button) co_return;
  button->Show();
  if (auto* helper = settings.pointerHelper.get()) {
    helper->SetHint(button->object(), minigames::Helper::HelperType::Scale, minigames::ScreenPointOf(button->transform().position()), "phone_end_call_click",
                    true, false);
  }
  if (auto* picture = settings.callPicture.get(); picture && !settings.apply.empty()) picture->SetSprite(settings.apply);
}

void ApplyCall::MousePressed() {
  if (engine::Input::IsPointerOverInterface()) return;
  if (auto* helper = settings.pointerHelper.get()) helper->Show(false);
  engine::log::Info("Mouse down");
  if (auto* ringing = settings.callAnimation.get()) ringing->SetActive(false);
  Phone* phone = settings.phone.get();
  if (!phone) return;
  // The close-up goes on before the button is tested, since a button under an inactive parent does
  // not count as active in the hierarchy.
  phone->object().SetActive(true);
  auto* button = phone->callButton();
  if (auto* helper = settings.pointerHelper.get(); helper && button && button->object().activeInHierarchy()) {
    helper->SetHint(button->object(), minigames::Helper::HelperType::Scale, minigames::ScreenPointOf(button->transform().position()), "phone_accept_call_click",
                    true, false);
  }
}

}  // namespace firestation
