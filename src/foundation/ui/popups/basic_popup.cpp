/*
 * Runs a message box whose OK action and close callback are replaced at each Show. Show fills the
 * button and text and activates the object, and activation starts the pop-in. OK and the cross
 * both close by deactivating the object, so the close callback has a single place to run from,
 * OnDeactivated.
 */
#include "foundation/ui/popups/basic_popup.h"

#include "engine/ui/control.h"
#include "engine/ui/ui_builders.h"
#include "foundation/ui/popups/panel_frame.h"

namespace foundation {
namespace {

constexpr glm::vec2 kWindowSize{860.0f, 560.0f};

}  // namespace

void BasicPopup::Show(std::string text, std::function<void()> onOkClick, std::function<void()> onPopupClose) {
  if (engine::Button* ok = settings.okButton.get()) {
    // Without this, the action of an earlier Show would run again beside the new one.
    ok->OnClick.Clear();
    if (onOkClick) ok->OnClick.Add(std::move(onOkClick));
    // Added after the caller's action, and added even when that action is empty, so OK closes the
    // box in either case.
    ok->OnClick.Add(*this, [this] { object().SetActive(false); });
  }
  if (engine::Label* message = settings.messageText.get()) message->SetText(std::move(text));
  object().SetActive(true);
  // Showing over a box that is still open replaces the waiting callback without running it.
  onPopupClose_ = std::move(onPopupClose);
}

void BasicPopup::OnCreated() {
  if (auto* backdrop = Get<engine::Image>()) backdropColor = backdrop->color();
}

void BasicPopup::OnActivated() {
  if (object().childCount() == 0) return;
  // The frame makes the window the root's first child, so only the window scales and the backdrop
  // stays full size.
  engine::Transform& content = object().child(0).transform();
  engine::tween::Cancel(popIn);
  content.SetLocalScale(0.0f);
  popIn = engine::tween::ScaleTo(content, 1.0f, kPopInSeconds).Ease(engine::Ease::OutBack).id();
  engine::PlayInterfaceSound("pop");
}

void BasicPopup::OnDeactivated() {
  engine::tween::Cancel(popIn);
  // Runs whichever way the object was switched off; an empty callback is skipped.
  if (onPopupClose_) onPopupClose_();
}

BasicPopup& MakeBasicPopup(engine::Object& parent, std::string name) {
  PanelFrame frame = MakePanelFrame(parent, std::move(name), kWindowSize);
  engine::Object& window = frame.window.object();
  engine::Image& ribbon = engine::MakeImage(window, "ui/ribbon_title", "Ribbon");
  ribbon.rect().CentreOn(engine::Anchor::Top, {0.0f, 6.0f});
  ribbon.SetRaycastTarget(false);
  // The ribbon carries a star rather than words; a title set by the scene shows over it.
  engine::MakeImage(ribbon.object(), "ui/icon_star", "Star").rect().CentreOn(engine::Anchor::Centre, {0.0f, 10.0f});
  engine::Label& title = engine::MakeLabel(ribbon.object(), "", {.size = 52, .color = kCream, .outline = 5, .outlineColor = kInk}, "Title");
  title.rect().Stretch({40, 20, 40, 10});
  engine::Label& message =
      engine::MakeLabel(window, "", {.size = 64, .color = kInk, .wrap = true, .autoSize = true, .minSize = 28}, "Message");
  message.rect().Stretch({80, 190, 80, 110});
  // Made without an action, because Show clears and refills OK's listeners each time.
  engine::Button& ok = engine::MakeButton(window, "ui/button_ok", nullptr, "Ok");
  ok.rect().CentreOn(engine::Anchor::Bottom, {0.0f, 128.0f});
  engine::Button& cross = engine::MakeCornerButton(frame.window, "ui/button_close", nullptr);
  BasicPopup& popup = frame.root.Add<BasicPopup>(BasicPopup::Settings{
      .messageText = message, .TitleText = title, .okButton = ok, .exitButton = cross});
  // The cross only closes: the close callback runs, but the action given for OK does not.
  cross.OnClick.Add(popup, [&popup] { popup.object().SetActive(false); });
  frame.root.SetActive(false);
  return popup;
}

}  // namespace foundation
