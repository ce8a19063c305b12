// Frames from a press to what it sets off, for every hero on its shipped templates and every way
// a player presses: the match buttons (desktop and phone), the desktop keys, the phone's stick.
// A key or the stick must act as soon as a button does: the same number of frames on every path.
//
// The press is queued before frame 1, so frame 1 is the frame whose input phase reads it.
// - An action (attack, skills 1 to 4, dash) counts to the frame in which the clip the press
//   started raises its first event; a clip without events counts to the first frame its time
//   moved on.
// - The walk (an arrow key, the stick pushed left) counts to the frame that started the walk clip
//   and to the first frame the hero stood further left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationState.hpp"
#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/EnemyAI.hpp"
#include "game/core/pool/EffectPool.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIField.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "tests/game/support/HeroMatchFixture.hpp"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::UISystem;

constexpr int kLimit = 120;  // frames; every clip of the heroes raises its first event sooner

// What a press set off on the figure, as frame numbers from the press (-1: nothing).
struct Sight {
  int started = -1;  // a clip started
  int event = -1;    // that clip's first event, or its first moved frame when it has none
  std::string clip;
  std::string what;  // the event's name, or "(moved)"
  int walked = -1;   // the hero stood further left than before the press
};

// Chains itself in front of the figure's subscribers while it lives: notes each clip started
// after the press and the first event such a clip raises.
class FigureWatch final {
 public:
  explicit FigureWatch(engine::AnimationState& state)
      : state_(state), onStart_(state.onStart), onEvent_(state.onEvent) {
    state.onStart = [this](engine::TrackEntry& entry) {
      // What the press itself started, in the frame that read it.
      const bool pressed = frame == 1;
      if (pressed) started_.push_back(&entry);
      if (sight.started < 0 && pressed) {
        sight.started = frame;
        sight.clip = entry.animationName();
      }
      if (onStart_) onStart_(entry);
    };
    state.onEvent = [this](engine::TrackEntry& entry, const engine::EventData& e) {
      if (sight.event < 0 && Started(&entry)) {
        sight.event = frame;
        sight.clip = entry.animationName();
        sight.what = e.name;
      }
      if (onEvent_) onEvent_(entry, e);
    };
  }
  ~FigureWatch() {
    state_.onStart = onStart_;
    state_.onEvent = onEvent_;
  }
  FigureWatch(const FigureWatch&) = delete;
  FigureWatch& operator=(const FigureWatch&) = delete;

  // After each frame: a started clip without events counts its first moved frame.
  void AfterFrame() {
    if (sight.event >= 0) return;
    for (int track = 0; track < engine::AnimationState::kTracks; ++track) {
      const engine::TrackEntry* entry = state_.GetCurrent(track);
      if (entry != nullptr && Started(entry) && entry->animation().events.empty() && entry->trackTime() > 0) {
        sight.event = frame;
        sight.clip = entry->animationName();
        sight.what = "(moved)";
        return;
      }
    }
  }

  int frame = 0;
  Sight sight;

 private:
  [[nodiscard]] bool Started(const engine::TrackEntry* entry) const {
    return std::find(started_.begin(), started_.end(), entry) != started_.end();
  }

  engine::AnimationState& state_;
  std::function<void(engine::TrackEntry&)> onStart_;
  std::function<void(engine::TrackEntry&, const engine::EventData&)> onEvent_;
  std::vector<const engine::TrackEntry*> started_;
};

enum class Path { Button, Key, PhoneButton, Stick };

const char* PathName(Path path) {
  switch (path) {
    case Path::Button: return "button";
    case Path::Key: return "key";
    case Path::PhoneButton: return "phone button";
    case Path::Stick: return "stick";
  }
  return "";
}

// An action: the match button it has (-1: none, the walk) and its desktop key.
struct Action {
  const char* name;
  int button;
  KeyCode key;
};
constexpr Action kActions[] = {{"attack", 0, KeyCode::A}, {"skill 1", 1, KeyCode::Q}, {"skill 2", 2, KeyCode::W},
                               {"skill 3", 3, KeyCode::E}, {"skill 4", 4, KeyCode::R}, {"dash", 5, KeyCode::S},
                               {"walk", -1, KeyCode::LeftArrow}};

class InputLatencyTest : public gametest::HeroMatchFixture {
 protected:
  void SetUp() override {
    HeroMatchFixture::SetUp();
    game::UI::ins->Change(static_cast<int>(game::UIField::Ingame));
  }

  void TearDown() override {
    engine::Platform::SetPhoneMode(false);
    Input::SetAxis("Horizontal", 0);
    Input::SetAxis("Vertical", 0);
    HeroMatchFixture::TearDown();
  }

  // A fresh field (nothing left of the last case: its skill objects would act on the next life)
  // and a fresh life of the user's hero `id`, idle and free, every button ready, with a still
  // computer hero in front of it (thrown into the air when the action needs a foe there).
  game::PlayerAnim* Ready(int id, int button) {
    game::EnemyPool::pool->DespawnAll();
    game::PlayerPool::pool->DespawnAll();
    game::SkillPool::pool->DespawnAll();
    game::EffectPool::pool->DespawnAll();
    cg->activeEnemys.clear();
    game::PlayerAnim* rival = SpawnComputer(1, -2.5f);
    if (rival == nullptr) return nullptr;
    if (auto* selector = rival->GetComponent<game::ControlAI>()) {
      for (game::EnemyAI* level : selector->AI) {
        level->StopAllRoutines();
        level->SetEnabled(false);
      }
    }
    game::PlayerAnim* hero = SpawnUser(id, 0);
    if (hero == nullptr) return nullptr;
    for (engine::Button* b : cg->skillButtons) {
      b->gameObject()->SetActive(true);
      b->interactable = true;
    }
    Face(hero, true);
    Unlock(hero);
    Step(2);
    Unlock(hero);
    if (button >= 1 && button <= 4 && !hero->SkillFindsTarget(button)) {
      rival->StartThroughAway(1.5f);
      Step();
    }
    return hero;
  }

