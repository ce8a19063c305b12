/*
 * Turns a watched video into an offer on the reward panel. RandomReward asks for the video,
 * OnVideo checks the state again and draws a row, and the panel then reads that row from
 * rewardInfo. The daily count is only read here; the panel raises it when the player claims, and
 * calls UpdateInformation to refresh the entry.
 */
#include "game/ui/UIPack.hpp"

#include <cstddef>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "game/core/ads/ManagerAds.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/UIRandomReward.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

void UIPack::UpdateInformation() {
  ControlUI::UpdateInformation();
  ShowIf(randomReward, false);
  const GameManager* gm = GameManager::ins;
  if (random != nullptr) random->SetActive(gm != nullptr && gm->RandomReward() < kRewardsADay);
}

// The reward panel hangs under the shop page rather than under this tab, so switching the tab off
// would not hide it by itself.
void UIPack::OnDisable() { ShowIf(randomReward, false); }

void UIPack::RandomReward() {
  if (ManagerAds::Ins == nullptr) return;
  ManagerAds::Ins->ShowRewardedVideo([this](bool rewarded) { OnVideo(rewarded); });
}

void UIPack::OnVideo(bool rewarded) {
  if (!rewarded) return;
  const GameManager* gm = GameManager::ins;
  const ControlGame* cg = ControlGame::ins;
  // The answer comes a frame after the video: the tab may have closed, or the day's five been
  // reached, meanwhile.
  if (gm == nullptr || cg == nullptr || !gameObject()->activeInHierarchy() || gm->RandomReward() >= kRewardsADay) {
    return;
  }
  const auto& rows = cg->randomRewardData.randomRewardData;
  if (rows.empty()) return;
  const int row = Draw(engine::Random::Range(0, 100), weights, static_cast<int>(rows.size()));
  // The row must be stored before the panel is shown, because the panel copies rewardInfo when it
  // refreshes.
  rewardInfo = rows[static_cast<std::size_t>(row)];
  ShowIf(randomReward, true);
}

int UIPack::Draw(int roll, const std::vector<int>& weights, int rows) {
  if (rows <= 0) return 0;
  int upTo = 0;
  // upTo is the running sum of the weights. With weights 50, 30 and 20, a roll of 49 draws row 0,
  // 50 draws row 1 and 85 draws row 2. Weights beyond the number of rows are ignored.
  for (std::size_t i = 0; i < weights.size() && static_cast<int>(i) < rows; ++i) {
    upTo += weights[i];
    if (roll < upTo) return static_cast<int>(i);
  }
  return rows - 1;
}

UIPack* UIPack::Build(engine::Transform* area, engine::Transform* page) {
  using namespace widgets;
  const RewardPanelSettings& s = settings;
  engine::GameObject* tab = FullScreen(area, "Pack");
  auto* pack = tab->AddComponent<UIPack>();
  engine::Transform* t = &tab->transform();
  Label(t, "Title", "PACKS", {0, 150}, {600, 50}, 32, colors::kMuted);
  engine::GameObject* entry = Node(t, "RandomEntry", {0, -20}, {620, 240});
  engine::Transform* e = &entry->transform();
  Panel(e, "Card", {0, 0}, {620, 240}, colors::kShade);
  Label(e, "Hint", s.hint, {0, 70}, {580, 44}, 28)->bold = true;
  Picture(e, "Video", "images/ui/video.png", {-150, -35}, {110, 110});
  TextButton(e, "RandomRewardVideo", s.entryText, {80, -35}, {260, 80}, [pack] { pack->RandomReward(); });
  pack->random = entry;
  pack->randomReward = UIRandomReward::Build(page, pack);
  tab->SetActive(false);
  return pack;
}

}  // namespace game
