// The object pool: which instance a spawn returns and where it stands, what despawn does to the
// pool's lists and what it refuses, despawn-all, and a warmed-up pool that allocates nothing;
// then the six holders, their time domains and when each one publishes its pool.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Template.hpp"
#include "game/core/pool/EffectPool.hpp"
#include "game/core/pool/EffectSoundPool.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/core/pool/PoolPrefab.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/pool/SpawnPool.hpp"
#include "game/core/pool/UIPool.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::Log;
using engine::Template;
using engine::Transform;
using engine::Vector3;

// A pooled object that may carry another one (a hero and its mark) and return it when it goes
// dark, as a hero's end does.
class Pellet final : public PoolPrefab {
 public:
  PoolPrefab* carried = nullptr;
  SpawnPool* carriedPool = nullptr;
  void OnDisable() override {
    if (carried == nullptr) return;
    PoolPrefab* mark = carried;
    carried = nullptr;
    carriedPool->Despawn(mark);
  }
};
class Spark final : public PoolPrefab {};
class NotPooled final : public engine::Component {};

template <class C>
Template::Builder Builds() {
  return [](GameObject& root, const Template&) { root.AddComponent<C>(); };
}

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class PoolTest : public testing::Test {
 public:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    holder = GameObject::Create("SkillPool(Clone)");
    holder->transform().localPosition = kPoolPosition;
    holder->AddComponent<SkillPool>();
    pool = SkillPool::pool;
    ASSERT_NE(pool, nullptr);
  }
  void TearDown() override {
    engine_.reset();
    SkillPool::pool = nullptr;
    EffectPool::pool = nullptr;
    EffectSoundPool::pool = nullptr;
    EnemyPool::pool = nullptr;
    PlayerPool::pool = nullptr;
    UIPool::pool = nullptr;
  }

  Pellet* Spawn(const Template& prefab, Transform* parent = nullptr) { return pool->SpawnAs<Pellet>(prefab, parent); }
  Transform& Group() const { return holder->transform(); }
  void Step() { engine_->Step(); }

  static constexpr Vector3 kPoolPosition{4, 2, 0};
  std::unique_ptr<engine::Engine> engine_;
  GameObject* holder = nullptr;
  SpawnPool* pool = nullptr;
  Template arrow{"Arrow", Builds<Pellet>()};
  Template shell{"Shell", Builds<Pellet>()};
  Template spark{"Spark", Builds<Spark>()};
  Template bare{"Bare", Builds<NotPooled>()};
};

// ---------------------------------------------------------------------------------------------
// What a spawn returns, where it stands and what despawn leaves behind

struct PoolCase {
  const char* name;
  std::function<void(PoolTest&)> run;
};

void PrintTo(const PoolCase& c, std::ostream* os) { *os << c.name; }

class PoolEdgeCase : public PoolTest, public testing::WithParamInterface<PoolCase> {};

TEST_P(PoolEdgeCase, Holds) { GetParam().run(*this); }

