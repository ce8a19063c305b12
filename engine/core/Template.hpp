// Templates: named recipes for object trees. A template is a builder function plus the designer
// values of its JSON asset; Instantiate builds a fresh tree from it and wakes it before returning.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.hpp"

namespace engine {

class GameObject;
class Transform;
class Template;

// Reads designer values with errors that name the template and the field.
class TemplateValues final {
 public:
  TemplateValues(const std::string* templateName, const nlohmann::json* values)
      : name_(templateName), values_(values) {}
  [[nodiscard]] bool Has(const std::string& field) const;
  [[nodiscard]] float Float(const std::string& field, float fallback) const;
  [[nodiscard]] int Int(const std::string& field, int fallback) const;
  [[nodiscard]] bool Bool(const std::string& field, bool fallback) const;
  [[nodiscard]] std::string String(const std::string& field, const std::string& fallback) const;
  [[nodiscard]] Vector2 Vec2(const std::string& field, Vector2 fallback) const;
  [[nodiscard]] Color Colour(const std::string& field, Color fallback) const;
  [[nodiscard]] TemplateValues Child(const std::string& field) const;
  [[nodiscard]] const nlohmann::json& Raw() const { return *values_; }
  // Errors met while reading (a field of the wrong type); empty when all went well.
  [[nodiscard]] static const std::vector<std::string>& Errors();
  static void ClearErrors();

 private:
  const nlohmann::json* Field(const std::string& field) const;
  void Fail(const std::string& field, const char* wanted) const;
  const std::string* name_;
  const nlohmann::json* values_;
};

class Template final {
 public:
  using Builder = std::function<void(GameObject& root, const Template& self)>;

  Template(std::string name, Builder builder, nlohmann::json values = nlohmann::json::object());
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const nlohmann::json& json() const { return values_; }
  [[nodiscard]] TemplateValues values() const { return TemplateValues(&name_, &values_); }
  void Build(GameObject& root) const;

 private:
  std::string name_;
  Builder builder_;
  nlohmann::json values_;
};

// Builds a fresh object from the template at a world position and z rotation, under an optional
// parent; every Awake and OnEnable of the new tree has run when it returns.
GameObject* Instantiate(const Template& recipe, Vector3 position = {}, float rotation = 0,
                        Transform* parent = nullptr);

// Templates loaded from assets/templates/<name>.json: {"builder": "<kind>", "values": {...}}.
// Builders register by kind; checks registered by kind run when a template loads, so a broken
// asset stops the start with a message.
class TemplateLibrary final {
 public:
  using Check = std::function<bool(const Template&, std::string& error)>;

  static void SetAssetsDirectory(const std::string& directory);
  [[nodiscard]] static const std::string& AssetsDirectory();
  static void RegisterBuilder(const std::string& kind, Template::Builder builder);
  static void RegisterCheck(const std::string& kind, Check check);
  // Loads (once) and returns the template, or nullptr with the error logged.
  [[nodiscard]] static const Template* Get(const std::string& name);
  [[nodiscard]] static const Template* Load(const std::string& name, std::string& error);
  // Adds a template made in code (tests).
  static const Template* Add(std::unique_ptr<Template> recipe);
  // Loads every template of the assets folder not loaded yet (errors logged); gives back how many
  // are loaded in all.
  static std::size_t LoadAll();
  // Calls `visit` on every template loaded or added so far, by name.
  static void ForEachLoaded(const std::function<void(const Template&)>& visit);
  static void Clear();
};

}  // namespace engine
