#pragma once
// The popup that says, in pictures, that the purse holds too few coins.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace foundation {

class NoMoneyPopUp : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Button> closeBt{};
  };

  NoMoneyPopUp() = default;
  explicit NoMoneyPopUp(Settings s) : settings(std::move(s)) {}

  void Show();
  void Close();
  const Settings& parts() const { return settings; }

 private:
  void OnActivated() override;
  void OnDeactivated() override;

  Settings settings;
};

}  // namespace foundation
