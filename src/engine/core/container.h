#pragma once
// The dependency-injection container. A component or a made service receives its collaborators
// through a public `Construct(A&, B&, ...)` method; the container reads the parameter types from it.
// A class whose base has a Construct of its own names that base as `using ConstructBase = Base;`
// and both are called, the base's first.
#include <functional>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/handle.h"
#include "engine/core/type_name.h"

namespace engine {

class Component;
class Scene;

/// Thrown (and logged by whoever injects) when nothing is bound for a type.
class MissingBinding : public std::runtime_error {
 public:
  explicit MissingBinding(const std::string& what) : std::runtime_error(what) {}
};

class Container;

/// Makes new instances of T on request, each injected; bound with Container::BindFactory.
template <class T>
class Factory {
 public:
  explicit Factory(std::function<T&()> make) : make(std::move(make)) {}
  T& Create() { return make(); }

 private:
  std::function<T&()> make;
};

class Container {
 public:
  explicit Container(Container* parent = nullptr, Scene* scene = nullptr) : parent(parent), scene(scene) {}
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  ~Container();

  Container* parentContainer() const { return parent; }

  /// Hands out an existing object (a component on a persistent object, a plain service).
  template <class T, class Impl>
  void BindInstance(Impl& instance) {
    T* p = &instance;
    Put<T>([p](std::string_view) -> void* { return p; });
  }
  template <class T>
  void BindInstance(T& instance) { BindInstance<T, T>(instance); }

  /// A plain object made by the container on first use, injected, and owned until the container goes.
  template <class T, class Impl = T>
  void BindSingle() {
    Put<T>([this, made = std::shared_ptr<Impl>()](std::string_view) mutable -> void* {
      if (!made) {
        made = std::make_shared<Impl>();
        owned.push_back(made);
        Inject(*made, TypeName<Impl>());
      }
      return static_cast<T*>(made.get());
    });
  }

  /// The first component of this type in the container's scene, inactive ones included, found on first use.
  template <class T>
  void BindFromTree();

  /// A factory whose Create() calls `make`; `make` builds and returns a new instance.
  template <class T>
  void BindFactory(std::function<T&()> make) {
    auto f = std::make_shared<Factory<T>>(std::move(make));
    owned.push_back(f);
    Factory<T>* p = f.get();
    Put<Factory<T>>([p](std::string_view) -> void* { return p; });
  }

  template <class T>
  bool Has() const {
    return bindings.count(typeid(T)) || (parent && parent->Has<T>());
  }

  /// The bound instance; throws MissingBinding naming the type and who asked.
  template <class T>
  T& Resolve(std::string_view requester = "") {
    if (T* t = TryResolve<T>(requester)) return *t;
    throw MissingBinding(std::string("nothing is bound for ") + std::string(TypeName<T>()) + ", asked for by " +
                         std::string(requester.empty() ? "an unnamed caller" : requester));
  }
  template <class T>
  T* TryResolve(std::string_view requester = "") {
    for (Container* c = this; c; c = c->parent) {
      auto it = c->bindings.find(typeid(T));
      if (it != c->bindings.end()) return static_cast<T*>(it->second(requester));
    }
    return nullptr;
  }

  /// Calls the target's Construct methods (its bases' first) with resolved arguments.
  template <class C>
  void Inject(C& target, std::string_view requester);

 private:
  template <class T>
  void Put(std::function<void*(std::string_view)> resolve) {
    bindings[typeid(T)] = std::move(resolve);
  }
  Component* FindInScene(const std::function<Component*(Component&)>& match);

  template <class C, class D, class... Args>
  void Call(C& target, void (D::*method)(Args...), std::string_view requester) {
    // A braced list resolves the parameters left to right, so the first missing one is named.
    std::tuple<std::remove_cvref_t<Args>&...> args{Resolve<std::remove_cvref_t<Args>>(requester)...};
    std::apply([&](auto&... a) { (static_cast<D&>(target).*method)(a...); }, args);
  }

  Container* parent;
  Scene* scene;
  std::unordered_map<std::type_index, std::function<void*(std::string_view)>> bindings;
  std::vector<std::shared_ptr<void>> owned;
};

namespace detail {
template <class M>
struct MethodOwner;
template <class D, class... Args>
struct MethodOwner<void (D::*)(Args...)> {
  using type = D;
};
}  // namespace detail

template <class C>
void Container::Inject(C& target, std::string_view requester) {
  if constexpr (requires { typename C::ConstructBase; }) {
    Inject<typename C::ConstructBase>(target, requester);
  }
  if constexpr (requires { &C::Construct; }) {
    using Owner = typename detail::MethodOwner<decltype(&C::Construct)>::type;
    constexpr bool inherited = !std::is_same_v<Owner, C>;
    if constexpr (!(inherited && requires { typename C::ConstructBase; })) {
      Call(target, &C::Construct, requester);
    }
  }
}

template <class T>
void Container::BindFromTree() {
  Put<T>([this, found = Ref<T>()](std::string_view) mutable -> void* {
    if (!found) found = dynamic_cast<T*>(FindInScene([](Component& c) -> Component* { return dynamic_cast<T*>(&c) ? &c : nullptr; }));
    return found.get();
  });
}

namespace detail {
std::string Describe(const Component& c);

template <class C>
void InjectThunk(Component& c, Container& k) {
  if constexpr (requires { &C::Construct; }) {
    k.Inject(static_cast<C&>(c), Describe(c) + " (" + std::string(TypeName<C>()) + ")");
  } else {
    (void)c;
    (void)k;
  }
}
}  // namespace detail

}  // namespace engine
