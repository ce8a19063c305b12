// The physics phase: rigid bodies move, every collider's Box2D body is placed from its object,
// the world steps, and the trigger enters and exits found since the last step are delivered.
//
// Every collider has a Box2D body of its own (dynamic, weightless, never asleep) placed each step
// from its object's world transform, because Box2D only pairs fixtures when one body is dynamic
// and a child collider must follow its own object rather than its rigid body. Rigid bodies carry
// no Box2D body: they are integrated here (v += (g x gravityScale + F / m) dt, x += v dt, with
// dt = 1/60) before the colliders are placed, so a contact seen by a step is one at the bodies'
// new places. Box2D itself is stepped with a zero time step: that pairs and updates the contacts
// and skips its solver, which would have nothing to move (every fixture is a sensor) yet costs
// more than everything else here together.
//
// Which pairs touch is read back from Box2D's contact list after each step and compared with the
// pairs touching before, keyed by collider serials, so a pair gets exactly one enter and one exit
// per overlap period however its fixtures are rebuilt.
//
// Box2D is never asked to pair two colliders of which neither side would hear the events (no
// component on either collider's object, nor on its rigid body's, handles triggers): such pairs
// make up most of a fight's overlaps (hurtboxes over hurtboxes and shadows), and each would cost
// a contact and a distance test every step. OverlapCollider tests every collider all the same.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/ColliderShape.hpp"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

class PhysicsSystem final : public EngineSystem {
 public:
  static constexpr int kLayerCount = 32;

  PhysicsSystem();
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  // The running engine's system, made on first use; null when no engine runs.
  [[nodiscard]] static PhysicsSystem* Current();

  void OnPhysics() override;

  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  [[nodiscard]] bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  [[nodiscard]] Vector2 gravity() const;
  void SetGravity(Vector2 value);

  int OverlapCollider(const Collider2D& collider, std::vector<Collider2D*>& out);

  // The rigid body on the object or its nearest ancestor that has one.
  [[nodiscard]] static Rigidbody2D* FindRigidbody(const GameObject& object);
  // Whether a component of the collider's object, or of its rigid body's object, handles
  // trigger events.
  [[nodiscard]] static bool Heard(const GameObject& object);

  [[nodiscard]] std::size_t ColliderCount() const { return colliderCount_; }
  [[nodiscard]] std::size_t TouchingPairCount() const { return touching_.size(); }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  static constexpr std::size_t kOutlinePointsReserved = 32;
  static constexpr std::size_t kOutlinePiecesReserved = 8;
  struct Slot {
    Collider2D* collider = nullptr;
    uint32_t serial = 0;
    b2Body* body = nullptr;
    ColliderOutline outline;  // what `shapes` were built from
    float shapeMap[4] = {1, 0, 0, 1};
    ShapeSet shapes;
    bool built = false;
    bool fixturesStale = true;
    bool placed = false;
    b2Vec2 placedPosition{0, 0};
    float placedAngle = 0;
    // What the contact filter decides by; refreshed before each step.
    int layer = 0;
    uint64_t group = 0;  // id of the rigid body's object, or of the collider's own object
    uint64_t chain = 0;  // WorldPose::chain when `group` and `heard` were looked up
    // A component of the collider's object or of its rigid body's handles trigger events: a pair
    // of two colliders nobody hears is never made.
    bool heard = true;
    bool warnedNotFinite = false;
  };
  // Serials in `key` (lower in the high half) give the fixed delivery order; slots find the
  // colliders, and a serial that no longer matches its slot marks a collider that is gone.
  struct ContactPair {
    uint64_t key = 0;
    uint32_t slotLo = 0, slotHi = 0;
  };
  struct TriggerEvent {
    ContactPair pair;
    bool enter = false;
  };
  class Filter final : public b2ContactFilter {
   public:
    explicit Filter(const PhysicsSystem& system) : system_(system) {}
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

   private:
    const PhysicsSystem& system_;
  };

  // Collider lifecycle, called by the components.
  void Register(Collider2D& collider);
  void Enable(Collider2D& collider);
  void Disable(Collider2D& collider);
  void Destroyed(Collider2D& collider);
  void Forget(Collider2D& collider);
  void Register(Rigidbody2D& body);
  void Unregister(Rigidbody2D& body);

  // Grows Box2D's pools to a busy battlefield's peak before the first step.
  void WarmUp();
  void IntegrateBodies();
  void PlaceColliders();
  void PlaceCollider(uint32_t index);
  void CollectContacts(std::vector<TriggerEvent>& out);
  WorldPose Refresh(uint32_t slot);
  void RebuildFixtures(uint32_t slot);
  void Release(uint32_t slot);
  void ExitTouchingPairs(uint32_t serial);
  void FlushExitsOf(uint32_t serial);

  void Deliver(const TriggerEvent& event);
  void SendToSide(uint32_t selfSlot, uint32_t selfSerial, uint32_t otherSlot, uint32_t otherSerial,
                  bool enter);
  void SendToObject(GameObject& object, uint32_t selfSlot, uint32_t selfSerial, uint32_t otherSlot,
                    uint32_t otherSerial, bool enter);
  [[nodiscard]] bool Alive(uint32_t slot, uint32_t serial) const;
  [[nodiscard]] bool LayersMeet(int layerA, int layerB) const;
  [[nodiscard]] static ContactPair MakePair(uint32_t slotA, uint32_t serialA, uint32_t slotB,
                                            uint32_t serialB);

  Filter filter_{*this};
  b2World world_;
  uint32_t meets_[kLayerCount];
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  // One bit a slot, set while its collider is switched on: placing walks only these, in slot
  // order, and never touches the many pooled colliders that are off.
  std::vector<uint64_t> onSlots_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<ContactPair> touching_;  // sorted by key
  std::vector<ContactPair> current_;   // scratch for the pairs a step finds
  std::vector<ContactPair> entered_;   // scratch
  std::vector<TriggerEvent> pendingExits_;
  std::vector<TriggerEvent> delivering_;
  std::vector<TriggerEvent> flushing_;
  ColliderOutline outline_;  // scratch
  std::size_t colliderCount_ = 0;
  uint32_t nextSerial_ = 0;
  bool warming_ = false;  // WarmUp's bodies pair whatever the layers and groups
};

}  // namespace engine
