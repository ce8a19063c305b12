/*
 * Draws, claims and builds the rows of both the quest list and the achievement list. The shared
 * code works through Read and MarkClaimed, which each list's class answers from its own table and
 * saved entries, and AfterClaim lets a quest claim be counted. A row keeps no progress of its own:
 * UpdateInformation reads the saved state afresh, and Claim ends by calling it for the rows beside
 * this one and then for itself.
 */
#include "game/ui/ControlCounterRow.hpp"

#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Template.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/SpawnPool.hpp"
#include "game/core/screen/ControlUI.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/ui/MenuMotion.hpp"
#include "game/ui/RewardPay.hpp"
#include "game/ui/TextLines.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {
// From 1.15 of its size up to 1.21 in two frames and back down in seven.
constexpr motion::PopIn kRowPop{1.15f, 0.03f, 2, 7};

// Gives the first entry with this id, or null. The pointer leads into the vector, so it must not
// be kept across a change of the list's size.
template <class Entry>
Entry* EntryOf(std::vector<Entry>& list, int id) {
  for (Entry& entry : list) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}
}  // namespace

void ControlCounterRow::OnSpawn() {
  PoolPrefab::OnSpawn();
  // A row reused from the pool may still have its last pop running, and two at once would both set
  // its scale.
  StopRoutine(anim_);
  anim_ = StartRoutine(motion::Pop(transform(), {1, 1, 1}, kRowPop));
}

void ControlCounterRow::OnDespawn() {
  PoolPrefab::OnDespawn();
  if (SpawnPool* pool = owningPool()) pool->Despawn(this);
}

void ControlCounterRow::UpdateInformation() {
  // Hidden before the read, so a reused row whose entry cannot be read does not keep the last
  // entry's mark.
  SetShown(claimed, false);
  Counter c;
  if (!Read(c)) return;
  if (description != nullptr) SetFitted(description, *c.description);
  if (processing != nullptr) processing->text = std::to_string(c.value) + "/" + std::to_string(c.number);
  if (processSlider != nullptr) {
    // The maximum goes first, so the new value is not set against the last entry's range.
    processSlider->maxValue = static_cast<float>(c.number);
    processSlider->SetValue(static_cast<float>(c.value));
  }
  // With a number of 5, a value of 4 shows neither button nor mark, 5 shows the button, and once
  // claimed the mark and the check take its place.
  const bool due = c.value >= c.number && !c.isClaimed;
  SetShown(claimBtn, due);
  SetShown(claimed, c.isClaimed);
  if (rewardValue != nullptr) rewardValue->text = std::to_string(c.rewardValue);
  SetShown(checkImg, c.isClaimed);
  if (reward != nullptr) reward->sprite = c.kind == GameReward::Coin ? coin : gem;
}

void ControlCounterRow::Claim() {
  Counter c;
  // Tested again from the saved state, not taken from the button being visible: a second press
  // finds the entry claimed and pays nothing.
  if (GameManager::ins == nullptr || !Read(c) || c.isClaimed || c.value < c.number) return;
  {
    // The claimed mark and the reward together: a quit between them can neither lose the
    // reward nor let it be claimed again.
    engine::PlayerPrefs::Group oneWrite;
    MarkClaimed();
    reward::PayCurrency(c.kind, c.rewardValue);
    // Still inside the group, so the count this claim raises is written together with the claim.
    AfterClaim();
  }
  if (SoundManager::ins != nullptr) SoundManager::ins->PlayEffect(claim, 1, 0, false);
  // What the claim counted shows at once on the rows it changed (a quest claim raises the quest
  // of claimed quests), not only at the list's next show.
  if (const engine::Transform* list = transform().parent()) {
    // The rows of a list are children of one parent. This row is left out because it is redrawn
    // last, and inactive ones because they are not on show.
    for (engine::Transform* child : list->children()) {
      auto* row = child->gameObject()->GetComponent<ControlCounterRow>();
      if (row != nullptr && row != this && child->gameObject()->activeSelf()) row->UpdateInformation();
    }
  }
  UpdateInformation();
}

