#pragma once
// A scene is a C++ function that builds its tree; a template is a function that builds a subtree.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

class Scene;
using SceneBuilder = std::function<void(Scene&)>;
using Template = std::function<void(Object& root)>;

/// Builds the scene's bindings; every installer of a scene runs before its objects are injected.
class Installer : public Component {
 public:
  virtual void InstallBindings(Container& container) = 0;
};

class Scene {
 public:
  Scene(std::string name, Container* appContext);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return sceneName; }
  Container& container() { return *bindings; }

  /// A new root object (or a child of `parent`).
  Object& Create(std::string name, Object* parent = nullptr);
  /// Builds a template's subtree under `parent` (a root when null) and runs its lifecycle once it is whole.
  Object& Instantiate(const Template& build, std::string name, Object* parent = nullptr);
  /// A copy of a live subtree. Handles inside it that point into it are pointed at the copy;
  /// those that point outside are kept. Components that cannot be copied are left out (logged).
  Object& Clone(const Object& original, Object* parent = nullptr);

  size_t rootCount() const { return roots.size(); }
  Object& root(size_t index) const { return *roots.at(index); }

  /// An object by path from a root, such as "HUD/Shop".
  Object* Find(std::string_view path) const;
  Object* FindByName(std::string_view name, bool includeInactive = true) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag, bool includeInactive = false) const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& r : roots) {
      if (T* t = r->GetInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& r : roots) {
      auto part = r->GetAllInChildren<T>(includeInactive);
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }

 private:
  friend class Object;
  friend struct detail::Lifecycle;

  std::string sceneName;
  std::unique_ptr<Container> bindings;
  std::vector<std::unique_ptr<Object>> roots;
};

/// A scene load under way. A held load stops at progress 0.9 until activation is allowed.
class LoadOperation {
 public:
  explicit LoadOperation(std::string scene) : sceneName(std::move(scene)) {}

  const std::string& scene() const { return sceneName; }
  float progress() const { return value; }
  bool done() const { return finished; }
  bool failed() const { return failure; }
  bool activationAllowed() const { return allowed; }
  void AllowActivation(bool allow = true) { allowed = allow; }

  /// Raised after the new scene is built and activated, before its scene starts.
  Event<> OnCompleted;

 private:
  friend struct detail::Lifecycle;
  std::string sceneName;
  float value = 0.0f;
  bool allowed = true;
  bool finished = false;
  bool failure = false;
};

}  // namespace engine
