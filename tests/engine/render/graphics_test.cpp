#include "engine/render/graphics.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "tests/support/engine_test.h"
#include "tests/support/pixels.h"

namespace Engine {
namespace {

// Covers the screen with one colour, as a panel of the interface would; with a layer, only for the cameras that see it.
struct Sheet final : DrawSource {
  Sheet(Color color, int queue, std::optional<Rect> clip = {}, std::optional<int> layer = {},
        std::string_view shader = Shader::kUi)
      : material(shader), item{&mesh, &material, Matrix4(1), color}, layer(layer) {
    mesh.AddQuad({{-9, -9, 0}}, {{-9, 9, 0}}, {{9, 9, 0}}, {{9, -9, 0}});
    item.renderQueue = queue;
    item.clip = clip;
    StartDrawing();
  }
  void Submit(DrawList& list) override {
    if (!layer || list.Sees(*layer)) list.Add(item);
  }

  Mesh mesh;
  Material material;
  DrawItem item;
  std::optional<int> layer;
};

// Draws the interface's layer before the other camera, as the game's backdrop does.
constexpr const char* kBackdropCamera = R"({"components": {"Camera": {"orthographic": true, "nearClip": -1,
    "farClip": 100, "order": -1, "backgroundColor": "#0000FF", "cullingMask": ["UI"]}}})";

// Ten pixels to a unit, with the origin at pixel (50, 50).
class GraphicsTest : public EngineTest {
 protected:
  void SetUp() override {
    host.options.size = {100, 100};
    StartEngine();
    assets.Write("models/Cube.json", R"({"solids": ["box 1"]})");
    camera = Spawn(R"({"components": {"Camera": {"orthographic": true, "nearClip": -20, "farClip": 20,
                                                 "cullingMask": ["Default"]}}})")
                 .GetComponent<Camera>();
  }

  // Four by four pixels with a red one at the top left, read from a file and drawn without smoothing.
  std::shared_ptr<Texture> PictureFromAFile() {
    Texture picture(4, 4, TextureFormat::RGB24);
    picture.SetPixel(0, 3, kRed);
    assets.Write("textures/Picture.png", picture.EncodePng());
    const auto texture = Resources::Load<Texture>("Picture");
    texture->filter = TextureFilter::Point;
    return texture;
  }

  // Whole, a pixel to a unit, from the origin up and to the right.
  static void Show(const std::shared_ptr<Texture>& texture) {
    SceneObject::Create("Sprite").AddComponent<SpriteRenderer>().sprite =
        std::make_shared<Sprite>(Sprite{texture, {0, 0, 4, 4}, {0, 0}, 1});
  }

  MeshRenderer& Cube(Vector3 position, Color color = kWhite, std::string_view shader = Shader::kUnlit) {
    auto& cube = SceneObject::Create("Cube").AddComponent<MeshRenderer>();
    cube.SetModel(Resources::Find<Model>("Cube"));
    cube.setSharedMaterial(Resources::Find<Material>(shader));
    cube.color = color;
    cube.transform().setPosition(position);
    return cube;
  }

  std::string At(float x, float y) { return HexAt(*Screenshot(), 50 + x * 10, 50 + y * 10); }

  static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
  Ref<Camera> camera;
};

TEST_F(GraphicsTest, CopiesInSightShareOneCall) {
  for (int x = -20; x <= 20; ++x) Cube({x, 0, x % 3}, x == 2 ? kRed : kWhite);
  Cube({0, 3, 0}).sceneObject().setLayer(1);
  Cube({0, -3, 0}).setEnabled(false);
  EXPECT_EQ(At(2, 0), "FF0000");
  EXPECT_EQ(Graphics::statistics().drawCalls, 1);
  EXPECT_EQ(Graphics::statistics().instances, 11);
}

