// Lists of plain records to and from the compact JSON text the game saves: {"Items":[...]}.
//
// A record declares its members once, each under its JSON name, in a static constexpr table:
//
//   struct Hero {
//     int heroId = 0;
//     bool locked = true;
//     int level = 1;
//     static constexpr auto Fields() {
//       return std::tuple{engine::JsonField("HeroID", &Hero::heroId),
//                         engine::JsonField("Locked", &Hero::locked),
//                         engine::JsonField("Level", &Hero::level)};
//     }
//   };
//
//   JsonHelper::ToJson(heroes)           -> {"Items":[{"HeroID":1,"Locked":false,"Level":1},...]}
//   JsonHelper::FromJson<Hero>(text)     -> the list, or std::nullopt (and a warning) when the text
//                                           is not of that shape; the caller applies its fallback.
//
// A list may also hold plain ints, for the saved values that are bare number lists (a date as day,
// month, year; a bracket of hero ids): ToJson(std::vector<int>{2, 9, 2019}) -> {"Items":[2,9,2019]}.
//
// Members are written in table order. Supported member types: bool, integers, enums (as their
// integer), float, double, std::string, std::vector of any supported type, and records that have
// a Fields() table of their own. Reading matches members by name, ignores unknown members and
// leaves missing ones at their defaults; a member of the wrong type (or an integer out of the
// member's range) rejects the whole text. Floats are written so that they read back exactly; a
// float that is not finite cannot be written in JSON, so it is written as null (with a warning)
// and reads back as the member's default.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class Record, class Member>
struct JsonMember {
  std::string_view name;
  Member Record::*member;
};

// One entry of a record's Fields() table: the member, written under `name`.
template <class Record, class Member>
[[nodiscard]] constexpr JsonMember<Record, Member> JsonField(std::string_view name, Member Record::*member) {
  return {name, member};
}

template <class T>
concept JsonRecord = std::default_initializable<T> && requires {
  T::Fields();
};

// What a top-level {"Items":[...]} list may hold: records, or plain ints.
template <class T>
concept JsonListItem = JsonRecord<T> || std::same_as<T, int>;

namespace json_detail {

using Ordered = nlohmann::ordered_json;
using Json = nlohmann::json;

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};

template <class T>
inline constexpr bool kUnsupported = false;

// The double to write for a float: the one nearest its shortest decimal form, so the text reads
// "0.1" rather than "0.10000000149011612", and still converts back to the same float.
[[nodiscard]] double FloatForJson(float value);
[[nodiscard]] std::string Dump(const Ordered& document);
// The Items array of the text, or null (after a warning) when the text is not of that shape.
[[nodiscard]] const Json* ParseItems(std::string_view text, std::string_view what, Json& document);
void Warn(std::string_view what, std::string_view problem);
[[nodiscard]] std::string Mismatch(std::string_view expected, const Json& found);

template <class Tuple>
[[nodiscard]] constexpr bool UniqueNames(const Tuple& fields) {
  return std::apply(
      [](const auto&... field) {
        const std::array<std::string_view, sizeof...(field)> names{field.name...};
        for (std::size_t i = 0; i < names.size(); ++i) {
          for (std::size_t j = i + 1; j < names.size(); ++j) {
            if (names[i] == names[j]) return false;
          }
        }
        return true;
      },
      fields);
}

