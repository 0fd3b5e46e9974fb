#pragma once
// The engine's log. Errors are also kept in a list that the playtest driver and the tests read:
// any error there means something a child might have noticed went wrong.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

namespace log {

void Write(LogLevel level, std::string_view message);

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...)); }

/// Errors written since the last call, oldest first; the list is emptied.
std::vector<std::string> TakeErrors();
/// Errors written so far without emptying the list.
const std::vector<std::string>& Errors();
/// Sends every line to a listener as well (the playtest driver, a file log); returns a token for RemoveSink.
int AddSink(std::function<void(LogLevel, std::string_view)> sink);
void RemoveSink(int token);
/// Quiet mode keeps Debug and Info lines off the console (tests, the playtest driver).
void SetConsoleLevel(LogLevel least);

}  // namespace log
}  // namespace engine
