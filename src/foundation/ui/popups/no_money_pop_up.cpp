/*
 * Switches its object on and off, and listens to the close button only while active, so repeated
 * openings do not pile up listeners.
 */
#include "foundation/ui/popups/no_money_pop_up.h"

#include "engine/ui/button.h"

namespace foundation {

void NoMoneyPopUp::Show() { object().SetActive(true); }

void NoMoneyPopUp::Close() { object().SetActive(false); }

void NoMoneyPopUp::OnActivated() {
  settings.closeBt.IfAlive([this](engine::Button& b) { b.OnClick.Add(*this, [this] { Close(); }); });
}

void NoMoneyPopUp::OnDeactivated() {
  settings.closeBt.IfAlive([this](engine::Button& b) { b.OnClick.RemoveAll(*this); });
}

}  // namespace foundation
