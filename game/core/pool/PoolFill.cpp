#include "game/core/pool/PoolFill.hpp"

#include <string>
#include <unordered_set>

#include "engine/core/FrameAllocator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Template.hpp"
#include "game/core/pool/EffectPool.hpp"
#include "game/core/pool/EffectSoundPool.hpp"
#include "game/core/pool/NumberWarmUp.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/pool/UIPool.hpp"

namespace game {

namespace {

// Routine frames up to this size (a hero's routines and its skill objects') get spare blocks.
constexpr std::size_t kRoutineFrameBytes = 512;
constexpr std::size_t kSpareRoutines = 64;

SpawnPool* PoolNamed(const std::string& name) {
  if (name == "SkillPool") return SkillPool::pool;
  if (name == "EffectPool") return EffectPool::pool;
  if (name == "EffectSoundPool") return EffectSoundPool::pool;
  if (name == "UIPool") return UIPool::pool;
  return nullptr;
}

}  // namespace

std::size_t FillPoolsForMatch() {
  // A hero's skill templates load when the hero is first built, which may be later in the match.
  engine::TemplateLibrary::LoadAll();
  std::size_t made = 0;
  engine::TemplateLibrary::ForEachLoaded([&made](const engine::Template& recipe) {
    const engine::TemplateValues values = recipe.values();
    if (!values.Has("pool")) return;
    const std::string name = values.String("pool", "");
    const int expected = values.Int("poolExpected", 0);
    SpawnPool* pool = PoolNamed(name);
    if (pool == nullptr) {
      // Said once per template and pool name: the same asset is met at every match start.
      static std::unordered_set<std::string> told;
      if (told.insert(recipe.name() + "/" + name).second)
        engine::Log::Warning("template ", recipe.name(), ": no pool named '", name, "' to fill");
      return;
    }
    if (expected > 0) made += pool->Prewarm(recipe, static_cast<std::size_t>(expected));
  });
  // The routines a fight starts: spare frames of each small size, so its busiest moments find
  // theirs made.
  engine::FrameAllocator::KeepSpare(kRoutineFrameBytes, kSpareRoutines);
  WarmUpNumbers();
  return made;
}

}  // namespace game
