// The skeleton loader from any text: a document that is not a skeleton is refused with a
// message; one that loads can be posed at any time of each of its animations.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/SkeletonData.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json document = nlohmann::json::parse(fuzzsupport::Text(data, size), nullptr, false);
  if (document.is_discarded()) return 0;
  std::string error;
  const auto skeleton = engine::SkeletonData::Parse(document, "fuzz.json", error);
  if (skeleton == nullptr) {
    if (error.empty()) std::abort();
    return 0;
  }
  (void)skeleton->MaxAttachmentPoints();
  for (const engine::BoneData& bone : skeleton->bones) {
    // Every parent is an earlier bone.
    if (&bone - skeleton->bones.data() <= bone.parent) std::abort();
  }
  for (const engine::Animation& animation : skeleton->animations) {
    for (const engine::Timeline& timeline : animation.timelines) {
      if (timeline.bone < 0 || timeline.bone >= static_cast<int>(skeleton->bones.size())) std::abort();
      for (float t : {-1.0f, 0.0f, animation.duration * 0.5f, animation.duration, animation.duration + 1}) {
        (void)timeline.Sample(t);
      }
    }
  }
  return 0;
}
