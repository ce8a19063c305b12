/*
 * Turns the gunner's clip events into pooled objects and keeps his locks and flags in step with
 * them. A skill press starts a clip, and the clip's events then spawn the grenade, the shot, the
 * trap or the shells. The reload and the barrage outlast a single call, so onReload, skill4Count
 * and inUltimate_ carry their state between callbacks. A stun, push, throw or tie runs CutUltimate
 * before the shared handling.
 */
#include "game/heroes/omrik/OmrikAnim.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/core/data/EventName.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/omrik/OmrikBullets.hpp"
#include "game/heroes/omrik/OmrikTraps.hpp"

namespace game {

// --- Life --------------------------------------------------------------------------------------

void OmrikAnim::OnSpawn() {
  RangeHeroAnim::OnSpawn();
  // The last life may have ended in the middle of aiming, so the line is hidden and its laser
  // emptied before he can aim again.
  if (lineSkill2 != nullptr) lineSkill2->SetActive(false);
  if (aimLine != nullptr) aimLine->laser = {};
  // A life cut short by the pool leaves these behind: a reload whose timer ended with the
  // object, traps that went back to the pool without their own end, a barrage half done.
  onReload = false;
  traps.clear();
  skill4Count = 0;
  inUltimate_ = false;
}

void OmrikAnim::Move() {
  if (isDie) return;
  RangePlayer::Move();
  // The walk runs faster while a speed burst is on.
  PlayWalk();
}

void OmrikAnim::Die() {
  if (isDie) return;
  // The early return above makes a second call harmless to the steps here. Clearing inUltimate_
  // afterwards keeps a late completion of the barrage clip from acting on it.
  RangeHeroAnim::Die();
  StopLaser();
  inUltimate_ = false;
}

// --- The gun cycle -----------------------------------------------------------------------------

const std::string& OmrikAnim::AttackClip(int number) const {
  switch (number) {
    case 1: return attack1;
    case 2: return attack2;
    case 3: return attack3;
    default: return attack4;
  }
}

const std::shared_ptr<engine::AudioClip>* OmrikAnim::AttackAudio(int number) const {
  // The first three shots share one sound and the fourth has its own.
  return number == kShots ? &atk4 : &atk123;
}

void OmrikAnim::BasicHit(int number) {
  const engine::Template* prefab = number == kShots ? bullet4 : normalBullet;
  if (prefab == nullptr || SkillPool::pool == nullptr) return;
  auto* bullet = SkillPool::pool->SpawnAs<OmrikNormalBullet>(*prefab);
  if (bullet == nullptr) return;
  if (bullet->weapon != nullptr) {
    RangeWeapon& w = *bullet->weapon;
    // The fourth shot scales his damage before arming the weapon: a factor of 1.5 on 20 damage
    // arms it with 30.
    w.damage = number == kShots ? ArmBasicHit(w, true, rateBullet4 * static_cast<float>(damage))
                                : ArmBasicHit(w, true, damage);
  }
  engine::Vector3 start = transform().position();
  // From x 5 the bullet starts at 4 when he faces left and at 6 when he faces right.
  start.x += isLeft ? -kShotAhead : kShotAhead;
  start.y += number == 3 ? kThirdShotHeight : kShotHeight;
  bullet->OnSpawn(*this, start, isLeft);
}

bool OmrikAnim::NextStage(const std::string& clip) {
  // Only the fourth shot's clip is handled here, and it returns true even when he is thrown,
  // stunned or dead; then no reload starts.
  if (clip != attack4) return false;
  // The fourth shot is followed by the reload: the attack stays locked, walking and skills are
  // free at once.
  if (isThrownAway || isStun || isDie) return true;
  Reload();
  // A tied gunner may reload and use skills, but his walk stays locked for as long as the tie
  // holds it.
  if (!isTied) lockedMove = false;
  lockedSkill = false;
  StartRoutine(AddSpeedAttack4());
  return true;
}

void OmrikAnim::Reload() {
  lockedAttack = true;
  engine::TrackEntry* entry = Play(EntityAnim::main, reload, false);
  // The timer lasts as long as the reload clip. If no clip could be played, the wait is 0 seconds.
  StartRoutine(OnReload(entry != nullptr ? entry->duration() : 0.0f));
  onReload = true;
}

bool OmrikAnim::JustReloading() const {
  return !isDie && !lockedSkill && !isStun && !isThrownAway && !isKnockBack;
}

engine::Routine OmrikAnim::OnReload(float seconds) {
  co_await engine::WaitSeconds{seconds};
  // Cleared even while something else holds him, because HoldsAttackLock answers with this flag
  // and would otherwise go on reporting a reload whose timer is over.
  onReload = false;
  // Whatever holds him now (a skill, the dash, a stun, a push, a throw) frees the attack when
  // it ends; a dead gunner stays locked.
  if (JustReloading()) lockedAttack = false;
}

engine::Routine OmrikAnim::AddSpeedAttack4() { co_await AddSpeed(rateAddSpeed, timeAddSpeed); }

// --- Completion and start ----------------------------------------------------------------------

void OmrikAnim::OnComplete(engine::TrackEntry& trackEntry) {
  // inUltimate_ is still set only if nothing cut the barrage short, so the ground marker is not
  // brought back twice. A dead gunner's marker stays hidden.
  if (trackEntry.animationName() == skill4 && inUltimate_) {
    inUltimate_ = false;
    if (cd != nullptr && !isDie) cd->SetActive(true);
  }
  RangeHeroAnim::OnComplete(trackEntry);
}

void OmrikAnim::OnStart(engine::TrackEntry& trackEntry) {
  RangeHeroAnim::OnStart(trackEntry);
  // Each barrage counts its shells from 0, even if the one before it was cut off after one or two.
  if (trackEntry.animationName() == skill4) skill4Count = 0;
}

// --- Events ------------------------------------------------------------------------------------

void OmrikAnim::OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) {
  const std::string& clip = trackEntry.animationName();
  if (clip == skill1) {
    if (e.name != EventName::attack || grenadeSkill1 == nullptr || SkillPool::pool == nullptr) return;
    auto* grenade = SkillPool::pool->SpawnAs<OmrikSkill1>(*grenadeSkill1);
    if (grenade == nullptr) return;
    engine::Vector3 at = transform().position();
    at.x += isLeft ? -kGrenadeOffset.x : kGrenadeOffset.x;
    at.y += kGrenadeOffset.y;
    grenade->OnSpawn(*this, at, isLeft);
  } else if (clip == skill2) {
    if (e.name == EventName::call) {
      DrawAimLine();
    } else if (e.name == EventName::attack) {
      PlaySound(skill3Audio);
      if (lineSkill2 != nullptr) lineSkill2->SetActive(false);
      FireAimedShot();
    }
  } else if (clip == skill3) {
    if (e.name == EventName::call) PlaceTrap();
  } else if (clip == skill4) {
    if (e.name != EventName::call) return;
    // The count picks the shell. At 0 the first shell starts a frame later, at 1 the second starts
    // 0.22 higher, and at 2 the other shell kind starts 0.3 higher.
    if (skill4Count == 0) {
      StartRoutine(SpawnSkill41());
    } else {
      SpawnShell(skill4Count == 2 ? skill4Bullet2 : skill4Bullet1, skill4Count == 2 ? kThirdShellRise : kSecondShellRise);
    }
  }
}

