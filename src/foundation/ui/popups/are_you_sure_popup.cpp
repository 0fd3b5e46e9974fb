/*
 * Builds a closed two-answer box on the shared panel frame and runs it from opening to answer.
 * Show switches the root on and grows the window from zero; each button calls back into the
 * component, which raises the matching event and then switches the root off. Nothing here clears
 * the events, so listeners stay from one showing to the next.
 */
#include "foundation/ui/popups/are_you_sure_popup.h"

#include "engine/ui/control.h"
#include "engine/ui/ui_builders.h"
#include "foundation/ui/popups/panel_frame.h"

namespace foundation {
namespace {

constexpr glm::vec2 kWindowSize{760.0f, 560.0f};
constexpr float kAnswerInset = 150.0f;
constexpr float kAnswerHeight = 128.0f;

}  // namespace

void AreYouSurePopup::Show() {
  object().SetActive(true);
  engine::Object* panel = settings.popup.get();
  if (!panel) return;
  engine::Transform& t = panel->transform();
  // A Show while the panel still grows would otherwise take its half-grown size as the goal.
  glm::vec3 target = engine::tween::IsRunning(popTween_) ? growingTo : t.localScale();
  engine::tween::Cancel(popTween_);
  growingTo = target;
  // Set only after the goal has been read from the scale; the other way round the panel would grow
  // from zero to zero.
  t.SetLocalScale(glm::vec3(0.0f));
  popTween_ = engine::tween::ScaleTo(t, target, kGrowSeconds).Ease(engine::Ease::OutElastic).id();
  engine::PlayInterfaceSound("pop");
}

void AreYouSurePopup::YesButtonClicked() {
  // The event goes out before the box closes, so a listener that calls Show has its box closed by
  // the next line.
  onYesEvent();
  object().SetActive(false);
}

void AreYouSurePopup::NoButtonClicked() {
  onNoEvent();
  object().SetActive(false);
}

AreYouSurePopup& MakeAreYouSurePopup(engine::Object& parent, std::string name) {
  PanelFrame frame = MakePanelFrame(parent, std::move(name), kWindowSize);
  engine::Object& window = frame.window.object();
  engine::Image& question = engine::MakeImage(window, "ui/icon_question", "Question");
  question.rect().CentreOn(engine::Anchor::Centre, {0.0f, 60.0f});
  question.SetRaycastTarget(false);
  // The window is handed over as the part that grows, so the backdrop covers the screen at full
  // size from the start.
  AreYouSurePopup& popup = frame.root.Add<AreYouSurePopup>(AreYouSurePopup::Settings{.popup = window});
  engine::Button& yes = engine::MakeButton(window, "ui/button_yes", [&popup] { popup.YesButtonClicked(); }, "Yes");
  // Yes stands 150 to the right of the bottom middle and No 150 to the left, so their centres are
  // 300 apart.
  yes.rect().CentreOn(engine::Anchor::Bottom, {kAnswerInset, kAnswerHeight});
  engine::Button& no = engine::MakeButton(window, "ui/button_no", [&popup] { popup.NoButtonClicked(); }, "No");
  no.rect().CentreOn(engine::Anchor::Bottom, {-kAnswerInset, kAnswerHeight});
  frame.root.SetActive(false);
  return popup;
}

}  // namespace foundation
