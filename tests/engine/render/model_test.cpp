/*
 * Builds models from lines of text and measures the meshes that come out: their volume, bounds,
 * number of indices and vertex colours. Shapes that need no file go through one helper that parses
 * a model in memory. Palettes and faults need named models, so those tests write files and load
 * them as resources.
 */
#include "engine/render/model/model.h"

#include <set>

#include "tests/support/engine_test.h"

namespace Engine {
namespace {

class ModelTest : public EngineTest {
 protected:
  // The argument goes into a JSON array as it is, so callers bring their own quotes, and may pass
  // several lines or a nested group. The mesh is returned as a copy because the model it comes
  // from is gone when the call ends.
  static Mesh Build(const std::string& lines) {
    return *ReadValue<Model>(DataNode::Parse(R"({"solids": [)" + lines + "]}", "model")).MeshFor();
  }

  // Right only for a closed surface whose triangles all face outwards.
  static float Volume(const Mesh& mesh) {
    // The shift moves the corners off the origin. It cancels out over a closed surface, but a
    // missing face that would lie in a plane through the origin, and so add nothing, now changes
    // the sum.
    const auto corner = [&](size_t i) {
      return mesh.vertices()[mesh.indices()[i]].position + Vector3(0.3f, 0.5f, 0.7f);
    };
    float volume = 0;
    // Each triangle adds the signed volume of the tetrahedron it forms with the origin, so one
    // that faces inwards is subtracted.
    for (size_t i = 0; i < mesh.indices().size(); i += 3)
      volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
  }
};

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
  // Volumes follow from geometry: the taper to 0 makes a pyramid, 27 / 3 = 9; the extruded outline
  // is a U with an area of 6 - 1 = 5, times 2; the lathe gives a cylinder and a cone, pi + pi / 3.
  // Mirroring on two axes makes four unit boxes, and reflection reverses a triangle's winding, so
  // copies left that way would count as negative.
  const std::pair<std::string, float> cases[] = {
      {"box 1 2 3", 6},
      {"box 2 bevel .5", 5.667f},
      {"box 3 taper 0", 9},
      {"ball 2 sides 64", 4.189f},
      {"dome 2 1 sides 64", 2.094f},
      {"cylinder 2 1 4 sides 64", 6.283f},
      {"cone 2 3 sides 64", 3.142f},
      {"pill 2 3 sides 64", 7.33f},
      {"wedge 1 2 3", 3},
      {"roof 1 2 3", 3},
      {"torus 3 1 sides 64", 4.081f},
      {"star 1", 0.1273f},
      {"extrude 2 points 0 0 0 2 1 2 1 1 2 1 2 2 3 2 3 0", 10},
      {"lathe points 1 0 1 1 0 2 sides 64", 4.189f},
      {"box 1 at 2 0 0 turn 10 20 30 mirror xy", 4},
  };
  // One per cent leaves room for 64 flat sides in place of a curve.
  for (const auto& [line, volume] : cases) EXPECT_NEAR(Volume(Build('"' + line + '"')), volume, volume * 0.01f) << line;
}

TEST_F(ModelTest, PlacesAndCopies) {
  // The order of steps shows in the last case: the box spans 1 to 3 in x, its mirror image widens
  // that to -3 to 3, the group's scale to -6 to 6, and its position moves it to 4 to 16.
  const std::pair<std::string, Bounds> cases[] = {
      {R"("box 2 4 under 0 0 0")", {{-1, -4, -1}, {1, 0, 1}}},
      {R"("box 2 4 on 0 1 0 turn 90 0 0")", {{-1, 0, 0}, {1, 2, 4}}},
      {R"("box 2 from 1 0 0 to 5 0 0")", {{1, -1, -1}, {5, 1, 1}}},
      {R"("box 2 repeat 3 0 0 5")", {{-1, -1, -1}, {1, 1, 11}}},
      {R"("box 2 at 3 0 0 ring 4 z")", {{-4, -4, -1}, {4, 4, 1}}},
      {R"(["group at 10 0 0 scale 2", "box 2 at 2 0 0 mirror x"])", {{4, -2, -2}, {16, 2, 2}}},
  };
  for (const auto& [line, expected] : cases) {
    const Bounds bounds = Build(line).bounds();
    EXPECT_LT(glm::distance(bounds.min, expected.min) + glm::distance(bounds.max, expected.max), 1e-4f) << line;
  }
  // A box has six faces of two triangles, 36 indices, and hiding three faces leaves half.
  EXPECT_EQ(Build(R"("box 1 hide -y -x +z")").indices().size(), 18);
}

TEST_F(ModelTest, OuterColoursWinAndDerivedOnesFollow) {
  assets.Write("models/Hat.json", R"({"palette": {"felt": "#000000", "band": "#000000", "brim": "felt*.5"},
                                      "solids": ["box 1 brim", "box 1 band"]})");
  assets.Write("models/Pet.json", R"({"palette": {"felt": "#0000FF"}, "solids": ["use Hat band=#00FF00"]})");
  const auto model = Resources::Find<Model>("Pet");
  const auto colors = [&](const Palette& palette) {
    std::set<uint32_t> used;
    for (const Vertex& vertex : model->MeshFor(palette)->vertices()) used.insert(vertex.color);
    return used;
  };
  const Palette red{{"felt", {1, 0, 0}}};
  // Colours are packed with red in the lowest byte, so 0xFF800000 is half blue. Pet's blue felt
  // replaces Hat's black before the brim is derived from it; a palette given from outside replaces
  // Pet's in turn, while the band keeps its green.
  EXPECT_EQ(colors({}), (std::set<uint32_t>{0xFF800000, 0xFF00FF00}));
  EXPECT_EQ(colors(red), (std::set<uint32_t>{0xFF000080, 0xFF00FF00}));
  // Equal palettes must share one mesh instead of building it again.
  EXPECT_EQ(model->MeshFor(red), model->MeshFor(red));
}

TEST_F(ModelTest, AFaultNamesItsLine) {
  // The copies of one line multiply: 999 is within the limit, but with a ring of 99 it makes
  // 98901.
  const std::pair<std::string, std::string> cases[] = {
      {"cube 1", "there is no shape \"cube\""},
      {"box 1 at 0 1", "\"at\" takes 3"},
      {"box 1 fur", "\"fur\" is neither a known word nor a colour"},
      {"box 1 mirror", "the line ends too soon"},
      {"box 1 repeat 999 1 0 0 ring 99", "expected from 1 to 1024 copies"},
      {"extrude 1 points 0 0 1 1", "the shape has no surface"},
      {"use Bad", "\"Bad\" uses itself"},
  };
  for (const auto& [line, problem] : cases) {
    // A good line comes first, so the fault must be reported at index 1. The same file is
    // rewritten for each case, so a failed load must not be remembered.
    assets.Write("models/Bad.json", R"({"solids": ["box 1", ")" + line + R"("]})");
    EXPECT_FALSE(Resources::Load<Model>("Bad"));
    EXPECT_EQ(TakeLog("models/Bad.json: /solids/1: " + problem), 1) << line;
  }
}

}  // namespace
}  // namespace Engine
