// Reading skeleton files. Every mistake a designer can make in the file stops the load with the
// file and the field named, because a silently ignored typo shows up much later as a character
// that never swings or a hit box that never opens.
#include "engine/animation/SkeletonData.hpp"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/core/Template.hpp"

namespace engine {

namespace {
using Json = nlohmann::json;
}  // namespace

// Reads the channel's value at a time by straight-line interpolation between the two keys around
// it. The keys must be in time order, which ReadKeys ensures. Outside the keyed range the nearest
// end value holds, and no keys at all gives 0.
float Timeline::Sample(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // First key after `time`; the one before it starts the segment.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  // With keys 0 at 0 s and 90 at 0.5 s, time 0.25 gives 0 + 90 * (0.25 / 0.5) = 45. Where two keys
  // share a time the value jumps: the segment before runs to the first of them, the one after
  // starts from the last.
  return a.value + (b.value - a.value) * ((time - a.time) / span);
}

// Walks the document with the path of the current field at hand, so errors can name it.
class SkeletonParser final {
 public:
  // Both are kept as references, so the source name and the error string must outlive the parser.
  SkeletonParser(const std::string& source, std::string& error) : source_(source), error_(error) {}

  // The sections are read in a fixed order because later ones look up names from earlier ones:
  // draw order, skins and boxes need the bones, and animations need bones and boxes. The first
  // failure ends the run, and the half-filled data is dropped.
  std::shared_ptr<const SkeletonData> Run(const Json& doc) {
    auto data = std::make_shared<SkeletonData>();
    data->source = source_;
    if (!doc.is_object()) return Fail("", "is not a JSON object");
    if (!ReadBones(doc, *data) || !ReadDrawOrder(doc, *data) || !ReadSkins(doc, *data) ||
        !ReadBoundingBoxes(doc, *data) || !ReadAnimations(doc, *data)) {
      return nullptr;
    }
    return data;
  }

 private:
  // Returns a null pointer so that Run can return the failure directly; the readers ignore it and
  // return their own false or nullptr.
  std::nullptr_t Fail(const std::string& field, const std::string& problem) {
    error_ = field.empty() ? source_ + ": " + problem : source_ + ": field '" + field + "' " + problem;
    return nullptr;
  }

  // Together with At this builds paths such as bones[3].name, the form in which errors name a
  // field.
  static std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
  }
  static std::string At(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
  }

  // The member, or nullptr: with an error when it is required.
  const Json* Member(const Json& object, const std::string& path, const char* key, bool required) {
    auto it = object.find(key);
    // An explicit null counts as absent, so an optional field set to null keeps its default and a
    // required one is reported missing.
    if (it == object.end() || it->is_null()) {
      if (required) Fail(Join(path, key), "is missing");
      return nullptr;
    }
    // Points into the document, which has to stay alive while the result is used.
    return &*it;
  }

  // False means an error was recorded. An absent optional field returns true and leaves out as it
  // was, so callers set their default beforehand.
  bool Number(const Json& object, const std::string& path, const char* key, bool required, float& out) {
    const Json* v = Member(object, path, key, required);
    if (v == nullptr) return !required;
    if (!v->is_number()) {
      Fail(Join(path, key), "is not a number");
      return false;
    }
    out = v->get<float>();
    return true;
  }

  bool Integer(const Json& object, const std::string& path, const char* key, int& out) {
    const Json* v = Member(object, path, key, false);
    if (v == nullptr) return true;
    // A number written as 2.0 is refused too, since the JSON library stores it as floating point.
    if (!v->is_number_integer()) {
      Fail(Join(path, key), "is not an integer");
      return false;
    }
    out = v->get<int>();
    return true;
  }

  bool String(const Json& object, const std::string& path, const char* key, bool required, std::string& out) {
    const Json* v = Member(object, path, key, required);
    if (v == nullptr) return !required;
    // Only a required string must have text; an optional one may be empty, which is how an empty
    // parent passes and means a root bone.
    if (!v->is_string() || (required && v->get_ref<const std::string&>().empty())) {
      Fail(Join(path, key), "is not a non-empty string");
      return false;
    }
    out = v->get<std::string>();
    return true;
  }

