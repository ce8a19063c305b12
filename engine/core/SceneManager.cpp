/*
 * Keeps a list of scene builders and at most one pending load, which OnFrameEnd carries out. Both
 * load calls only record a request, so the running frame finishes on the old scene. A newer
 * request replaces the pending one.
 */
#include "engine/core/SceneManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/store/PlayerPrefs.hpp"

namespace engine {

void SceneManager::Register(int index, std::string name, Builder builder) {
  scenes_.push_back(Scene{index, std::move(name), std::move(builder)});
}

// The first scene registered under an index wins. The pointer holds only until the next Register,
// which may move the vector.
const SceneManager::Scene* SceneManager::Lookup(int index) const {
  for (const auto& s : scenes_) {
    if (s.index == index) return &s;
  }
  return nullptr;
}

std::string SceneManager::activeSceneName() const {
  const Scene* s = Lookup(active_);
  return s != nullptr ? s->name : std::string();
}

void SceneManager::LoadScene(int index) {
  pending_ = std::make_shared<AsyncOperation>();
  pendingIndex_ = index;
  pendingFrames_ = kLoadFrames;
  pendingSync_ = true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
  pending_ = std::make_shared<AsyncOperation>();
  pendingIndex_ = index;
  pendingFrames_ = 0;
  pendingSync_ = false;
  return pending_;
}

void SceneManager::LoadNow(World& world, int index) {
  const Scene* scene = Lookup(index);
  if (scene == nullptr) {
    Log::Error("no scene ", index, " is registered");
    return;
  }
  // What the last scene saved is in the log before the next one is built.
  PlayerPrefs::Flush();
  world.DestroySceneObjects();
  active_ = index;
  world.BeginBuild();
  scene->builder();
  world.EndBuild();
}

void SceneManager::OnFrameEnd(World& world) {
  if (!pending_) return;
  // An asynchronous load passes here on three calls, with progress 0.3, 0.6 and 0.9, and swaps on
  // the fourth at the earliest. LoadScene starts at the full count and skips this.
  if (pendingFrames_ < kLoadFrames) {
    ++pendingFrames_;
    pending_->progress = 0.9f * static_cast<float>(pendingFrames_) / kLoadFrames;
    return;
  }
  if (!pendingSync_ && !pending_->allowSceneActivation) return;
  // Cleared before the build, so a load requested by the builder itself is kept for a later frame.
  auto op = std::move(pending_);
  int index = pendingIndex_;
  pending_.reset();
  LoadNow(world, index);
  op->progress = 1.0f;
  op->isDone = true;
}

}  // namespace engine
