#pragma once
// The pages each friend may colour, in the order the album shows them, with the object each page
// stands for in the art school and the friend's figure in the album.
#include <string>
#include <vector>

#include "foundation/names.h"

namespace coloring {

struct ColoringPage {
  std::string pageId;
  /// "sheet/id" of the object the page shows, for the art school.
  std::string objectRelated;
};

namespace ArtSchool {
struct CharacterData {
  foundation::CharactersName character = foundation::CharactersName::Tibbet;
  std::vector<ColoringPage> pages;
  std::string characterTemplate;
};
}  // namespace ArtSchool

class ColoringPagesData {
 public:
  /// The catalogue in data/minigames/coloring_pages_data.json, read once.
  static const ColoringPagesData& Shipped();

  std::vector<ArtSchool::CharacterData> characters;

  /// The friend's row; a friend without one uses Tibbet's (logged).
  const ArtSchool::CharacterData* Row(foundation::CharactersName who) const;
};

}  // namespace coloring