  // nullptr means either that an optional list is absent or that something is wrong. Callers tell
  // the two apart by whether error_ is still empty, which works because Parse clears it before the
  // run and the readers stop at the first failure.
  const Json* Array(const Json& object, const std::string& path, const char* key, bool required) {
    const Json* v = Member(object, path, key, required);
    if (v == nullptr) return nullptr;
    if (!v->is_array()) {
      Fail(Join(path, key), "is not a list");
      return nullptr;
    }
    return v;
  }

  bool Object(const Json& value, const std::string& path) {
    if (value.is_object()) return true;
    Fail(path, "is not an object");
    return false;
  }

  bool Points(const Json& object, const std::string& path, std::vector<Vector2>& out) {
    const Json* list = Array(object, path, "points", true);
    if (list == nullptr) return false;
    const std::string field = Join(path, "points");
    for (std::size_t i = 0; i < list->size(); ++i) {
      const Json& p = (*list)[i];
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
        Fail(At(field, i), "is not a pair of numbers [x, y]");
        return false;
      }
      out.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    // Checked after reading, so a malformed point is reported by its index before the count is.
    if (out.size() < 3) {
      Fail(field, "has " + std::to_string(out.size()) + " points; a polygon needs at least 3");
      return false;
    }
    return true;
  }

  // Turns the optional shape of a bone into points in the bone's space. A bone without one keeps
  // its default attachment and adds no slot. slotIndex is shared across all bones of the file, so
  // bones naming the same slot get the same index.
  bool ReadAttachment(const Json& bone, const std::string& path, SkeletonData& data, BoneData& out,
                      std::map<std::string, int>& slotIndex) {
    const Json* a = Member(bone, path, "attachment", false);
    if (a == nullptr) return true;
    const std::string ap = Join(path, "attachment");
    if (!Object(*a, ap)) return false;
    // When the file names no slot, the bone's own name serves as one.
    std::string shape, slot = out.name;
    float x = 0, y = 0, rotation = 0;
    if (!String(*a, ap, "shape", true, shape) || !String(*a, ap, "slot", false, slot) ||
        !Number(*a, ap, "x", false, x) || !Number(*a, ap, "y", false, y) ||
        !Number(*a, ap, "rotation", false, rotation)) {
      return false;
    }
    AttachmentData& att = out.attachment;
    // The offset and turn place the shape on its bone, so one box shape serves an arm or a leg.
    const float c = std::cos(rotation * kDeg2Rad), s = std::sin(rotation * kDeg2Rad);
    // Rotates about the bone's origin, then shifts. With x = 1, y = 0 and rotation 90, the corner
    // (-2, -1) of a 4 by 2 box goes to (1 + 1, 0 - 2) = (2, -2).
    auto place = [&](Vector2 p) { return Vector2{x + c * p.x - s * p.y, y + s * p.x + c * p.y}; };
    if (shape == "box") {
      float w = 0, h = 0;
      if (!Number(*a, ap, "width", true, w) || !Number(*a, ap, "height", true, h)) return false;
      if (w <= 0 || h <= 0) {
        Fail(Join(ap, w <= 0 ? "width" : "height"), "must be above 0");
        return false;
      }
      att.kind = ShapeKind::Box;
      // The corners go round the edge in order, so the outline does not cross itself.
      att.points = {place({-w / 2, -h / 2}), place({w / 2, -h / 2}), place({w / 2, h / 2}),
                    place({-w / 2, h / 2})};
    } else if (shape == "circle") {
      if (!Number(*a, ap, "radius", true, att.radius)) return false;
      if (att.radius <= 0) {
        Fail(Join(ap, "radius"), "must be above 0");
        return false;
      }
      att.kind = ShapeKind::Circle;
      // The shape's own origin is its centre, so the offset alone places it and the rotation
      // changes nothing. No outline points are stored for a circle.
      att.centre = {x, y};
    } else if (shape == "polygon") {
      std::vector<Vector2> pts;
      if (!Points(*a, ap, pts)) return false;
      att.kind = ShapeKind::Polygon;
      for (Vector2 p : pts) att.points.push_back(place(p));
    } else {
      Fail(Join(ap, "shape"), "is '" + shape + "', not one of box, circle, polygon");
      return false;
    }
    // emplace leaves an existing entry alone: a new slot gets the next free index and is appended,
    // a known one gives back its old index. Slot indices thus follow first use in the bone list.
    auto [it, added] = slotIndex.emplace(slot, static_cast<int>(data.slots.size()));
    if (added) data.slots.push_back(slot);
    att.slot = it->second;
    return true;
  }

