#include "game/core/screen/UIGameplay.hpp"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {

using engine::Vector2;

constexpr engine::Color kWaiting{1, 1, 1, 1};
constexpr engine::Color kBroughtIn{0.5f, 0.5f, 0.5f, 1};
// A skill button's hit area: it carries the button's sprite, its icon draws it.
constexpr engine::Color kClear{1, 1, 1, 0};
// The dark of the part of a button still cooling down.
constexpr engine::Color kCooling{0, 0, 0, 0.6f};
constexpr float kCountdownSize = 46;
// A fill this small is a cooldown that has run out (the steps of 0.1 s leave a remainder).
constexpr float kFillDone = 1e-4f;
// The countdowns drawn ahead: every digit, two to an overlay, as a countdown shows them.
constexpr const char* kDigitsAhead[] = {"01", "23", "45", "67", "89"};
// A fill that sweeps every kind of piece: whole quarters and a part of one.
constexpr float kFillAhead = 0.6f;
// A darkened copy is made once its tint is asked for on two frames running.
constexpr int kFramesAhead = 2;

engine::Slider* Bar(engine::Transform* parent, const std::string& name, Vector2 centre, Vector2 size,
                    engine::Color color) {
  widgets::Panel(parent, name + "Back", centre, size, widgets::colors::kShade)->raycastTarget = false;
  engine::GameObject* node = widgets::Node(parent, name, centre, size);
  auto* slider = node->AddComponent<engine::Slider>();
  slider->interactable = false;
  // A display, not a control: no dimmed tint for being non-interactable.
  slider->transition = engine::Transition::None;
  engine::Image* fill = widgets::Panel(&node->transform(), "Fill", {0, 0}, size, color);
  fill->type = engine::ImageType::Filled;
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->raycastTarget = false;
  slider->fill = fill;
  slider->targetGraphic = fill;
  slider->minFill = widgets::kBarSliver;
  return slider;
}

}  // namespace

void UIGameplay::UpdateHPBar() {
  const PlayerAnim* hero = ControlGame::ins != nullptr ? ControlGame::ins->player : nullptr;
  if (hero == nullptr || HPBar == nullptr || ArmorBar == nullptr) return;
  const int top = hero->maxHP < hero->hp + hero->armor ? hero->maxHP + hero->armor : hero->maxHP;
  HPBar->maxValue = static_cast<float>(top);
  ArmorBar->maxValue = static_cast<float>(top);
  HPBar->value = static_cast<float>(hero->hp);
  ArmorBar->value = static_cast<float>(hero->hp + hero->armor);
}

void UIGameplay::UpdateHeroIcon() {
  const ControlGame* cg = ControlGame::ins;
  const PlayerAnim* hero = cg != nullptr ? cg->player : nullptr;
  if (hero == nullptr) return;
  const auto portrait = [this](int heroId) -> const std::string* {
    if (heroId < 1 || heroId > static_cast<int>(icons.size())) return nullptr;
    return &icons[static_cast<std::size_t>(heroId - 1)];
  };
  if (heroIcon != nullptr) {
    if (const std::string* sprite = portrait(hero->heroID)) heroIcon->sprite = *sprite;
  }
  if (heroNameText != nullptr) {
    if (const HeroInfor* row = cg->heroData.Find(hero->heroID)) heroNameText->text = row->heroName;
  }
  const bool survival = cg->gameMode == GameMode::Survival;
  for (std::size_t j = 0; j < heroesSurvival.size(); ++j) {
    engine::Image* image = heroesSurvival[j];
    if (image == nullptr) continue;
    const std::size_t slot = j + 1;
    const int heroId = slot < cg->heroesSurvival.size() ? cg->heroesSurvival[slot] : ControlGame::kEmptySlot;
    const std::string* sprite = portrait(heroId);
    if (!survival || sprite == nullptr) {
      image->gameObject()->SetActive(false);
      continue;
    }
    image->gameObject()->SetActive(true);
    image->sprite = *sprite;
    image->color = cg->heroIndexSurvival <= static_cast<int>(slot) ? kWaiting : kBroughtIn;
  }
}

int UIGameplay::SecondsLeft(float fill, float cooldown) {
  const float left = engine::Clamp01(fill) * cooldown;
  if (!(left > kFillDone)) return 0;
  return static_cast<int>(std::ceil(left - kFillDone));
}

void UIGameplay::UpdateCooldownTexts() {
  const PlayerAnim* hero = ControlGame::ins != nullptr ? ControlGame::ins->player : nullptr;
  for (std::size_t i = 0; i < cooldownTexts.size() && i < cooldownImages.size(); ++i) {
    engine::Text* text = cooldownTexts[i];
    const engine::Image* sweep = cooldownImages[i];
    if (text == nullptr || sweep == nullptr || !sweep->gameObject()->activeInHierarchy()) continue;
    float cooldown = 0;
    if (hero != nullptr) {
      // Overlays 0 to 3 are the skills', 4 the dash's.
      cooldown = i < hero->skillCooldown.size() && i + 1 < kOverlays ? hero->skillCooldown[i] : hero->slipCooldown;
    }
    const int seconds = SecondsLeft(sweep->fillAmount, cooldown);
    // Digits only: the number is set from kept glyphs, and a short string stays in place.
    if (seconds <= 0) {
      text->text.clear();
    } else {
      char digits[12];
      const int n = std::snprintf(digits, sizeof digits, "%d", seconds);
      text->text.assign(digits, static_cast<std::size_t>(n));
    }
  }
}

void UIGameplay::LateUpdate() {
  if (coolingAhead_) {
    coolingAhead_ = false;
    ShowCoolingAhead();
  }
  UpdateCooldownTexts();
}