TEST_F(GraphicsTest, TheThreeVisibleFacesDifferHoweverTheCubeIsScaled) {
  camera->transform().setEulerAngles({45, -45, 0});
  Transform& cube = Cube({}, kWhite, Shader::kLit).transform();
  const auto shades = [&] { return std::vector{At(0, 1.2f), At(-0.8f, -0.5f), At(0.8f, -0.5f)}; };
  cube.setLocalScale(Vector3(3));
  const std::vector<std::string> plain = shades();
  EXPECT_EQ(plain[0], "FFFFFF");
  EXPECT_GT(plain[0], plain[1]);
  EXPECT_GT(plain[1], plain[2]);
  cube.setLocalScale({-3, 3.2f, 2.8f});
  cube.setEulerAngles({0, 90, 0});
  EXPECT_EQ(shades(), plain);
}

TEST_F(GraphicsTest, BlendsFromFarToNearAndNeverThroughASolid) {
  Cube({0, 0, 1}, {1, 0, 0, 0.5f}, Shader::kGlow);
  Cube({0, 0, 3}, {0, 1, 0, 0.5f}, Shader::kSprite).transform().setLocalScale({1, 1, 0});
  Cube({0, 0, 5}, kBlack);
  Cube({0, 0, 7}, kBlue, Shader::kGlow);
  EXPECT_EQ(At(0, 0).substr(0, 2), "80");
  EXPECT_EQ(At(0, 0).substr(4), "00");
}

TEST_F(GraphicsTest, ModelsStandBetweenFlatSheetsWithDepthOfTheirOwn) {
  Cube({0, 0, -9}, kWhite);
  const Sheet behind(kBlue, 3000), ahead(kBlack, 3002, Rect{0, 0, 3, 3});
  Cube({0, 0, 2}, kRed).material().setRenderQueue(3001);
  Cube({0, 0, 4}, kGreen).material().setRenderQueue(3002);
  EXPECT_EQ(At(-0.3f, -0.3f), "FF0000");
  EXPECT_EQ(At(0.3f, 0.3f), "000000");
  EXPECT_EQ(At(3.2f, 0.3f), "0000FF");
  EXPECT_EQ(Resources::Find<Material>(Shader::kUnlit)->renderQueue(), RenderQueue::kGeometry);
}

TEST_F(GraphicsTest, ALaterCameraDrawsOverAnEarlierOne) {
  Cube({0, 0, -9}, kRed).transform().setLocalScale(Vector3(4));
  Cube({0, 0, 9}, kGreen).sceneObject().setLayer(1);
  Camera& other = *Spawn(R"({"components": {"Camera": {"orthographic": true, "order": 1, "clearMode": "Depth",
                                                       "cullingMask": ["UI"]}}})")
                       .GetComponent<Camera>();
  EXPECT_EQ(At(0, 0) + At(1, 1), "00FF00FF0000");

  other.targetTexture = std::make_shared<RenderTexture>(20, 40);
  EXPECT_EQ(At(0, 0), "FF0000");
  EXPECT_EQ(HexAt(*other.targetTexture->ReadPixels(), 10, 20), "00FF00");
}

// The screen's depth is cleared whole only now and then: what earlier frames and cameras left in it hides nothing.
TEST_F(GraphicsTest, DepthLeftByEarlierFramesAndCamerasHidesNothing) {
  MeshRenderer& nearer = Cube({0, 0, -9}, kRed);
  Cube({0, 0, 9}, kGreen);
  Cube({2, 0, -9}, kRed);
  Spawn(R"({"components": {"Camera": {"orthographic": true, "order": 1, "clearMode": "Depth", "nearClip": -20,
                                     "farClip": 20, "cullingMask": ["UI"]}}})");
  Cube({2, 0, 9}, kBlue).sceneObject().setLayer(LayerTable::NameToLayer("UI"));
  for (int frame = 0; frame < 40; ++frame) {
    nearer.setEnabled(frame % 3 == 0);
    EXPECT_EQ(At(0, 0) + At(2, 0), std::string(frame % 3 == 0 ? "FF0000" : "00FF00") + "0000FF") << "frame " << frame;
  }
}

