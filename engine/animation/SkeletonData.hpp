// Skeleton assets: bones with their setup pose and drawn shapes, skins, bounding boxes and
// animations, read from one JSON file per skeleton (format in docs/skeleton-format.md), and a
// cache so every figure of a kind shares one copy.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

enum class ShapeKind : uint8_t { None, Box, Circle, Polygon };

// What a bone draws, in bone space. A box is stored as its four corners so drawing treats it
// like any polygon.
struct AttachmentData {
  ShapeKind kind = ShapeKind::None;
  std::vector<Vector2> points;  // box corners or polygon points
  Vector2 centre{};             // circle
  float radius = 0;             // circle
  int slot = -1;                // colour slot, index into SkeletonData::slots
};

struct BoneData {
  std::string name;
  int parent = -1;  // always an earlier bone, so one pass computes the world pose
  float x = 0, y = 0, rotation = 0, length = 0, scaleX = 1, scaleY = 1;
  AttachmentData attachment;
};

// A skin's colour for every bone, already resolved against the default skin.
struct SkinData {
  std::string name;
  std::vector<Color> boneColors;
};

struct BoundingBoxData {
  std::string name;
  int bone = -1;
  std::vector<Vector2> points;  // bone space, at least 3
};

struct EventData {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

enum class BoneChannel : uint8_t { Rotation, X, Y, ScaleX, ScaleY };

struct Keyframe {
  float time = 0;
  float value = 0;
};

// One keyed channel of one bone; keys sorted by time, sampled with linear interpolation and
// held flat before the first and after the last key.
struct Timeline {
  int bone = -1;
  BoneChannel channel = BoneChannel::Rotation;
  std::vector<Keyframe> keys;
  [[nodiscard]] float Sample(float time) const;
};

// The span of animation time during which a bounding box is shown: start <= t < end.
struct BoxWindow {
  int box = -1;
  float start = 0, end = 0;
};

struct Animation {
  std::string name;
  float duration = 0;
  std::vector<EventData> events;  // sorted by time
  std::vector<BoxWindow> boxWindows;
  std::vector<Timeline> timelines;
};

class SkeletonData final {
 public:
  // Reads one skeleton file; nullptr and an error naming the file and the field on failure.
  [[nodiscard]] static std::shared_ptr<const SkeletonData> Load(const std::string& path, std::string& error);
  // The same from a parsed document; `source` names it in errors.
  [[nodiscard]] static std::shared_ptr<const SkeletonData> Parse(const nlohmann::json& document,
                                                                 const std::string& source,
                                                                 std::string& error);

  std::string source;
  std::vector<BoneData> bones;
  std::vector<std::string> slots;
  std::vector<int> drawOrder;   // bone indices, back to front
  std::vector<SkinData> skins;  // skins[0] is "default"
  std::vector<BoundingBoxData> boundingBoxes;
  std::vector<Animation> animations;

  [[nodiscard]] int FindBone(const std::string& name) const;
  [[nodiscard]] int FindSlot(const std::string& name) const;
  [[nodiscard]] int FindBoundingBox(const std::string& name) const;
  [[nodiscard]] const SkinData* FindSkin(const std::string& name) const;
  [[nodiscard]] const Animation* FindAnimation(const std::string& name) const;
  [[nodiscard]] std::size_t MaxAttachmentPoints() const;

 private:
  friend class SkeletonParser;
  std::unordered_map<std::string, int> animationIndex_;
};

// Skeleton files by path: each file is read once, and later requests share it.
class SkeletonDataCache final {
 public:
  // Resolves relative paths under the assets directory (TemplateLibrary::AssetsDirectory()).
  [[nodiscard]] static std::shared_ptr<const SkeletonData> Get(const std::string& path, std::string& error);
  [[nodiscard]] static std::string Resolve(const std::string& path);
  static void Clear();
};

}  // namespace engine
