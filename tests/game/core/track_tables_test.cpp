/*
 * Holds the generated table code and the schema compiler to one binary format, in both directions.
 * One test writes a piece with the builders and has the compiler turn it into JSON; the other has
 * the compiler make the binary from JSON and reads it with the accessors. The same JSON constant
 * is the expected result in the first and the input in the second, and the files pass through the
 * fixture's temporary folder.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/read_file.h"
#include "game/core/track/track_info_generated.h"
#include "tests/support/shell.h"
#include "tests/support/temp_folder.h"

namespace {

// The second entry sets its type alone, to cover fields that are left out. The rotation names only
// y because the builder's zeros for x and z are defaults, which aren't written.
constexpr char kPiece[] = R"({
  "level": 2, "id": "moat", "name": "The Moat", "startDirectionIndex": 1, "length": 19,
  "infos": [{"type": 7, "templateName": "WorldCommons/P_Item_Coin_01", "pos": {"x": -3.0, "y": 0.5, "z": 2.0},
             "rot": {"y": 90.0}, "extra": "0.50,8.00"},
            {"type": -1}]})";

class TrackTablesTest : public testing::Test {
 protected:
  // Runs inside the folder, so the arguments and the output name files relative to it. An output
  // that can't be read comes back empty, which then fails the caller's parse or verification.
  std::string Flatc(const std::string& arguments, const std::string& output) {
    Shell("cd " + folder.path() + " && " FLATC " --no-warnings " + arguments);
    return Engine::ReadFile(folder.path() + '/' + output).value_or("");
  }

  TempFolder folder;
};

TEST_F(TrackTablesTest, TheCompilerReadsWhatTheBuildersWrite) {
  flatbuffers::FlatBufferBuilder builder;
  const auto pos = CreateVec3(builder, -3, 0.5f, 2), rot = CreateVec3(builder, 0, 90, 0);
  const std::vector infos{CreateFBMapObjectInfoDirect(builder, 7, "WorldCommons/P_Item_Coin_01", pos, rot, "0.50,8.00"),
                          CreateFBMapObjectInfo(builder, -1)};
  FinishFBTrackInfoBuffer(builder, CreateFBTrackInfoDirect(builder, 2, "moat", "The Moat", 1, 19, &infos));
  const std::string bytes(reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize());
  folder.Write("piece.bin", bytes);

  // The root offset fills the first four bytes, and the file identifier follows it.
  EXPECT_EQ(bytes.substr(4, 4), "MOI1");
  const std::string json = Flatc("--json --strict-json " TRACK_SCHEMA " -- piece.bin", "piece.json");
  EXPECT_EQ(nlohmann::json::parse(json), nlohmann::json::parse(kPiece));
}

TEST_F(TrackTablesTest, TheAccessorsReadWhatTheCompilerWrites) {
  folder.Write("piece.json", kPiece);
  const std::string bytes = Flatc("--binary " TRACK_SCHEMA " piece.json", "piece.bin");
  // The accessors follow offsets without checking them, so the buffer is verified before anything
  // is read.
  flatbuffers::Verifier verifier(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  ASSERT_TRUE(VerifyFBTrackInfoBuffer(verifier));

  const FBTrackInfo& piece = *GetFBTrackInfo(bytes.data());
  EXPECT_EQ(
      std::tuple(piece.level(), piece.id()->str(), piece.name()->str(), piece.startDirectionIndex(), piece.length()),
      std::tuple(2, "moat", "The Moat", 1, 19));
  ASSERT_EQ(piece.infos()->size(), 2u);
  const FBMapObjectInfo &coin = *piece.infos()->Get(0), &bare = *piece.infos()->Get(1);
  EXPECT_EQ(std::tuple(coin.type(), coin.pos()->x(), coin.pos()->y(), coin.rot()->y(), coin.extra()->str()),
            std::tuple(7, -3, 0.5f, 90, "0.50,8.00"));
  EXPECT_EQ(std::tuple(bare.type(), bare.pos(), bare.extra()), std::tuple(-1, nullptr, nullptr));

  // Other tools rely on the slots, which reordering the schema would move.
  EXPECT_EQ(std::tuple(+FBTrackInfo::VT_LEVEL, +FBTrackInfo::VT_LENGTH, +FBTrackInfo::VT_INFOS), std::tuple(4, 12, 14));
  // A slot is 4 plus twice the field's index: 8 is index 2, the third field, and 10 is the fourth.
  // The unary plus turns the enumerators into plain integers.
  EXPECT_EQ(std::tuple(+FBMapObjectInfo::VT_POS, +FBMapObjectInfo::VT_ROT), std::tuple(8, 10));
}

}  // namespace