// A software renderer fills a whole picture drawn without depth faster than the part of it left by solids drawn first,
// where depth must be tested: the backdrop's camera draws its picture whole, before the next camera's.
TEST_F(GraphicsTest, ABackdropIsDrawnWholeBeforeTheNextCamerasPicture) {
  Spawn(kBackdropCamera);
  camera->clearMode = ClearMode::Depth;
  const Sheet backdrop({0, 1, 0}, RenderQueue::kBackground, Rect{-9, -9, 9, 18}, LayerTable::NameToLayer("UI"));
  Cube({0, 0, 0}, kRed).transform().setLocalScale(Vector3(4));
  Cube({-4, 4, 0}, {1, 0, 0, 0.5f}, Shader::kGlow);
  // The backdrop's left half, the solid's 40 by 40 pixels and the glow's 10 by 10.
  EXPECT_DOUBLE_EQ(Graphics::FragmentsPerPixel(), (5000 + 1600 + 100) / 10000.0);
  EXPECT_EQ(At(0, 0) + At(-3, 3) + At(3, -3) + At(-4, 4), "FF000000FF000000FF80FF00");
  // By now the backdrop is copied from the frame before, which this renderer does as memory: the picture is kept in
  // the screen's order.
  EXPECT_DOUBLE_EQ(Graphics::FragmentsPerPixel(), (1600 + 100) / 10000.0);
  EXPECT_EQ(At(0, 0) + At(-4, 4), "FF000080FF00");
}

// A call that sets every pixel of the screen, drawn without blending or depth as the interface's skies and curtain
// are, hides the cameras before it and its own camera's earlier calls, and they are not drawn.
TEST_F(GraphicsTest, NothingThatASheetOverTheWholeScreenHidesIsDrawn) {
  Spawn(R"({"components": {"Camera": {"orthographic": true, "order": 1, "clearMode": "Depth", "nearClip": -1,
            "cullingMask": ["UI"]}}})");
  const int ui = LayerTable::NameToLayer("UI");
  Cube({0, 0, 0}, kRed).transform().setLocalScale(Vector3(4));
  const Sheet under(kBlue, 2999, Rect{-5, -5, 2, 2}, ui), mark(kWhite, 3001, Rect{0, 0, 1, 1}, ui);
  std::optional<Sheet> cover;
  const auto halves = [&] {
    cover->mesh.Clear();
    cover->mesh.AddQuad({{-9, -9, 0}}, {{-9, 9, 0}}, {{-1, 9, 0}}, {{-1, -9, 0}});
    cover->mesh.AddQuad({{1, -9, 0}}, {{1, 9, 0}}, {{9, 9, 0}}, {{9, -9, 0}});
  };
  const struct {
    const char* cover;
    std::string_view shader;
    std::optional<Rect> clip;
    std::function<void()> change;
    int drawCalls;
    const char* shows;  // at the middle, in the bottom left corner, in the first column and on the mark
  } cases[] = {
      {"the whole screen", Shader::kBackdrop, {}, {}, 2, "00FF0000FF0000FF00FFFFFF"},
      {"blended", Shader::kUi, {}, {}, 4, "00FF0000FF0000FF00FFFFFF"},
      {"clipped", Shader::kBackdrop, Rect{-9, -4.5f, 18, 18}, {}, 4, "00FF000000FF00FF00FFFFFF"},
      {"short of the first column",
       Shader::kBackdrop,
       {},
       [&] { cover->item.localToWorld = glm::translate(Matrix4(1), Vector3(4.1f, 0, 0)); },
       4,
       "00FF0000FF00000000FFFFFF"},
      {"in two halves with a gap between", Shader::kBackdrop, {}, halves, 4, "FF000000FF0000FF00FFFFFF"},
      {"leaning out through the near plane, upright on the screen",
       Shader::kBackdrop,
       {},
       [&] {
         const float lean = std::atan(10.f);  // ten units nearer for every unit down the screen
         cover->item.localToWorld = glm::rotate(Matrix4(1), lean, Vector3(1, 0, 0)) *
                                    glm::scale(Matrix4(1), Vector3(1, 1 / std::cos(lean), 1));
       },
       4,
       "FF00000000FF00FF00FFFFFF"},
  };
  for (const auto& [name, shader, clip, change, drawCalls, shows] : cases) {
    cover.emplace(kGreen, 3000, clip, ui, shader);
    if (change) change();
    EXPECT_EQ(At(-0.5f, -0.5f) + At(-4.6f, -4.6f) + At(-4.95f, 0) + At(0.5f, 0.5f), shows) << name;
    EXPECT_EQ(Graphics::statistics().drawCalls, drawCalls) << name;
  }
}

