// Canvas layout, listing, drawing and hit testing.
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace engine {

namespace {
// Multiplying after the xor makes the result depend on the order of the values as well as on what
// they are. Unsigned overflow simply wraps.
uint32_t Mix(uint32_t h, uint32_t v) { return (h ^ v) * 16777619u; }

std::vector<Canvas*>& Canvases() {
  static std::vector<Canvas*> all;
  return all;
}
}  // namespace

Canvas::Canvas(CanvasMode mode) : mode_(mode) {
  Canvases().push_back(this);
  // Room for a screen's tree, or a world canvas's few controls (a bar, a label), made with the
  // canvas, so that its first layout (often its first draw, mid-match for a pooled one) asks
  // nothing of the heap.
  const std::size_t room = mode == CanvasMode::World ? 16 : 128;
  entries_.reserve(room);
  draws_.reserve(room);
  snapshot_.reserve(room);
  eachFrame_.reserve(room / 4);
  clips_.reserve(8);
}

Canvas::~Canvas() {
  auto& all = Canvases();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  // A canvas that is gone may have been the reason another one was no root, so the remembered
  // answers are dropped. There is no search for canvases below as in NoteSwitch; the cost is one
  // more walk up for each canvas asked.
  ++switches_;
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  NoteSwitch();
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  NoteSwitch();
}

void Canvas::NoteSwitch() const {
  // Only a canvas below this one can stop or start standing on its own: most switches (a
  // floating label shown, a bar hidden) leave every known answer as it was.
  for (const Canvas* c : Canvases()) {
    // One count is enough however many canvases stand below, so the search ends at the first.
    if (c != this && c->transform().IsChildOf(transform())) {
      ++switches_;
      return;
    }
  }
}

const std::vector<Canvas*>& Canvas::All() { return Canvases(); }

void Canvas::Awake() {
  if (mode_ == CanvasMode::World) {
    Vector3& s = transform().localScale;
    // The scale is multiplied, not replaced, so a size set on the object beforehand still counts.
    // Running this twice would shrink the canvas twice.
    s = {s.x * kWorldUnitsPerCanvasUnit, s.y * kWorldUnitsPerCanvasUnit, s.z};
  }
}

// The width and height ratios are blended through their logarithms, a weighted geometric mean, so
// twice as wide and half as high cancel out. With a reference of 800x1200 and a screen of
// 1600x600, w is 2 and h is 0.5; a match of 0.5 gives 1, where a plain average would give 1.25.
// Match 0 follows the width alone, 1 the height alone.
float Canvas::scaleFactor() const {
  if (mode_ == CanvasMode::World) return 1.0f;
  float w = static_cast<float>(Screen::width()) / std::max(1.0f, referenceResolution.x);
  float h = static_cast<float>(Screen::height()) / std::max(1.0f, referenceResolution.y);
  float m = Clamp01(matchWidthOrHeight);
  return std::exp(std::log(w) * (1 - m) + std::log(h) * m);
}

// For a screen canvas this is the screen in canvas units, centred on the origin: 1920x1080 at a
// factor of 2 gives x -480, y -270, width 960, height 540.
Rect Canvas::rootRect() const {
  if (mode_ == CanvasMode::World) return RectTransform::LocalRectOf(*gameObject());
  float s = scaleFactor();
  float w = static_cast<float>(Screen::width()) / s, h = static_cast<float>(Screen::height()) / s;
  return Rect{-w * 0.5f, -h * 0.5f, w, h};
}

bool Canvas::isRootCanvas() const {
  // Asked for every canvas several times a frame; the answer holds until an object changes
  // parent or a canvas is switched. Asked of an active canvas, every ancestor is active, so each
  // switch of an ancestor's canvas calls its OnEnable or OnDisable.
  if (rootKnown_ && rootKnownAt_ == Transform::TreeVersion() && rootSwitches_ == switches_) return root_;
  root_ = true;
  // An ancestor's canvas counts only while enabled, so a canvas under a switched-off one stands on
  // its own. The first enabled one settles the answer and ends the walk.
  for (const Transform* t = transform().parent(); t != nullptr && root_; t = t->parent()) {
    if (const Canvas* c = t->gameObject()->GetComponent<Canvas>(); c != nullptr && c->enabled()) root_ = false;
  }
  rootKnownAt_ = Transform::TreeVersion();
  rootSwitches_ = switches_;
  rootKnown_ = true;
  return root_;
}

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* found = nullptr;
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    // No stop at the first match: each enabled canvas further up replaces the last, so the
    // outermost wins. The object's own canvas counts too, and null means there is none.
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c != nullptr && c->enabled()) found = c;
  }
  return found;
}

