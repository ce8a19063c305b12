// The physics phase and the bookkeeping behind trigger events: collider slots, the layer matrix,
// the set of touching pairs, and the exits held for the next phase.
#include "engine/physics/PhysicsSystem.hpp"

#include <algorithm>
#include <bit>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace engine {

namespace {

constexpr float kMinMass = 1e-4f;
constexpr uint32_t kAllLayers = 0xffffffffu;
// Plenty for a battlefield; growing past them is allowed, only slower once.
constexpr std::size_t kReservedColliders = 512;
constexpr std::size_t kReservedPairs = 2048;
constexpr std::size_t kReservedEvents = 512;
// Box2D's own pools (bodies, fixtures, shapes and contacts in its block allocator, the tree's
// nodes, the broad phase's move and pair buffers) grow by heap blocks as a fight reaches new
// peaks; a world starts with them grown to this many colliders, in huddles of this many that all
// touch each other (some 1,800 contacts at once), so a fight's frames never grow them.
constexpr int kWarmColliders = 512;
constexpr int kWarmHuddle = 8;

int LayerOf(const GameObject& object) {
  return object.layer >= 0 && object.layer < PhysicsSystem::kLayerCount ? object.layer : 0;
}

uint64_t GroupOf(const GameObject& object) {
  const Rigidbody2D* body = PhysicsSystem::FindRigidbody(object);
  return body != nullptr ? body->gameObject()->id() : object.id();
}

bool HandlesTriggers(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (c->handlesTriggers()) return true;
  }
  return false;
}

bool Involves(const uint64_t key, const uint32_t serial) {
  return static_cast<uint32_t>(key >> 32) == serial || static_cast<uint32_t>(key) == serial;
}

bool ValidLayer(int layer) {
  return layer >= 0 && layer < PhysicsSystem::kLayerCount;
}

}  // namespace

bool PhysicsSystem::Filter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  if (system_.warming_) return true;
  const uintptr_t a = fixtureA->GetUserData().pointer, b = fixtureB->GetUserData().pointer;
  if (a >= system_.slots_.size() || b >= system_.slots_.size()) return false;
  const Slot& sa = system_.slots_[a];
  const Slot& sb = system_.slots_[b];
  return (sa.heard || sb.heard) && sa.group != sb.group && system_.LayersMeet(sa.layer, sb.layer);
}

PhysicsSystem::PhysicsSystem() : world_(b2Vec2(0.0f, -9.81f)) {
  std::fill(std::begin(meets_), std::end(meets_), kAllLayers);
  world_.SetAllowSleeping(false);
  world_.SetContinuousPhysics(false);  // triggers only: there is no tunnelling to prevent
  world_.SetContactFilter(&filter_);
  // No force is ever put on a Box2D body (rigid bodies are moved here), so a step need not walk
  // every body to clear them.
  world_.SetAutoClearForces(false);
  slots_.reserve(kReservedColliders);
  freeSlots_.reserve(kReservedColliders);
  onSlots_.reserve(kReservedColliders / 64);
  bodies_.reserve(kReservedColliders);
  touching_.reserve(kReservedPairs);
  current_.reserve(kReservedPairs);
  entered_.reserve(kReservedPairs);
  pendingExits_.reserve(kReservedEvents);
  delivering_.reserve(kReservedEvents);
  flushing_.reserve(kReservedEvents);
  outline_.points.reserve(64);
  WarmUp();
}

void PhysicsSystem::WarmUp() {
  warming_ = true;
  std::vector<b2Body*> bodies;
  bodies.reserve(kWarmColliders);
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  b2FixtureDef fixture;
  fixture.shape = &box;
  fixture.isSensor = true;
  fixture.density = 0;
  for (int i = 0; i < kWarmColliders; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.gravityScale = 0;
    // Huddles far apart, the bodies of one a little apart so that every pair of them overlaps.
    const int huddle = i / kWarmHuddle;
    def.position.Set(static_cast<float>(huddle) * 10.0f, static_cast<float>(i % kWarmHuddle) * 0.05f);
    b2Body* body = world_.CreateBody(&def);
    body->CreateFixture(&fixture);
    bodies.push_back(body);
  }
  world_.Step(0, 0, 0);
  for (b2Body* body : bodies) world_.DestroyBody(body);
  warming_ = false;
}

