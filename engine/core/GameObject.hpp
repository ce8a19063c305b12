// A scene object: name, tag, layer, active flags, time domain, transform and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/KnownCast.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

// Which clock runs an object: the game domain stands still while the time scale is 0, the
// interface domain runs on. An object takes the domain of its nearest ancestor that sets one.
enum class TimeDomain : uint8_t { Inherit, Game, Interface };

class GameObject final {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  // Creates an object in the current world (active, at the origin, no parent).
  static GameObject* Create(const std::string& name, Transform* parent = nullptr);
  // Marks the object and its children for destruction at the end of the frame.
  static void Destroy(GameObject* object);
  [[nodiscard]] static GameObject* Find(const std::string& name);  // active objects only
  [[nodiscard]] static GameObject* FindWithTag(const std::string& tag);
  // Keeps a root object alive when another scene loads.
  static void DontDestroyOnLoad(GameObject* object);

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  [[nodiscard]] Transform& transform() { return transform_; }
  [[nodiscard]] const Transform& transform() const { return transform_; }
  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);
  [[nodiscard]] bool CompareTag(const std::string& t) const { return tag == t; }

  void SetDomain(TimeDomain domain);
  [[nodiscard]] TimeDomain Domain() const { return effectiveDomain_; }

  [[nodiscard]] uint64_t id() const { return id_; }
  [[nodiscard]] bool destroying() const { return destroying_; }
  [[nodiscard]] bool keptAcrossLoads() const { return kept_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }

  template <class T>
  [[nodiscard]] T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = KnownCast<T>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
      if (auto* t = KnownCast<T>(c.get())) out.push_back(t);
    }
  }
  // On this object, then its ancestors.
  template <class T>
  [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
      const GameObject* o = t->gameObject();
      if (!includeInactive && !o->activeInHierarchy()) continue;
      if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  // On this object, then its descendants depth first.
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const Transform* child : transform_.children()) {
      if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (const Transform* child : transform_.children()) {
      child->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
    }
  }
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  GameObject(std::string objectName, uint64_t id);
  void Attach(std::unique_ptr<Component> component);
  void RefreshHierarchy(bool parentActive, TimeDomain parentDomain);
  void RefreshDomain(TimeDomain parentDomain);

  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  uint64_t id_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool tornDown_ = false;
  bool kept_ = false;
  TimeDomain ownDomain_ = TimeDomain::Inherit;
  TimeDomain effectiveDomain_ = TimeDomain::Game;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_ != nullptr ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
