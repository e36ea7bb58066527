/*
 * Tests text from its source to the screen: a table of translations, labels that look texts up and
 * lay them out, groups of labels that agree on a font size, and the cache that keeps drawn glyphs
 * in a texture. LabelTest supplies baked fonts and a label of size 50, and LinesOf turns a layout
 * into a string that is easy to compare. The table test needs no engine and feeds CSV text
 * straight in.
 */
#include "engine/ui/inspection.h"
#include "engine/ui/text/glyph_cache.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/label_group.h"
#include "engine/ui/text/localization.h"
#include "engine/ui/text/text_table.h"
#include "tests/engine/ui/ui_test.h"

namespace Engine {
namespace {

class LabelTest : public UiTest {
 protected:
  LabelTest() { UseBakedAssets("fonts"); }

  Label& LoadLabel(const std::string& fields) {
    LoadUi(R"({"name": "Label", "components": {"Label": {"fontSize": 50, )" + fields + "}}}");
    return Get<Label>("Label");
  }
};

// Ends every line with a slash, so an empty line shows up as two slashes in a row. A line's end is
// one past its last glyph.
std::u32string LinesOf(const TextLayout& layout) {
  std::u32string text;
  for (const TextLayout::Line& line : layout.lines()) {
    for (size_t i = line.begin; i < line.end; ++i) text += layout.glyphs()[i].character;
    text += '/';
  }
  return text;
}

TEST_F(LabelTest, LinesBreakWhereAReaderExpects) {
  // At size 50 a full-width character takes about 50 units, so four fit into 230. The full stop
  // would be the fifth, but it may not begin a line and takes the character before it along. A
  // word too long for a line is split, an unknown tag stays as text, and an invalid byte becomes
  // U+FFFD.
  const std::pair<std::string, std::u32string> cases[] = {
      {"one two three", U"one two/three/"}, {"a\n\nb", U"a//b/"},    {"[FF0000]red[-] [x]", U"red [x]/"},
      {"开始游戏。好", U"开始游/戏。好/"},  {"WWWWWW", U"WWWW/WW/"}, {"a\xFFz", U"a\uFFFDz/"},
  };
  Label& label = LoadLabel(R"("size": [230, 0])");
  for (const auto& [text, lines] : cases) {
    label.setText(text);
    // The layout is read with no step after setText, so it has to be brought up to date on
    // request.
    EXPECT_EQ(LinesOf(label.layout()), lines) << text;
    EXPECT_NEAR(label.height(), 60 * label.layout().lines().size(), 0.01f);
  }
}

TEST_F(LabelTest, TooMuchTextShrinksOrEndsInAnEllipsis) {
  const TextLayout& shrunk = LoadLabel(R"("size": [200, 50], "text": "Congratulations")").layout();
  EXPECT_EQ(LinesOf(shrunk), U"Congratulations/");
  // The range of 188 to 200 demands that the text shrinks no further than needed to fit.
  EXPECT_NEAR(shrunk.size().x, 194, 6);
  const TextLayout& cut =
      LoadLabel(R"("size": [200, 50], "text": "one two three", "overflow": "ClampContent")").layout();
  EXPECT_TRUE(LinesOf(cut).ends_with(U"…/"));
  EXPECT_LE(cut.size().x, 200);
}

TEST_F(LabelTest, ALabelFollowsTheLanguageAndItsFontsReplacement) {
  assets.Write("text/a.csv", "KEY,en,zh\n@PLAY,Play now,玩\n");
  Label& label = LoadLabel(R"("text": "@PLAY")");
  const float width = label.width();
  // The label knows nothing of this change to the font it uses, and must still notice it by the
  // next step.
  Resources::Load<Font>("Normal")->setReplacement(Resources::Load<Font>("RoundedHeavy"));
  Step();
  EXPECT_GT(label.width(), width);
  Localization::setLanguage("zh");
  Step();
  EXPECT_EQ(VisibleTexts(), std::vector<std::string>{"玩"});
  // One full-width character at size 50 is about 50 wide.
  EXPECT_NEAR(label.width(), 50, 3);
  // A key without an entry comes back as it is.
  EXPECT_EQ(Localization::Get("@NONE"), "@NONE");
}

TEST_F(LabelTest, TheLabelsOfAGroupShareTheLargestSizeAtWhichEachFits) {
  LoadUi(R"({"name": "Row", "components": {"LabelGroup": {"labels": ["Price", "Offer", "Note"]}}, "children": [
      {"name": "Price", "components": {"Label": {"fontSize": 72, "size": [200, 90], "text": "10"}}},
      {"name": "Offer", "components": {"Label": {"fontSize": 60, "size": [200, 90], "text": "Free"}}},
      {"name": "Note", "components": {"Label": {"fontSize": 50, "size": [200, 90], "text": "ok"}}}]})");
  LabelGroup& group = Get<LabelGroup>("Row");
  Label &price = Get<Label>("Price"), &offer = Get<Label>("Offer"), &note = Get<Label>("Note");
  const auto sizes = [&] {
    return std::vector{price.layout().fontSize(), offer.layout().fontSize(), note.layout().fontSize()};
  };
  EXPECT_EQ(sizes(), std::vector<float>(3, 50));  // none grows

