#pragma once
// Reading the kit's small designer files. Brings in the JSON library, so only .cpp files include it.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/asset_store.h"
#include "engine/storage/files.h"

namespace minigames::designer_data {

/// The parsed file, or none with an error in the log.
inline std::optional<nlohmann::json> Read(std::string_view path) {
  std::string error;
  auto text = engine::ReadFileText(engine::Assets().Resolve(path), error);
  if (!text) {
    engine::log::Error("designer data {}: {}", path, error.empty() ? "the file is missing" : error);
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(*text);
  } catch (const std::exception& e) {
    engine::log::Error("designer data {} does not read: {}", path, e.what());
    return std::nullopt;
  }
}

}  // namespace minigames::designer_data
