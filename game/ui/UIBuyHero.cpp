/*
 * Shows one hero's portrait and name over a glow that turns every frame. heroID has to be set
 * before UpdateInformation runs, since that call picks the portrait and the name from it and
 * starts the pop. The pop and OnDisable share heroScale_, the portrait's full size as Build left
 * it.
 */
#include "game/ui/UIBuyHero.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "game/core/screen/BackControl.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/ui/MenuMotion.hpp"
#include "game/ui/UIHero.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {
// The portrait grows from 0.4 of its size to 1.2 in eight frames and settles in two.
constexpr motion::PopIn kPortraitPop{0.4f, 0.1f, 8, 2};
}  // namespace

void UIBuyHero::UpdateInformation() {
  ControlUI::UpdateInformation();
  if (heroImg == nullptr) return;
  // IDs count from 1 and the list from 0, so hero 3 uses heroIcons[2]. An ID outside the list
  // keeps the picture already there.
  if (heroID >= 1 && heroID <= static_cast<int>(heroIcons.size())) {
    heroImg->sprite = heroIcons[static_cast<std::size_t>(heroID - 1)];
  }
  const HeroInfor* row = ControlGame::ins != nullptr ? ControlGame::ins->heroData.Find(heroID) : nullptr;
  if (heroName != nullptr) heroName->text = row != nullptr ? row->heroName : "";
  // Stops an earlier pop first, so that two routines never drive the same scale.
  StopRoutine(anim_);
  anim_ = StartRoutine(motion::Pop(heroImg->transform(), heroScale_, kPortraitPop));
}

void UIBuyHero::Update() {
  // A fixed step per call, not scaled by time, so the glow turns faster at a higher frame rate.
  if (efx != nullptr) efx->transform().localRotation += rotateSpeed;
}

// Closing in the middle of a pop would otherwise leave the portrait at an in-between size.
void UIBuyHero::OnDisable() {
  if (heroImg != nullptr) heroImg->transform().localScale = heroScale_;
}

UIBuyHero* UIBuyHero::Build(engine::Transform* page) {
  using namespace widgets;
  const HeroShopSettings& s = UIHero::settings;
  engine::GameObject* shade = FullScreen(page, "BuyHero");
  shade->AddComponent<engine::Image>()->color = colors::kShade;
  auto* popup = shade->AddComponent<UIBuyHero>();
  popup->heroIcons = s.portraits;
  popup->rotateSpeed = s.rotateSpeed;
  engine::Transform* t = &Panel(&shade->transform(), "Popup", {0, -10}, {560, 460})->transform();
  Label(t, "Title", s.celebrationTitle, {0, 180}, {480, 56}, 44, colors::kAccent)->bold = true;
  popup->efx = Picture(t, "Glow", s.glow, {0, 10}, {330, 330});
  popup->heroImg = Picture(t, "Portrait", "", {0, 10}, {200, 200});
  // Taken before any pop runs, while the scale is still the full one.
  popup->heroScale_ = popup->heroImg->transform().localScale;
  popup->heroName = Label(t, "Name", "", {0, -150}, {480, 44}, 36);
  popup->heroName->bold = true;
  BackOf(*shade, TextButton(t, "BuyHeroClose", s.closeText, {240, 190}, {56, 56}, [popup] { popup->Show(false); }));
  shade->SetActive(false);
  return popup;
}

}  // namespace game