  bool ReadBones(const Json& doc, SkeletonData& data) {
    const Json* list = Array(doc, "", "bones", true);
    if (list == nullptr) return false;
    if (list->empty()) {
      Fail("bones", "is empty");
      return false;
    }
    std::map<std::string, int> slotIndex;
    for (std::size_t i = 0; i < list->size(); ++i) {
      const std::string path = At("bones", i);
      const Json& b = (*list)[i];
      if (!Object(b, path)) return false;
      BoneData bone;
      std::string parent;
      if (!String(b, path, "name", true, bone.name) || !String(b, path, "parent", false, parent) ||
          !Number(b, path, "x", false, bone.x) || !Number(b, path, "y", false, bone.y) ||
          !Number(b, path, "rotation", false, bone.rotation) ||
          !Number(b, path, "length", false, bone.length) || !Number(b, path, "scaleX", false, bone.scaleX) ||
          !Number(b, path, "scaleY", false, bone.scaleY)) {
        return false;
      }
      // Names must be unique because parents, draw order, skins, boxes and keyframes all refer to
      // bones by name.
      if (data.FindBone(bone.name) >= 0) {
        Fail(Join(path, "name"), "repeats the bone name '" + bone.name + "'");
        return false;
      }
      if (!parent.empty()) {
        // The bone itself is not in data yet, so neither itself nor a later bone can be found.
        // That rules out cycles and gives the parent-first order the world transform pass relies
        // on.
        bone.parent = data.FindBone(parent);
        if (bone.parent < 0) {
          Fail(Join(path, "parent"), "names '" + parent + "', which is not a bone listed before it");
          return false;
        }
      }
      if (!ReadAttachment(b, path, data, bone, slotIndex)) return false;
      data.bones.push_back(std::move(bone));
    }
    return true;
  }