// The renderer fills a frame while the next one's logic runs and every camera gathers what it sees, and shows it only
// then; a pause, a capture or a count of fragments shows it at once, so that what stays on the screen is the latest.
TEST_F(GraphicsTest, AFrameIsShownOnceTheNextOnesLogicHasRun) {
  struct Witness final : DrawSource {
    explicit Witness(const HeadlessHost& host) : host(host) { StartDrawing(); }
    void Submit(DrawList&) override { shownWhenAsked.push_back(host.framesShown); }
    const HeadlessHost& host;
    std::vector<int> shownWhenAsked;
  } witness(host);
  Spawn(kBackdropCamera);
  host.options.draw = true;
  Step();
  EXPECT_EQ(host.framesShown, 0);
  Step(2);
  EXPECT_EQ(host.framesShown, 2);
  EXPECT_EQ(witness.shownWhenAsked, (std::vector{0, 0, 0, 0, 1, 1}));
  Graphics::CaptureScreen();
  EXPECT_EQ(host.framesShown, 3);
  Step();
  Graphics::FragmentsPerPixel();
  EXPECT_EQ(host.framesShown, 4);
  Step();
  host.Suspend();
  Step(2);
  EXPECT_EQ(host.framesShown, 5);
}

// Each camera on the screen gathers what it sees before the first draws. A line faces each camera that sees it, and
// one seen from above as well is drawn for this camera before it is built again.
TEST_F(GraphicsTest, WhatIsBuiltForEachCameraIsDrawnBeforeTheNextBuildsIt) {
  Spawn(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "components": {"Camera": {"orthographic": true,
            "order": 1, "clearMode": "Depth", "nearClip": 1, "farClip": 2}}})");
  Spawn(R"({"components": {"LineRenderer": {"positions": [[-4, 0, 0], [-1, 0, 0]], "startWidth": 1,
            "endWidth": 1}}})");
  EXPECT_EQ(At(-2.5f, 0) + At(-2.5f, 1), "FFFFFF000000");
}

// A frame that fails while it draws, here since a picture's file changed under the game, leaves none of its lists
// behind for a later draw to find.
TEST_F(GraphicsTest, AFrameThatFailsToDrawLeavesNothingToDrawLater) {
  Spawn(kBackdropCamera);
  Show(PictureFromAFile());
  Screenshot();
  Graphics::Shutdown();
  assets.Write("textures/Picture.png", Texture(8, 8).EncodePng());
  EXPECT_THROW(Screenshot(), DataError);
  EXPECT_NO_THROW(Graphics::DrawGathered());
  EXPECT_EQ(Graphics::statistics().drawCalls, 0);
}

