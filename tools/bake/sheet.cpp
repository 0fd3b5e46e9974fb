/*
 * Turns an SVG sheet into a Sheet. LoadSheet parses the text into a pugixml tree, copies the
 * root's attributes, then has Walker go down the tree once to gather the shared markup, the ids in
 * it and the sprite nodes. Each sprite node then becomes a Sprite, and its references are checked
 * against those ids, so the walk has to finish first. Bad input ends the load with a BakeError,
 * while a reference with no target only adds a warning.
 */
#include "sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string_view>

#include <pugixml.hpp>

namespace bake {

namespace {

// The root's size belongs to the composition; page documents set their own.
bool IsRootGeometry(std::string_view name) {
  return name == "width" || name == "height" || name == "viewBox" ||
         name == "preserveAspectRatio" || name == "x" || name == "y";
}

// Raw format adds no indentation or line breaks, which could otherwise show up as spaces inside
// text elements.
std::string Serialise(const pugi::xml_node& node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return text.str();
}

// The parser hands values over with their entities decoded, so these characters must be escaped
// again before the value is written between double quotes. An apostrophe can stay as it is there.
std::string EscapeAttribute(std::string_view value) {
  std::string out;
  for (char c : value) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string LineOf(const std::string& text, ptrdiff_t offset) {
  auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text.size()));
  return std::to_string(std::count(text.begin(), end, '\n') + 1);
}

// Element children only: text and comments carry no ids or references.
auto Elements(const pugi::xml_node& node) {
  std::vector<pugi::xml_node> out;
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) out.push_back(child);
  }
  return out;
}

void CollectIds(const pugi::xml_node& node, std::set<std::string>& ids) {
  if (auto id = node.attribute("id")) ids.insert(id.value());
  for (pugi::xml_node child : Elements(node)) CollectIds(child, ids);
}

// Every "#id" the sprite points at through href or url(#id), so a missing piece is reported
// instead of silently drawing nothing.
void CollectReferences(const pugi::xml_node& node, std::set<std::string>& refs) {
  for (pugi::xml_attribute a : node.attributes()) {
    std::string_view name = a.name();
    std::string_view value = a.value();
    if ((name == "href" || name == "xlink:href") && value.starts_with('#')) refs.emplace(value.substr(1));
    // One value can hold several url( parts, so the search goes on after each. In "url(#sky)"
    // start is 4 and end is 8, which leaves the 3 characters "sky"; with no closing character the
    // rest of the value is taken.
    for (size_t at = value.find("url("); at != std::string_view::npos; at = value.find("url(", at + 1)) {
      size_t start = value.find_first_not_of(" '\"", at + 4);
      if (start == std::string_view::npos || value[start] != '#') continue;
      size_t end = value.find_first_of(")'\" ", start);
      refs.emplace(value.substr(start + 1, end == std::string_view::npos ? end : end - start - 1));
    }
  }
  for (pugi::xml_node child : Elements(node)) CollectReferences(child, refs);
}

Sprite ReadSprite(const pugi::xml_node& g) {
  Sprite sprite;
  sprite.id = g.attribute("id").value();
  auto numbers = [&](const pugi::xml_attribute& a, size_t count) {
    std::vector<double> v;
    // A value that does not parse leaves v empty, so it fails the count check below and gets the
    // message that names the sprite and attribute.
    try {
      v = ParseNumbers(a.value());
    } catch (const BakeError&) {
    }
    if (v.size() != count) {
      throw BakeError(fmt::format("sprite {}: {}=\"{}\" should be {} numbers", sprite.id, a.name(),
                                  a.value(), count));
    }
    return v;
  };
  for (pugi::xml_attribute a : g.attributes()) {
    std::string_view name = a.name();
    if (!name.starts_with("data-")) continue;
    if (name == "data-box") {
      auto v = numbers(a, 4);
      if (!(v[2] > 0 && v[3] > 0)) throw BakeError(fmt::format("sprite {}: data-box has no area", sprite.id));
      std::copy(v.begin(), v.end(), sprite.box.begin());
    } else if (name.starts_with("data-anchor-")) {
      auto v = numbers(a, 2);
      sprite.anchors.emplace_back(std::string(name.substr(std::strlen("data-anchor-"))),
                                  std::array<double, 2>{v[0], v[1]});
    } else if (name == "data-slice") {
      auto v = numbers(a, 4);
      sprite.slice = std::array<double, 4>{v[0], v[1], v[2], v[3]};
    } else if (name == "data-tile") {
      sprite.tile = a.value();
    } else {
      sprite.extra.emplace_back(std::string(name.substr(std::strlen("data-"))), a.value());
    }
  }
  // Checked after the loop because data-slice may be written before data-box. In a box 100 wide,
  // left and right margins of 50 and 50 pass, but 60 and 50 make 110 and throw.
  if (sprite.slice) {
    const auto& [l, t, r, b] = *sprite.slice;
    if (l < 0 || t < 0 || r < 0 || b < 0 || l + r > sprite.box[2] || t + b > sprite.box[3]) {
      throw BakeError(fmt::format("sprite {}: data-slice margins do not fit inside its box", sprite.id));
    }
  }
  if (sprite.tile != "" && sprite.tile != "x" && sprite.tile != "y" && sprite.tile != "xy") {
    throw BakeError(fmt::format("sprite {}: data-tile should be x, y or xy", sprite.id));
  }
  return sprite;
}

