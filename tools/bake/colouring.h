// Baking a colouring page: the ink a child colours under, the map of the regions one tap fills,
// and a thumbnail for the picker.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/coloring/page_tessellation.h"

namespace bake {

/// Writes NAME_outline.png, NAME_reg.png, NAME_icon.png and NAME.page.json into outDir and
/// returns the warnings for the artist; throws BakeError for a page that cannot be baked. Curves
/// stray at most `flattening` page pixels from the drawn ones (the game's pages keep the default).
std::vector<std::string> BakeColouringPage(const std::filesystem::path& svg, const std::filesystem::path& outDir,
                                           double flattening = foundation::tessOptions.maxCordDeviation);

}  // namespace bake
