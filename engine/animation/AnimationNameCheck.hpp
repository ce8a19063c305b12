// Load-time check that the animation names a template's designer fields hold exist in its
// skeleton, so a misspelt name stops the start with a message instead of a character that
// silently never plays its attack.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Template.hpp"

namespace engine {

// Each field may hold a name or a list of names; "a.b" reaches into nested values. A field
// the template leaves out holds nothing to check. False with an error naming the template,
// the field and the name (or the skeleton that cannot be loaded).
[[nodiscard]] bool CheckAnimationNames(const Template& recipe, const std::string& skeletonPath,
                                       const std::vector<std::string>& fields, std::string& error);

// The same, ready for TemplateLibrary::RegisterCheck.
[[nodiscard]] TemplateLibrary::Check AnimationNameCheck(std::string skeletonPath,
                                                        std::vector<std::string> fields);

}  // namespace engine