  // Fills drawOrder with bone indices. Without a list in the file, the bones that have a shape are
  // drawn in the order they were read.
  bool ReadDrawOrder(const Json& doc, SkeletonData& data) {
    const Json* list = Array(doc, "", "drawOrder", false);
    if (list == nullptr) {
      // Here an error means drawOrder was present but not a list; no error means it was left out.
      if (!error_.empty()) return false;
      for (std::size_t i = 0; i < data.bones.size(); ++i) {
        if (data.bones[i].attachment.kind != ShapeKind::None) data.drawOrder.push_back(static_cast<int>(i));
      }
      return true;
    }
    std::vector<bool> listed(data.bones.size(), false);
    for (std::size_t i = 0; i < list->size(); ++i) {
      const Json& n = (*list)[i];
      // A value that is not a string becomes -1 and shares the error for an unknown name.
      int bone = n.is_string() ? data.FindBone(n.get<std::string>()) : -1;
      if (bone < 0 || listed[static_cast<std::size_t>(bone)]) {
        Fail(At("drawOrder", i), bone < 0 ? "is not a bone name" : "lists a bone twice");
        return false;
      }
      listed[static_cast<std::size_t>(bone)] = true;
      // A bone without a shape may be named in the list; it is still marked as listed but takes no
      // place in the drawing order.
      if (data.bones[static_cast<std::size_t>(bone)].attachment.kind != ShapeKind::None)
        data.drawOrder.push_back(bone);
    }
    // A shape forgotten in a hand-written order would otherwise never be drawn, so every bone with
    // one has to appear.
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
      if (data.bones[i].attachment.kind != ShapeKind::None && !listed[i]) {
        Fail("drawOrder", "leaves out the drawn bone '" + data.bones[i].name + "'");
        return false;
      }
    }
    return true;
  }

  // Works in two passes: first it collects what each skin says by slot and by bone, then it
  // resolves one colour per bone. The second pass must wait for all skins, since each falls back
  // on the default one, which the file may list anywhere.
  bool ReadSkins(const Json& doc, SkeletonData& data) {
    const Json* skins = Member(doc, "", "skins", false);
    if (skins != nullptr && !Object(*skins, "skins")) return false;
    // Colours given per skin, by slot and by bone; resolved per bone below.
    struct Given {
      std::string name;
      std::vector<bool> hasSlot, hasBone;
      std::vector<Color> slot, bone;
    };
    std::vector<Given> given;
    auto addSkin = [&](const std::string& name) -> Given& {
      Given g;
      g.name = name;
      g.hasSlot.assign(data.slots.size(), false);
      g.slot.assign(data.slots.size(), Color::White());
      g.hasBone.assign(data.bones.size(), false);
      g.bone.assign(data.bones.size(), Color::White());
      given.push_back(std::move(g));
      // The reference is good only until the next addSkin, which may move the vector's elements.
      return given.back();
    };
    // Added before anything is read, so the default skin exists and comes first even without a
    // skins section; Skeleton::Reset takes the front one.
    addSkin("default");
    if (skins != nullptr) {
      for (auto it = skins->begin(); it != skins->end(); ++it) {
        const std::string path = Join("skins", it.key());
        if (!Object(it.value(), path)) return false;
        Given& g = it.key() == "default" ? given.front() : addSkin(it.key());
        for (auto c = it.value().begin(); c != it.value().end(); ++c) {
          const std::string cp = Join(path, c.key());
          Color colour;
          if (!c.value().is_string() || !Color::FromHex(c.value().get<std::string>().c_str(), colour)) {
            Fail(cp, "is not a colour \"#rrggbb\" or \"#rrggbbaa\"");
            return false;
          }
          // A name can be both, as a slot left unnamed takes its bone's name. The colour is then
          // stored for both, and so reaches other bones drawn in that slot as well.
          int slot = data.FindSlot(c.key());
          int bone = data.FindBone(c.key());
          if (slot < 0 && bone < 0) {
            Fail(cp, "names no slot or bone");
            return false;
          }
          if (slot >= 0) {
            g.hasSlot[static_cast<std::size_t>(slot)] = true;
            g.slot[static_cast<std::size_t>(slot)] = colour;
          }
          if (bone >= 0) {
            g.hasBone[static_cast<std::size_t>(bone)] = true;
            g.bone[static_cast<std::size_t>(bone)] = colour;
          }
        }
      }
    }
    // A bone's own entry beats its slot's; the named skin beats the default; white is the rest.
    const Given& def = given.front();
    for (const Given& g : given) {
      SkinData skin;
      skin.name = g.name;
      skin.boneColors.assign(data.bones.size(), Color::White());
      for (std::size_t b = 0; b < data.bones.size(); ++b) {
        int slot = data.bones[b].attachment.slot;
        auto pick = [&](const Given& s, Color& out) {
          if (s.hasBone[b])
            out = s.bone[b];
          else if (slot >= 0 && s.hasSlot[static_cast<std::size_t>(slot)])
            out = s.slot[static_cast<std::size_t>(slot)];
          else
            return false;
          return true;
        };
        // If the default skin colours bone arm red and a named skin colours its slot blue, the
        // named skin's arm is blue: its slot entry is found before the default is asked. When
        // neither has an entry, the white set above stays.
        if (!pick(g, skin.boneColors[b])) pick(def, skin.boneColors[b]);
      }
      data.skins.push_back(std::move(skin));
    }
    return true;
  }

  // Stores the polygons in file order; their indices are what box windows and the followers use.
  // The points stay as written, in the space of the named bone.
  bool ReadBoundingBoxes(const Json& doc, SkeletonData& data) {
    const Json* list = Array(doc, "", "boundingBoxes", false);
    if (list == nullptr) return error_.empty();
    for (std::size_t i = 0; i < list->size(); ++i) {
      const std::string path = At("boundingBoxes", i);
      const Json& b = (*list)[i];
      if (!Object(b, path)) return false;
      BoundingBoxData box;
      std::string bone;
      if (!String(b, path, "name", true, box.name) || !String(b, path, "bone", true, bone) ||
          !Points(b, path, box.points)) {
        return false;
      }
      box.bone = data.FindBone(bone);
      if (box.bone < 0) {
        Fail(Join(path, "bone"), "names '" + bone + "', which is not a bone");
        return false;
      }
      if (data.FindBoundingBox(box.name) >= 0) {
        Fail(Join(path, "name"), "repeats the bounding box name '" + box.name + "'");
        return false;
      }
      data.boundingBoxes.push_back(std::move(box));
    }
    return true;
  }

  // Needs anim.duration to be read already, since event times are checked against it.
  bool ReadEvents(const Json& a, const std::string& path, Animation& anim) {
    const Json* list = Array(a, path, "events", false);
    if (list == nullptr) return error_.empty();
    for (std::size_t i = 0; i < list->size(); ++i) {
      const std::string ep = At(Join(path, "events"), i);
      const Json& e = (*list)[i];
      if (!Object(e, ep)) return false;
      EventData ev;
      if (!String(e, ep, "name", true, ev.name) || !Number(e, ep, "time", true, ev.time) ||
          !Integer(e, ep, "int", ev.intValue) || !Number(e, ep, "float", false, ev.floatValue) ||
          !String(e, ep, "string", false, ev.stringValue)) {
        return false;
      }
      // Both ends are allowed: in an animation of 0.5 s, events at 0 and at 0.5 pass and one at
      // 0.6 stops the load.
      if (ev.time < 0 || ev.time > anim.duration) {
        Fail(Join(ep, "time"), "lies outside the animation (0 to " + std::to_string(anim.duration) + ")");
        return false;
      }
      anim.events.push_back(std::move(ev));
    }
    // Handlers are promised time order; tools and hand edits do not always keep it.
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const EventData& x, const EventData& y) { return x.time < y.time; });
    return true;
  }

  // Reads the spans of time in which a box is shown. Names are resolved to indices here, so the
  // bounding boxes must have been read before the animations.
  bool ReadBoxWindows(const Json& a, const std::string& path, const SkeletonData& data, Animation& anim) {
    const Json* list = Array(a, path, "boxes", false);
    if (list == nullptr) return error_.empty();
    for (std::size_t i = 0; i < list->size(); ++i) {
      const std::string wp = At(Join(path, "boxes"), i);
      const Json& w = (*list)[i];
      if (!Object(w, wp)) return false;
      BoxWindow window;
      std::string box;
      if (!String(w, wp, "box", true, box) || !Number(w, wp, "start", true, window.start) ||
          !Number(w, wp, "end", true, window.end)) {
        return false;
      }
      window.box = data.FindBoundingBox(box);
      if (window.box < 0) {
        Fail(Join(wp, "box"), "names '" + box + "', which is not a bounding box");
        return false;
      }
      // A window past the end would keep the box on for ever while a finished entry holds.
      if (window.start < 0 || window.end < window.start || window.end > anim.duration) {
        Fail(wp, "needs 0 <= start <= end <= duration");
        return false;
      }
      anim.boxWindows.push_back(window);
    }
    return true;
  }

  // Splits each bone's keyframes, which may set several channels at once, into one timeline per
  // channel used. A channel without keys gets no timeline, so the animation does not claim to
  // drive it.
  bool ReadKeys(const Json& a, const std::string& path, const SkeletonData& data, Animation& anim) {
    const Json* bones = Member(a, path, "bones", false);
    if (bones == nullptr) return true;
    const std::string bp = Join(path, "bones");
    if (!Object(*bones, bp)) return false;
    static constexpr std::pair<const char*, BoneChannel> kChannels[] = {{"rotation", BoneChannel::Rotation},
                                                                        {"x", BoneChannel::X},
                                                                        {"y", BoneChannel::Y},
                                                                        {"scaleX", BoneChannel::ScaleX},
                                                                        {"scaleY", BoneChannel::ScaleY}};
    for (auto it = bones->begin(); it != bones->end(); ++it) {
      const std::string kp = Join(bp, it.key());
      int bone = data.FindBone(it.key());
      if (bone < 0) {
        Fail(kp, "names no bone");
        return false;
      }
      if (!it.value().is_array()) {
        Fail(kp, "is not a list of keyframes");
        return false;
      }
      // One slot per entry of kChannels, in the same order, so the position of a channel in the
      // table is also its index here.
      Timeline lines[std::size(kChannels)];
      for (std::size_t i = 0; i < it.value().size(); ++i) {
        const std::string fp = At(kp, i);
        const Json& key = it.value()[i];
        if (!Object(key, fp)) return false;
        float time = 0;
        if (!Number(key, fp, "time", true, time)) return false;
        if (time < 0) {
          Fail(Join(fp, "time"), "is below 0");
          return false;
        }
        for (auto m = key.begin(); m != key.end(); ++m) {
          if (m.key() == "time") continue;
          auto channel = std::find_if(std::begin(kChannels), std::end(kChannels),
                                      [&](const auto& c) { return m.key() == c.first; });
          // A misspelt channel would otherwise leave the limb still without a word.
          if (channel == std::end(kChannels)) {
            Fail(Join(fp, m.key()), "is not a channel (rotation, x, y, scaleX, scaleY)");
            return false;
          }
          float value = 0;
          // The member is known to exist, so asking for it as required makes an explicit null an
          // error instead of a silent key of 0.
          if (!Number(key, fp, channel->first, true, value)) return false;
          // A keyframe adds keys only to the channels it names. With rotation 0 at 0 s, only x at
          // 0.2 s, and rotation 90 at 0.4 s, the rotation line has two keys and reads 45 at 0.2 s.
          lines[channel - std::begin(kChannels)].keys.push_back({time, value});
        }
      }
      for (std::size_t c = 0; c < std::size(kChannels); ++c) {
        if (lines[c].keys.empty()) continue;
        lines[c].bone = bone;
        lines[c].channel = kChannels[c].second;
        // Sample searches by time and needs sorted keys. Being stable, the sort keeps the file's
        // order for equal times, which decides the direction of a jump.
        std::stable_sort(lines[c].keys.begin(), lines[c].keys.end(),
                         [](const Keyframe& x, const Keyframe& y) { return x.time < y.time; });
        anim.timelines.push_back(std::move(lines[c]));
      }
    }
    return true;
  }

  bool ReadAnimations(const Json& doc, SkeletonData& data) {
    const Json* list = Array(doc, "", "animations", false);
    if (list == nullptr) return error_.empty();
    for (std::size_t i = 0; i < list->size(); ++i) {
      const std::string path = At("animations", i);
      const Json& a = (*list)[i];
      if (!Object(a, path)) return false;
      Animation anim;
      // The duration has to come before the events and box windows, which are checked against it.
      if (!String(a, path, "name", true, anim.name) || !Number(a, path, "duration", true, anim.duration))
        return false;
      if (anim.duration < 0) {
        Fail(Join(path, "duration"), "is below 0");
        return false;
      }
      if (data.animationIndex_.count(anim.name) != 0) {
        Fail(Join(path, "name"), "repeats the animation name '" + anim.name + "'");
        return false;
      }
      if (!ReadEvents(a, path, anim) || !ReadBoxWindows(a, path, data, anim) ||
          !ReadKeys(a, path, data, anim)) {
        return false;
      }
      // The index is the size before push_back, that is, the place the animation is about to take.
      // Indices stay right when the vector grows, where pointers would not.
      data.animationIndex_.emplace(anim.name, static_cast<int>(data.animations.size()));
      data.animations.push_back(std::move(anim));
    }
    return true;
  }

  const std::string& source_;
  std::string& error_;
};

