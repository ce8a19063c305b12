/*
 * Holds one drawn reward from the moment the panel refreshes until it is claimed or the panel is
 * disabled. UpdateInformation copies the row from the pack tab and sets offered_, Claim pays and
 * clears it, and OnDisable drops it unpaid. After a claim the panel closes and has the tab refresh
 * its entry.
 */
#include "game/ui/UIRandomReward.hpp"

#include <cstddef>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "game/core/screen/BackControl.hpp"
#include "engine/core/Template.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/ui/MenuEffects.hpp"
#include "game/ui/RewardPay.hpp"
#include "game/ui/UIPack.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {
// The burst rises from the reward's picture.
constexpr engine::Vector3 kBurstAt{0, 20, 0};
}  // namespace

void UIRandomReward::Show(bool value) {
  if (!value) menu::DespawnEffects(transform());
  ControlUI::Show(value);
}

void UIRandomReward::OnDisable() {
  // A reward whose panel closes unclaimed is gone.
  offered_ = false;
  menu::DespawnEffects(transform());
}

void UIRandomReward::UpdateInformation() {
  ControlUI::UpdateInformation();
  if (pack == nullptr) return;
  reward = pack->rewardInfo;
  // Each refresh renews the offer and spawns a burst, so this should run only when a newly drawn
  // row is waiting in the pack.
  offered_ = true;
  if (value != nullptr) value->text = std::to_string(reward.value);
  // An id outside the picture list leaves the previous picture in place, while the amount still
  // changes.
  if (rewardImage != nullptr && reward.id >= 0 && static_cast<std::size_t>(reward.id) < rewardSprite.size()) {
    rewardImage->sprite = rewardSprite[static_cast<std::size_t>(reward.id)];
  }
  menu::SpawnEffect(effect, transform(), kBurstAt);
}

void UIRandomReward::Claim() {
  GameManager* gm = GameManager::ins;
  // offered_ stops a second press from paying the same row again, and the count is checked once
  // more against the daily limit.
  if (gm == nullptr || !offered_ || gm->RandomReward() >= UIPack::kRewardsADay) return;
  {
    // The reward and the day's count together: a quit between them can neither pay twice nor
    // lose the reward.
    engine::PlayerPrefs::Group oneWrite;
    // A failed payment returns before the count is raised and leaves the offer open. In front of
    // :: the compiler looks only for namespaces and types, so reward::Pay finds the namespace
    // although a member has the same name.
    if (!reward::Pay(reward.reward, reward.value, reward.value)) return;
    gm->SetRandomReward(gm->RandomReward() + 1);
  }
  offered_ = false;
  if (SoundManager::ins != nullptr) SoundManager::ins->PlayEffect(claim, 1, 0, false);
  Show(false);
  // The tab reads the new count here: after the fifth claim 5 < 5 is false and its entry
  // disappears.
  if (pack != nullptr) pack->UpdateInformation();
}

UIRandomReward* UIRandomReward::Build(engine::Transform* parent, UIPack* pack) {
  using namespace widgets;
  const RewardPanelSettings& s = UIPack::settings;
  engine::GameObject* root = FullScreen(parent, "RandomReward");
  root->AddComponent<engine::Image>()->color = colors::kShade;
  auto* panel = root->AddComponent<UIRandomReward>();
  BackOf(*root, nullptr);  // the reward on offer is claimed, not backed out of
  panel->pack = pack;
  panel->rewardSprite = pictures;
  panel->claim = s.ClaimClip();
  panel->effect = s.Effect();
  engine::Color window = colors::kPanel;
  window.a = 1;  // the entry beneath does not show through
  engine::Transform* t = &Panel(&root->transform(), "Window", {0, -10}, {460, 340}, window)->transform();
  Label(t, "Title", s.title, {0, 130}, {420, 50}, 36, colors::kAccent)->bold = true;
  panel->rewardImage = Picture(t, "Reward", s.coin, {0, 30}, {130, 130});
  panel->value = Label(t, "Amount", "", {0, -62}, {300, 50}, 40);
  panel->value->bold = true;
  TextButton(t, "ClaimRandom", s.claimText, {0, -128}, {220, 66}, [panel] { panel->Claim(); });
  root->SetActive(false);
  return panel;
}

}  // namespace game
