#include "town/hud/alert_pop_up.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace town {

void AlertPopUp::ShowTaskPanel(const std::string& description, int count, const std::string& sprite) {
  SetActive(true);
  settings.descriptionLabel.IfAlive([&](engine::Label& l) { l.SetText(description); });
  settings.countLabel.IfAlive([&](engine::Label& l) { l.SetText("x" + std::to_string(count)); });
  settings.taskSprite.IfAlive([&](engine::Image& i) { i.SetSprite(sprite); });
  settings.taskPanel.IfAlive([](engine::Object& o) { o.SetActive(true); });
}

void AlertPopUp::ShowCoinsPanel() {
  SetActive(true);
  settings.coinsPanel.IfAlive([](engine::Object& o) { o.SetActive(true); });
}

void AlertPopUp::SetActive(bool state) { object().SetActive(state); }

void AlertPopUp::OnSceneStart() {
  settings.okBtn.IfAlive([this](engine::Button& b) { b.OnClick.Add(*this, [this] { OnOkClick(); }); });
}

void AlertPopUp::OnDestroyed() {
  settings.okBtn.IfAlive([this](engine::Button& b) { b.OnClick.RemoveAll(*this); });
}

}  // namespace town