// The order matters: the root is placed first, Layout then settles every rect, and only then does
// List record them. A snapshot taken before Layout would differ from the tree Layout leaves
// behind, and Changed would ask for another rebuild. A claimPass of 0 means no claim.
void Canvas::Rebuild(uint64_t claimPass) {
  Transform& t = transform();
  if (mode_ == CanvasMode::Screen) {
    float s = scaleFactor();
    // The canvas's origin goes to the middle of the screen, matching the centred rect that
    // rootRect gives.
    t.localPosition = {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0};
    t.localScale = {s, s, 1};
    t.localRotation = 0;
    if (RectTransform* rt = GetComponent<RectTransform>()) {
      Rect r = rootRect();
      rt->size = {r.width, r.height};
      rt->pivot = {0.5f, 0.5f};
      rt->useAnchors = false;
    }
  }
  Layout(t, true);
  // The lists refer to each other by index, so they are emptied together. Clearing keeps their
  // capacity, so rebuilding a tree of the same size allocates nothing for them.
  entries_.clear();
  clips_.clear();
  draws_.clear();
  snapshot_.clear();
  eachFrame_.clear();
  List(t, -1, true);
  screenWidth_ = Screen::width();
  screenHeight_ = Screen::height();
  laidReference_ = referenceResolution;
  laidMatch_ = matchWidthOrHeight;
  laidOut_ = true;
  ++layouts_;
  if (claimPass != 0) Claim(claimPass);
}

bool Canvas::RefreshLayout() {
  if (Changed()) {
    Rebuild();
    return true;
  }
  // Nothing was rebuilt, so Layout did not call OnLayoutDone; the components that want it each
  // frame get it here. After a rebuild they have already had it.
  for (UIBehaviour* ui : eachFrame_) {
    if (ui->isActiveAndEnabled()) ui->OnLayoutDone();
  }
  return false;
}

void Canvas::Claim(uint64_t pass) {
  for (const DrawItem& d : draws_) {
    // Only plain renderers are claimed, UI items having none. Draw draws these itself, at their
    // place in the canvas's order.
    if (d.renderer != nullptr) d.renderer->Claim(pass);
  }
}

// Runs down the tree and back up: OnLayout comes before an object's rect is read and before its
// children are laid out, OnLayoutDone after the whole subtree has its places.
void Canvas::Layout(Transform& t, bool isRoot) {
  GameObject& o = *t.gameObject();
  const auto& comps = o.components();
  for (std::size_t i = 0; i < comps.size(); ++i) {
    if (auto* ui = KnownCast<UIBehaviour>(comps[i].get()); ui != nullptr && ui->enabled()) ui->OnLayout();
  }
  Rect own = isRoot ? rootRect() : RectTransform::LocalRectOf(o);
  for (Transform* child : t.children()) {
    GameObject& c = *child->gameObject();
    if (!c.activeSelf()) continue;
    // Anchors are applied before going down, because the child's own children are anchored to the
    // rect this gives it.
    if (RectTransform* rt = c.GetComponent<RectTransform>(); rt != nullptr && rt->useAnchors) rt->ApplyAnchors(own);
    Layout(*child, false);
  }
  for (std::size_t i = 0; i < comps.size(); ++i) {
    if (auto* ui = KnownCast<UIBehaviour>(comps[i].get()); ui != nullptr && ui->enabled()) ui->OnLayoutDone();
  }
}

