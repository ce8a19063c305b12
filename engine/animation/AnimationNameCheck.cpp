// Template animation-name check.
#include "engine/animation/AnimationNameCheck.hpp"

#include "engine/animation/SkeletonData.hpp"

namespace engine {

namespace {
// Walks one key per dot, so "a.b" finds "a" and then looks for "b" inside it. Returns a pointer
// into values, not a copy, or null when a key is missing or the value to look in is not an object.
const nlohmann::json* Reach(const nlohmann::json& values, const std::string& field) {
  const nlohmann::json* at = &values;
  std::size_t from = 0;
  while (true) {
    const std::size_t dot = field.find('.', from);
    const std::string key = field.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
    if (!at->is_object()) return nullptr;
    auto it = at->find(key);
    if (it == at->end()) return nullptr;
    at = &*it;
    if (dot == std::string::npos) return at;
    from = dot + 1;
  }
}
}  // namespace

bool CheckAnimationNames(const Template& recipe, const std::string& skeletonPath,
                         const std::vector<std::string>& fields, std::string& error) {
  std::string loadError;
  // Loaded before the fields are looked at, so a skeleton that cannot be loaded fails the check
  // even when there are no fields.
  auto data = SkeletonDataCache::Get(skeletonPath, loadError);
  if (data == nullptr) {
    error =
        "template '" + recipe.name() + "': skeleton '" + skeletonPath + "' cannot be loaded: " + loadError;
    return false;
  }
  for (const std::string& field : fields) {
    const nlohmann::json* value = Reach(recipe.json(), field);
    // An explicit null counts as left out.
    if (value == nullptr || value->is_null()) continue;
    auto check = [&](const nlohmann::json& name) {
      // Must come before the lookup below, since get_ref throws on a value that is not a string.
      if (!name.is_string()) {
        error = "template '" + recipe.name() + "': field '" + field + "' is not an animation name";
        return false;
      }
      if (data->FindAnimation(name.get_ref<const std::string&>()) == nullptr) {
        error = "template '" + recipe.name() + "': field '" + field + "' names animation '" +
                name.get<std::string>() + "', which skeleton '" + skeletonPath + "' does not have";
        return false;
      }
      return true;
    };
    // An empty list passes; a list inside the list fails as not being a name. The first bad name
    // ends the check, so error describes that one alone.
    if (value->is_array()) {
      for (const nlohmann::json& name : *value) {
        if (!check(name)) return false;
      }
    } else if (!check(*value)) {
      return false;
    }
  }
  return true;
}

TemplateLibrary::Check AnimationNameCheck(std::string skeletonPath, std::vector<std::string> fields) {
  // The returned check owns its path and field list, so it can run after the caller's arguments
  // are gone.
  return [skeletonPath = std::move(skeletonPath), fields = std::move(fields)](const Template& recipe,
                                                                              std::string& error) {
    return CheckAnimationNames(recipe, skeletonPath, fields, error);
  };
}

}  // namespace engine
