/*
 * Runs a popup through its four states with a scale tween on the window and an alpha tween on the
 * backdrop. Open and Close change the state at once and start the tweens; the end of the scale
 * tween calls Finish, which settles the state, then runs the subclass hook, then the event. Either
 * call may interrupt the other's animation, since both cancel the running tweens first.
 */
#include "engine/ui/popup.h"

#include "engine/ui/ui_tweens.h"

namespace engine {

void Popup::Attach(Parts p) { parts = std::move(p); }

Object& Popup::window() const {
  if (RectTransform* w = parts.window.get()) return w->object();
  return object();
}

CanvasGroup& Popup::Group() {
  if (auto* g = Get<CanvasGroup>()) return *g;
  return object().Add<CanvasGroup>();
}

void Popup::Open() {
  if (state == State::Open || state == State::Opening) return;
  object().SetActive(true);
  object().SetAsLastSibling();
  Opening();
  // Set after the hook, so isOpen() is still false inside Opening() and a Close() from there on a
  // closed popup does nothing.
  state = State::Opening;
  Group().SetInteractable(true);
  PlayInterfaceSound(config.openSound);
  tween::Cancel(growth);
  tween::Cancel(fade);
  Transform& w = window().transform();
  // Growth starts from nothing even when a half-shrunk popup is opened again.
  w.SetLocalScale(0.0f);
  growth = tween::ScaleTo(w, 1.0f, config.openSeconds)
               .Ease(Ease::OutBack, config.overshoot)
               .Unscaled()
               .Owner(object())
               .OnComplete([self = Ref<Popup>(*this)] {
                 // Looked up through a Ref, as the popup may be gone by the time the tween
                 // completes.
                 if (Popup* p = self.get()) p->Finish(State::Open);
               })
               .id();
  if (Image* b = parts.backdrop.get()) {
    b->SetAlpha(0.0f);
    fade = tween::Fade(*b, config.backdrop.a, config.backdropSeconds).Unscaled().Owner(object()).id();
  }
}

void Popup::Close() {
  if (state == State::Closed || state == State::Closing) return;
  Closing();
  state = State::Closing;
  Group().SetInteractable(false);
  tween::Cancel(growth);
  tween::Cancel(fade);
  growth = tween::ScaleTo(window().transform(), 0.0f, config.closeSeconds)
               .Ease(Ease::InBack)
               .Unscaled()
               .Owner(object())
               .OnComplete([self = Ref<Popup>(*this)] {
                 if (Popup* p = self.get()) p->Finish(State::Closed);
               })
               .id();
  // Takes closeSeconds, not backdropSeconds, so the dimming ends together with the window's
  // shrinking.
  if (Image* b = parts.backdrop.get()) fade = tween::Fade(*b, 0.0f, config.closeSeconds).Unscaled().Owner(object()).id();
}

void Popup::Finish(State now) {
  // Set before the callbacks, so they read the settled state and may call Open() or Close()
  // themselves.
  state = now;
  if (now == State::Open) {
    Opened();
    OnOpened();
    return;
  }
  Closed();
  OnClosed();
  if (state != State::Closed) return;  // opened again by a listener
  if (config.destroyOnClose) {
    object().Destroy();
  } else {
    object().SetActive(false);
  }
}

}  // namespace engine