// A backdrop that stays as it was is drawn once more, upside down into a picture of its own, and from then on copied.
// The copy must be what drawing it gives, with its clipped and one-sided parts in place, and no change may go unseen.
TEST_F(GraphicsTest, AStillBackdropIsCopiedAndEveryChangeToItShowsAtOnce) {
  Camera& back = *Spawn(kBackdropCamera).GetComponent<Camera>();
  camera->clearMode = ClearMode::Depth;
  const int ui = LayerTable::NameToLayer("UI");
  const auto texture = std::make_shared<Texture>(4, 4, TextureFormat::RGB24);
  texture->filter = TextureFilter::Point;
  texture->SetPixel(0, 0, kGreen);
  Sheet corner(kWhite, RenderQueue::kBackground, Rect{-5, 0, 5, 5}, ui);
  corner.item.texture = texture.get();
  Sheet strip(kRed, RenderQueue::kBackground + 1, {}, ui, Shader::kGlow);
  strip.mesh.Clear();
  strip.mesh.AddQuad({{0, -5, 0}}, {{0, -3, 0}}, {{5, -3, 0}}, {{5, -5, 0}});
  Cube({3, 3, 0});
  const std::shared_ptr<Texture> drawn = Screenshot();
  EXPECT_EQ(HexAt(*drawn, 20, 80) + HexAt(*drawn, 20, 20) + HexAt(*drawn, 80, 10) + HexAt(*drawn, 80, 30),
            "00FF000000FFFF00FF0000FF");
  for (const char* frame : {"drawn again", "kept", "copied"}) {
    EXPECT_TRUE(std::ranges::equal(Screenshot()->pixels(), drawn->pixels())) << frame;
  }
  EXPECT_EQ(Graphics::statistics().drawCalls, 1) << "only the world's cube";

  std::optional<Sheet> extra;
  const struct {
    const char* change;
    std::function<void()> make;
    Vector2 at;
    const char* shows;
  } changes[] = {
      {"its texture", [&] { texture->SetPixel(0, 0, kWhite); }, {-3, 3}, "FFFFFF"},
      {"a tint", [&] { corner.item.color = kRed; }, {-3, 3}, "FF0000"},
      {"a mesh",
       [&] {
         corner.mesh.Clear();
         corner.mesh.AddQuad({{-9, -9, 0}}, {{-9, 9, 0}}, {{-4, 9, 0}}, {{-4, -9, 0}});
       },
       {-3, 3},
       "0000FF"},
      {"a clip", [&] { corner.item.clip.reset(); }, {-4.5f, -3}, "FF0000"},
      {"its background", [&] { back.backgroundColor = kBlack; }, {-3, -3}, "000000"},
      {"its camera",
       [&] {
         back.transform().setPosition({-2, 0, 0});
       },
       {-2.5f, 3},
       "FF0000"},
      {"a new part",
       [&] {
         extra.emplace(kGreen, RenderQueue::kBackground + 2, Rect{0, 3, 5, 2}, ui);
       },
       {4, 4},
       "00FF00"},
      {"a part gone", [&] { extra.reset(); }, {4, 4}, "000000"},
  };
  for (const auto& [change, make, at, shows] : changes) {
    make();
    EXPECT_EQ(At(at.x, at.y), shows) << change;
    for (int frame = 0; frame < 2; ++frame) Screenshot();  // until it is kept again
  }
  // A texture handed to the device between frames, so that no frame sees it change.
  texture->SetPixel(0, 0, kBlack);
  host.options.draw = true;
  Graphics::Upload(*texture);
  host.options.draw = false;
  EXPECT_EQ(At(-2.5f, 3), "000000");
  EXPECT_EQ(At(3, 3), "FFFFFF");

  // What changes in every frame is drawn in every frame. The camera stands two units to the left by now.
  corner.item.color = kWhite;
  for (int edge = -5; edge <= 0; ++edge) {
    corner.mesh.Clear();
    corner.mesh.AddQuad({{-9, -9, 0}}, {{-9, 9, 0}}, {{edge, 9, 0}}, {{edge, -9, 0}});
    texture->SetPixel(0, 0, edge % 2 ? kWhite : kGreen);
    const std::shared_ptr<Texture> frame = Screenshot();
    EXPECT_EQ(HexAt(*frame, 65 + edge * 10, 40) + HexAt(*frame, 75 + edge * 10, 40),
              edge % 2 ? "FFFFFF000000" : "00FF00000000")
        << edge;
  }
}

