/*
 * Turns JSON assets into reusable recipes and builds object trees from them. Load reads a file,
 * pairs its values with the builder registered for its kind, runs that kind's checks and caches
 * the result by name. Instantiate then runs the builder inside a world build. Builders read their
 * numbers and strings through TemplateValues, which falls back on bad fields and notes the error
 * in one list shared by all templates. Builders and checks must be registered before the templates
 * that use them are loaded.
 */
#include "engine/core/Template.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace engine {

namespace {
// Grows across all templates until ClearErrors, so clear it first to see the errors of one run
// alone.
std::vector<std::string>& ErrorList() {
  static std::vector<std::string> errors;
  return errors;
}

struct Library {
  std::string assets = "assets";
  std::map<std::string, Template::Builder> builders;
  std::map<std::string, std::vector<TemplateLibrary::Check>> checks;
  std::map<std::string, std::unique_ptr<Template>> loaded;
};

// Created on first use, so registrations made during static initialisation work whatever order the
// source files are initialised in.
Library& Lib() {
  static Library lib;
  return lib;
}
}  // namespace

// Null means the field is absent, which readers answer with the fallback and no error. A field
// present with a JSON null is found, so Has is true and the typed readers report it as the wrong
// type.
const nlohmann::json* TemplateValues::Field(const std::string& field) const {
  if (values_ == nullptr || !values_->is_object()) return nullptr;
  auto it = values_->find(field);
  return it == values_->end() ? nullptr : &*it;
}

void TemplateValues::Fail(const std::string& field, const char* wanted) const {
  std::string msg = "template '" + (name_ ? *name_ : std::string("?")) + "': field '" + field + "' is not " + wanted;
  Log::Error(msg);
  ErrorList().push_back(msg);
}

bool TemplateValues::Has(const std::string& field) const { return Field(field) != nullptr; }

float TemplateValues::Float(const std::string& field, float fallback) const {
  const nlohmann::json* v = Field(field);
  if (v == nullptr) return fallback;
  // Whole numbers pass too, so 3 reads as 3.0. Int is stricter and refuses 3.0.
  if (!v->is_number()) {
    Fail(field, "a number");
    return fallback;
  }
  return v->get<float>();
}

int TemplateValues::Int(const std::string& field, int fallback) const {
  const nlohmann::json* v = Field(field);
  if (v == nullptr) return fallback;
  if (!v->is_number_integer()) {
    Fail(field, "an integer");
    return fallback;
  }
  return v->get<int>();
}

bool TemplateValues::Bool(const std::string& field, bool fallback) const {
  const nlohmann::json* v = Field(field);
  if (v == nullptr) return fallback;
  if (!v->is_boolean()) {
    Fail(field, "true or false");
    return fallback;
  }
  return v->get<bool>();
}

std::string TemplateValues::String(const std::string& field, const std::string& fallback) const {
  const nlohmann::json* v = Field(field);
  if (v == nullptr) return fallback;
  if (!v->is_string()) {
    Fail(field, "a string");
    return fallback;
  }
  return v->get<std::string>();
}

Vector2 TemplateValues::Vec2(const std::string& field, Vector2 fallback) const {
  const nlohmann::json* v = Field(field);
  if (v == nullptr) return fallback;
  // The size is tested before the elements, so a shorter array is refused without being indexed.
  if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
    Fail(field, "a pair of numbers");
    return fallback;
  }
  return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

Color TemplateValues::Colour(const std::string& field, Color fallback) const {
  const nlohmann::json* v = Field(field);
  if (v == nullptr) return fallback;
  Color c;
  // The type test comes first because get would throw on a value that is not a string.
  if (!v->is_string() || !Color::FromHex(v->get<std::string>().c_str(), c)) {
    Fail(field, "a colour \"#rrggbb\" or \"#rrggbbaa\"");
    return fallback;
  }
  return c;
}

// A field that is missing or not an object reads as an empty object, so reads through the child
// give their fallbacks. That object is static because the returned view keeps only a pointer to
// it. Errors in the child carry the parent template's name.
TemplateValues TemplateValues::Child(const std::string& field) const {
  static const nlohmann::json empty = nlohmann::json::object();
  const nlohmann::json* v = Field(field);
  return TemplateValues(name_, v != nullptr && v->is_object() ? v : &empty);
}

const std::vector<std::string>& TemplateValues::Errors() { return ErrorList(); }
void TemplateValues::ClearErrors() { ErrorList().clear(); }

