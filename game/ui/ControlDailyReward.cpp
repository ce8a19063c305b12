/*
 * Fills and drives one calendar card and pays its reward. The builder creates the controls with
 * empty day and amount texts, and UpdateInformation then writes them from the table row and the
 * saved day count. A press on the card runs Claim, which pays, moves the saved count and date on,
 * and refreshes both this card and the next one. The card's `id` has to be set before a refresh or
 * a claim, since both look up their row and compare the saved count by it.
 */
#include "game/ui/ControlDailyReward.hpp"

#include <cstddef>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Template.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/SpawnPool.hpp"
#include "game/core/screen/ControlUI.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/ui/MenuLayout.hpp"
#include "game/ui/MenuMotion.hpp"
#include "game/ui/RewardPay.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {
// From 1.07 of its size up to 1.28 in three frames and back down in four.
constexpr motion::PopIn kCardPop{1.07f, 0.07f, 3, 4};
// Every calendar item reward is one item, whatever amount its row shows.
constexpr int kItemsADay = 1;

// Null when there is no ControlGame or `id` is outside the table. The negative test comes first
// because the cast would turn -1 into a huge index. The pointer leads into the table itself, so it
// is used at once and not kept.
const DailyRewardInfo* RowOf(int id) {
  if (ControlGame::ins == nullptr || id < 0) return nullptr;
  const auto& rows = ControlGame::ins->dailyRewardData.dailyRewardData;
  return static_cast<std::size_t>(id) < rows.size() ? &rows[static_cast<std::size_t>(id)] : nullptr;
}
}  // namespace

// A pop still running is stopped before the new one starts; otherwise two routines would write the
// same scale each frame.
void ControlDailyReward::OnSpawn() {
  PoolPrefab::OnSpawn();
  StopRoutine(anim_);
  anim_ = StartRoutine(Anim());
}

void ControlDailyReward::OnDespawn() {
  PoolPrefab::OnDespawn();
  if (SpawnPool* pool = owningPool()) pool->Despawn(this);
}

void ControlDailyReward::UpdateInformation() {
  const GameManager* gm = GameManager::ins;
  const DailyRewardInfo* row = RowOf(id);
  if (gm == nullptr || row == nullptr) return;
  // The saved count doubles as the `id` of the current day, as ids start at 0. With a count of 4,
  // cards 0 to 3 show the check, card 4 reads "DAY 5" and gets the glow, and its claim tag shows
  // only if the last claim was not made today.
  const int d = gm->DailyReward();
  if (dayText != nullptr) dayText->text = kDayLabel + std::to_string(id + 1);
  SetShown(changeImage, id == d);
  SetShown(claimTag, id == d && gm->TimeLastDailyReward() != engine::Clock::Today());
  SetShown(checkImage, id < d);
  if (rewardValueTxt != nullptr) rewardValueTxt->text = std::to_string(row->value);
  if (rewardImage != nullptr) {
    // An item without a picture in `items` leaves the sprite as it was.
    const int slot = ItemSlotOf(row->GameReward);
    if (row->GameReward == GameReward::Coin) {
      rewardImage->sprite = coin;
    } else if (row->GameReward == GameReward::Gem) {
      rewardImage->sprite = gem;
    } else if (slot >= 0 && static_cast<std::size_t>(slot) < items.size()) {
      rewardImage->sprite = items[static_cast<std::size_t>(slot)];
    }
  }
  // A stopped blink leaves the glow at whatever opacity it had reached, so it is reset to full
  // here. Stopping before starting also keeps repeated refreshes down to one blink per card.
  if (changeImage != nullptr) changeImage->color = engine::Color::White();
  StopRoutine(nhay_);
  if (id == d) nhay_ = StartRoutine(Nhay());
}