// Returns nullptr with the reason in error when the file cannot be opened, is not JSON or breaks a
// rule of the parser. It reads the file every time; sharing is the work of SkeletonDataCache.
std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path, std::string& error) {
  error.clear();
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return nullptr;
  }
  // The last argument turns exceptions off: a syntax error gives a discarded value, which is
  // tested next.
  Json doc = Json::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    error = path + ": is not valid JSON";
    return nullptr;
  }
  return Parse(doc, path, error);
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const nlohmann::json& document,
                                                        const std::string& source, std::string& error) {
  // Must be empty at the start, because the readers take an empty error to mean that an optional
  // list was merely absent.
  error.clear();
  return SkeletonParser(source, error).Run(document);
}

// A linear search that returns -1 for an unknown name. While ReadBones is running it sees only the
// bones stored so far, and the parent check depends on that.
int SkeletonData::FindBone(const std::string& name) const {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i] == name) return static_cast<int>(i);
  }
  return -1;
}

int SkeletonData::FindBoundingBox(const std::string& name) const {
  for (std::size_t i = 0; i < boundingBoxes.size(); ++i) {
    if (boundingBoxes[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// The pointer goes into the skins vector, so it is good only as long as the data lives; Skeleton
// holds the data by shared_ptr next to it.
const SkinData* SkeletonData::FindSkin(const std::string& name) const {
  for (const SkinData& s : skins) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

// Goes through the name index instead of searching the list; the pointer lives as long as the
// data.
const Animation* SkeletonData::FindAnimation(const std::string& name) const {
  auto it = animationIndex_.find(name);
  return it == animationIndex_.end() ? nullptr : &animations[static_cast<std::size_t>(it->second)];
}

// The size of the largest outline, or 0 when no bone has one; circles count as 0 because they
// store no points.
std::size_t SkeletonData::MaxAttachmentPoints() const {
  std::size_t n = 0;
  for (const BoneData& b : bones) n = std::max(n, b.attachment.points.size());
  return n;
}

namespace {
// Loaded skeletons by resolved file, and by the path a caller named (relative to the assets folder
// that was set when it was named), so a look-up of a known path builds no string.
struct Cache {
  std::map<std::string, std::shared_ptr<const SkeletonData>> byFile;
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> byPath;
  std::string assets;  // the folder byPath was filled under
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}
}  // namespace

// Paths starting with a slash, and the empty path, come back unchanged; hero.json becomes the
// assets directory followed by /hero.json.
std::string SkeletonDataCache::Resolve(const std::string& path) {
  if (path.empty() || path.front() == '/') return path;
  return TemplateLibrary::AssetsDirectory() + "/" + path;
}

// Looks by the caller's path first, then by the resolved file, and only then reads the disk.
// Callers naming the same resolved file share one object. On failure it returns nullptr with the
// reason in error.
std::shared_ptr<const SkeletonData> SkeletonDataCache::Get(const std::string& path, std::string& error) {
  error.clear();
  Cache& cache = TheCache();
  // The same relative path means another file once the assets directory changes, so byPath is
  // emptied. byFile is keyed by the resolved path and can stay.
  if (cache.assets != TemplateLibrary::AssetsDirectory()) {
    cache.assets = TemplateLibrary::AssetsDirectory();
    cache.byPath.clear();
  }
  if (auto it = cache.byPath.find(path); it != cache.byPath.end()) return it->second;
  const std::string full = Resolve(path);
  std::shared_ptr<const SkeletonData> data;
  // Reached when a file already loaded is asked for under another spelling, such as its full path
  // after a relative one, or after byPath was emptied.
  if (auto it = cache.byFile.find(full); it != cache.byFile.end()) {
    data = it->second;
  } else {
    // Failures are not kept: a fixed file loads on the next request.
    data = SkeletonData::Load(full, error);
    if (data == nullptr) return nullptr;
    cache.byFile.emplace(full, data);
  }
  // Remembers this spelling too, so the next request for it stops at the first look-up.
  cache.byPath.emplace(path, data);
  return data;
}

// Drops only the cache's own references: figures still holding a skeleton keep it alive, while the
// next Get reads the file again and makes a separate object.
void SkeletonDataCache::Clear() {
  TheCache().byFile.clear();
  TheCache().byPath.clear();
}

}  // namespace engine
