/*
 * Advances the game by one fixed frame at a time: the clocks move first, then systems and world
 * take turns, and destroyed objects and scene changes are handled only after drawing. Each phase
 * runs through all systems before the next one starts.
 */
#include "engine/core/Engine.hpp"

#include "engine/core/Time.hpp"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineOptions options) : options_(options) {
  Time::Reset();
  current_ = this;
}

Engine::~Engine() {
  // Systems may hold components' resources; objects go first, then systems.
  world_.DestroyAll();
  if (current_ == this) current_ = nullptr;
}

void Engine::Step() {
  ++Time::frameCount;
  Time::unscaledDeltaTime = Time::kFrameSeconds;
  // A negative scale counts as 0, so game time never runs backwards.
  Time::deltaTime = Time::kFrameSeconds * (Time::timeScale > 0 ? Time::timeScale : 0.0f);
  Time::time += Time::deltaTime;
  Time::unscaledTime += Time::unscaledDeltaTime;
  Time::realtimeSinceStartup = realClock_ ? realClock_() : Time::unscaledTime;

  // Looping by index stays valid if a hook adds a system and the vector reallocates.
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameStart();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnInput();
  if (Time::timeScale > 0) {
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPhysics();
  }
  world_.RunStarts();
  world_.RunUpdates();
  scheduler_.Step();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnBoundingBoxes();
  world_.RunLateUpdates();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnDraw();
  world_.FlushDestroyed();
  scenes_.OnFrameEnd(world_);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameEnd();
}

void Engine::Quit() {
  // Set before the callbacks run, so a nested Quit returns at once.
  if (quitRaised_) return;
  quitRaised_ = true;
  world_.RunApplicationQuit();
}

}  // namespace engine
