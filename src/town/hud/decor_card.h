/*
 * Keeps the shown name as a public string beside a label that may be missing.
 */
#pragma once
// A card that names a decoration.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"

namespace town {

class DecorCard : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Label> decoName{};
  };

  DecorCard() = default;
  explicit DecorCard(Settings s) : settings(std::move(s)) {}

  // The last name passed to Initialized, empty until then.
  std::string decorationName;

  void Initialized(const std::string& name);

 private:
  Settings settings;
};

}  // namespace town