  // Presses `action` by `path` on the user's hero `id` and watches what it sets off.
  Sight Measure(int id, const Action& action, Path path) {
    engine::Platform::SetPhoneMode(path == Path::PhoneButton || path == Path::Stick);
    game::PlayerAnim* hero = Ready(id, action.button);
    if (hero == nullptr) return {};
    const float x0 = hero->transform().position().x;
    engine::Button* button =
        action.button >= 0 ? cg->skillButtons[static_cast<std::size_t>(action.button)] : nullptr;
    const engine::Vector2 stick = cg->joystick != nullptr ? UISystem::ScreenCentre(*cg->joystick) : engine::Vector2{};
    FigureWatch watch(hero->anim->state());
    switch (path) {
      case Path::Button:
      case Path::PhoneButton: UISystem::Press(*button); break;
      case Path::Key: Input::QueueKey(action.key, true); break;
      case Path::Stick:
        UISystem::PressAt(stick, 1);
        UISystem::MoveTo(stick + engine::Vector2{-200, 0}, 1);
        break;
    }
    for (watch.frame = 1; watch.frame <= kLimit; ++watch.frame) {
      Step();
      watch.AfterFrame();
      // A skill that plays no clip of the hero's own counts to its cooldown's start.
      if (watch.sight.started < 0 && watch.sight.event < 0 && button != nullptr && !button->gameObject()->activeSelf()) {
        watch.sight.event = watch.frame;
        watch.sight.what = "(cooldown)";
      }
      if (watch.sight.walked < 0 && hero->transform().position().x < x0 - 1e-4f) watch.sight.walked = watch.frame;
      if (watch.sight.event >= 0 && (action.button >= 0 || watch.sight.walked >= 0)) break;
    }
    switch (path) {
      case Path::Button:
      case Path::PhoneButton: UISystem::Release(*button); break;
      case Path::Key: Input::QueueKey(action.key, false); break;
      case Path::Stick: UISystem::ReleaseAt(stick + engine::Vector2{-200, 0}, 1); break;
    }
    Step();
    return watch.sight;
  }

};

// An action's cell: the frame of its clip's first event. The walk's: the frames that started the
// walk clip, moved it on and moved the hero.
std::string Cell(const Sight& s, bool walk) {
  if (walk) return std::to_string(s.started) + "/" + std::to_string(s.event) + "/" + std::to_string(s.walked);
  return std::to_string(s.event);
}

// Every action of every hero counts as many frames from a key (desktop) or the stick (phone) as
// from its button; the walk starts its clip and moves the hero in the frame that reads the press.
TEST_F(InputLatencyTest, EveryPathActsInTheFrameItIsRead) {
  const auto& heroes = game::HeroList::All();
  ASSERT_EQ(heroes.size(), 12u);
  std::string table = "| hero | action | clip (event) | button | key | phone button | stick |\n|---|---|---|---|---|---|---|\n";
  for (const game::HeroEntry& entry : heroes) {
    for (const Action& action : kActions) {
      SCOPED_TRACE(testing::Message() << "hero " << entry.heroID << ", " << action.name);
      const bool walk = action.button < 0;
      std::vector<Path> paths = walk ? std::vector<Path>{Path::Key, Path::Stick}
                                     : std::vector<Path>{Path::Button, Path::Key, Path::PhoneButton};
      Sight sights[4];
      for (Path path : paths) {
        SCOPED_TRACE(PathName(path));
        Sight& s = sights[static_cast<int>(path)];
        s = Measure(entry.heroID, action, path);
        if (walk) {
          EXPECT_EQ(s.started, 1) << "the walk clip starts in the frame that reads the press";
          EXPECT_EQ(s.event, 1) << "and moves on in it";
          EXPECT_EQ(s.walked, 1) << "the hero moves in the frame that reads the press";
        } else {
          EXPECT_GT(s.event, 0) << "the press acted and its clip showed";
        }
      }
      if (!walk) {
        const Sight& pressed = sights[static_cast<int>(Path::Button)];
        EXPECT_EQ(sights[static_cast<int>(Path::Key)].event, pressed.event) << "key against button";
        EXPECT_EQ(sights[static_cast<int>(Path::Key)].clip, pressed.clip);
        EXPECT_EQ(sights[static_cast<int>(Path::PhoneButton)].event, pressed.event) << "phone button against button";
      }
      const Sight& shown = sights[static_cast<int>(walk ? Path::Key : Path::Button)];
      char row[256];
      std::snprintf(row, sizeof row, "| %d | %s | %s (%s) | %s | %s | %s | %s |\n", entry.heroID, action.name,
                    shown.clip.c_str(), shown.what.c_str(), walk ? "-" : Cell(sights[0], false).c_str(),
                    Cell(sights[1], walk).c_str(), walk ? "-" : Cell(sights[2], false).c_str(),
                    walk ? Cell(sights[3], true).c_str() : "-");
      table += row;
    }
  }
  // The table of every hero, action and path.
  std::printf("%s", table.c_str());
}

}  // namespace