PhysicsSystem::~PhysicsSystem() {
  // Objects kept across loads outlive the systems; leave them nothing to call back into.
  for (Slot& s : slots_) {
    if (s.collider != nullptr) s.collider->system_ = nullptr;
  }
  for (Rigidbody2D* b : bodies_) b->system_ = nullptr;
}

PhysicsSystem* PhysicsSystem::Current() {
  Engine* engine = Engine::Current();
  return engine != nullptr ? &engine->System<PhysicsSystem>() : nullptr;
}

Rigidbody2D* PhysicsSystem::FindRigidbody(const GameObject& object) {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (Rigidbody2D* body = t->gameObject()->GetComponent<Rigidbody2D>()) return body;
  }
  return nullptr;
}

bool PhysicsSystem::Heard(const GameObject& object) {
  if (HandlesTriggers(object)) return true;
  const Rigidbody2D* body = FindRigidbody(object);
  return body != nullptr && body->gameObject() != &object && HandlesTriggers(*body->gameObject());
}

// ---- layer matrix and settings ----

bool PhysicsSystem::LayersMeet(int layerA, int layerB) const {
  return ((meets_[layerA] >> layerB) & 1u) != 0;
}

void PhysicsSystem::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
    Log::Warning("IgnoreLayerCollision(", layerA, ", ", layerB, "): layers run from 0 to 31");
    return;
  }
  if (GetIgnoreLayerCollision(layerA, layerB) == ignore) return;
  const uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
  if (ignore) {
    meets_[layerA] &= ~bitB;
    meets_[layerB] &= ~bitA;
  } else {
    meets_[layerA] |= bitB;
    meets_[layerB] |= bitA;
  }
  // Box2D decides a pair once; make it ask again, and look for pairs it skipped, at the next step.
  for (Slot& s : slots_) {
    if (s.body == nullptr) continue;
    for (b2Fixture* f = s.body->GetFixtureList(); f != nullptr; f = f->GetNext()) f->Refilter();
    s.placed = false;
  }
}

bool PhysicsSystem::GetIgnoreLayerCollision(int layerA, int layerB) const {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return !LayersMeet(layerA, layerB);
}

Vector2 PhysicsSystem::gravity() const {
  const b2Vec2 g = world_.GetGravity();
  return {g.x, g.y};
}

void PhysicsSystem::SetGravity(Vector2 value) {
  world_.SetGravity(b2Vec2(value.x, value.y));
}

// ---- registration ----

void PhysicsSystem::Register(Collider2D& collider) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
    onSlots_.resize((slots_.size() + 63) / 64, 0);
    // Room for the outlines a bounding box switches between, so that taking a larger one during
    // play asks nothing of the heap.
    slots_.back().outline.points.reserve(kOutlinePointsReserved);
    slots_.back().shapes.polygons.reserve(kOutlinePiecesReserved);
  }
  Slot& s = slots_[index];
  s.collider = &collider;
  s.serial = ++nextSerial_;
  s.built = false;
  s.fixturesStale = true;
  s.placed = false;
  s.layer = LayerOf(*collider.gameObject());
  s.group = GroupOf(*collider.gameObject());
  s.heard = Heard(*collider.gameObject());
  s.chain = 0;  // looked up again at the first placing
  s.warnedNotFinite = false;

  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.gravityScale = 0;
  def.allowSleep = false;
  def.fixedRotation = true;
  def.enabled = false;  // until OnEnable
  s.body = world_.CreateBody(&def);

  collider.system_ = this;
  collider.slot_ = index;
  collider.serial_ = s.serial;
  ++colliderCount_;
}

void PhysicsSystem::Enable(Collider2D& collider) {
  Slot& s = slots_[collider.slot_];
  s.body->SetEnabled(true);  // Box2D pairs it at the start of the next step
  onSlots_[collider.slot_ / 64] |= uint64_t{1} << (collider.slot_ % 64);
}

void PhysicsSystem::Disable(Collider2D& collider) {
  Slot& s = slots_[collider.slot_];
  if (!s.body->IsEnabled()) return;
  s.body->SetEnabled(false);
  onSlots_[collider.slot_ / 64] &= ~(uint64_t{1} << (collider.slot_ % 64));
  ExitTouchingPairs(s.serial);
}

void PhysicsSystem::Destroyed(Collider2D& collider) {
  Disable(collider);
  // After this there is no collider to name as `other`, so its exits cannot wait for the phase.
  FlushExitsOf(collider.serial_);
  Release(collider.slot_);
}