void ControlDailyReward::Claim() {
  GameManager* gm = GameManager::ins;
  const DailyRewardInfo* row = RowOf(id);
  if (gm == nullptr || row == nullptr) return;
  // Read once, so the date compared and the date saved are the same even if midnight passes during
  // the claim.
  const engine::Date today = engine::Clock::Today();
  if (gm->TimeLastDailyReward() == today) return;  // one claim a day
  if (gm->DailyReward() != id) return;             // only the current day
  {
    // The reward, the day count and the date together: a quit between them can neither pay
    // the day twice nor lose it.
    engine::PlayerPrefs::Group oneWrite;
    // A refused payment returns before the count and the date change, so the day stays claimable.
    if (!reward::Pay(row->GameReward, row->value, kItemsADay)) return;
    gm->SetDailyReward(id + 1);
    gm->SetTimeLastDailyReward(today);
  }
  if (SoundManager::ins != nullptr) SoundManager::ins->PlayEffect(claim, 1, 0, false);
  // The next day's card becomes the marked one. It is found by its day, not by its place: the
  // calendar keeps old, despawned cards among its children.
  if (const engine::Transform* content = transform().parent()) {
    for (engine::Transform* child : content->children()) {
      auto* next = child->gameObject()->GetComponent<ControlDailyReward>();
      if (next != nullptr && next != this && next->gameObject()->activeSelf() && next->id == id + 1) {
        // With the count now at its `id`, the next card gets the glow and the blink, but no claim
        // tag, because the saved date is already today.
        next->UpdateInformation();
        break;
      }
    }
  }
  // This card's `id` is now below the count, so the refresh swaps its glow and tag for the check
  // and ends its blink.
  UpdateInformation();
}

engine::Routine ControlDailyReward::Anim() {
  return motion::Pop(transform(), {1, 1, 1}, kCardPop);
}

// Loops without end; UpdateInformation stops it through `nhay_`. The alpha takes 24 steps of 11
// from 255 down to 0 and 24 back up, so one full blink lasts 48 frames.
engine::Routine ControlDailyReward::Nhay() {
  motion::Blink blink;
  while (true) {
    if (changeImage != nullptr) changeImage->color = engine::Color{1, 1, 1, blink.Opacity()};
    co_await engine::NextFrame{};
    blink.Step();
  }
}

void ControlDailyReward::RegisterBuilder() {
  engine::TemplateLibrary::RegisterBuilder(kBuilder, [](engine::GameObject& root, const engine::Template& t) {
    using namespace widgets;
    const engine::TemplateValues v = t.values();
    const engine::Vector2 size = v.Vec2("size", {104, 150});
    engine::RectTransform::Ensure(root).size = size;
    auto* row = root.AddComponent<ControlDailyReward>();
    row->coin = v.String("coin", "");
    row->gem = v.String("gem", "");
    row->items = menu::ReadList(v, "items");
    const std::string sound = v.String("claim", "");
    row->claim = sound.empty() ? nullptr : engine::AudioClip::Load(sound);
    engine::Transform* r = &root.transform();
    // The current day's glow, around the card.
    const float glow = v.Float("glowMargin", 0);
    // The margin is added on both sides: a margin of 10 around a 104 by 150 card makes a glow of
    // 124 by 170.
    row->changeImage = Picture(r, "Current", v.String("glow", ""), {0, 0}, size + engine::Vector2{2 * glow, 2 * glow});
    auto* card = Picture(r, "Card", v.String("card", ""), {0, 0}, size);
    card->raycastTarget = true;
    row->claimBtn = card->gameObject()->AddComponent<engine::Button>();
    row->claimBtn->onClick.AddListener([row] { row->Claim(); });
    // The texts stay inside the card's frame, `padding` in from its sides.
    const float inner = size.x - 2 * v.Float("padding", 0);
    row->dayText = Label(r, "Day", "", {0, size.y * 0.36f}, {inner, size.y * 0.2f}, v.Float("dayFontSize", 20),
                         colors::kAccent);
    row->dayText->bold = true;
    const float icon = size.x * 0.55f;
    row->rewardImage = Picture(r, "Reward", row->coin, {0, size.y * 0.02f}, {icon, icon});
    row->rewardValueTxt = Label(r, "Value", "", {0, -size.y * 0.33f}, {inner, size.y * 0.2f},
                                v.Float("valueFontSize", 24));
    row->rewardValueTxt->bold = true;
    row->checkImage = Picture(r, "Claimed", v.String("check", ""), {size.x * 0.28f, -size.y * 0.1f},
                              {size.x * 0.42f, size.x * 0.42f});
    // Across the card's bottom edge, clear of its amount.
    const engine::Vector2 tag = v.Vec2("claimTagSize", {});
    // Centred on the bottom edge, so half of the tag hangs below the card.
    row->claimTag = Picture(r, "ClaimTag", v.String("claimTag", ""), {0, -size.y / 2}, tag);
    Label(&row->claimTag->transform(), "Text", v.String("claimText", ""), {0, 0}, tag, tag.y * 0.7f)->bold = true;
  });
}

}  // namespace game
