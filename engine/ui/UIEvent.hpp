// A list of listeners for a control's event (a button's click). Listeners stay until the game
// removes them; a listener may add more while the event runs (they run from the next time).
#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace engine {

template <class... Args>
class UIEvent final {
 public:
  void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
  // Not from inside one of the listeners.
  void RemoveAllListeners() { listeners_.clear(); }
  [[nodiscard]] std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    // A deque keeps the running listener in place while others are appended.
    const std::size_t n = listeners_.size();
    for (std::size_t i = 0; i < n; ++i) listeners_[i](args...);
  }

 private:
  std::deque<std::function<void(Args...)>> listeners_;
};

}  // namespace engine
