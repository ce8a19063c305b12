// Owns every object of the running game, in creation order, and drives their lifecycle:
// Awake on first activation, OnEnable/OnDisable on activation changes, destruction at the end
// of the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"

namespace engine {

class World final {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  [[nodiscard]] static World* Current() { return current_; }

  GameObject* CreateObject(const std::string& name, Transform* parent);
  void Destroy(GameObject* object);
  // Runs the destruction queued this frame.
  void FlushDestroyed();
  // Destroys every object not kept across loads, now.
  void DestroySceneObjects();
  // Destroys every object, kept ones too, now (the game is shutting down).
  void DestroyAll();

  // While building (a scene or a template), Awake and OnEnable wait until the outermost build
  // ends, so every Awake of the build runs before any OnEnable and before the caller goes on.
  void BeginBuild();
  void EndBuild();

  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  [[nodiscard]] std::size_t ObjectCount() const { return objects_.size(); }

  // Lifecycle entry points used by GameObject and Component.
  void OnComponentAttached(GameObject& object, Component& component);
  void OnBecameActive(GameObject& object);
  void OnBecameInactive(GameObject& object);
  void OnComponentEnabledChanged(Component& component);

  // Frame phases run by the engine.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunApplicationQuit();

 private:
  // Runs one per-frame step on every started, enabled component of `list` whose object runs
  // this frame.
  void RunEach(const std::vector<Component*>& list, const std::vector<uint32_t>& live,
               void (Component::*step)());
  // The live lists again for the objects whose activation changed since the last phase.
  void ApplyActivations();
  void NoteActivation(GameObject& object);
  static void KeepLive(std::vector<uint32_t>& live, uint32_t slot, bool keep);
  // The per-phase lists again, after components came or went.
  void RefreshPhaseLists();
  void QueueStart(GameObject& object);
  void DestroyNow(GameObject* root);
  void AwakeAndEnable(GameObject& object);
  void CollectSubtree(GameObject* root, std::vector<GameObject*>& out);
  void Compact();

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<GameObject*> builtObjects_;
  std::vector<GameObject*> scratch_;
  // The components that override Update and LateUpdate, in the order the phases run them
  // (objects in creation order, each one's components in attach order; in Update the input
  // readers all come first); rebuilt only when a component was attached or an object torn down.
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  // The places in those lists of the components whose objects were active at the last phase, in
  // list order, so a phase skips the idle objects (pooled ones waiting) without touching them.
  std::vector<uint32_t> liveUpdaters_;
  std::vector<uint32_t> liveLateUpdaters_;
  // Objects activated or deactivated since; whether one was activated during the running phase.
  static constexpr std::size_t kActivationsReserved = 4096;
  std::vector<GameObject*> activations_;
  bool activatedInPhase_ = false;
  bool phaseListsStale_ = true;
  // Objects that may have a component to start at the next start phase: one was attached,
  // enabled, or its object became active. Walked in creation order.
  std::vector<GameObject*> startQueue_;
  std::vector<GameObject*> startWalk_;
  uint64_t nextId_ = 1;
  int buildDepth_ = 0;
  bool anyDead_ = false;
  static World* current_;
};

}  // namespace engine
