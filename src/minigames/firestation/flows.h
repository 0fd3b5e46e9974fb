#pragma once
// The station's step reports: one event name, the step under the playing friend's name.
#include <string_view>

#include "foundation/names.h"

namespace firestation {

inline constexpr const char* kFlows = "firestation_flows";

void LogFlow(foundation::CharactersName character, std::string_view step);

}  // namespace firestation
