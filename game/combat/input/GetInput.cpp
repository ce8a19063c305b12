/*
 * Turns button presses, keys and the on-screen stick into calls on the hero. Buttons are bound
 * once and act through handlers, while Update polls the keys or the stick every frame; both ask
 * Drives first. Polling only sets the four direction flags and starts Move or Idle: the step
 * itself is made from the flags in MoveStep, which also refreshes the lane, and the field's x
 * limits are applied last.
 */
#include "game/combat/input/GetInput.hpp"

#include "engine/animation/SkeletonRenderer.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Button.hpp"
#include "game/combat/FieldBounds.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/combat/input/DunnaInput.hpp"
#include "game/combat/input/OskavInput.hpp"
#include "game/core/match/ControlGame.hpp"

namespace game {

namespace {

using engine::Input;
using engine::KeyCode;

// Axis names of the on-screen stick; kept as strings once so that reading them allocates nothing.
const std::string& HorizontalAxis() {
  static const std::string name = "Horizontal";
  return name;
}
const std::string& VerticalAxis() {
  static const std::string name = "Vertical";
  return name;
}

engine::Button* MatchButton(int index) {
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr || index < 0 || index >= static_cast<int>(cg->skillButtons.size())) return nullptr;
  return cg->skillButtons[static_cast<std::size_t>(index)];
}

// An x scale of 1 faces left and -1 mirrors the hero to the right.
constexpr engine::Vector3 kFaceLeft{1, 1, 1};
constexpr engine::Vector3 kFaceRight{-1, 1, 1};

}  // namespace

// The shared cell holds this input's address until the destructor nulls it, so a copy of the
// pointer can outlive the input and still tell that it is gone.
GetInput::GetInput() : alive_(std::make_shared<GetInput*>(this)) {}

// Handlers left on the shared buttons outlive a destroyed hero; they see it gone and do nothing.
GetInput::~GetInput() { *alive_ = nullptr; }

void GetInput::Awake() {
  // A player assigned before Awake is kept.
  if (player == nullptr) player = GetComponent<PlayerAnim>();
  renderer_ = GetComponent<engine::SkeletonRenderer>();
}

void GetInput::Start() {
  // Binding twice would make one press act twice.
  if (bound_) return;
  bound_ = true;
  BindButtons();
}

engine::UIEvent<>* GetInput::DownEvent(int index) {
  engine::Button* button = MatchButton(index);
  return button != nullptr ? &button->onDown : nullptr;
}

engine::UIEvent<>* GetInput::UpEvent(int index) {
  engine::Button* button = MatchButton(index);
  return button != nullptr ? &button->onUp : nullptr;
}

void GetInput::BindButtons() {
  if (engine::UIEvent<>* e = DownEvent(kAttackButton)) Listen(*e, [this] { AttackDown(); });
  for (int skill = 1; skill <= 4; ++skill) {
    // The skill number is captured by value, because the loop variable is gone by the time the
    // button fires.
    if (engine::UIEvent<>* e = DownEvent(skill)) Listen(*e, [this, skill] { SkillDown(skill); });
  }
  if (engine::UIEvent<>* e = DownEvent(kDashButton)) Listen(*e, [this] { SlipDown(); });
}

// True only for the living, active hero that the match names as its player, so an input on another
// hero stays idle. It also establishes that player and ControlGame::ins are set, which the
// movement code below uses untested.
bool GetInput::Drives() const {
  if (!enabled() || player == nullptr || ControlGame::ins == nullptr) return false;
  if (ControlGame::ins->player != player) return false;
  return player->gameObject()->activeInHierarchy() && !player->isDie;
}

void GetInput::AttackDown() {
  if (!Drives()) return;
  player->StopCombo();
  // The press is recorded even while attacks are locked; only the call to Attack depends on the
  // lock.
  player->isAttack = true;
  if (!player->lockedAttack) player->Attack();
}

void GetInput::SkillDown(int skill) {
  if (!Drives() || player->lockedSkill) return;
  switch (skill) {
    case 1: player->Skill1(); break;
    case 2: player->Skill2(); break;
    case 3: player->Skill3(); break;
    case 4: player->Skill4(); break;
    default: break;
  }
}

void GetInput::SlipDown() {
  if (!Drives() || player->lockedSkill) return;
  player->Slip();
}

// Holds a key to the state of its on-screen button: hidden or not interactable, the key does
// nothing.
bool GetInput::KeyReady(int button) const {
  const engine::Button* b = MatchButton(button);
  return b != nullptr && b->gameObject()->activeInHierarchy() && b->interactable;
}

void GetInput::Update() {
  if (!Drives()) return;
  // 1
  if (player->lockedMove) isMove = false;
  // 2: the desktop build reads the keys, the phone build the stick; the buttons act on both.
  if (engine::Platform::IsEditor()) {
    OnEditor();
  } else {
    OnAndroid();
  }
  // 3
  ClampToField();
}

// Covers x only, since Walk limits y itself. It runs whether or not the hero walked, so x moved by
// a push is pulled back as well.
void GetInput::ClampToField() {
  const FieldBounds field = FieldBounds::OfMatch();
  engine::Transform& t = player->transform();
  engine::Vector3 p = t.position();
  if (field.HoldsX(p.x)) return;
  p.x = field.ClampX(p.x);
  t.SetPosition(p);
}

