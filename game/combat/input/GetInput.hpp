// The user's hands on the hero: the six match buttons, the on-screen joystick of the phone build
// and the keyboard of the desktop build turned into the hero operations; it also walks the hero,
// keeps it inside the field's bounds (FieldBounds, the computer heroes' too) and draws it in the
// order of its lane. The component sits on the
// hero's template next to the hero controller; it acts only while its hero is the match's
// current, living user's hero, so the handlers that earlier heroes left on the shared buttons
// reach nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine {
class GameObject;
class Renderer;
class Template;
class TemplateValues;
}  // namespace engine

namespace game {

class PlayerAnim;

class GetInput : public engine::Component {
 public:
  // The drawing order of the front lane.
  static constexpr int kFrontSortingOrder = 6;
  // The match buttons, as ControlGame.skillButtons holds them.
  static constexpr int kAttackButton = 0;
  static constexpr int kDashButton = 5;
  static constexpr int kButtonCount = 6;

  PlayerAnim* player = nullptr;  // designer: the hero on the same template (found when unset)
  bool isLeft = false;
  bool isRight = false;
  bool isUp = false;
  bool isDown = false;
  bool isMove = false;

  GetInput();
  ~GetInput() override;
  GetInput(const GetInput&) = delete;
  GetInput& operator=(const GetInput&) = delete;

  void Awake() override;
  void Start() override;
  void Update() override;
  // Its Update comes before the figures': a key press starts its clip in the frame that reads
  // it, as the button's press does in the input phase.
  [[nodiscard]] bool ReadsInput() const override { return true; }

  // The button handlers (attack, skill 1 to 4, dash).
  void AttackDown();
  void SkillDown(int skill);
  void SlipDown();

  // True while this component may drive its hero: enabled, and the hero is the match's current
  // user's hero, active and alive.
  [[nodiscard]] bool Drives() const;

 protected:
  // Virtual operations, in slot order: the start binding, the keyboard, the joystick.
  virtual void BindButtons();
  virtual void OnEditor();
  virtual void OnAndroid();

  // Walks the hero by the held directions, then derives its lane and drawing order.
  void MoveStep();
  // A key acts as its button would: only while that button is shown (its cooldown is over).
  [[nodiscard]] bool KeyReady(int button) const;
  // Adds `handler` to a button event; it is called only while this component exists.
  template <class F>
  void Listen(engine::UIEvent<>& event, F handler) {
    event.AddListener([alive = alive_, handler]() {
      if (*alive != nullptr) handler();
    });
  }
  // The match button at `index`, or null.
  [[nodiscard]] static engine::UIEvent<>* DownEvent(int index);
  [[nodiscard]] static engine::UIEvent<>* UpEvent(int index);

 private:
  void ClampToField();
  void Walk(bool left, bool right, bool up, bool down) const;

  std::shared_ptr<GetInput*> alive_;
  engine::Renderer* renderer_ = nullptr;
  bool bound_ = false;
};

// Puts the input component of `values` ("kind": "GetInput", "DunnaInput" or "OskavInput") on a
// hero's root object; hero template builders call it.
GetInput* AddInput(engine::GameObject& root, const engine::TemplateValues& values);
// The "GetInput" template kind: an object carrying only the input component.
void BuildGetInput(engine::GameObject& root, const engine::Template& self);

}  // namespace game