// Two pictures slide down the screen with a gap between them, one moved by its vertices as the interface moves a
// widget, the other by its transform. Each is drawn once into a picture of its own size and from then on copied to
// where it lies: the right way up, with the gap cleared and what follows them drawn over them.
TEST_F(GraphicsTest, PicturesThatSlideAreCopiedToWhereTheyLie) {
  Spawn(kBackdropCamera);
  camera->clearMode = ClearMode::Depth;
  const int ui = LayerTable::NameToLayer("UI");
  // Two texels by two, the top left one marked.
  const auto marked = [](Color mark, Color rest) {
    auto texture = std::make_shared<Texture>(2, 2, TextureFormat::RGB24);
    texture->filter = TextureFilter::Point;
    for (int x = 0; x < 2; ++x)
      for (int y = 0; y < 2; ++y) texture->SetPixel(x, y, x == 0 && y == 1 ? mark : rest);
    return texture;
  };
  const auto upperTexture = marked(kRed, kGreen), lowerTexture = marked(kBlack, kWhite);
  Sheet upper(kWhite, RenderQueue::kBackground, {}, ui, Shader::kBackdrop);
  Sheet lower(kWhite, RenderQueue::kBackground + 1, {}, ui, Shader::kBackdrop);
  upper.item.texture = upperTexture.get();
  lower.item.texture = lowerTexture.get();
  const auto rectangle = [](Mesh& mesh, float bottom, float top) {
    mesh.Clear();
    mesh.AddQuad({{-5, bottom, 0}, {0, 0}}, {{-5, top, 0}, {0, 1}}, {{5, top, 0}, {1, 1}}, {{5, bottom, 0}, {1, 0}});
  };
  rectangle(lower.mesh, -8.5f, -0.5f);
  const Sheet over({1, 1, 0}, RenderQueue::kBackground + 2, Rect{1, -3, 3, 6}, ui);
  Cube({-2.5f, 0, 0}, kBlue);

  for (int frame = 0; frame < 24; ++frame) {
    const float seam = 4 - frame * 0.37f;
    rectangle(upper.mesh, seam + 0.5f, seam + 8.5f);
    lower.item.localToWorld = glm::translate(Matrix4(1), Vector3(0, seam, 0));
    const std::shared_ptr<Texture> shot = Screenshot();
    std::string shows, wanted;
    for (float y = -4.75f; y < 5; y += 0.5f) {
      for (const float x : {-2.5f, 3.5f}) {
        const auto near = [&](float edge) { return std::abs(y - edge) < 0.2f; };
        if (std::ranges::any_of(std::array{8.5f, 4.5f, 0.5f, -0.5f, -4.5f, -8.5f}, near,
                                [&](float at) { return seam + at; }))
          continue;
        const bool isLeft = x < 0;
        const char* color = "0000FF";  // the background
        if (y > seam + 0.5f && y < seam + 8.5f) color = isLeft && y > seam + 4.5f ? "FF0000" : "00FF00";
        if (y < seam - 0.5f && y > seam - 8.5f) color = isLeft && y > seam - 4.5f ? "000000" : "FFFFFF";
        if (!isLeft && std::abs(y) < 3) color = "FFFF00";
        if (isLeft && std::abs(y) < 0.5f) color = "0000FF";  // the cube
        wanted += std::string(color) + " ";
        shows += HexAt(*shot, RoundToInt(50 + x * 10), RoundToInt(50 + y * 10)) + " ";
      }
    }
    EXPECT_EQ(shows, wanted) << "frame " << frame;
    // The first frame hands the textures over; placed the same in the frame before, one picture is made in the third
    // frame and the other in the fourth.
    if (frame >= 4) {
      EXPECT_EQ(Graphics::statistics().drawCalls, 2) << "frame " << frame;
    }
  }
  EXPECT_DOUBLE_EQ(Graphics::FragmentsPerPixel(), (60 * 30 + 10 * 10) / 10000.0) << "the sheet over them and the cube";

  // A change to a picture shows at once, and the picture is made again.
  upperTexture->SetPixel(1, 0, kBlack);
  EXPECT_EQ(At(0.5f, -2), "000000");
  upper.item.color = kBlack;
  EXPECT_EQ(At(-2.5f, 2), "000000");
  EXPECT_EQ(Graphics::statistics().drawCalls, 3) << "the lower picture is out of sight by now";
  upper.item.color = kWhite;
  upperTexture->SetPixel(1, 0, kGreen);
  host.options.draw = true;
  Graphics::Upload(*upperTexture);  // so that no frame sees the change coming
  EXPECT_EQ(At(0.5f, -2) + At(-2.5f, 2), "00FF00FF0000");
}

