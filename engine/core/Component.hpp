// Base of every scene script: lifecycle callbacks, the enabled flag, and routines it owns.
#pragma once

#include <cstdint>

#include "engine/core/Routine.hpp"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Scheduler;
class World;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnApplicationQuit() {}

  [[nodiscard]] GameObject* gameObject() const { return gameObject_; }
  [[nodiscard]] Transform& transform() const;

  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled and on an object that is active in the hierarchy.
  [[nodiscard]] bool isActiveAndEnabled() const;
  // Whether the class overrides OnTriggerEnter2D or OnTriggerExit2D (found when attached): the
  // physics pairs only colliders that some component hears about.
  [[nodiscard]] bool handlesTriggers() const { return hasTriggerHandler_; }
  // A component that turns the player's keys and stick into actions answers true: its Update
  // runs before every other component's (figures included), so what a key starts is moved on by
  // its figure in the frame that read the key, as what a button starts in the input phase is.
  // Asked once, when the component is attached.
  [[nodiscard]] virtual bool ReadsInput() const { return false; }

  // Starts a routine owned by this component; refused with a log line on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  // The same, with the handle written to `keep` before the first segment runs, so that the
  // routine can stop itself, or be stopped and started again, from its first segment on. `keep`
  // is cleared if the routine ends before any wait, unless it was given to another by then.
  void StartRoutine(Routine routine, RoutineHandle& keep);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Look-ups on the owning object, forwarded for convenience.
  template <class T>
  [[nodiscard]] T* GetComponent() const;

 private:
  friend class GameObject;
  friend class Scheduler;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable was raised and OnDisable not yet
  bool hasUpdate_ = true;      // overrides Update (found when attached)
  bool hasLateUpdate_ = true;  // overrides LateUpdate
  bool hasTriggerHandler_ = true;  // overrides OnTriggerEnter2D or OnTriggerExit2D
  bool readsInput_ = false;        // ReadsInput(): updates ahead of the others
  uint32_t runningRoutines_ = 0;
  // Places in the world's Update and LateUpdate lists.
  uint32_t updateSlot_ = 0, lateUpdateSlot_ = 0;
};

}  // namespace engine
