#include "game/core/ads/NoticeLine.hpp"

#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

NoticeLine* NoticeLine::Build(engine::Transform* canvas) {
  namespace w = widgets;
  engine::GameObject* root = w::Node(canvas, "NoticeLine", {0, -300}, {560, 60});
  root->SetDomain(engine::TimeDomain::Interface);
  auto* notice = root->AddComponent<NoticeLine>();
  notice->source = [] { return engine::Platform::TakeNotice(); };
  engine::Image* box = w::Panel(&root->transform(), "NoticeBox", {0, 0}, {560, 60});
  // A notice never takes a press meant for a button beneath it.
  box->raycastTarget = false;
  notice->box = box->gameObject();
  notice->label = w::Label(&box->transform(), "NoticeText", "", {0, 0}, {540, 56}, 28);
  notice->box->SetActive(false);
  return notice;
}

void NoticeLine::Update() {
  if (box == nullptr || label == nullptr) return;
  if (std::string text = source ? source() : std::string(); !text.empty()) {
    label->text = std::move(text);
    box->SetActive(true);
    left_ = kShowSeconds;
    return;
  }
  if (left_ <= 0) return;
  left_ -= engine::Time::unscaledDeltaTime;
  // Sixty frames' worth of 1/60 in single precision falls a hair short of a whole second.
  if (left_ <= 1e-4f) {
    left_ = 0;
    box->SetActive(false);
  }
}

}  // namespace game
