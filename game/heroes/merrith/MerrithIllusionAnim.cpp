#include "game/heroes/merrith/MerrithIllusionAnim.hpp"

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/EnemyAI.hpp"
#include "game/core/data/SkillData.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/merrith/MerrithAnim.hpp"

namespace game {

namespace {
const std::string kComputerSkin = "white";
const std::string kUserSkin = "black";
}  // namespace

void MerrithIllusionAnim::Awake() {
  PlayerAnim::Awake();
  // A decoy is built when the match starts (the skill pool's fill) and first spawned in the
  // fight, where its spawn copies its hero's rows of the skill and cooldown tables: their room is
  // made now, so that copy allocates nothing.
  // Struck, it carries marks and sparks as a hero does, in a list with a hero's room.
  transform().ReserveChildren(transform().children().size() + SpawnPool::kHeroCarriedRoom);
  const ControlGame* cg = ControlGame::ins;
  if (cg == nullptr) return;
  if (const SkillInformation* row = cg->skillData.Find(heroID)) skillDamageRate.reserve(row->skillDamageRate.size());
  if (const CooldownInformation* row = cg->cooldownSkillData.Find(heroID)) skillCooldown.reserve(row->timeCooldown.size());
}

void MerrithIllusionAnim::OnSpawn(MerrithAnim& owner) {
  const bool computer = owner.gameObject()->tag == Tags::enemy;
  if (anim != nullptr) {
    // A fresh skeleton in the side's look; the spawn below keeps the skin it starts with.
    anim->initialSkinName = computer ? kComputerSkin : kUserSkin;
    (void)anim->Initialize(true);
  }
  merrith = &owner;
  // Her hero id, so the spawn finds her rows in the skill tables.
  heroID = owner.heroID;
  hp = owner.hp;
  maxHP = owner.maxHP;
  if (computer) {
    gameObject()->tag = Tags::enemy;
    MerrithAnim::ShowBar(hpBar, true);
    UpdateHPBar();
  } else {
    gameObject()->tag = Tags::player;
    MerrithAnim::ShowBar(hpBar, false);
  }
  OnSpawn();
}

void MerrithIllusionAnim::OnSpawn() {
  PlayerAnim::OnSpawn();
  // It draws in front of what stands behind it, as a hero of its lane does.
  if (auto* renderer = GetComponent<engine::Renderer>()) renderer->sortingOrder = EnemyAI::kSortingBase - lane;
  // Its bar reads left to right whichever way it walks; it keeps that facing all its life.
  if (hpBar != nullptr) hpBar->transform().localScale = transform().localScale;
  lifeCoroutine_ = StartRoutine(DespawnByTime());
  Move();
}

engine::Routine MerrithIllusionAnim::DespawnByTime() {
  co_await engine::WaitSeconds{timeSkill2};
  lifeCoroutine_ = {};
  // The hero base gives back a mark or a tie that hangs on the decoy.
  PlayerAnim::OnDespawn();
  if (SkillPool::pool != nullptr && gameObject()->activeSelf()) SkillPool::pool->Despawn(this);
}

void MerrithIllusionAnim::Move() {
  PlayerAnim::Move();
  if (anim == nullptr) return;
  anim->state().ClearTracks();
  anim->state().SetAnimation(0, isUlti ? move_ULT : move, true);
}

void MerrithIllusionAnim::Update() {
  // It walks on in the facing it started with, every frame of its life, whatever happens to it.
  const float direction = transform().localScale.x < 0 ? 1.0f : -1.0f;
  engine::Vector3 p = transform().position();
  p.x += direction * speed * engine::Time::deltaTime;
  transform().SetPosition(p);
}

void MerrithIllusionAnim::OnComplete(engine::TrackEntry& trackEntry) {
  PlayerAnim::OnComplete(trackEntry);
  const std::string& clip = trackEntry.animationName();
  if (clip == attack1 || clip == attack2 || clip == attack3) attackCount = 0;
  if (clip == move || clip == move_ULT || clip == skill2 || clip == skill2_ULT || clip == stun || clip == die) return;
  if (clip == mix_hit) {
    isHit = false;
    return;
  }
  if (clip == knock_back || isThrownAway || isStun) return;
  // Death is final for a decoy too: it slides on, but nothing frees it.
  if (isDie) return;
  lockedAttack = false;
  if (!isTied) lockedMove = false;
  lockedSkill = false;
  Idle();
}

void MerrithIllusionAnim::KnockBack() {
  PlayerAnim::KnockBack();
  lockedAttack = true;
  lockedSkill = true;
  lockedMove = true;
  if (anim == nullptr) return;
  anim->skeleton().SetToSetupPose();
  anim->state().ClearTrack(EntityAnim::main);
  anim->state().SetAnimation(EntityAnim::main, isUlti ? knock_back_ULT : knock_back, true);
}

void MerrithIllusionAnim::Stun(float time) {
  PlayerAnim::Stun(time);
  if (anim != nullptr) {
    anim->state().ClearTrack(EntityAnim::main);
    anim->state().SetAnimation(EntityAnim::main, isUlti ? stun_ULT : stun, true);
  }
  StopStun();
  StartStun(time);
}

void MerrithIllusionAnim::StartStun(float time) {
  if (stunCoroutine) return;
  stunCoroutine = StartRoutine(OnStun(time));
}

void MerrithIllusionAnim::StopStun() {
  if (!stunCoroutine) return;
  StopRoutine(stunCoroutine);
  stunCoroutine = {};
}

engine::Routine MerrithIllusionAnim::OnStun(float time) {
  co_await engine::WaitSeconds{time};
  if (!isThrownAway) {
    lockedAttack = false;
    if (!isTied) lockedMove = false;
    lockedSkill = false;
    Idle();
  }
  isStun = false;
  Idle();
  stunCoroutine = {};
}

}  // namespace game
