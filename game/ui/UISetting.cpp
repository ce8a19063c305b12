/*
 * Shows the music and effect switches and flips them in SoundManager. The panel keeps no copy of
 * either switch: each press changes the manager and then calls UpdateInformation, which picks the
 * icons from the manager's state. Anim is separate from this and only scales the panel body.
 */
#include "game/ui/UISetting.hpp"

#include "engine/core/GameObject.hpp"
#include "game/core/screen/BackControl.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/match/GameMode.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {
constexpr float kPopStart = 0.7f;
constexpr int kPopFrames = 7;
}  // namespace

void UISetting::Awake() {
  // When the body is not assigned yet, setScale_ keeps its default of 1 on each axis.
  if (setting != nullptr) setScale_ = setting->transform().localScale;
}

void UISetting::UpdateInformation() {
  ControlUI::UpdateInformation();
  SoundManager* sm = SoundManager::ins;
  if (sm == nullptr) return;
  if (music != nullptr) music->sprite = sm->MusicOn() ? musicOn : musicOff;
  if (effect != nullptr) effect->sprite = sm->EffectOn() ? effectOn : effectOff;
}

void UISetting::TurnOnOffEffect() {
  if (SoundManager* sm = SoundManager::ins) {
    // The switch is flipped before ChangeEffect is called, so the manager already holds the new
    // state by then.
    sm->SetEffectOn(!sm->EffectOn());
    sm->ChangeEffect();
  }
  UpdateInformation();
}

void UISetting::TurnOnOffMusic(int mode) {
  if (SoundManager* sm = SoundManager::ins) {
    sm->SetMusicOn(!sm->MusicOn());
    sm->ChangeMusic(static_cast<Mode>(mode));
  }
  UpdateInformation();
}

void UISetting::Anim() {
  if (setting == nullptr || !gameObject()->activeInHierarchy()) return;
  // Only one pop-in may drive the scale. The new one starts from setScale_ and not from the
  // current scale, so repeated calls do not shrink the panel step by step.
  StopRoutine(popIn_);
  popIn_ = StartRoutine(PopIn());
}

engine::Routine UISetting::PopIn() {
  engine::Transform& t = setting->transform();
  // The missing 0.3 of the size is spread over seven frames, about 0.043 each. Working on the
  // whole vector keeps the proportions of a body that is scaled unevenly.
  const engine::Vector3 step = setScale_ * ((1 - kPopStart) / kPopFrames);
  t.localScale = setScale_ * kPopStart;
  for (int i = 0; i < kPopFrames; ++i) {
    co_await engine::NextFrame{};
    t.localScale += step;
  }
  // Seven float additions may miss the full size by a rounding error, so the exact value is
  // written at the end.
  t.localScale = setScale_;
}

UISetting* UISetting::Build(engine::Transform* parent) {
  using namespace widgets;
  engine::GameObject* root = FullScreen(parent, "Setting");
  root->AddComponent<engine::Image>()->color = colors::kShade;  // blocks the menu beneath
  engine::GameObject* body = Node(&root->transform(), "Body", {0, 0}, {520, 380});
  auto* screen = root->AddComponent<UISetting>();
  screen->setting = body;
  Panel(&body->transform(), "Panel", {0, 0}, {520, 380});
  Label(&body->transform(), "Title", "SETTINGS", {0, 140}, {400, 60}, 44, colors::kAccent)->bold = true;
  screen->musicOn = "images/ui/music.png";
  screen->effectOn = "images/ui/sound.png";
  screen->musicOff = "images/ui/music_off.png";
  screen->effectOff = "images/ui/sound_off.png";
  // music points at the button's own image, so changing its sprite in UpdateInformation changes
  // the button's face. The icon paths must be set before this call, which uses musicOn.
  screen->music = IconButton(&body->transform(), "Music", screen->musicOn, {-100, 20}, {120, 120},
                             [screen] { screen->TurnOnOffMusic(static_cast<int>(Mode::MainMenu)); })
                      ->GetComponent<engine::Image>();
  screen->effect = IconButton(&body->transform(), "Effect", screen->effectOn, {100, 20}, {120, 120},
                              [screen] { screen->TurnOnOffEffect(); })
                       ->GetComponent<engine::Image>();
  Label(&body->transform(), "MusicLabel", "MUSIC", {-100, -60}, {160, 36}, 24, colors::kMuted);
  Label(&body->transform(), "EffectLabel", "EFFECTS", {100, -60}, {160, 36}, 24, colors::kMuted);
  BackOf(*root, TextButton(&body->transform(), "SettingBack", "BACK", {0, -135}, {200, 70}, [screen] { screen->Show(false); }));
  root->SetActive(false);
  return screen;
}

}  // namespace game
