// Baking a colouring page: the ink a child colours under, the map of the regions one tap fills,
// and a thumbnail for the picker.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Writes NAME_outline.png, NAME_reg.png, NAME_icon.png and NAME.page.json into outDir and
/// returns the warnings for the artist; throws BakeError for a page that cannot be baked.
std::vector<std::string> BakeColouringPage(const std::filesystem::path& svg, const std::filesystem::path& outDir);

}  // namespace bake
