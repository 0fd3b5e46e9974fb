#pragma once
// Opening a web address with the platform's opener, for a game's link button.
#include <string_view>

namespace foundation {

/// Opens `address`; without the outside services it does nothing.
void OpenAddress(std::string_view address);

}  // namespace foundation