// Gathers the results of one walk. The nodes are handles into the parsed document, which must
// outlive them.
struct Walker {
  std::string shared;
  std::set<std::string> sharedIds;
  std::vector<pugi::xml_node> spriteNodes;

  // A sprite drawn in the composition is kept too, so a page can draw it round its pivot.
  void Visit(const pugi::xml_node& node, bool kept) {
    for (pugi::xml_node child : Elements(node)) {
      bool sprite = std::string_view(child.name()) == "g" && child.attribute("id") && child.attribute("data-box");
      bool keep = kept || sprite || IsResource(child.name());
      // Only the outermost kept element is written out, since its text already holds everything
      // below it; writing nested ones as well would repeat their ids.
      if (keep && !kept) {
        shared += Serialise(child);
        CollectIds(child, sharedIds);
      }
      // Outside that check, so a sprite nested in defs or in another sprite is still listed.
      if (sprite) spriteNodes.push_back(child);
      Visit(child, keep);
    }
  }
};

}  // namespace

bool IsResource(std::string_view tag) {
  // Names match by exact case, as in XML.
  static const std::set<std::string_view> resources = {
      "defs", "clipPath", "mask", "linearGradient", "radialGradient", "pattern",
      "marker", "symbol", "style", "filter"};
  return resources.contains(tag);
}

std::vector<double> ParseNumbers(const std::string& text) {
  std::vector<double> out;
  const char* p = text.data();
  const char* end = p + text.size();
  auto skip = [&] {
    while (p < end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
  };
  // Separators are optional where a sign splits the numbers: "1-2" gives 1 and -2. Empty text
  // gives an empty list, and "12px" throws on the second pass, at the "p".
  for (skip(); p < end; skip()) {
    double value = 0;
    auto [next, ec] = std::from_chars(p, end, value);
    // from_chars also accepts "inf" and "nan", hence the finite check.
    if (ec != std::errc() || !std::isfinite(value)) throw BakeError(fmt::format("\"{}\" is not a list of numbers", text));
    out.push_back(value);
    p = next;
  }
  return out;
}

Sheet LoadSheet(const std::filesystem::path& svg) {
  Sheet sheet;
  sheet.name = svg.stem().string();

  pugi::xml_document doc;
  std::ifstream in(svg, std::ios::binary);
  if (!in) throw BakeError("the sheet cannot be read");
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    throw BakeError(fmt::format("the sheet does not parse (line {}: {})", LineOf(text, parsed.offset),
                                parsed.description()));
  }
  pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "svg") throw BakeError("the sheet is not an SVG document");

  bool hasNamespace = false;
  for (pugi::xml_attribute a : root.attributes()) {
    if (IsRootGeometry(a.name())) continue;
    hasNamespace |= std::string_view(a.name()) == "xmlns";
    sheet.rootAttributes += fmt::format(" {}=\"{}\"", a.name(), EscapeAttribute(a.value()));
  }
  // Without a default namespace, markup built with these attributes would not be recognised as
  // SVG.
  if (!hasNamespace) sheet.rootAttributes += " xmlns=\"http://www.w3.org/2000/svg\"";

  Walker walker;
  walker.Visit(root, false);
  sheet.shared = std::move(walker.shared);

  std::set<std::string> seen;
  for (const pugi::xml_node& node : walker.spriteNodes) {
    Sprite sprite = ReadSprite(node);
    if (!seen.insert(sprite.id).second) throw BakeError(fmt::format("sprite {}: the id is used twice", sprite.id));
    std::set<std::string> refs;
    CollectReferences(node, refs);
    for (const std::string& ref : refs) {
      // Sprites are part of the shared text themselves, so a reference to an id inside the same
      // sprite is found too.
      if (!walker.sharedIds.contains(ref)) {
        sheet.warnings.push_back(fmt::format("{}/{}: refers to #{}, which is not among the sheet's defs", sheet.name,
                                             sprite.id, ref));
      }
    }
    sheet.sprites.push_back(std::move(sprite));
  }
  return sheet;
}

}  // namespace bake
