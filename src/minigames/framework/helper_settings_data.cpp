/*
 * Reads the hint limit from a JSON file, falling back to the default of 2 when the file can't be
 * read or holds no integer under the key.
 */
#include "minigames/framework/helper_settings_data.h"

#include "minigames/framework/designer_data.h"

namespace minigames {

HelperSettingsData HelperSettingsData::Load(std::string_view path) {
  HelperSettingsData out;
  auto j = designer_data::Read(path);
  if (!j) return out;
  auto it = j->find("maxHintTimes");
  if (it != j->end() && it->is_number_integer()) {
    out.maxHintTimes = it->get<int>();
  } else {
    engine::log::Warning("designer data {}: maxHintTimes is not a whole number", path);
  }
  return out;
}

}  // namespace minigames
