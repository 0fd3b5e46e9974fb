/*
 * Files a step report with the analytics logger, turning the friend into a name first.
 */
#include "minigames/firestation/flows.h"

#include "foundation/services/analytics_logger.h"

namespace firestation {

void LogFlow(foundation::CharactersName character, std::string_view step) {
  foundation::AnalyticsLogger::LogEvent(kFlows, foundation::Name(character), step);
}

}  // namespace firestation
