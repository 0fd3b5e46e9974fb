/*
 * Steps the main world from the engine's physics steps unless automatic stepping is off, and gives
 * static queries their way to that world.
 */
#include "engine/physics/physics_system.h"

#include <stdexcept>

#include "engine/physics/contact_book.h"

namespace engine {

PhysicsSystem::PhysicsSystem() : mainWorld(std::make_unique<PhysicsWorld>()) {}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Current() { return Engine::Exists() ? Engine::Current().system<PhysicsSystem>() : nullptr; }

void PhysicsSystem::PhysicsStep(double seconds) {
  if (autoStep) mainWorld->Step(seconds);
}

// The scene stays marked as unloading until SceneLoaded clears the mark.
void PhysicsSystem::SceneUnloading(Scene& scene) { detail::UnloadingScene() = &scene; }

void PhysicsSystem::SceneLoaded(Scene&) { detail::UnloadingScene() = nullptr; }

// Physics3D's queries come through here too, so they throw as well.
PhysicsWorld& Physics2D::world() {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (!system) throw std::logic_error("there is no PhysicsSystem in this engine");
  return system->world();
}

}  // namespace engine