template <class T>
[[nodiscard]] Ordered Encode(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return Ordered(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Ordered(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return Ordered(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return Ordered(FloatForJson(value));
  } else if constexpr (std::is_same_v<T, double>) {
    if (!std::isfinite(value)) Warn({}, "a double that is not finite is written as null");
    return Ordered(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Ordered(value);
  } else if constexpr (IsVector<T>::value) {
    Ordered array = Ordered::array();
    for (const typename T::value_type& element : value)
      array.push_back(Encode<typename T::value_type>(element));
    return array;
  } else if constexpr (JsonRecord<T>) {
    static_assert(UniqueNames(T::Fields()), "JsonHelper: two members of a record share a JSON name");
    Ordered object = Ordered::object();
    std::apply(
        [&](const auto&... field) {
          (object.emplace(std::string(field.name), Encode(value.*(field.member))), ...);
        },
        T::Fields());
    return object;
  } else {
    static_assert(kUnsupported<T>, "JsonHelper: unsupported member type");
  }
}

// Appends the text Encode(value).dump() would give. Booleans, integers, enums, records and lists
// of them are written straight into `out`, so a string whose capacity suffices takes no new
// memory; floats, doubles and strings go through Encode for their exact form. Member names are
// written as they stand: they are the code's own identifiers.
template <class T>
void Append(std::string& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    Append(out, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
  } else if constexpr (IsVector<T>::value) {
    out += '[';
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ',';
      Append(out, value[i]);
    }
    out += ']';
  } else if constexpr (JsonRecord<T>) {
    out += '{';
    bool first = true;
    std::apply(
        [&](const auto&... field) {
          const auto one = [&](const auto& f) {
            if (!first) out += ',';
            first = false;
            out += '"';
            out += f.name;
            out += "\":";
            Append(out, value.*(f.member));
          };
          (one(field), ...);
        },
        T::Fields());
    out += '}';
  } else {
    out += Dump(Encode(value));
  }
}

// Reads `json` into `out`. On failure `error` holds where (relative to `json`) and what went
// wrong, e.g. ".Level: expected an integer, found string".
template <class T>
[[nodiscard]] bool Decode(const Json& json, T& out, std::string& error) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return error = Mismatch("a boolean", json), false;
    out = json.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!Decode(json, raw, error)) return false;
    out = static_cast<T>(raw);
  } else if constexpr (std::is_integral_v<T>) {
    if (json.is_number_unsigned()) {
      const auto raw = json.get<std::uint64_t>();
      if (!std::in_range<T>(raw)) return error = ": " + json.dump() + " is out of range", false;
      out = static_cast<T>(raw);
    } else if (json.is_number_integer()) {
      const auto raw = json.get<std::int64_t>();
      if (!std::in_range<T>(raw)) return error = ": " + json.dump() + " is out of range", false;
      out = static_cast<T>(raw);
    } else {
      return error = Mismatch("an integer", json), false;
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (json.is_null()) return true;  // how a value that was not finite got written
    if (!json.is_number()) return error = Mismatch("a number", json), false;
    const double raw = json.get<double>();
    if constexpr (std::is_same_v<T, float>) {
      // Anything short of halfway from the largest float to 2^128 still rounds to a finite float.
      constexpr double kLimit = 0x1p128 - 0x1p103;
      if (!(std::fabs(raw) < kLimit)) return error = ": " + json.dump() + " is out of range", false;
    }
    out = static_cast<T>(raw);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return error = Mismatch("a string", json), false;
    out = json.get<std::string>();
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return error = Mismatch("an array", json), false;
    T list;
    list.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      typename T::value_type element{};
      if (!Decode(json[i], element, error)) return error = "[" + std::to_string(i) + "]" + error, false;
      list.push_back(std::move(element));
    }
    out = std::move(list);
  } else if constexpr (JsonRecord<T>) {
    static_assert(UniqueNames(T::Fields()), "JsonHelper: two members of a record share a JSON name");
    if (!json.is_object()) return error = Mismatch("an object", json), false;
    return std::apply(
        [&](const auto&... field) {
          const auto one = [&](const auto& f) {
            const auto found = json.find(f.name);
            if (found == json.end()) return true;  // missing: keeps its default
            if (Decode(*found, out.*(f.member), error)) return true;
            error = "." + std::string(f.name) + error;
            return false;
          };
          return (one(field) && ...);
        },
        T::Fields());
  } else {
    static_assert(kUnsupported<T>, "JsonHelper: unsupported member type");
  }
  return true;
}

}  // namespace json_detail

class JsonHelper final {
 public:
  // {"Items":[...]}: compact, members in their table order, booleans as true/false.
  template <JsonListItem T>
  [[nodiscard]] static std::string ToJson(const std::vector<T>& list) {
    json_detail::Ordered items = json_detail::Ordered::array();
    for (const T& record : list) items.push_back(json_detail::Encode(record));
    json_detail::Ordered document = json_detail::Ordered::object();
    document.emplace("Items", std::move(items));
    return json_detail::Dump(document);
  }

  // The same text as ToJson, written over `out`; its capacity is kept, so a list saved again and
  // again (a counter of every hit) writes without asking for memory once the string has grown.
  template <JsonListItem T>
  static void WriteJson(std::string& out, std::span<const T> list) {
    out.assign("{\"Items\":[");
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out += ',';
      json_detail::Append(out, list[i]);
    }
    out += "]}";
  }
  template <JsonListItem T>
  static void WriteJson(std::string& out, const std::vector<T>& list) {
    WriteJson(out, std::span<const T>(list));
  }

  // The entries of a {"Items":[...]} text, or std::nullopt with a warning naming `what`
  // (e.g. the saved key) when the text is not JSON or not of that shape.
  template <JsonListItem T>
  [[nodiscard]] static std::optional<std::vector<T>> FromJson(std::string_view text,
                                                              std::string_view what = {}) {
    json_detail::Json document;
    const json_detail::Json* items = json_detail::ParseItems(text, what, document);
    if (items == nullptr) return std::nullopt;
    std::vector<T> list;
    list.reserve(items->size());
    std::string error;
    for (std::size_t i = 0; i < items->size(); ++i) {
      T record{};
      if (!json_detail::Decode((*items)[i], record, error)) {
        json_detail::Warn(what, "Items[" + std::to_string(i) + "]" + error);
        return std::nullopt;
      }
      list.push_back(std::move(record));
    }
    return list;
  }

  JsonHelper() = delete;
};

}  // namespace engine
