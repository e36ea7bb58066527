/*
 * Turns model data into meshes. Read keeps the node and builds the plain mesh at once; MeshFor
 * builds one per palette by walking the lines. AddLine either descends through Enter into a group
 * or used model, or hands its faces to AddSolid. Scope is copied on the way down, so nothing set
 * in one branch reaches its siblings.
 */
#include "engine/render/model/model.h"

#include <algorithm>

#include "engine/render/model/solid_mesh.h"
#include "engine/render/model/solid_parser.h"

namespace Engine {
namespace {

// The outermost lines have depth 0 and each nested use adds 1, so 16 uses inside one another pass
// and the 17th fails.
constexpr int kDeepestUse = 16;
constexpr size_t kMostVertices = 200'000;

// A used model's text. Unlike a Model it builds nothing as it loads, so one that uses itself can be caught.
struct ModelFile {
  static constexpr std::string_view kFolder = Model::kFolder;

  void Read(const DataNode& node) { source = node; }

  std::optional<DataNode> source;
};

// What surrounds a line.
struct Scope {
  const DataNode* model = nullptr;
  Palette palette;
  Finish finish;
  Matrix4 placement{1};
  int depth = 0;
};

void AddLines(Mesh& mesh, std::span<const DataNode> lines, const Scope& scope);

// Colours from outside win over the model's own.
void AddModel(Mesh& mesh, const DataNode& model, Scope scope) {
  model.AllowOnly({"palette", "pieces", "solids"});
  scope.model = &model;
  if (const std::optional<DataNode> palette = model.Find("palette")) {
    for (const DataNode& entry : palette->members()) {
      // try_emplace leaves a colour from outside in place, yet the model's own entry is still
      // parsed, so its faults show. An entry may build on names already in the palette.
      scope.palette.try_emplace(entry.key(), ParseModelColor(entry.AsText(), scope.palette, entry));
    }
  }
  AddLines(mesh, model["solids"].items(), scope);
}

void AddUsed(Mesh& mesh, const DataNode& line, const std::string& name, const Scope& scope) {
  if (scope.depth > kDeepestUse) line.Fail('"' + name + "\" uses itself");
  if (const std::optional<DataNode> pieces = scope.model->Find("pieces")) {
    // A piece hides a model file of the same name.
    if (const std::optional<DataNode> piece = pieces->Find(name)) return AddLines(mesh, piece->items(), scope);
  }
  // Held until AddModel returns, since the scope points into its node.
  const std::shared_ptr<ModelFile> file = Resources::Find<ModelFile>(name);
  if (!file) line.Fail("there is no piece or model \"" + name + '"');
  AddModel(mesh, *file->source, scope);
}

Scope Enter(Scope scope, const Solid& holder, const Matrix4& placement) {
  // Unlike a model's own palette, these replace what is there.
  for (const auto& [name, color] : holder.colors) scope.palette[name] = color;
  scope.finish = holder.finish;
  scope.placement *= placement;
  scope.depth += holder.shape == Shape::Use;
  return scope;
}

// A line is a text, or a list of lines that begins with a "group" text.
void AddLine(Mesh& mesh, const DataNode& line, const Scope& scope) {
  const std::vector<DataNode> members = line.isList() ? line.items() : std::vector{line};
  if (members.empty()) return;
  const Solid solid = ParseSolid(members[0], scope.palette, scope.finish);
  if (line.isList() != (solid.shape == Shape::Group)) line.Fail(R"(a group is written ["group ...", lines...])");

  const bool holdsOthers = solid.shape == Shape::Group || solid.shape == Shape::Use;
  // Worked out once, as the copies differ only in placement.
  const std::vector<Face> faces = holdsOthers ? std::vector<Face>() : FacesOf(solid);
  if (!holdsOthers && faces.empty()) line.Fail("the shape has no surface; does its outline cross itself?");

  for (const Matrix4& placement : solid.placements) {
    switch (solid.shape) {
      case Shape::Group: AddLines(mesh, std::span(members).subspan(1), Enter(scope, solid, placement)); break;
      case Shape::Use: AddUsed(mesh, line, solid.used, Enter(scope, solid, placement)); break;
      default: AddSolid(mesh, solid, faces, scope.placement * placement);
    }
    // Tested after each copy, so nested repeats stop soon after the limit.
    if (mesh.vertices().size() > kMostVertices) line.Fail("the model has far too many corners");
  }
}

void AddLines(Mesh& mesh, std::span<const DataNode> lines, const Scope& scope) {
  for (const DataNode& line : lines) AddLine(mesh, line, scope);
}

}  // namespace

// Building the mesh is what finds the faults.
void Model::Read(const DataNode& node) {
  source_ = node;
  // Must come before MeshFor, which would otherwise find the old node's mesh.
  meshes_.clear();
  MeshFor();
}

std::shared_ptr<const Mesh> Model::MeshFor(const Palette& overrides) const {
  const auto built = std::ranges::find_if(meshes_, [&](const auto& entry) { return entry.first == overrides; });
  if (built != meshes_.end()) return built->second;
  const auto mesh = std::make_shared<Mesh>();
  if (source_) AddModel(*mesh, *source_, {.palette = overrides});
  // Stored only once complete, so a fault leaves no half-built mesh behind.
  return meshes_.emplace_back(overrides, mesh).second;
}

}  // namespace Engine