void PhysicsSystem::Forget(Collider2D& collider) {
  // Torn down without OnDestroy (the world is going): its pairs end silently.
  const uint32_t serial = collider.serial_;
  touching_.erase(std::remove_if(touching_.begin(), touching_.end(),
                                 [serial](const ContactPair& p) { return Involves(p.key, serial); }),
                  touching_.end());
  Release(collider.slot_);
}

void PhysicsSystem::Release(uint32_t index) {
  Slot& s = slots_[index];
  if (s.body != nullptr) world_.DestroyBody(s.body);
  if (s.collider != nullptr) s.collider->system_ = nullptr;
  s.body = nullptr;
  s.collider = nullptr;
  s.serial = 0;
  s.shapes.Clear();
  s.built = false;
  onSlots_[index / 64] &= ~(uint64_t{1} << (index % 64));
  freeSlots_.push_back(index);
  --colliderCount_;
}

void PhysicsSystem::Register(Rigidbody2D& body) {
  bodies_.push_back(&body);
  body.system_ = this;
}

void PhysicsSystem::Unregister(Rigidbody2D& body) {
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
  body.system_ = nullptr;
}

// ---- the phase ----

void PhysicsSystem::OnPhysics() {
  IntegrateBodies();
  PlaceColliders();
  world_.Step(0, 0, 0);
  // Exits held since the last phase go first, then what this step found.
  delivering_.swap(pendingExits_);
  CollectContacts(delivering_);
  for (std::size_t i = 0; i < delivering_.size(); ++i) Deliver(delivering_[i]);
  delivering_.clear();
}

void PhysicsSystem::IntegrateBodies() {
  const float dt = Time::kFrameSeconds;
  const Vector2 g = gravity();
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody2D& b = *bodies_[i];
    if (!b.isActiveAndEnabled()) continue;
    if (!b.isKinematic) {
      b.velocity += g * (b.gravityScale * dt);
      b.velocity += b.force_ * (dt / std::max(b.mass, kMinMass));
    }
    b.force_ = {};
    if (b.velocity.x == 0 && b.velocity.y == 0) continue;
    Transform& t = b.transform();
    Vector3 p = t.position();
    p.x += b.velocity.x * dt;
    p.y += b.velocity.y * dt;
    t.SetPosition(p);
  }
}

WorldPose PhysicsSystem::Refresh(uint32_t index) {
  Slot& s = slots_[index];
  const WorldPose pose = ComputeWorldPose(s.collider->transform());
  if (!pose.finite) return pose;
  s.collider->WriteOutline(outline_);
  if (s.built && outline_.SameAs(s.outline) && SameShapeMap(pose.shape, s.shapeMap)) return pose;
  s.outline.CopyFrom(outline_);
  std::copy(std::begin(pose.shape), std::end(pose.shape), s.shapeMap);
  BuildShapes(s.outline, s.shapeMap, s.shapes);
  s.built = true;
  s.fixturesStale = true;
  if (!s.outline.circle && s.outline.points.size() < 3) {
    Log::Warning("the polygon collider on '", s.collider->gameObject()->name,
                 "' has fewer than 3 points: it touches nothing");
  }
  return pose;
}

