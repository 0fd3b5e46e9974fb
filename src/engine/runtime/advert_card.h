#pragma once
// Our own short drawn advert: while the local advert service shows a card, it is drawn over
// everything, with a ring that counts its seconds down and, for a rewarded card, a coin burst at
// the end.
namespace engine {

class RenderSystem;
class ServicesSystem;

/// Adds the card's drawing to the render system's overlay; it lasts as long as the engine.
void ShowAdvertCards(RenderSystem& render, ServicesSystem& services);

}  // namespace engine
