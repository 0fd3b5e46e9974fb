/*
 * Lays text out when it is first needed, keeps the result, and uses it for both the bounds and the
 * drawing.
 */
#include "engine/render/text_renderer.h"

#include "engine/render/asset_store.h"

namespace engine {

TextRenderer::TextRenderer(Settings s)
    : Drawable(s.sortingLayer, s.sortingOrder, s.maskInteraction),
      content(std::move(s.text)),
      look(s.style),
      fontPath(std::move(s.font)) {}

const TextLayout& TextRenderer::layout() const {
  // The setters mark nothing; a change is noticed here by comparing with the text and style last
  // laid out. Without a font the empty layout is kept too, and loading is tried again only after a
  // change.
  if (laidOut && cachedText == content && cachedStyle == look) return cached;
  if (!font) font = Assets().LoadFont(fontPath.empty() ? kDefaultFont : std::string_view(fontPath));
  cached = font ? font->Layout(content, look) : TextLayout{};
  cachedText = content;
  cachedStyle = look;
  laidOut = true;
  return cached;
}

bool TextRenderer::WorldBounds(Bounds& out) const {
  const TextLayout& l = layout();
  if (l.glyphs.empty()) return false;
  out = Bounds::Of(transform().localToWorld(), l.min, l.max);
  // Glyph quads carry the distance field's margin beyond the block.
  for (const auto& g : l.glyphs) out.Add(Bounds::Of(transform().localToWorld(), g.min, g.max));
  return true;
}

void TextRenderer::Emit(DrawList& list) const { list.AddText(layout(), transform().localToWorld(), look); }

}  // namespace engine