// --- Skills ------------------------------------------------------------------------------------

void OmrikAnim::Skill1() {
  RangeHeroAnim::Skill1();
  PressSkill(1, {&skill1, false, true, UseMark::UserHeroOnly});
}

void OmrikAnim::Skill2() {
  RangeHeroAnim::Skill2();
  PressSkill(2, {&skill2, false, true, UseMark::None});
}

void OmrikAnim::Skill3() {
  RangeHeroAnim::Skill3();
  PressSkill(3, {&skill3, false, true, UseMark::None, false, kFastClipFactor});
}

void OmrikAnim::Skill4() {
  RangeHeroAnim::Skill4();
  // A refused press ends here, so it neither spends the cooldown nor hides the ground marker.
  if (!PressSkill(4, {&skill4, true, false, UseMark::None, true})) return;
  // The cooldown starts once he is out of reach of every weapon.
  StartCooldownSkill4();
  if (cd != nullptr) cd->SetActive(false);
  inUltimate_ = true;
}

// --- Skill 2, aim and shot ---------------------------------------------------------------------

engine::Vector3 OmrikAnim::AimLineEnd() const {
  // Without a camera the line runs a screen's width of the battlefield.
  constexpr float kNoCameraLength = 10;
  float ahead = kNoCameraLength;
  const engine::Camera* camera = engine::Camera::main();
  if (camera != nullptr && skill2Point != nullptr) {
    const float muzzle = skill2Point->position().x;
    const float left = camera->centre().x - camera->halfExtents().x;
    const float right = camera->centre().x + camera->halfExtents().x;
    // Only the stretch in front of the muzzle counts. With the muzzle at x 2 and the right edge at
    // 8 he has 6 units facing right; a muzzle already past the edge gives 0, not a negative
    // length.
    ahead = std::max(0.0f, isLeft ? muzzle - left : right - muzzle);
  }
  // The end point is in his own frame, so a world length has to be divided by his scale: 6 units
  // at scale 2 become 3. The absolute value drops the sign that mirroring gives, and a scale of 0
  // skips the division.
  const float scale = std::fabs(transform().lossyScale().x);
  if (scale > 0) ahead /= scale;
  // Ahead is negative x in his frame, whichever way he faces, since mirroring turns the line with
  // him. Without a camera at scale 1 the end lies at x -11.2.
  return {-ahead - kAimBeyondEdge, kAimEndHeight, 0};
}