TEST_F(GraphicsTest, APictureCanBeGivenToTheDeviceBeforeItIsFirstDrawn) {
  const auto texture = PictureFromAFile();
  Graphics::Upload(*texture);
  EXPECT_TRUE(texture->holdsPixels()) << "a host that draws only when asked is left alone";
  host.options.draw = true;
  Graphics::Upload(*texture);
  EXPECT_FALSE(texture->holdsPixels());
  host.options.draw = false;
  Show(texture);
  EXPECT_EQ(At(0.5f, 3.5f), "FF0000");
}

TEST_F(GraphicsTest, ChangesToADrawnTextureShow) {
  const auto texture = std::make_shared<Texture>(4, 4, TextureFormat::RGB24);
  texture->filter = TextureFilter::Point;
  texture->SetPixel(0, 3, kRed);
  Show(texture);
  EXPECT_EQ(At(0.5f, 3.5f), "FF0000");
  texture->SetPixel(2, 1, kGreen);
  texture->SetPixel(3, 2, kBlue);
  EXPECT_EQ(At(0.5f, 3.5f) + At(2.5f, 1.5f) + At(3.5f, 2.5f), "FF000000FF000000FF");
}

TEST_F(GraphicsTest, APictureFromAFileIsHeldOnlyByTheDeviceOnceDrawn) {
  const auto texture = PictureFromAFile();
  Show(texture);
  EXPECT_TRUE(texture->holdsPixels());
  EXPECT_EQ(At(0.5f, 3.5f), "FF0000");
  EXPECT_FALSE(texture->holdsPixels());
  EXPECT_EQ(HexAt(*texture, 0, 3), "FF0000") << "read again from the file";
  Graphics::Shutdown();
  EXPECT_EQ(At(0.5f, 3.5f), "FF0000") << "a new device needs all of them again";

  texture->SetPixel(1, 3, kGreen);
  EXPECT_EQ(At(0.5f, 3.5f) + At(1.5f, 3.5f), "FF000000FF00");
  EXPECT_TRUE(texture->holdsPixels()) << "a changed picture cannot be read again";
}

TEST_F(GraphicsTest, ATrailFollowsExpiresAndStartsAfresh) {
  SceneObject& runner = Spawn(R"({"components": {"TrailRenderer": {"time": 0.5, "startWidth": 1, "endWidth": 1}}})");
  for (int frame = -40; frame <= 20; ++frame) {
    runner.transform().setPosition({frame / 10.f, 0, 0});
    Step();
  }
  EXPECT_EQ(At(-1.3f, 0) + At(-0.8f, 0) + At(1.8f, 0), "000000FFFFFFFFFFFF");

  runner.SetActive(false);
  runner.transform().setPosition({-4, 0, 0});
  runner.SetActive(true);
  Step(2);
  EXPECT_EQ(At(0, 0), "000000");
}

}  // namespace
}  // namespace Engine