void PhysicsSystem::PlaceColliders() {
  for (std::size_t word = 0; word < onSlots_.size(); ++word) {
    for (uint64_t bits = onSlots_[word]; bits != 0; bits &= bits - 1) {
      PlaceCollider(static_cast<uint32_t>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
    }
  }
}

void PhysicsSystem::PlaceCollider(uint32_t i) {
  Slot& s = slots_[i];
  if (s.collider == nullptr || !s.body->IsEnabled()) return;
  const WorldPose pose = Refresh(i);
  if (!pose.finite) {
    // Box2D would assert on it; the collider stays where it was last seen.
    if (!s.warnedNotFinite) {
      Log::Warning("the collider on '", s.collider->gameObject()->name,
                   "' has a position that is not a number");
    }
    s.warnedNotFinite = true;
    return;
  }
  const int layer = LayerOf(*s.collider->gameObject());
  const bool sameChain = pose.chain == s.chain;
  const uint64_t group = sameChain ? s.group : GroupOf(*s.collider->gameObject());
  const bool heard = sameChain ? s.heard : Heard(*s.collider->gameObject());
  const bool refilter = layer != s.layer || group != s.group || heard != s.heard;
  s.layer = layer;
  s.group = group;
  s.heard = heard;
  s.chain = pose.chain;
  if (refilter && !s.fixturesStale) {
    for (b2Fixture* f = s.body->GetFixtureList(); f != nullptr; f = f->GetNext()) f->Refilter();
    s.placed = false;
  }
  if (!s.placed || pose.position != s.placedPosition || pose.angle != s.placedAngle) {
    // Placing also tells the world to pair moved proxies before this step's contact update.
    s.body->SetTransform(pose.position, pose.angle);
    s.placed = true;
    s.placedPosition = pose.position;
    s.placedAngle = pose.angle;
  }
  if (s.fixturesStale) RebuildFixtures(i);
}

void PhysicsSystem::RebuildFixtures(uint32_t index) {
  Slot& s = slots_[index];
  while (b2Fixture* f = s.body->GetFixtureList()) s.body->DestroyFixture(f);
  b2FixtureDef def;
  def.isSensor = true;
  def.density = 0;
  def.friction = 0;
  def.userData.pointer = index;
  for (const b2PolygonShape& p : s.shapes.polygons) {
    def.shape = &p;
    s.body->CreateFixture(&def);
  }
  if (s.shapes.hasCircle) {
    def.shape = &s.shapes.circle;
    s.body->CreateFixture(&def);
  }
  s.fixturesStale = false;
}

PhysicsSystem::ContactPair PhysicsSystem::MakePair(uint32_t slotA, uint32_t serialA, uint32_t slotB,
                                                   uint32_t serialB) {
  if (serialB < serialA) {
    std::swap(slotA, slotB);
    std::swap(serialA, serialB);
  }
  return {(static_cast<uint64_t>(serialA) << 32) | serialB, slotA, slotB};
}

void PhysicsSystem::CollectContacts(std::vector<TriggerEvent>& out) {
  current_.clear();
  for (b2Contact* c = world_.GetContactList(); c != nullptr; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    const uintptr_t a = c->GetFixtureA()->GetUserData().pointer, b = c->GetFixtureB()->GetUserData().pointer;
    if (a >= slots_.size() || b >= slots_.size()) continue;
    const Slot& sa = slots_[a];
    const Slot& sb = slots_[b];
    if (sa.collider == nullptr || sb.collider == nullptr) continue;
    current_.push_back(MakePair(static_cast<uint32_t>(a), sa.serial, static_cast<uint32_t>(b), sb.serial));
  }
  const auto byKey = [](const ContactPair& x, const ContactPair& y) { return x.key < y.key; };
  std::sort(current_.begin(), current_.end(), byKey);
  // Pieces of one concave polygon touch the same collider through several contacts.
  current_.erase(std::unique(current_.begin(), current_.end(),
                             [](const ContactPair& x, const ContactPair& y) { return x.key == y.key; }),
                 current_.end());

  entered_.clear();
  std::size_t i = 0, j = 0;
  while (i < touching_.size() || j < current_.size()) {
    if (j == current_.size() || (i < touching_.size() && touching_[i].key < current_[j].key)) {
      out.push_back({touching_[i++], false});
    } else if (i == touching_.size() || current_[j].key < touching_[i].key) {
      entered_.push_back(current_[j++]);
    } else {
      ++i;
      ++j;
    }
  }
  for (const ContactPair& p : entered_) out.push_back({p, true});
  touching_.swap(current_);
}

void PhysicsSystem::ExitTouchingPairs(uint32_t serial) {
  auto keep = touching_.begin();
  for (const ContactPair& p : touching_) {
    if (Involves(p.key, serial)) {
      pendingExits_.push_back({p, false});
    } else {
      *keep++ = p;
    }
  }
  touching_.erase(keep, touching_.end());
}

void PhysicsSystem::FlushExitsOf(uint32_t serial) {
  // A handler may destroy more (a scene load); work on a batch of our own.
  std::vector<TriggerEvent> batch;
  batch.swap(flushing_);
  batch.clear();
  auto keep = pendingExits_.begin();
  for (const TriggerEvent& e : pendingExits_) {
    if (Involves(e.pair.key, serial)) {
      batch.push_back(e);
    } else {
      *keep++ = e;
    }
  }
  pendingExits_.erase(keep, pendingExits_.end());
  for (std::size_t i = 0; i < batch.size(); ++i) Deliver(batch[i]);
  batch.clear();
  if (batch.capacity() > flushing_.capacity()) flushing_.swap(batch);
}

// ---- delivery ----

bool PhysicsSystem::Alive(uint32_t slot, uint32_t serial) const {
  return slot < slots_.size() && slots_[slot].collider != nullptr && slots_[slot].serial == serial;
}

void PhysicsSystem::Deliver(const TriggerEvent& event) {
  const ContactPair& p = event.pair;
  const auto lo = static_cast<uint32_t>(p.key >> 32), hi = static_cast<uint32_t>(p.key);
  // A side torn down without OnDestroy leaves no collider to name: the event has no meaning left.
  if (!Alive(p.slotLo, lo) || !Alive(p.slotHi, hi)) return;
  SendToSide(p.slotLo, lo, p.slotHi, hi, event.enter);
  SendToSide(p.slotHi, hi, p.slotLo, lo, event.enter);
}

void PhysicsSystem::SendToSide(uint32_t selfSlot, uint32_t selfSerial, uint32_t otherSlot,
                               uint32_t otherSerial, bool enter) {
  if (!Alive(selfSlot, selfSerial) || !Alive(otherSlot, otherSerial)) return;
  GameObject* own = slots_[selfSlot].collider->gameObject();
  SendToObject(*own, selfSlot, selfSerial, otherSlot, otherSerial, enter);
  if (!Alive(selfSlot, selfSerial)) return;
  // Looked up after the own object's handlers, which may have moved it under another body.
  Rigidbody2D* body = FindRigidbody(*slots_[selfSlot].collider->gameObject());
  if (body != nullptr && body->gameObject() != own) {
    SendToObject(*body->gameObject(), selfSlot, selfSerial, otherSlot, otherSerial, enter);
  }
}

void PhysicsSystem::SendToObject(GameObject& object, uint32_t selfSlot, uint32_t selfSerial,
                                 uint32_t otherSlot, uint32_t otherSerial, bool enter) {
  // Every handler may deactivate things, so the object is checked right before each call. The
  // object itself stays alive while the sending collider does (it is that object or an ancestor).
  for (std::size_t i = 0;; ++i) {
    if (!Alive(selfSlot, selfSerial) || !Alive(otherSlot, otherSerial)) return;
    if (!object.activeInHierarchy() || i >= object.components().size()) return;
    Component& target = *object.components()[i];
    Collider2D& other = *slots_[otherSlot].collider;
    if (enter) {
      target.OnTriggerEnter2D(other);
    } else {
      target.OnTriggerExit2D(other);
    }
  }
}

// ---- the overlap query ----

int PhysicsSystem::OverlapCollider(const Collider2D& collider, std::vector<Collider2D*>& out) {
  out.clear();
  if (collider.system_ != this) return 0;
  const uint32_t self = collider.slot_;
  if (!slots_[self].body->IsEnabled()) return 0;
  const WorldPose pose = Refresh(self);
  if (!pose.finite) return 0;
  const b2Transform xf = pose.ToBox2D();
  b2AABB bounds;
  if (!slots_[self].shapes.Bounds(xf, bounds)) return 0;
  const GameObject& object = *collider.gameObject();
  const int layer = LayerOf(object);
  const uint64_t group = GroupOf(object);

  for (uint32_t i = 0; i < slots_.size(); ++i) {
    if (i == self || slots_[i].collider == nullptr || !slots_[i].body->IsEnabled()) continue;
    const GameObject& otherObject = *slots_[i].collider->gameObject();
    if (!LayersMeet(layer, LayerOf(otherObject)) || GroupOf(otherObject) == group) continue;
    const WorldPose otherPose = Refresh(i);
    if (!otherPose.finite) continue;
    const b2Transform otherXf = otherPose.ToBox2D();
    b2AABB otherBounds;
    if (!slots_[i].shapes.Bounds(otherXf, otherBounds) || !b2TestOverlap(bounds, otherBounds)) continue;
    if (slots_[self].shapes.Overlaps(xf, slots_[i].shapes, otherXf)) out.push_back(slots_[i].collider);
  }
  std::sort(out.begin(), out.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->serial_ < b->serial_; });
  return static_cast<int>(out.size());
}

}  // namespace engine