void GetInput::OnEditor() {
  PlayerAnim& hero = *player;
  // One key event a frame, the first that applies in this order.
  const KeyCode skillKeys[4] = {KeyCode::Q, KeyCode::W, KeyCode::E, KeyCode::R};
  int skillKey = 0;
  // The lowest skill wins: Q and W pressed in one frame give skill 1. A skill key whose button is
  // not ready still uses up the frame's key event.
  for (int i = 0; i < 4 && skillKey == 0; ++i) {
    if (Input::GetKeyDown(skillKeys[i])) skillKey = i + 1;
  }
  if (skillKey != 0) {
    if (KeyReady(skillKey)) SkillDown(skillKey);
  } else if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::RightArrow)) {
    const bool left = Input::GetKeyDown(KeyCode::LeftArrow);
    if (!hero.lockedMove) {
      (left ? isLeft : isRight) = true;
      if (!hero.lockedFlip) hero.transform().localScale = left ? kFaceLeft : kFaceRight;
      hero.Move();
    }
  } else if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::DownArrow)) {
    if (!hero.lockedMove) {
      (Input::GetKeyDown(KeyCode::UpArrow) ? isUp : isDown) = true;
      hero.Move();
    }
  } else if (Input::GetKeyDown(KeyCode::A)) {
    if (KeyReady(kAttackButton)) AttackDown();
  } else if (Input::GetKeyUp(KeyCode::LeftArrow) || Input::GetKeyUp(KeyCode::RightArrow) ||
             Input::GetKeyUp(KeyCode::UpArrow) || Input::GetKeyUp(KeyCode::DownArrow)) {
    // A release during a lock needs no handling, as MoveStep clears all four flags in the same
    // frame. For the same reason an arrow held through a lock must be pressed again.
    if (!hero.lockedMove) {
      bool* released = Input::GetKeyUp(KeyCode::LeftArrow)    ? &isLeft
                       : Input::GetKeyUp(KeyCode::RightArrow) ? &isRight
                       : Input::GetKeyUp(KeyCode::UpArrow)    ? &isUp
                                                              : &isDown;
      *released = false;
      // Idle waits for the last direction: with left and up held, letting go of left keeps the
      // hero walking up.
      if (!isLeft && !isRight && !isUp && !isDown) hero.Idle();
    }
  } else if (Input::GetKeyDown(KeyCode::S)) {
    if (KeyReady(kDashButton)) SlipDown();
  }
  MoveStep();
}

void GetInput::OnAndroid() {
  PlayerAnim& hero = *player;
  const float h = Input::GetAxis(HorizontalAxis());
  const float v = Input::GetAxis(VerticalAxis());
  // 1
  if (h < 0) {
    if (!hero.lockedMove) {
      isLeft = true;
      isRight = false;
      if (!hero.lockedFlip) hero.transform().localScale = kFaceLeft;
    }
  } else if (h > 0) {
    if (!hero.lockedMove) {
      isRight = true;
      isLeft = false;
      if (!hero.lockedFlip) hero.transform().localScale = kFaceRight;
    }
  } else {
    isLeft = false;
    isRight = false;
  }
  // 2
  if (v < 0) {
    if (!hero.lockedMove) {
      isUp = false;
      isDown = true;
    }
  } else if (v > 0) {
    if (!hero.lockedMove) {
      isUp = true;
      isDown = false;
    }
  } else {
    isUp = false;
    isDown = false;
  }
  // 3
  if ((h != 0 || v != 0) && !hero.lockedMove) {
    // Move is called once when the walk starts, not on each frame the stick is held.
    if (!isMove) {
      hero.Move();
      isMove = true;
    }
  } else if (!hero.lockedMove && !hero.lockedSkill && !hero.lockedAttack && isMove) {
    hero.Idle();
    isMove = false;
  }
  MoveStep();
}

void GetInput::MoveStep() {
  PlayerAnim& hero = *player;
  if (hero.lockedMove) {
    isLeft = false;
    isRight = false;
    isUp = false;
    isDown = false;
  } else {
    Walk(isLeft, isRight, isUp, isDown);
  }
  // Front lanes draw over back lanes.
  hero.lane = EntityAnim::LaneOf(hero.transform().position().y);
  if (renderer_ != nullptr) renderer_->sortingOrder = kFrontSortingOrder - hero.lane;
}

// Opposite flags cancel out, which the keys allow and the stick does not.
void GetInput::Walk(bool left, bool right, bool up, bool down) const {
  const ControlGame* cg = ControlGame::ins;
  engine::Transform& t = player->transform();
  // The size of the stick's deflection does not matter: a diagonal moves s on both axes.
  const float s = player->speed * engine::Time::deltaTime;
  engine::Vector3 p = t.position();
  if (left) p.x -= s;
  if (right) p.x += s;
  // With the upper limit at 2, a step of 0.1 from 1.95 reaches 2.05 and is set to 2. A hero
  // already above the limit is neither raised nor snapped back; the lower limit works the same
  // way.
  if (up && p.y <= cg->upRight.y) {
    p.y += s;
    if (p.y > cg->upRight.y) {
      p.y = cg->upRight.y;
      p.z = 0;
    }
  }
  if (down && p.y >= cg->leftDown.y) {
    p.y -= s;
    if (p.y < cg->leftDown.y) {
      p.y = cg->leftDown.y;
      p.z = 0;
    }
  }
  t.SetPosition(p);
}

// Without a `kind` value the common input is added silently; an unknown kind is logged and gets
// the common input too.
GetInput* AddInput(engine::GameObject& root, const engine::TemplateValues& values) {
  const std::string kind = values.String("kind", "GetInput");
  if (kind == "DunnaInput") return root.AddComponent<DunnaInput>();
  if (kind == "OskavInput") return root.AddComponent<OskavInput>();
  if (kind != "GetInput") engine::Log::Error("input kind '", kind, "' is unknown; the common input is used");
  return root.AddComponent<GetInput>();
}

void BuildGetInput(engine::GameObject& root, const engine::Template& self) { AddInput(root, self.values()); }

}  // namespace game
