/*
 * Passes the car game's events straight on to the shared analytics logger, adding and checking
 * nothing.
 */
#include "minigames/car_race/analytics.h"

#include "foundation/services/analytics_logger.h"

namespace car_race {

void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  foundation::AnalyticsLogger::LogEvent(name, parameter, value);
}

}  // namespace car_race
