// Position, z rotation and scale of an object, and its place among its parent's children.
#pragma once

#include <cstdint>

#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class GameObject;

class Transform final {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  [[nodiscard]] GameObject* gameObject() const { return owner_; }

  Vector3 localPosition{};
  Vector3 localScale{1, 1, 1};
  float localRotation = 0;  // degrees about z

  // The cosine and sine of localRotation, kept while the angle holds (an object rarely turns,
  // and is placed many times a frame).
  void LocalTurn(float& cosine, float& sine) const {
    if (localRotation == 0) {
      cosine = 1;
      sine = 0;
      return;
    }
    if (localRotation != turnDegrees_) TurnTo(localRotation);
    cosine = turnCos_;
    sine = turnSin_;
  }

  [[nodiscard]] Vector3 position() const;  // world
  void SetPosition(Vector3 world);
  [[nodiscard]] float rotation() const;  // world z rotation in degrees
  void SetRotation(float worldDegrees);
  // World scale, as the product of the chain's scales.
  [[nodiscard]] Vector3 lossyScale() const;

  [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
  [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

  [[nodiscard]] Transform* parent() const { return parent_; }
  // Keeps the world position, rotation and scale by default.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] Transform* GetChild(int index) const { return children_[static_cast<size_t>(index)]; }
  [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
  // Room for `count` children in all, so those that come later (what a fight hangs on a hero)
  // join without growing the list.
  void ReserveChildren(std::size_t count) { children_.reserve(count); }
  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  [[nodiscard]] Transform* root();
  [[nodiscard]] bool IsChildOf(const Transform& other) const;  // itself counts
  [[nodiscard]] Transform* Find(const std::string& childName) const;

  // Counts the changes of the object tree's shape (an object given another parent or none), so
  // that what is derived from it can be kept until the next.
  [[nodiscard]] static uint64_t TreeVersion() { return treeVersion_; }
  static void NoteTreeChange() { ++treeVersion_; }

 private:
  static inline uint64_t treeVersion_ = 0;
  friend class GameObject;
  friend class World;
  void Detach();
  void TurnTo(float degrees) const;
  GameObject* owner_;
  mutable float turnDegrees_ = 0, turnCos_ = 1, turnSin_ = 0;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