void ControlCounterRow::BuildRow(ControlCounterRow& row, engine::GameObject& root, const engine::Template& t) {
  using namespace widgets;
  const engine::TemplateValues v = t.values();
  const engine::Vector2 size = v.Vec2("size", {540, 100});
  engine::RectTransform::Ensure(root).size = size;
  // Both sprite names are kept, since the row learns its reward's kind only when it reads its
  // entry.
  row.coin = v.String("coin", "");
  row.gem = v.String("gem", "");
  const std::string sound = v.String("claim", "");
  row.claim = sound.empty() ? nullptr : engine::AudioClip::Load(sound);
  engine::Transform* r = &root.transform();
  Picture(r, "Card", v.String("card", ""), {0, 0}, size);
  // Everything stays inside the card's frame, `padding` in from its sides: the text and the
  // progress on the left; the reward and the claim on the right.
  const float padding = v.Float("padding", 0);
  const float left = -size.x / 2 + padding;
  const float right = size.x / 2 - padding;
  constexpr engine::Vector2 kClaim{98, 52};
  constexpr float kGap = 8;
  constexpr float kRewardIcon = 44;
  constexpr float kRewardText = 70;
  constexpr float kCountWidth = 96;
  constexpr float kBarHeight = 14;
  // Positions are centres, so the columns are set from the right edge inwards by half widths, and
  // the text gets what remains. At 540 wide with a padding of 20, left is -250 and right 250; the
  // claim sits at 201, the reward's text at 109 and its icon at 52. That leaves 272 for the
  // description, split below into a bar of 168, a gap of 8 and a count of 96.
  const float claimX = right - kClaim.x / 2;
  const float rewardTextX = right - kClaim.x - kGap - kRewardText / 2;
  const float rewardIconX = rewardTextX - kRewardText / 2 - kRewardIcon / 2;
  const float textWidth = rewardIconX - kRewardIcon / 2 - kGap - left;
  const float barWidth = textWidth - kCountWidth - kGap;
  row.description = Label(r, "Description", "", {left + textWidth / 2, size.y * 0.16f}, {textWidth, size.y * 0.5f},
                          v.Float("fontSize", 20));
  row.description->alignment = engine::TextAnchor::MiddleLeft;
  const float barY = -size.y * 0.28f;
  engine::GameObject* bar = Node(r, "Progress", {left + barWidth / 2, barY}, {barWidth, kBarHeight});
  Panel(&bar->transform(), "Back", {0, 0}, {barWidth, kBarHeight}, colors::kShade)->raycastTarget = false;
  row.processSlider = bar->AddComponent<engine::Slider>();
  // The slider only displays: it takes no input, and its two pictures are no raycast targets.
  row.processSlider->interactable = false;
  row.processSlider->transition = engine::Transition::None;
  engine::Image* fill = Panel(&bar->transform(), "Fill", {0, 0}, {barWidth, kBarHeight}, colors::kAccent);
  fill->type = engine::ImageType::Filled;
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->raycastTarget = false;
  row.processSlider->fill = fill;
  row.processSlider->targetGraphic = fill;
  row.processing = Label(r, "Processing", "", {left + textWidth - kCountWidth / 2, barY}, {kCountWidth, 24}, 18,
                         colors::kMuted);
  row.processing->alignment = engine::TextAnchor::MiddleLeft;
  row.reward = Picture(r, "Reward", row.coin, {rewardIconX, 0}, {kRewardIcon, kRewardIcon});
  row.rewardValue = Label(r, "RewardValue", "", {rewardTextX, 0}, {kRewardText, 36}, 24);
  row.rewardValue->bold = true;
  row.rewardValue->alignment = engine::TextAnchor::MiddleLeft;
  // The lambda copies the row's address, not the reference parameter, so it stays valid for as
  // long as the row exists.
  row.claimBtn = TextButton(r, "Claim", v.String("claimText", ""), {claimX, 0}, kClaim, [p = &row] { p->Claim(); });
  row.claimed = Label(r, "Claimed", v.String("claimedText", ""), {claimX, -size.y * 0.3f}, {kClaim.x, 24}, 16,
                      colors::kMuted);
  // Shares the button's place, since the two are not shown together. On a row 100 high it reaches
  // down to -16, and the claimed text below starts at -18.
  row.checkImg = Picture(r, "Check", v.String("check", ""), {claimX, 8}, {48, 48});
}

// --- the two lists ------------------------------------------------------------------------------

namespace {
// The table row and saved entry of `id`, as a row reads them.
template <class Info, class Entry>
bool ReadCounter(const Info* info, std::vector<Entry>& saved, int id, CounterState& out) {
  const Entry* entry = EntryOf(saved, id);
  if (info == nullptr || entry == nullptr) return false;
  // Filled by position, so the order must match CounterState. The description is a pointer into
  // the table's row, not a copy, while the numbers are copied and stay as read when the entry is
  // marked.
  out = {&info->description, info->number, info->GameReward, info->rewardValue, entry->value, entry->isClaimed};
  return true;
}

// The caller passes the save function that belongs to its list. An unknown id changes and saves
// nothing. GameManager::ins is used untested here, since Claim has checked it before marking.
template <class Entry>
void MarkIn(std::vector<Entry>& saved, int id, void (GameManager::*save)(const std::vector<Entry>&)) {
  if (Entry* entry = EntryOf(saved, id)) {
    entry->isClaimed = true;
    (GameManager::ins->*save)(saved);
  }
}
}  // namespace

bool ControlQuest::Read(Counter& out) const {
  if (GameManager::ins == nullptr || ControlGame::ins == nullptr) return false;
  return ReadCounter(ControlGame::ins->questData.Find(questID), GameManager::ins->Quests(), questID, out);
}

void ControlQuest::MarkClaimed() { MarkIn(GameManager::ins->Quests(), questID, &GameManager::SetQuests); }

void ControlQuest::AfterClaim() {
  // No id is left out, so claiming the quest that counts claims raises its own count too.
  if (ControlGame::ins != nullptr) ControlGame::ins->AddQuestValue(kClaimedQuests, 1);
}

void ControlQuest::RegisterBuilder() {
  engine::TemplateLibrary::RegisterBuilder(kBuilder, [](engine::GameObject& root, const engine::Template& t) {
    // The component's class decides which list the row reads; BuildRow itself only sees the shared
    // base.
    BuildRow(*root.AddComponent<ControlQuest>(), root, t);
  });
}

bool ControlAchievement::Read(Counter& out) const {
  if (GameManager::ins == nullptr || ControlGame::ins == nullptr) return false;
  // The id field is shared with quests, but here it is looked up in the achievement table and the
  // saved achievements.
  return ReadCounter(ControlGame::ins->achievementData.Find(questID), GameManager::ins->Achievements(), questID, out);
}

void ControlAchievement::MarkClaimed() {
  MarkIn(GameManager::ins->Achievements(), questID, &GameManager::SetAchievements);
}

void ControlAchievement::RegisterBuilder() {
  engine::TemplateLibrary::RegisterBuilder(kBuilder, [](engine::GameObject& root, const engine::Template& t) {
    BuildRow(*root.AddComponent<ControlAchievement>(), root, t);
  });
}

}  // namespace game
