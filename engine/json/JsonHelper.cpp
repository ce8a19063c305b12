// The parts of JsonHelper that do not depend on the record type: parsing the wrapper, writing
// the text, float formatting and the warning line.
#include "engine/json/JsonHelper.hpp"

#include <charconv>
#include <cstdlib>
#include <exception>

#include "engine/core/Log.hpp"

namespace engine::json_detail {

double FloatForJson(float value) {
  if (!std::isfinite(value)) {
    Warn({}, "a float that is not finite is written as null and reads back as the member's default");
    return static_cast<double>(value);
  }
  char text[64];
  const auto [end, ec] = std::to_chars(text, text + sizeof text - 1, value);
  if (ec == std::errc()) {
    *end = '\0';
    const double shortest = std::strtod(text, nullptr);
    // Reading goes text -> double -> float; keep the short form only if that gives `value` back.
    if (static_cast<float>(shortest) == value) return shortest;
  }
  return static_cast<double>(value);
}

std::string Dump(const Ordered& document) {
  // Invalid UTF-8 in a string member becomes U+FFFD rather than an exception in a save.
  return document.dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

void Warn(std::string_view what, std::string_view problem) {
  if (what.empty()) {
    Log::Warning("JsonHelper: ", problem);
  } else {
    Log::Warning("JsonHelper: ", what, ": ", problem);
  }
}

std::string Mismatch(std::string_view expected, const Json& found) {
  return ": expected " + std::string(expected) + ", found " + found.type_name();
}

const Json* ParseItems(std::string_view text, std::string_view what, Json& document) {
  try {
    document = Json::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    Warn(what, std::string("not JSON (") + e.what() + ")");
    return nullptr;
  }
  if (!document.is_object()) {
    Warn(what, std::string("expected an object with Items, found ") + document.type_name());
    return nullptr;
  }
  const auto items = document.find("Items");
  if (items == document.end()) {
    Warn(what, "no Items member");
    return nullptr;
  }
  if (!items->is_array()) {
    Warn(what, std::string("Items") + Mismatch("an array", *items));
    return nullptr;
  }
  return &*items;
}

}  // namespace engine::json_detail