void UIGameplay::ShowCoolingAhead() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (render == nullptr || !render->drawing() || !gameObject()->activeInHierarchy()) return;
  struct Kept {
    bool active;
    float fill;
    std::string text;
  };
  std::vector<Kept> kept;
  kept.reserve(cooldownImages.size());
  for (std::size_t i = 0; i < cooldownImages.size() && i < cooldownTexts.size(); ++i) {
    engine::Image* sweep = cooldownImages[i];
    engine::Text* seconds = cooldownTexts[i];
    kept.push_back({sweep->gameObject()->activeSelf(), sweep->fillAmount, seconds->text});
    sweep->gameObject()->SetActive(!sweep->sprite.empty());
    sweep->fillAmount = kFillAhead;
    seconds->text = kDigitsAhead[i % std::size(kDigitsAhead)];
  }
  for (int frame = 0; frame < kFramesAhead; ++frame) render->RenderAhead();
  // Made for the whole match: kept however long a skill waits, let go when the next screen comes.
  render->context().HoldUntilNextScreen();
  for (std::size_t i = 0; i < kept.size(); ++i) {
    cooldownImages[i]->gameObject()->SetActive(kept[i].active);
    cooldownImages[i]->fillAmount = kept[i].fill;
    cooldownTexts[i]->text = kept[i].text;
  }
}

UIGameplay* UIGameplay::Build(engine::Transform* parent, const HudArt& art) {
  engine::GameObject* root = widgets::FullScreen(parent, "Gameplay");
  auto* hud = root->AddComponent<UIGameplay>();
  // The menus read the portraits before the first match shows the HUD.
  ins = hud;
  engine::Transform* t = &root->transform();
  hud->icons = art.icons;

  // Top left: portrait, name, the two bars, and the reserve line-up under them.
  hud->heroIcon = widgets::Picture(t, "HeroIcon", "", {-580, 300}, {96, 96});
  hud->heroNameText = widgets::Label(t, "HeroName", "", {-380, 330}, {280, 36}, 26);
  hud->heroNameText->outline = widgets::colors::kOutline;  // it stands over the sky and its clouds
  hud->ArmorBar = Bar(t, "ArmorBar", {-380, 296}, {280, 22}, engine::Color{0.7f, 0.8f, 0.95f, 1});
  hud->HPBar = Bar(t, "HPBar", {-380, 296}, {280, 22}, engine::Color{0.85f, 0.2f, 0.2f, 1});
  for (int j = 0; j < kReserveIcons; ++j) {
    engine::Image* reserve =
        widgets::Picture(t, "Reserve" + std::to_string(j + 1), "", {-480.0f + 70.0f * static_cast<float>(j), 240}, {60, 60});
    reserve->gameObject()->SetActive(false);
    hud->heroesSurvival.push_back(reserve);
  }

  // Bottom left: the joystick.
  engine::GameObject* stick = widgets::Node(t, "Joystick", {-470, -190}, {260, 260});
  auto* stickImage = stick->AddComponent<engine::Image>();
  stickImage->sprite = art.joystickSprite;
  stickImage->color = engine::Color{1, 1, 1, 0.5f};
  hud->joystick = stick->AddComponent<engine::Joystick>();
  engine::Image* knob = widgets::Picture(&stick->transform(), "Knob", art.knobSprite, {0, 0}, {110, 110});
  hud->joystick->knob = &engine::RectTransform::Ensure(*knob->gameObject());

  // Bottom right: attack in the corner, the four skills around it, the dash above.
  const Vector2 places[kButtons] = {{520, -230}, {360, -270}, {345, -130}, {430, -20}, {560, 30}, {590, -90}};
  const char* names[kButtons] = {"AttackButton", "Skill1Button", "Skill2Button", "Skill3Button", "Skill4Button", "DashButton"};
  for (int i = 0; i < kButtons; ++i) {
    const Vector2 size = i == 0 ? Vector2{170, 170} : Vector2{110, 110};
    std::string sprite = i == 0 ? art.attackSprite : i == kButtons - 1 ? art.dashSprite : std::string();
    // The icon first: it stays drawn, whole, while a cooldown puts the button away.
    engine::Image* icon = widgets::Picture(t, std::string(names[i]) + "Icon", sprite, places[i], size);
    hud->skillImages.push_back(icon);
    engine::Button* button = widgets::IconButton(t, names[i], sprite, places[i], size, nullptr);
    button->GetComponent<engine::Image>()->color = kClear;
    button->transition = engine::Transition::ColorTint;
    button->targetGraphic = icon;
    hud->skillButtons.push_back(button);
  }
  // The overlays sit over the icons: the part of a button still cooling shows its own picture
  // darkened (the overlay's fill), which the bright part wins back clockwise from the top.
  for (int i = 0; i < kOverlays; ++i) {
    const int button = i + 1;
    engine::Image* overlay = widgets::Picture(t, "Cooldown" + std::to_string(button), "",
                                              places[button], {110, 110});
    overlay->type = engine::ImageType::Filled;
    overlay->fillMethod = engine::FillMethod::Radial360;
    overlay->fillOrigin = 2;
    overlay->fillClockwise = false;
    overlay->color = kCooling;
    if (button == kButtons - 1) overlay->sprite = art.dashSprite;
    engine::Text* seconds = widgets::Label(&overlay->transform(), "Seconds", "", {0, 0}, {100, 60}, kCountdownSize);
    seconds->bold = true;
    seconds->outline = widgets::colors::kOutline;
    overlay->gameObject()->SetActive(false);
    hud->cooldownImages.push_back(overlay);
    hud->cooldownTexts.push_back(seconds);
  }
  return hud;
}

}  // namespace game
