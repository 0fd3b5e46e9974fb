#pragma once
// The car game's analytics lines: an event with one text parameter.
#include <string_view>

namespace car_race {

void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);

}  // namespace car_race