  offer.setText("Congratulations");
  // Asking the group right after the text changed must already give the new size. Fitting the long
  // word into 200 units pulls the other two labels down with it.
  const float shared = group.fontSize();
  EXPECT_LT(shared, 45);
  EXPECT_EQ(sizes(), std::vector<float>(3, shared));
  EXPECT_EQ(LinesOf(offer.layout()), U"Congratulations/");
  EXPECT_LE(offer.layout().size().x, 200);

  // Hidden labels count for nothing.
  offer.sceneObject().SetActive(false);
  note.sceneObject().SetActive(false);
  // With the other two hidden, the price returns to its own size.
  EXPECT_EQ(price.layout().fontSize(), 72);
}

// A picture's glyphs go where they fit beside glyphs of other heights: a title's texts, a countdown's large digits
// with their rims and the word after them hold a texture that is far from full, and emptying it would mean drawing
// every glyph on the screen again in one frame.
TEST_F(LabelTest, GlyphsOfManyHeightsShareTheFirstTextureUntilItIsFull) {
  GlyphCache& cache = GlyphCache::Shared();
  // The cache is shared by the whole process, so glyphs left by earlier tests would take up room
  // here.
  cache.Clear();
  const std::shared_ptr<Typeface> face = Typeface::Load("Mplus2-Regular.otf");
  ASSERT_TRUE(face);
  struct Picture {
    std::u32string text;
    float size, spread;
  };
  const Picture pictures[] = {{U"PLAYBESTCOINS0123456789", 33.3f, 2.1f},
                              {U"TUMBO", 77.3f, 4.8f},
                              {U"TUMBO", 77.3f, 12.1f},
                              {U"3", 186.7f, 22.2f},
                              {U"3", 186.7f, 11.6f},
                              {U"2", 186.7f, 22.2f},
                              {U"2", 186.7f, 11.6f},
                              {U"1", 186.7f, 22.2f},
                              {U"1", 186.7f, 11.6f},
                              {U"GO!", 146.7f, 19.8f},
                              {U"GO!", 146.7f, 9.1f}};
  cache.FillTogether(1, [] {});
  // Noted after an empty fill, so that whatever this first fill does to the generation is not held
  // against the pictures.
  const uint32_t generation = cache.generation();
  double area = 0;
  for (const Picture& picture : pictures) {
    cache.FillTogether(1, [&] {
      for (const char32_t character : picture.text) {
        const PixelRect box = cache.Get(face, face->IndexOf(character), picture.size, picture.spread).box;
        // Two pixels are added both ways for the gap between glyphs. A letter that occurs twice in
        // a text, like the S in the first, is counted twice, so the sum errs on the high side.
        area += (box.width + 2.0) * (box.height + 2);
      }
    });
    ASSERT_EQ(cache.generation(), generation)
        << "emptied for \"" << std::string(picture.text.begin(), picture.text.end()) << "\" at " << picture.size
        << " with " << area << " pixels in use";
  }
  const double side = cache.texture()->width();
  // The glyphs cover less than half of the texture, so running out of room here would be down to
  // poor placement.
  EXPECT_LT(area, side * side / 2);
  EXPECT_LE(side, 1024);
}

TEST(TextTableTest, FilesMergeByLanguageAndFaultsNameTheirLine) {
  TextTable table;
  // Holds a byte order mark, Windows line ends, a blank line, and a quoted cell with a comma,
  // doubled quotes and a line break. The second file lists its languages in another order, so
  // columns must go by the header.
  table.Add("\xEF\xBB\xBFKEY,en,zh\r\n@A,\"a, \"\"b\"\"\nc\",\r\n\r\n@B,x\\ny,乙", "a.csv");
  table.Add("KEY,zh,en\n@C,丙,c\n", "b.csv");
  // An empty cell falls back to English, and so does a language that no file has.
  EXPECT_EQ(*table.Find("@A", "zh"), "a, \"b\"\nc");
  EXPECT_EQ(*table.Find("@B", "fr"), "x\ny");
  EXPECT_EQ(*table.Find("@C", "zh"), "丙");
  for (const char* row : {"@A,again", "@D,one,two", "@D,\"open"}) {
    try {
      table.Add(std::string("KEY,en\n") + row, "c.csv");
      ADD_FAILURE() << row;
    } catch (const DataError& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with("c.csv: line 2: "));
    }
  }
}

}  // namespace

}  // namespace Engine