Template::Template(std::string name, Builder builder, nlohmann::json values)
    : name_(std::move(name)), builder_(std::move(builder)), values_(std::move(values)) {}

void Template::Build(GameObject& root) const {
  if (builder_) builder_(root, *this);
}

// Gives null when there is no current world. Position and rotation are set before the builder
// runs, so it can already read them from the root.
GameObject* Instantiate(const Template& recipe, Vector3 position, float rotation, Transform* parent) {
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  world->BeginBuild();
  GameObject* root = world->CreateObject(recipe.name(), parent);
  root->transform().SetPosition(position);
  root->transform().SetRotation(rotation);
  recipe.Build(*root);
  world->EndBuild();
  return root;
}

void TemplateLibrary::SetAssetsDirectory(const std::string& directory) { Lib().assets = directory; }
const std::string& TemplateLibrary::AssetsDirectory() { return Lib().assets; }

// A second builder of the same kind replaces the first, but templates already loaded keep their
// own copy of the old one. Checks add up instead, and run in the order they were registered.
void TemplateLibrary::RegisterBuilder(const std::string& kind, Template::Builder builder) {
  Lib().builders[kind] = std::move(builder);
}

void TemplateLibrary::RegisterCheck(const std::string& kind, Check check) {
  Lib().checks[kind].push_back(std::move(check));
}

// Only success is cached, so a failed name is read from disk again on the next call. With the
// default directory, "door" comes from assets/templates/door.json. The error text is written only
// on failure.
const Template* TemplateLibrary::Load(const std::string& name, std::string& error) {
  Library& lib = Lib();
  if (auto it = lib.loaded.find(name); it != lib.loaded.end()) return it->second.get();
  std::string path = lib.assets + "/templates/" + name + ".json";
  std::ifstream in(path);
  if (!in) {
    error = "template '" + name + "': cannot read " + path;
    return nullptr;
  }
  // With exceptions switched off, malformed text gives a discarded value, which the next test
  // turns into an error message.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "template '" + name + "': " + path + " is not a JSON object";
    return nullptr;
  }
  if (!doc.contains("builder") || !doc["builder"].is_string()) {
    error = "template '" + name + "': field 'builder' is missing or not a string";
    return nullptr;
  }
  std::string kind = doc["builder"].get<std::string>();
  auto b = lib.builders.find(kind);
  if (b == lib.builders.end()) {
    error = "template '" + name + "': no builder of kind '" + kind + "'";
    return nullptr;
  }
  nlohmann::json values = doc.contains("values") ? doc["values"] : nlohmann::json::object();
  auto recipe = std::make_unique<Template>(name, b->second, std::move(values));
  if (auto c = lib.checks.find(kind); c != lib.checks.end()) {
    for (auto& check : c->second) {
      // The first failing check ends the load with its own message, and the recipe is dropped
      // before it reaches the cache.
      if (!check(*recipe, error)) return nullptr;
    }
  }
  const Template* raw = recipe.get();
  lib.loaded[name] = std::move(recipe);
  return raw;
}

const Template* TemplateLibrary::Get(const std::string& name) {
  std::string error;
  const Template* t = Load(name, error);
  if (t == nullptr) Log::Error(error);
  return t;
}

// The recipe must not be null. It skips the registered checks and replaces a template of the same
// name; pointers to the replaced one are then no longer valid.
const Template* TemplateLibrary::Add(std::unique_ptr<Template> recipe) {
  const Template* raw = recipe.get();
  Lib().loaded[recipe->name()] = std::move(recipe);
  return raw;
}

std::size_t TemplateLibrary::LoadAll() {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(Lib().assets) / "templates";
  std::vector<std::string> names;
  // With the error code passed in, a missing folder gives an empty loop instead of an exception.
  // Subfolders are not entered.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  // Directory order is unspecified; sorting makes templates load, and errors appear, in the same
  // order everywhere.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) (void)Get(name);
  return Lib().loaded.size();
}

// The visitor may load further templates, since inserting into a map keeps its iterators valid,
// but it must not call Clear.
void TemplateLibrary::ForEachLoaded(const std::function<void(const Template&)>& visit) {
  for (const auto& [name, recipe] : Lib().loaded) {
    if (recipe != nullptr) visit(*recipe);
  }
}

// Destroys the templates, so every pointer from Get, Load or Add ends here. Builders, checks and
// the assets directory stay.
void TemplateLibrary::Clear() { Lib().loaded.clear(); }

}  // namespace engine