Canvas::Snapshot Canvas::Take(GameObject& o, bool isRoot, uint32_t firstDraw, uint32_t drawCount) const {
  Snapshot s{};
  s.object = &o;
  s.active = o.activeSelf();
  // An inactive object is recorded by identity and state alone. ChangedBelow stops at it too, so
  // changes inside a hidden subtree cost no layout until it is shown.
  if (!s.active) return s;
  const Transform& t = o.transform();
  // The root's own place is the screen's (a screen canvas) or the world's (a world canvas): the
  // layout inside does not depend on it.
  if (!isRoot) {
    s.position = t.localPosition;
    s.scale = t.localScale;
    s.rotation = t.localRotation;
  }
  s.children = static_cast<uint32_t>(t.children().size());
  s.components = static_cast<uint32_t>(o.components().size());
  s.rect = o.GetComponent<RectTransform>();
  if (s.rect != nullptr) {
    s.size = s.rect->size;
    s.pivot = s.rect->pivot;
    s.anchors = s.rect->useAnchors;
    s.anchorMin = s.rect->anchorMin;
    s.anchorMax = s.rect->anchorMax;
    s.anchoredPosition = s.rect->anchoredPosition;
    s.sizeDelta = s.rect->sizeDelta;
  }
  s.firstDraw = firstDraw;
  s.drawCount = drawCount;
  s.state = StateOf(firstDraw, drawCount);
  return s;
}

// Folds the switch and LayoutState of an object's UI components into one number, which
// ChangedBelow compares with a fresh one. Plain renderers are left out: turning one on or off
// needs no new layout, as Draw asks each whether it is drawable. The range must already be in
// draws_.
uint32_t Canvas::StateOf(uint32_t firstDraw, uint32_t drawCount) const {
  uint32_t state = 2166136261u;
  for (uint32_t i = firstDraw; i < firstDraw + drawCount; ++i) {
    const UIBehaviour* ui = draws_[i].ui;
    if (ui != nullptr) state = Mix(Mix(state, ui->enabled() ? 1u : 2u), ui->LayoutState());
  }
  return state;
}

