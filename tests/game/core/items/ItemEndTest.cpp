// An item lasts only as long as the match and the life of the hero it was used on: once the
// match is left or lost, or the hero falls and the next one of the survival line-up enters (the
// same pooled hero again included), its undo never lands on the hero that plays now.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/Time.hpp"
#include "tests/game/core/items/ItemFixture.hpp"

using namespace game;

namespace {

class ItemEndTest : public gametest::ItemFixture {
 protected:
  void KillUser() {
    cg->player->ReceiveDamage(1000000, Effect::None, 0, 0, {}, false, false, nullptr);
    ASSERT_TRUE(cg->player->isDie);
  }
};

TEST_F(ItemEndTest, AnItemEndsWithItsMatchOrItsHerosLife) {
  using Read = std::function<float(const PlayerAnim&)>;
  struct Boost {
    Item item;
    const char* field;
    Read read;
  };
  const Boost boosts[] = {
      {Item::Excalibur, "damage", [](const PlayerAnim& h) { return float(h.damage); }},
      {Item::GodOfWar, "maxHP", [](const PlayerAnim& h) { return float(h.maxHP); }},
      {Item::AubrelShield, "armor", [](const PlayerAnim& h) { return float(h.armor); }},
      {Item::StopWatch, "own skin",
       [](const PlayerAnim& h) { return h.anim->skeleton().skinName() == "default" ? 1.0f : 0.0f; }},
      {Item::Wardsoul, "body shown", [](const PlayerAnim& h) { return h.body->activeSelf() ? 1.0f : 0.0f; }},
  };
  struct End {
    const char* name;
    std::function<void()> start;  // the match the item is used in
    std::function<void()> end;    // ends the use and brings the hero that plays next
  };
  const End ends[] = {
      {"the match was left for another", [this] { PlayCampaign(); }, [this] { PlayCampaign(); }},
      {"the match was lost and replayed", [this] { PlayCampaign(); },
       [this] {
         KillUser();
         cg->Lose();
         Step(2);
         ASSERT_EQ(engine::Time::timeScale, 0);
         cg->StartCampaign();  // the lose panel's replay
         for (int i = 0; i < 120 && engine::Time::timeScale == 0; ++i) Step();
         ASSERT_FALSE(cg->player->isDie);
       }},
      {"the next survival hero entered",
       [this] {
         PlaySurvival({1, 2, -1, -1});
       },
       [this] { ReplaceFallenHero(); }},
      {"the same hero entered again in a later life",
       [this] {
         PlaySurvival({1, 2, 1, -1});
       },
       [this] {
         PlayerAnim* first = cg->player;
         ReplaceFallenHero();
         ReplaceFallenHero();
         ASSERT_EQ(cg->player, first) << "the pool hands the first hero out again";
       }},
  };
  // Every computer hero is the test hero: the waves are drawn at random, and a real hero that
  // reaches the user's hero (a throw, a stun) would hold it past the items' end.
  for (const engine::Template*& enemy : cg->enemies) enemy = cg->enemies[0];
  for (const End& e : ends) {
    for (const Boost& x : boosts) {
      SCOPED_TRACE(std::string(x.field) + " when " + e.name);
      Equip(x.item, 2);
      e.start();
      cg->UseItem();
      Step(Frames(0.5f));
      e.end();
      const PlayerAnim& next = *cg->player;
      const float fresh = x.read(next);
      if (x.item == Item::AubrelShield) {
        EXPECT_EQ(fresh, 0) << "a new life starts without the armour";
      }
      Step(Frames(6));  // past the end of every item used 0.5 s before
      EXPECT_EQ(cg->player, &next);
      EXPECT_EQ(x.read(next), fresh);
      EXPECT_EQ(cg->wardsoul, nullptr);
      EXPECT_FALSE(next.lockedSkill || next.lockedMove || next.lockedAttack);
    }
  }
}

}  // namespace
