#pragma once
// Readable type names for log lines ("a missing binding of AudioService asked for by Kettle").
#include <string_view>

namespace engine {

template <class T>
constexpr std::string_view TypeName() {
  std::string_view p = __PRETTY_FUNCTION__;
  auto start = p.find("T = ") + 4;
  auto end = p.find_first_of(";]", start);
  return p.substr(start, end - start);
}

}  // namespace engine