void OmrikAnim::DrawAimLine() {
  if (lineSkill2 == nullptr || aimLine == nullptr) return;
  lineSkill2->SetActive(true);
  aimLine->OnSpawn();
  if (aimLine->line == nullptr) return;
  // Both ends are given in his local frame; without a muzzle child the line starts at his origin.
  const engine::Vector3 start = skill2Point != nullptr ? skill2Point->localPosition : engine::Vector3{};
  aimLine->line->SetPositions(start, AimLineEnd());
}

void OmrikAnim::StopLaser() {
  if (aimLine != nullptr) aimLine->StopLaser();
}

void OmrikAnim::FireAimedShot() {
  if (skill2Bullet == nullptr || SkillPool::pool == nullptr) return;
  auto* shot = SkillPool::pool->SpawnAs<OmrikSkill2Bullet>(*skill2Bullet);
  if (shot == nullptr) return;
  engine::Vector3 at = transform().position();
  at.x += isLeft ? -kAimedShotOffset.x : kAimedShotOffset.x;
  at.y += kAimedShotOffset.y;
  shot->OnSpawn(*this, at, isLeft);
}

// --- Skill 3, traps ----------------------------------------------------------------------------

void OmrikAnim::PlaceTrap() {
  if (trap == nullptr || SkillPool::pool == nullptr) return;
  auto* placed = SkillPool::pool->SpawnAs<OmrikTrap>(*trap);
  if (placed == nullptr) return;
  placed->transform().SetPosition(transform().position());
  // It slides the way he faces.
  placed->moveLeft = transform().localScale.x > 0;
  placed->OnSpawn(*this);
  // The life is read after OnSpawn, so the entry holds the number the trap has once it is started.
  traps.push_back({placed, placed->life});
  // The new trap is added first, so the list briefly holds three; the constructor reserved room
  // for that.
  if (static_cast<int>(traps.size()) <= kMaxTraps) return;
  // The oldest goes without exploding, but only while it is still the trap he placed: a pooled
  // trap may since have ended and come back as someone else's.
  const PlacedTrap oldest = traps.front();
  // The entry leaves the list before the trap is despawned, so the list is already back to two
  // when the pool takes the trap.
  traps.erase(traps.begin());
  OmrikTrap& t = *oldest.trap;
  if (t.gameObject()->activeSelf() && t.omrik == this && t.life == oldest.life) SkillPool::pool->Despawn(&t);
}

void OmrikAnim::ForgetTrap(const OmrikTrap& ended, std::uint32_t life) {
  // Both the pointer and the life must match. If a trap placed with life 5 now runs as life 6, the
  // end of life 5 must not remove the entry for life 6. No match leaves the list as it is.
  auto entry = std::find_if(traps.begin(), traps.end(),
                            [&](const PlacedTrap& p) { return p.trap == &ended && p.life == life; });
  if (entry != traps.end()) traps.erase(entry);
}

// --- Skill 4, the shells -----------------------------------------------------------------------

engine::Routine OmrikAnim::SpawnSkill41() {
  co_await engine::NextFrame{};
  SpawnShell(skill4Bullet1, 0);
}

void OmrikAnim::SpawnShell(const engine::Template* shell, float rise) {
  // Counted before the checks, so a shell that cannot be spawned still moves the barrage on and
  // the next event picks the right one.
  skill4Count += 1;
  if (shell == nullptr || skill4Pos == nullptr || SkillPool::pool == nullptr) return;
  auto* spawned = SkillPool::pool->SpawnAs<OmrikSkill4Bullet>(*shell);
  if (spawned == nullptr) return;
  engine::Vector3 at = skill4Pos->position();
  at.y += rise;
  spawned->OnSpawn(*this, at);
}

void OmrikAnim::CutUltimate() {
  // Without a running barrage this does nothing, so each interruption can call it freely. The flag
  // is dropped first, and a later completion of the clip then leaves the marker alone.
  if (!inUltimate_) return;
  inUltimate_ = false;
  if (cd != nullptr && !isThrownAway && !isDie) cd->SetActive(true);
}

// --- What cuts him short -----------------------------------------------------------------------

void OmrikAnim::KnockBack() {
  if (isDie) return;
  // Runs before the shared push, while the barrage flag still tells whether there is a barrage to
  // end.
  CutUltimate();
  RangeHeroAnim::KnockBack();
  StopLaser();
}

void OmrikAnim::Stun(float time) {
  if (isDie) return;
  CutUltimate();
  RangeHeroAnim::Stun(time);
  StopLaser();
}

void OmrikAnim::StartThroughAway(float timeEfx) {
  CutUltimate();
  RangeHeroAnim::StartThroughAway(timeEfx);
  StopLaser();
}

void OmrikAnim::Tied(float time) {
  CutUltimate();
  RangeHeroAnim::Tied(time);
}

}  // namespace game