const PoolCase kPoolCases[] = {
    {"FirstSpawnMakesOneInstanceAndRespawnReturnsIt",
     [](PoolTest& t) {
       const std::size_t objectsBefore = t.engine_->world().ObjectCount();
       Pellet* first = t.Spawn(t.arrow);
       ASSERT_NE(first, nullptr);
       EXPECT_EQ(t.pool->InstanceCount(t.arrow), 1u);
       EXPECT_EQ(t.engine_->world().ObjectCount(), objectsBefore + 1);
       EXPECT_TRUE(first->gameObject()->activeInHierarchy());
       t.pool->Despawn(first);
       EXPECT_FALSE(first->gameObject()->activeSelf());
       EXPECT_EQ(t.Spawn(t.arrow), first);
       EXPECT_EQ(t.pool->InstanceCount(t.arrow), 1u);
     }},
    {"ThreeIdleGiveTheOneDespawnedFirst",
     [](PoolTest& t) {
       Pellet* a = t.Spawn(t.arrow);
       Pellet* b = t.Spawn(t.arrow);
       Pellet* c = t.Spawn(t.arrow);
       t.pool->Despawn(b);
       t.pool->Despawn(c);
       t.pool->Despawn(a);
       EXPECT_EQ(t.Spawn(t.arrow), b);
       EXPECT_EQ(t.Spawn(t.arrow), c);
       EXPECT_EQ(t.Spawn(t.arrow), a);
       EXPECT_EQ(t.pool->InstanceCount(t.arrow), 3u);
     }},
    {"ReusedStandsAtOriginUnrotatedNewAtThePoolObject",
     [](PoolTest& t) {
       Pellet* reused = t.Spawn(t.arrow);  // the preloaded one, taken from the idle list
       EXPECT_EQ(reused->transform().position(), Vector3(0, 0, 0));
       Pellet* made = t.Spawn(t.arrow);  // none idle: made now
       EXPECT_EQ(made->transform().position(), PoolTest::kPoolPosition);
       made->transform().SetPosition({7, -3, 0});
       made->transform().SetRotation(30);
       t.pool->Despawn(made);
       Pellet* again = t.Spawn(t.arrow);
       ASSERT_EQ(again, made);
       EXPECT_EQ(again->transform().position(), Vector3(0, 0, 0));
       EXPECT_EQ(again->transform().rotation(), 0.0f);
       EXPECT_EQ(again->transform().parent(), &t.Group());
     }},
    {"ParentStaysAfterDespawnAndChangesAtTheNextSpawn",
     [](PoolTest& t) {
       GameObject* heroA = GameObject::Create("HeroA");
       GameObject* heroB = GameObject::Create("HeroB");
       heroA->transform().localPosition = {1, 1, 0};
       Pellet* mark = t.Spawn(t.arrow, &heroA->transform());
       EXPECT_EQ(mark->transform().parent(), &heroA->transform());
       EXPECT_EQ(mark->transform().position(), Vector3(0, 0, 0));  // kept its world place
       t.pool->Despawn(mark);
       EXPECT_EQ(mark->transform().parent(), &heroA->transform());
       EXPECT_EQ(t.Spawn(t.arrow, &heroB->transform()), mark);
       EXPECT_EQ(mark->transform().parent(), &heroB->transform());
       t.pool->Despawn(mark);
       EXPECT_EQ(t.Spawn(t.arrow), mark);
       EXPECT_EQ(mark->transform().parent(), &t.Group());
       EXPECT_TRUE(heroB->transform().children().empty());
     }},
    {"DespawnAllThenSpawnReusesInTheOrderReturned",
     [](PoolTest& t) {
       Pellet* a = t.Spawn(t.arrow);
       Pellet* b = t.Spawn(t.arrow);
       Pellet* c = t.Spawn(t.arrow);
       Pellet* s = t.Spawn(t.shell);
       t.pool->Despawn(b);
       EXPECT_EQ(t.Spawn(t.arrow), b);  // now last in spawn order: a, c, s, b
       t.pool->DespawnAll();
       EXPECT_EQ(t.pool->Count(), 0);
       for (Pellet* p : {a, b, c, s}) EXPECT_FALSE(p->gameObject()->activeSelf());
       EXPECT_EQ(t.Spawn(t.arrow), a);
       EXPECT_EQ(t.Spawn(t.arrow), c);
       EXPECT_EQ(t.Spawn(t.arrow), b);
       EXPECT_EQ(t.Spawn(t.shell), s);
       EXPECT_EQ(t.pool->Count(), 4);
     }},
    {"DoubleDespawnLogsOnceAndLeavesThePoolAsItWas",
     [](PoolTest& t) {
       Pellet* a = t.Spawn(t.arrow);
       Pellet* b = t.Spawn(t.arrow);
       t.pool->Despawn(a);
       Log::StartCapture();
       t.pool->Despawn(a);
       const std::string log = Log::StopCapture();
       EXPECT_EQ(Occurrences(log, "SpawnPool Skill: Arrow has already been despawned. You cannot despawn "
                                  "something more than once!"),
                 1)
           << log;
       EXPECT_EQ(Occurrences(log, "\n"), 1) << log;
       EXPECT_EQ(t.pool->Count(), 1);
       // Idle once, not twice: the next two spawns are it and then a new one.
       EXPECT_EQ(t.Spawn(t.arrow), a);
       Pellet* next = t.Spawn(t.arrow);
       EXPECT_NE(next, a);
       EXPECT_NE(next, b);
       EXPECT_EQ(t.pool->InstanceCount(t.arrow), 3u);
     }},
    {"ForeignInstanceLogsNotFoundAndStaysInItsOwnPool",
     [](PoolTest& t) {
       GameObject* enemies = GameObject::Create("EnemyPool");
       enemies->AddComponent<EnemyPool>();
       PoolPrefab* foreign = EnemyPool::pool->Spawn(t.arrow);
       GameObject* loose = engine::Instantiate(t.spark);  // made outside any pool
       Pellet* own = t.Spawn(t.arrow);
       Log::StartCapture();
       t.pool->Despawn(foreign);
       t.pool->Despawn(loose->GetComponent<PoolPrefab>());
       const std::string log = Log::StopCapture();
       EXPECT_EQ(Occurrences(log, "SpawnPool Skill: Arrow not found in SpawnPool"), 1) << log;
       EXPECT_EQ(Occurrences(log, "SpawnPool Skill: Spark not found in SpawnPool"), 1) << log;
       EXPECT_TRUE(foreign->gameObject()->activeSelf());
       EXPECT_EQ(EnemyPool::pool->Count(), 1);
       EXPECT_EQ(t.pool->Count(), 1);
       EXPECT_NE(own, foreign);
     }},
    {"CountIsTheInstancesInUse",
     [](PoolTest& t) {
       EXPECT_EQ(t.pool->Count(), 0);
       Pellet* a = t.Spawn(t.arrow);
       t.Spawn(t.arrow);
       ASSERT_NE(t.pool->SpawnAs<Spark>(t.spark), nullptr);
       EXPECT_EQ(t.pool->Count(), 3);
       t.pool->Despawn(a);
       EXPECT_EQ(t.pool->Count(), 2);
       t.pool->DespawnAll();
       EXPECT_EQ(t.pool->Count(), 0);
       EXPECT_EQ(t.pool->InstanceCount(t.arrow), 2u);
     }},
    {"TemplatesAreToldApartByIdentityEvenWhenNamedAlike",
     [](PoolTest& t) {
       const Template twin{"Arrow", Builds<Pellet>()};
       Pellet* a = t.Spawn(t.arrow);
       t.pool->Despawn(a);
       Log::StartCapture();
       Pellet* b = t.Spawn(twin);
       const std::string log = Log::StopCapture();
       EXPECT_NE(b, a);
       EXPECT_NE(log.find("a second template named Arrow"), std::string::npos) << log;
       EXPECT_EQ(t.pool->InstanceCount(t.arrow), 1u);
       EXPECT_EQ(t.pool->InstanceCount(twin), 1u);
       EXPECT_EQ(t.Spawn(t.arrow), a);
       t.pool->DespawnAll();  // before `twin` goes out of scope
     }},
    {"DespawnAllSkipsWhatAnEarlierOneAlreadyReturned",
     [](PoolTest& t) {
       Pellet* hero = t.Spawn(t.arrow);
       Pellet* mark = t.Spawn(t.shell);
       hero->carried = mark;
       hero->carriedPool = t.pool;
       Log::StartCapture();
       t.pool->DespawnAll();
       const std::string log = Log::StopCapture();
       EXPECT_EQ(log, "");
       EXPECT_EQ(t.pool->Count(), 0);
       EXPECT_EQ(t.Spawn(t.shell), mark);
       EXPECT_NE(t.Spawn(t.shell), mark);
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, PoolEdgeCase, testing::ValuesIn(kPoolCases),
                         [](const testing::TestParamInfo<PoolCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// What a pool refuses

TEST_F(PoolTest, SpawnAsOfTheWrongKindReturnsTheInstanceAndGivesNull) {
  Log::StartCapture();
  EXPECT_EQ(pool->SpawnAs<Spark>(arrow), nullptr);
  const std::string log = Log::StopCapture();
  EXPECT_NE(log.find("SpawnPool Skill: Arrow is not of the kind its spawner asked for"), std::string::npos) << log;
  EXPECT_EQ(pool->Count(), 0);
  EXPECT_EQ(pool->InstanceCount(arrow), 1u);
  EXPECT_NE(Spawn(arrow), nullptr);
}

TEST_F(PoolTest, TemplateWithoutPoolPrefabSpawnsNothing) {
  const std::size_t objectsBefore = engine_->world().ObjectCount();
  Log::StartCapture();
  EXPECT_EQ(pool->Spawn(bare), nullptr);
  EXPECT_EQ(pool->Spawn(bare), nullptr);
  const std::string log = Log::StopCapture();
  EXPECT_EQ(Occurrences(log, "SpawnPool Skill: Bare has no PoolPrefab on its root object"), 2) << log;
  EXPECT_EQ(pool->InstanceCount(bare), 0u);
  EXPECT_EQ(pool->Count(), 0);
  Step();  // the half-built objects are gone at the frame's end
  EXPECT_EQ(engine_->world().ObjectCount(), objectsBefore);
}

// A row parked under a panel that is then destroyed must not come back from the pool dead.
TEST_F(PoolTest, AnInstanceDestroyedWithItsParentLeavesThePool) {
  GameObject* panel = GameObject::Create("Panel");
  Pellet* row = Spawn(arrow, &panel->transform());
  Pellet* other = Spawn(arrow);
  pool->Despawn(row);
  GameObject::Destroy(panel);
  Pellet* sameFrame = Spawn(arrow);  // the row is still there, but on its way out
  EXPECT_NE(sameFrame, row);
  pool->Despawn(sameFrame);
  Step();
  EXPECT_EQ(pool->InstanceCount(arrow), 2u);
  EXPECT_EQ(pool->Count(), 1);
  Pellet* next = Spawn(arrow);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next, sameFrame);
  EXPECT_TRUE(other->gameObject()->activeSelf());
  EXPECT_TRUE(next->gameObject()->activeInHierarchy());
  pool->DespawnAll();
  EXPECT_EQ(pool->Count(), 0);
}

// ---------------------------------------------------------------------------------------------
// Filled before play

// A pool filled to a count holds that many idle instances; spawning up to the count (all out at
// once) builds and allocates nothing, one more builds one; a second fill makes nothing.
TEST_F(PoolTest, APrewarmedPoolServesItsCountWithoutBuilding) {
  EXPECT_EQ(pool->Prewarm(arrow, 5), 5u);
  EXPECT_EQ(pool->InstanceCount(arrow), 5u);
  EXPECT_EQ(pool->Count(), 0);
  EXPECT_EQ(pool->Prewarm(arrow, 3), 0u);
  const std::size_t objects = engine_->world().ObjectCount();
  std::vector<Pellet*> out;
  out.reserve(5);
  pool->Despawn(Spawn(arrow));  // the first typed spawn learns the cast
  testsupport::StartCountingAllocations();
  for (int i = 0; i < 5; ++i) out.push_back(Spawn(arrow));
  EXPECT_EQ(testsupport::StopCountingAllocations(), 0);
  EXPECT_EQ(engine_->world().ObjectCount(), objects);
  for (Pellet* p : out) {
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->gameObject()->activeInHierarchy());
  }
  ASSERT_NE(Spawn(arrow), nullptr);
  EXPECT_EQ(pool->InstanceCount(arrow), 6u);
  EXPECT_EQ(pool->Prewarm(bare, 2), 0u) << "a template with no PoolPrefab fills nothing";
}

// ---------------------------------------------------------------------------------------------
// Steady play

// Making an instance may allocate; after that the pool's own lists never do, not even for the
// first despawns after the pool has grown. (A parent's child list grows once the first time it
// holds that many instances, hence one round of play before the steady rounds are counted.)
TEST_F(PoolTest, AWarmedUpPoolAllocatesNothing) {
  GameObject* hero = GameObject::Create("Hero");
  std::vector<Pellet*> busiest;
  for (int i = 0; i < 6; ++i) busiest.push_back(Spawn(arrow, i % 2 == 0 ? nullptr : &hero->transform()));
  busiest.push_back(Spawn(shell));
  const std::size_t made = pool->InstanceCount(arrow) + pool->InstanceCount(shell);

  testsupport::StartCountingAllocations();
  pool->Despawn(busiest[3]);
  pool->Despawn(busiest[0]);
  pool->DespawnAll();
  EXPECT_EQ(testsupport::StopCountingAllocations(), 0) << "despawning after the pool grew";

  bool ok = true;
  const auto round = [&] {
    Pellet* a = Spawn(arrow);
    Pellet* b = Spawn(arrow, &hero->transform());
    Pellet* c = Spawn(shell, &hero->transform());
    ok = ok && a != nullptr && b != nullptr && c != nullptr;
    pool->Despawn(b);
    ok = ok && Spawn(arrow) != nullptr;
    pool->Despawn(a);
    pool->DespawnAll();
    for (int i = 0; i < 6; ++i) ok = Spawn(arrow) != nullptr && ok;
    pool->DespawnAll();
  };
  round();
  testsupport::StartCountingAllocations();
  for (int i = 0; i < 50; ++i) round();
  EXPECT_EQ(testsupport::StopCountingAllocations(), 0) << "steady rounds";
  EXPECT_TRUE(ok);
  EXPECT_EQ(pool->InstanceCount(arrow) + pool->InstanceCount(shell), made);
}

// A hero from a hero pool keeps room for what a fight hangs on it: that many sparks hung on it,
// each left under it when it goes back to its pool, grow no child list; an object from a pool
// without that room grows its list.
TEST_F(PoolTest, AHeroPoolsHeroCarriesItsRoomWithoutGrowingItsChildList) {
  GameObject::Create("PlayerPool(Clone)")->AddComponent<PlayerPool>();
  ASSERT_NE(PlayerPool::pool, nullptr);
  EXPECT_EQ(PlayerPool::pool->carriedRoom, SpawnPool::kHeroCarriedRoom);
  Template heroTemplate{"Hero", Builds<Pellet>()};
  PoolPrefab* hero = PlayerPool::pool->Spawn(heroTemplate);
  Pellet* plain = Spawn(arrow);
  ASSERT_TRUE(hero != nullptr && plain != nullptr);
  constexpr std::size_t kRoom = SpawnPool::kHeroCarriedRoom;
  pool->Prewarm(spark, kRoom);
  std::vector<PoolPrefab*> sparks;
  sparks.reserve(kRoom);
  const auto hang = [&](Transform& on) {
    sparks.clear();
    for (std::size_t i = 0; i < kRoom; ++i) sparks.push_back(pool->Spawn(spark, &on));
    for (PoolPrefab* s : sparks) pool->Despawn(s);
  };
  testsupport::StartCountingAllocations();
  hang(hero->transform());
  EXPECT_EQ(testsupport::StopCountingAllocations(), 0);
  EXPECT_EQ(hero->transform().childCount(), static_cast<int>(kRoom)) << "gone back, they stay its children";
  testsupport::StartCountingAllocations();
  hang(plain->transform());
  EXPECT_GT(testsupport::StopCountingAllocations(), 0) << "no room kept";
}

// ---------------------------------------------------------------------------------------------
// The holders

struct HolderCase {
  const char* name;
  std::function<engine::Component*(GameObject&)> add;
  std::function<SpawnPool*()> published;
  std::function<void(engine::Component&)> start;  // the start-up component's call; null if none
  engine::TimeDomain domain;
};

template <class Holder>
HolderCase Holds(const char* name, engine::TimeDomain domain, bool startedByInit = false) {
  HolderCase c{name, [](GameObject& o) -> engine::Component* { return o.AddComponent<Holder>(); },
               [] { return Holder::pool; }, nullptr, domain};
  if constexpr (requires(Holder& h) { h.OnStart(); }) {
    if (startedByInit) c.start = [](engine::Component& h) { dynamic_cast<Holder&>(h).OnStart(); };
  }
  return c;
}

void PrintTo(const HolderCase& c, std::ostream* os) { *os << c.name; }

class HolderTest : public PoolTest, public testing::WithParamInterface<HolderCase> {};

TEST_P(HolderTest, PublishesItsPoolInItsDomain) {
  const HolderCase& c = GetParam();
  GameObject* object = GameObject::Create(c.name);
  engine::Component* holderComponent = c.add(*object);
  if (c.start) {
    EXPECT_EQ(c.published(), nullptr) << "made before the start-up call";
    c.start(*holderComponent);
    c.start(*holderComponent);  // a second call makes no second pool
  }
  SpawnPool* published = c.published();
  ASSERT_NE(published, nullptr);
  EXPECT_EQ(published->gameObject(), object);
  std::vector<SpawnPool*> pools;
  object->GetComponents(pools);
  EXPECT_EQ(pools.size(), 1u);
  EXPECT_EQ(object->Domain(), c.domain);
  // Instances live under the holder, so they run on its clock.
  PoolPrefab* spawned = published->Spawn(arrow);
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned->gameObject()->Domain(), c.domain);
  EXPECT_EQ(published->PoolName(), std::string(c.name).substr(0, std::string(c.name).find("Pool")));
}

INSTANTIATE_TEST_SUITE_P(
    Six, HolderTest,
    testing::Values(Holds<SkillPool>("SkillPool", engine::TimeDomain::Game),
                    Holds<EffectPool>("EffectPool", engine::TimeDomain::Game),
                    Holds<EffectSoundPool>("EffectSoundPool", engine::TimeDomain::Interface),
                    Holds<EnemyPool>("EnemyPool", engine::TimeDomain::Game),
                    Holds<PlayerPool>("PlayerPool", engine::TimeDomain::Game),
                    Holds<UIPool>("UIPool", engine::TimeDomain::Interface, true)),
    [](const testing::TestParamInfo<HolderCase>& info) { return std::string(info.param.name); });

TEST_F(PoolTest, PoolNameDropsEveryPoolAndCloneMark) {
  holder->name = "PoolEffectPool(Clone)(Clone)";
  EXPECT_EQ(pool->PoolName(), "Effect");
}

}  // namespace
}  // namespace game
