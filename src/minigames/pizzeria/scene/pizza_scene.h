#pragma once
// The pizzeria scene: the shop with its window on the street and its counter, the kitchen with its
// board, pots and toppings, the oven, the cutting board and the box with the sticker book.
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "minigames/pizzeria/decoration/finnish_decorator.h"

namespace pizzeria {

void BuildPizza(engine::Scene& s);

/// The toppings of every shape: two or three each.
DecorationInstaller Toppings();

/// What a friend's view needs at the pizzeria: its customer, a hand for the coin, the box it
/// carries home; the view at the counter also knows how to make the side and back views.
void AddCustomerParts(engine::Object& view, bool withOtherViews, engine::Template side, engine::Template back);

/// Registers the pizzeria's scene.
void RegisterScenes(engine::Engine& e);

}  // namespace pizzeria
