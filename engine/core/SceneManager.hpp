// Scenes are built by builder functions, by index. Loading asynchronously reports progress
// from 0 to 0.9 over a few frames, then swaps the scene at a frame's end.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  // While false the load holds at 0.9.
  bool allowSceneActivation = true;
};

class SceneManager final {
 public:
  using Builder = std::function<void()>;

  void Register(int index, std::string name, Builder builder);
  // Loads at the end of the current frame.
  void LoadScene(int index);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
  [[nodiscard]] int activeSceneIndex() const { return active_; }
  [[nodiscard]] std::string activeSceneName() const;

  // Builds a scene now (start-up and tests); objects not kept across loads go first.
  void LoadNow(World& world, int index);
  void OnFrameEnd(World& world);

  // Frames the asynchronous load spends before it reaches 0.9.
  static constexpr int kLoadFrames = 3;

 private:
  struct Scene {
    int index;
    std::string name;
    Builder builder;
  };
  const Scene* Lookup(int index) const;

  std::vector<Scene> scenes_;
  std::shared_ptr<AsyncOperation> pending_;
  int pendingIndex_ = -1;
  int pendingFrames_ = 0;
  bool pendingSync_ = false;
  int active_ = -1;
};

}  // namespace engine