// Lists an object before its children and siblings in order, so a later index is drawn on top.
// Raycast and Covers walk backwards for that reason, and ChangedBelow must visit objects in this
// same order.
void Canvas::List(Transform& t, int clip, bool isRoot) {
  GameObject& o = *t.gameObject();
  const auto first = static_cast<uint32_t>(draws_.size());
  bool clips = false;
  const auto& comps = o.components();
  for (std::size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (auto* ui = KnownCast<UIBehaviour>(c)) {
      // Listed switched off too: the draw and the hit test ask whether it is on.
      clips = clips || (ui->enabled() && ui->ClipsChildren());
      if (ui->layoutDoneEachFrame()) eachFrame_.push_back(ui);
      draws_.push_back(DrawItem{ui, nullptr, clip});
    } else if (auto* r = KnownCast<Renderer>(c); r != nullptr && r != this) {
      // The canvas is a Renderer as well; listing itself would make Draw call itself. A nested
      // canvas is listed, but its Draw returns at once because it is not a root.
      draws_.push_back(DrawItem{nullptr, r, clip});
    }
  }
  const auto count = static_cast<uint32_t>(draws_.size()) - first;
  // The entry keeps the clip it was given: an object that clips limits its children, not its own
  // drawing or hits.
  entries_.push_back(Entry{&o, clip, first, count});
  snapshot_.push_back(Take(o, isRoot, first, count));
  int childClip = clip;
  if (clips) {
    Vector2 corners[4];
    RectTransform::WorldCorners(o, corners);
    const Transform& own = transform();
    // Clips are kept in the canvas's own space, so moving the canvas needs no new layout. A
    // rotated object gives the upright box around its four corners.
    Vector2 p0 = own.InverseTransformPoint(corners[0]);
    Clip box{p0, p0};
    for (Vector2 p : corners) {
      p = own.InverseTransformPoint(p);
      box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
      box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    // A nested clip is cut down to the part inside the outer one: 50 to 150 within 0 to 100 leaves
    // 50 to 100. The reference must not be used after the push_back below, which may move the
    // vector.
    if (clip >= 0) {
      const Clip& outer = clips_[static_cast<std::size_t>(clip)];
      box.min = {std::max(box.min.x, outer.min.x), std::max(box.min.y, outer.min.y)};
      box.max = {std::min(box.max.x, outer.max.x), std::min(box.max.y, outer.max.y)};
    }
    clips_.push_back(box);
    childClip = static_cast<int>(clips_.size()) - 1;
  }
  for (Transform* child : t.children()) {
    GameObject& c = *child->gameObject();
    if (c.activeSelf()) {
      List(*child, childClip, false);
    } else {
      // A hidden child leaves one record and nothing of its subtree, enough for Changed to notice
      // when it is shown.
      snapshot_.push_back(Take(c, false, 0, 0));
    }
  }
}

bool Canvas::Changed() {
  if (!laidOut_) return true;
  if (mode_ == CanvasMode::Screen &&
      (Screen::width() != screenWidth_ || Screen::height() != screenHeight_ ||
       referenceResolution.x != laidReference_.x || referenceResolution.y != laidReference_.y ||
       matchWidthOrHeight != laidMatch_)) {
    return true;
  }
  std::size_t next = 0;
  // The walk moves next past each record it matches, so records left over mean that objects have
  // gone from the end of the tree.
  return ChangedBelow(transform(), next, true) || next != snapshot_.size();
}

bool Canvas::ChangedBelow(Transform& t, std::size_t& next, bool isRoot) {
  if (next >= snapshot_.size()) return true;
  const Snapshot& was = snapshot_[next];
  GameObject& o = *t.gameObject();
  if (was.object != &o || was.active != o.activeSelf()) return true;
  ++next;
  if (!was.active) return false;
  if (was.components != o.components().size() || was.children != t.children().size()) return true;
  // The root is exempt because Take leaves its place unset; compared here, it would look changed.
  if (!isRoot && (t.localPosition != was.position || t.localScale != was.scale || t.localRotation != was.rotation))
    return true;
  if (const RectTransform* r = was.rect) {
    if (r->size != was.size || r->pivot != was.pivot || r->useAnchors != was.anchors ||
        r->anchorMin != was.anchorMin || r->anchorMax != was.anchorMax ||
        r->anchoredPosition != was.anchoredPosition || r->sizeDelta != was.sizeDelta) {
      return true;
    }
  }
  if (StateOf(was.firstDraw, was.drawCount) != was.state) return true;
  for (Transform* child : t.children()) {
    if (ChangedBelow(*child, next, false)) return true;
  }
  return false;
}

void Canvas::PrepareDraw(uint64_t pass) {
  // Covers may have moved the start during an earlier pass, so it is reset before Covers is asked
  // again. A canvas that is not a root stops here, its items being in the root's lists.
  drawFrom_ = 0;
  if (!isRootCanvas()) return;
  RefreshLayout();
  Claim(pass);
}

bool Canvas::Covers(DrawContext& context, Vector2 min, Vector2 max) {
  if (mode_ != CanvasMode::Screen || !isRootCanvas()) return false;
  // Searches from the top item down, so the first match hides the most: if item 6 of 10 covers the
  // area, Draw starts at 6 and skips 0 to 5. Clipped items are passed over, since their clip may
  // cut them short of the area.
  for (std::size_t i = draws_.size(); i-- > 0;) {
    const DrawItem& d = draws_[i];
    if (d.ui == nullptr || d.clip >= 0 || !d.ui->isActiveAndEnabled()) continue;
    if (d.ui->CoversScreen(context, min, max)) {
      drawFrom_ = i;
      return true;
    }
  }
  return false;
}

void Canvas::Draw(DrawContext& context) {
  if (!isRootCanvas()) return;
  const Transform& own = transform();
  int current = -1;
  // The min keeps the start within the list should it have become shorter since Covers set it.
  for (std::size_t i = std::min(drawFrom_, draws_.size()); i < draws_.size(); ++i) {
    const DrawItem& d = draws_[i];
    if (d.clip != current) {
      current = d.clip;
      if (current < 0) {
        context.ClearClip();
      } else {
        // The clip's corners through the canvas's place now.
        const Clip& c = clips_[static_cast<std::size_t>(current)];
        const Vector2 a = own.TransformPoint(c.min), b = own.TransformPoint(c.max);
        // A negative scale swaps the corners, so the smaller and larger coordinates are sorted out
        // again.
        context.SetClip({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
      }
    }
    if (d.ui != nullptr) {
      if (d.ui->isActiveAndEnabled()) d.ui->DrawUI(context);
    } else if (d.renderer->drawable()) {
      d.renderer->Draw(context);
    }
  }
  // The last item may have been clipped; what is drawn after this canvas must not inherit that.
  context.ClearClip();
}

bool Canvas::ScreenToDrawSpace(Vector2 screen, Vector2& out) const {
  if (mode_ == CanvasMode::Screen) {
    out = screen;
    return true;
  }
  const Camera* cam = Camera::main();
  // A world canvas can be hit only through the main camera; without one there is no point to give,
  // and Raycast finds nothing.
  if (cam == nullptr) return false;
  out = cam->ScreenToWorldPoint(screen);
  return true;
}

Vector2 Canvas::DrawSpaceToScreen(Vector2 point) const {
  if (mode_ == CanvasMode::Screen) return point;
  const Camera* cam = Camera::main();
  return cam != nullptr ? cam->WorldToScreenPoint(point) : point;
}

Vector2 Canvas::DrawSpaceToCanvas(Vector2 point) const { return transform().InverseTransformPoint(point); }

Vector2 Canvas::CanvasToLocal(const Transform& t, Vector2 canvasPoint) const {
  // Goes through draw space, the one space both transforms share.
  return t.InverseTransformPoint(transform().TransformPoint(canvasPoint));
}

bool Canvas::InClip(int clip, Vector2 p) const {
  // p in the canvas's own space.
  if (clip < 0) return true;
  const Clip& c = clips_[static_cast<std::size_t>(clip)];
  // The edges count as inside, so a point exactly on the border can still be hit.
  return p.x >= c.min.x && p.x <= c.max.x && p.y >= c.min.y && p.y <= c.max.y;
}

bool Canvas::RaycastTarget(const Entry& e) const {
  for (uint32_t i = e.firstDraw; i < e.firstDraw + e.drawCount; ++i) {
    const UIBehaviour* ui = draws_[i].ui;
    if (ui != nullptr && ui->enabled() && ui->IsRaycastTarget()) return true;
  }
  return false;
}

GameObject* Canvas::Raycast(Vector2 screen) const {
  Vector2 p;
  if (!ScreenToDrawSpace(screen, p)) return nullptr;
  const Vector2 inCanvas = DrawSpaceToCanvas(p);
  // The last entry is on top, so the first match going backwards is the object seen at that point.
  // Entries come from the last layout, hence the fresh check that the object is still active.
  for (std::size_t i = entries_.size(); i-- > 0;) {
    const Entry& e = entries_[i];
    if (!e.object->activeInHierarchy() || !InClip(e.clip, inCanvas) || !RaycastTarget(e)) continue;
    // The point is taken into the object's own space, so a rotated or scaled rect is tested by its
    // true shape. The clip test needs the canvas's space instead.
    Vector2 local = e.object->transform().InverseTransformPoint(p);
    if (RectTransform::LocalRectOf(*e.object).Contains(local)) return e.object;
  }
  return nullptr;
}

}  // namespace engine
