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
std::vector<Canvas*>& Canvases() {
  static std::vector<Canvas*> all;
  return all;
}
}  // namespace

Canvas::Canvas(CanvasMode mode) : mode_(mode) {
  Canvases().push_back(this);
  entries_.reserve(128);
  clips_.reserve(8);
  draws_.reserve(128);
}

Canvas::~Canvas() {
  auto& all = Canvases();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Canvas*>& Canvas::All() { return Canvases(); }

void Canvas::Awake() {
  if (mode_ == CanvasMode::World) {
    Vector3& s = transform().localScale;
    s = {s.x * kWorldUnitsPerCanvasUnit, s.y * kWorldUnitsPerCanvasUnit, s.z};
  }
}

float Canvas::scaleFactor() const {
  if (mode_ == CanvasMode::World) return 1.0f;
  float w = static_cast<float>(Screen::width()) / std::max(1.0f, referenceResolution.x);
  float h = static_cast<float>(Screen::height()) / std::max(1.0f, referenceResolution.y);
  float m = Clamp01(matchWidthOrHeight);
  return std::exp(std::log(w) * (1 - m) + std::log(h) * m);
}

Rect Canvas::rootRect() const {
  if (mode_ == CanvasMode::World) return RectTransform::LocalRectOf(*gameObject());
  float s = scaleFactor();
  float w = static_cast<float>(Screen::width()) / s, h = static_cast<float>(Screen::height()) / s;
  return Rect{-w * 0.5f, -h * 0.5f, w, h};
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
    if (const Canvas* c = t->gameObject()->GetComponent<Canvas>(); c != nullptr && c->enabled()) return false;
  }
  return true;
}

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* found = nullptr;
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c != nullptr && c->enabled()) found = c;
  }
  return found;
}

void Canvas::Rebuild(uint64_t claimPass) {
  Transform& t = transform();
  if (mode_ == CanvasMode::Screen) {
    float s = scaleFactor();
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
  entries_.clear();
  clips_.clear();
  draws_.clear();
  List(t, -1, claimPass);
}

void Canvas::Layout(Transform& t, bool isRoot) {
  GameObject& o = *t.gameObject();
  const auto& comps = o.components();
  for (std::size_t i = 0; i < comps.size(); ++i) {
    if (auto* ui = dynamic_cast<UIBehaviour*>(comps[i].get()); ui != nullptr && ui->enabled()) ui->OnLayout();
  }
  Rect own = isRoot ? rootRect() : RectTransform::LocalRectOf(o);
  for (Transform* child : t.children()) {
    GameObject& c = *child->gameObject();
    if (!c.activeSelf()) continue;
    if (RectTransform* rt = c.GetComponent<RectTransform>(); rt != nullptr && rt->useAnchors) rt->ApplyAnchors(own);
    Layout(*child, false);
  }
  for (std::size_t i = 0; i < comps.size(); ++i) {
    if (auto* ui = dynamic_cast<UIBehaviour*>(comps[i].get()); ui != nullptr && ui->enabled()) ui->OnLayoutDone();
  }
}

void Canvas::List(Transform& t, int clip, uint64_t claimPass) {
  GameObject& o = *t.gameObject();
  Entry entry{&o, clip, false};
  bool clips = false;
  const auto& comps = o.components();
  for (std::size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (auto* ui = dynamic_cast<UIBehaviour*>(c)) {
      if (!ui->enabled()) continue;
      entry.raycast = entry.raycast || ui->IsRaycastTarget();
      clips = clips || ui->ClipsChildren();
      draws_.push_back(DrawItem{ui, nullptr, clip});
    } else if (auto* r = dynamic_cast<Renderer*>(c); r != nullptr && r != this) {
      r->Claim(claimPass);
      if (r->drawable()) draws_.push_back(DrawItem{nullptr, r, clip});
    }
  }
  entries_.push_back(entry);
  int childClip = clip;
  if (clips) {
    Vector2 corners[4];
    RectTransform::WorldCorners(o, corners);
    Clip box{corners[0], corners[0]};
    for (Vector2 p : corners) {
      box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
      box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    if (clip >= 0) {
      const Clip& outer = clips_[static_cast<std::size_t>(clip)];
      box.min = {std::max(box.min.x, outer.min.x), std::max(box.min.y, outer.min.y)};
      box.max = {std::min(box.max.x, outer.max.x), std::min(box.max.y, outer.max.y)};
    }
    clips_.push_back(box);
    childClip = static_cast<int>(clips_.size()) - 1;
  }
  for (Transform* child : t.children()) {
    if (child->gameObject()->activeSelf()) List(*child, childClip, claimPass);
  }
}

void Canvas::PrepareDraw(uint64_t pass) {
  if (isRootCanvas()) Rebuild(pass);
}

void Canvas::Draw(DrawContext& context) {
  if (!isRootCanvas()) return;
  int current = -1;
  for (const DrawItem& d : draws_) {
    if (d.clip != current) {
      current = d.clip;
      if (current < 0) {
        context.ClearClip();
      } else {
        const Clip& c = clips_[static_cast<std::size_t>(current)];
        context.SetClip(c.min, c.max);
      }
    }
    if (d.ui != nullptr) {
      if (d.ui->isActiveAndEnabled()) d.ui->DrawUI(context);
    } else if (d.renderer->drawable()) {
      d.renderer->Draw(context);
    }
  }
  context.ClearClip();
}

bool Canvas::ScreenToDrawSpace(Vector2 screen, Vector2& out) const {
  if (mode_ == CanvasMode::Screen) {
    out = screen;
    return true;
  }
  const Camera* cam = Camera::main();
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
  return t.InverseTransformPoint(transform().TransformPoint(canvasPoint));
}

bool Canvas::InClip(int clip, Vector2 p) const {
  if (clip < 0) return true;
  const Clip& c = clips_[static_cast<std::size_t>(clip)];
  return p.x >= c.min.x && p.x <= c.max.x && p.y >= c.min.y && p.y <= c.max.y;
}

GameObject* Canvas::Raycast(Vector2 screen) const {
  Vector2 p;
  if (!ScreenToDrawSpace(screen, p)) return nullptr;
  for (std::size_t i = entries_.size(); i-- > 0;) {
    const Entry& e = entries_[i];
    if (!e.raycast || !e.object->activeInHierarchy() || !InClip(e.clip, p)) continue;
    Vector2 local = e.object->transform().InverseTransformPoint(p);
    if (RectTransform::LocalRectOf(*e.object).Contains(local)) return e.object;
  }
  return nullptr;
}

}  // namespace engine
