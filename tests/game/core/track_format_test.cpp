
/*
 * Checks how the text of the track index and the pieces becomes records, how the shipped files are
 * copied to the data folder and read back, and how pieces are picked and joined. The parsing tests
 * feed in small texts and look for the one log line that names the bad entry. The copy tests call
 * InitTracks again and again, as each call stands for a start of the game that may drop older
 * copies. The joining tests lay a second piece against a first, and the last of them does so with
 * every pair of shipped pieces.
 */
#include "engine/core/read_file.h"
#include "engine/core/text.h"
#include "framework/state/files/streaming_asset_util.h"
#include "framework/state/store/encrypted_prefs.h"
#include "game/core/data/game_data.h"
#include "game/core/track/cube_faces.h"
#include "game/core/track/game_util.h"
#include "game/core/track/track_info_picker.h"
#include "game/core/track/track_library.h"
#include "game/core/track/track_piece.h"
#include "game/core/track/world_roulette.h"
#include "tests/support/engine_test.h"

using namespace Engine;
using Orvane::EncryptedPrefs;
using Orvane::StreamingAssetUtil;

namespace {

using TrackFormatTest = EngineTest;

// The fields are type, template, position, quarter turns and extra, and the offset moves the
// position.
MapObjectInfo Record(std::string_view text, int worldId = 1, Vector3 offset = {}) {
  return MapObjectInfo::Create(worldId, offset, Split(text, "|"));
}

// Joins the ids without a separator, so tests use ids of one letter to keep the order readable.
std::string Ids(const std::vector<TrackInfo>& infos) {
  std::string ids;
  for (const TrackInfo& info : infos) ids += info.id;
  return ids;
}

TEST_F(TrackFormatTest, TheIndexGathersEntriesByGroup) {
  // Text before the first "@" is ignored, group 3 has no entries and so does not appear, and the
  // second record for group 1 adds to the first.
  const TrackIndex index = ParseTrackIndex("ignored@1:easy|a,1,12|b,2,8,Bridge@2:|c,1,10@3:@1:more|d,0,5");
  ASSERT_EQ(index.size(), 2u);
  EXPECT_EQ(Ids(index.at(1)), "abd");
  const TrackInfo& bridge = index.at(1)[1];
  // The level comes from the group; the entry itself gives id, start direction, length and an
  // optional name.
  EXPECT_EQ(std::tie(bridge.level, bridge.startDirectionIndex, bridge.length, bridge.name),
            std::tuple(1, 2, 8, "Bridge"));
}

TEST_F(TrackFormatTest, AMalformedEntryIsLoggedWithItsPlaceAndPassedOver) {
  // In turn: a field too few, a direction that is no number or out of range, a length too short or
  // too large for the type, an empty id, and ids that are paths. Ids are used as file names, so
  // those that lead elsewhere are turned down.
  for (const char* entry : {"x,1", "x,one,12", "x,4,12", "x,1,1", "x,1,99999999999", ",1,12", "../prefs.db,1,12",
                            "/etc/passwd,1,12", "..,1,12", "a\\b,1,12"}) {
    EXPECT_EQ(Ids(ParseTrackIndex(Format("@1:|a,1,12|{0}|b,1,12", entry)).at(1)), "ab") << entry;
    EXPECT_EQ(TakeLog("tracks, group record 1, entry 2"), 1) << entry;
  }
  // A group number that cannot be read costs the whole record, but the next group is still taken.
  EXPECT_EQ(ParseTrackIndex("@easy:|a,1,12@2:|b,1,12").size(), 1u);
  EXPECT_EQ(TakeLog("tracks, group record 1"), 1);
}

TEST_F(TrackFormatTest, ARecordNamesItsTemplateAndPlace) {
  // The offset gives 3 - 10 = -7 and -2 + 10 = 8, two quarter turns give 180 degrees, and the
  // sixth field is dropped.
  EXPECT_EQ(Record("7|g|3,0,-2|2|0.5,8|more", 2, {-10, 0, 10}),
            (MapObjectInfo{MapObjectType::Coin, "WorldCommons/P_Item_Coin_01", {-7, 0, 8}, {0, 180, 0}, "0.5,8"}));
  // The template comes from the kit of the world that is passed in, with its number padded to two
  // digits; world 5 takes kit 1.
  EXPECT_EQ(Record("9|!6:10||", 3).templateName, "World3/P_G003_Group_10");
  EXPECT_EQ(Record("3|!1:3||", 2).templateName, "World2/P_G002_Block_03");
  EXPECT_EQ(Record("2|!4:2||", 5).templateName, "World1/P_G001_Road_02");
  // An unknown short name is kept as the template's name and logged.
  EXPECT_EQ(Record("9|zz|0|0").templateName, "zz");
  EXPECT_EQ(TakeLog("unknown data: 9"), 1);
}

TEST_F(TrackFormatTest, AMalformedRecordIsLoggedOnceAndLeftOut) {
  int count = 0;
  for (const char* record : {"2|!4:1|0", "x|!4:1|0|0", "11|!4:1|0|0", "2|!7:1|0|0", "2|!4|0|0", "2|!4:1|1,2|0",
                             "2|!4:1|nan,0,0|0", "7|g|0|0|often,5", "7|g|0|0|0.5", "8|h|0|0|?"}) {
    // Every case gets an id of its own, so that each reads its own file.
    const std::string id = Format("p{0}", ++count);
    // The bad record sits second among three good ones. The piece stays usable with those three,
    // and asking for it twice logs the fault once.
    assets.Write("data/map/" + id, Format("@1|p|0|1|1@{0}@2|!4:1|0|0@1|p|-2,0,2|1|2", record));
    TrackLibrary library;
    EXPECT_TRUE(library.IsUsable(id)) << record;
    EXPECT_EQ(library.Place(id, 1, {}).size(), 3u) << record;
    EXPECT_EQ(TakeLog(Format("map/{0}, record 2", id)), 1) << record;
  }
}

TEST_F(TrackFormatTest, ANewBuildDropsTheCopiesOfTheTrackFiles) {
  const auto groupAfterStart = [&](int build, std::string_view shipped) {
    assets.Write("data/tracks", shipped);
    GameSettings::instance().buildNumber = build;
    GameData::instance().InitTracks();
    return Ids(GameData::instance().GetTracks(1));
  };
  assets.Write("data/tutorialInfo", "tutorial,1,12");
  // Within one build the first copy stays in use, so the newly shipped "b" is not seen. Another
  // build number drops it, and build 0 reads the shipped file at every start.
  EXPECT_EQ(groupAfterStart(1, "@1:|a,1,12"), "a");
  EXPECT_EQ(groupAfterStart(1, "@1:|b,1,12"), "a");
  EXPECT_EQ(groupAfterStart(2, "@1:|c,1,12"), "c");
  EXPECT_EQ(groupAfterStart(0, "@1:|d,1,12"), "d");
  EXPECT_EQ(groupAfterStart(0, "@1:|e,1,12"), "e");
}

// The data folder may be one that the player keeps files in. Only the game's own copies of the shipped files go.
TEST_F(TrackFormatTest, ClearingTheCopiesLeavesThePlayersFilesAlone) {
  const auto readData = [&](std::string_view file) { return ReadFile(data / file).value_or("(none)"); };
  // Makes every InitTracks below clear the copies.
  GameSettings::instance().buildNumber = 0;
  assets.Write("data/tutorialInfo", "tutorial,1,12");
  assets.Write("data/map/c", "first c");
  data.Write("map/notes.txt", "my notes");
  data.Write("map/a", "my own a");
  data.Write("tutorialTrack", "my tutorial");
  // The index changes at each start, and piece "a" comes, goes and comes back while the player's
  // own file of that name stays as it was.
  for (const auto& [shipped, ids] :
       {std::pair{"@1:|a,1,12|b,1,12", "ab"}, {"@1:|b,1,12|c,1,12", "bc"}, {"@1:|c,1,12|a,1,12", "ca"}}) {
    assets.Write("data/tracks", shipped);
    GameData::instance().InitTracks();
    EXPECT_EQ(Ids(GameData::instance().GetTracks(1)), ids);
    EXPECT_EQ(readData("map/notes.txt"), "my notes");
    EXPECT_EQ(readData("map/a"), "my own a");
    EXPECT_EQ(readData("tutorialTrack"), "my tutorial");
  }
  // Reading the piece leaves a copy, which the next start has to drop for the second text to be
  // seen.
  EXPECT_EQ(StreamingAssetUtil::ReadText("map/c"), "first c");
  assets.Write("data/map/c", "second c");
  GameData::instance().InitTracks();
  EXPECT_EQ(StreamingAssetUtil::ReadText("map/c"), "second c");

  // A copy that the player has since written over is theirs.
  data.Write("tracks", "@1:|mine,1,12");
  GameData::instance().InitTracks();
  EXPECT_EQ(readData("tracks"), "@1:|mine,1,12");
}

// Nor is a file of the player's that stood where a copy would go read as track data: the shipped file is read.
TEST_F(TrackFormatTest, APlayersFileWhereACopyWouldGoIsNotReadAsTheTrack) {
  GameSettings::instance().buildNumber = 0;
  assets.Write("data/tracks", "@1:|a,1,12");
  assets.Write("data/tutorialInfo", "tutorial,1,12");
  assets.Write("data/map/a", "@1|p|0|1|1@2|!4:1|0|0@1|p|-2,0,2|1|2");
  data.Write("tracks", "my list");
  data.Write("tutorialInfo", "my notes");
  data.Write("map/a", "my own a");
  GameData::instance().InitTracks();
  EXPECT_EQ(Ids(GameData::instance().GetTracks(1)), "a");
  EXPECT_TRUE(GameData::instance().tutorialInfo);
  EXPECT_TRUE(TrackLibrary().IsUsable("a"));
  // Both files are still the player's after the game has read the shipped ones in their place.
  EXPECT_EQ(ReadFile(data / "tracks"), "my list");
  EXPECT_EQ(ReadFile(data / "map/a"), "my own a");
}

// A folder that the game already used before it recorded its copies holds nothing but them.
TEST_F(TrackFormatTest, CopiesFromBeforeTheRecordAreTheGames) {
  assets.Write("data/tracks", "@1:|new,1,12");
  data.Write("tracks", "@1:|old,1,12");
  // A stored build number with no record of copies is how a folder from before the record looks.
  EncryptedPrefs::SetInt("_BUILD", 1);
  GameSettings::instance().buildNumber = 2;
  GameData::instance().InitTracks();
  EXPECT_EQ(Ids(GameData::instance().GetTracks(1)), "new");
}

TEST_F(TrackFormatTest, ThePickerFillsAWorldFromTheLevelsGroups) {
  assets.Write("data/tracks", "@1:|a,1,12@2:|b,1,12@3:|c,1,12|x,1,12");
  assets.Write("data/tutorialInfo", "tutorial,1,12");
  GameData::instance().InitTracks();
  // Picks for a length of 35 from pieces of 12, taking only those whose id is in the given
  // letters.
  const auto pick = [](int level, std::string_view usable) {
    return Ids(TrackInfoPicker::GetTrackInfos(
        level, 35, [&](const TrackInfo& info) { return usable.find(info.id) != usable.npos; }));
  };
  EXPECT_EQ(pick(1, "abcx"), "aaaa");
  // Level 40 prefers group 3, where the unusable "x" is passed over. Without a usable piece there
  // it goes down to group 2, while level 1 goes up as far as group 3.
  EXPECT_EQ(pick(40, "abc"), "cccc");
  EXPECT_EQ(pick(40, "ab"), "bbbb");
  EXPECT_EQ(pick(1, "c"), "cccc");
  EXPECT_EQ(pick(1, ""), "");

  std::array<int, 4> drawn{};
  // The first two numbers are percentages and group 3 gets the rest, whatever the third says: 100
  // - 20 - 57 = 23, so about 2300 of 10,000 draws. The margin of 200 is more than four standard
  // deviations.
  for (int i = 0; i < 10'000; ++i) ++drawn[TrackInfoPicker::GetGroupId({20, 57, 0})];
  EXPECT_NEAR(drawn[1], 2000, 200);
  EXPECT_NEAR(drawn[3], 2300, 200);
}

TEST_F(TrackFormatTest, NoKitFollowsItselfWithinTheRoulettesRound) {
  for (int run = 0; run < 50; ++run) {
    WorldRoulette roulette;
    const int first = roulette.currId();
    // After 31 steps the next kit is the first again, so a round has 32. That last pair is not
    // compared, as only neighbours within the round must differ.
    for (int i = 0; i < 31; ++i, roulette.Next()) ASSERT_NE(roulette.currId(), roulette.nextId());
    EXPECT_EQ(roulette.nextId(), first);
  }
}

// Two pieces that meet at (-2, 0, 2), each bringing what is given there: "R" for a road cube, "T" for a turn sign.
std::string AtSeam(std::string_view before, std::string_view after, bool turns) {
  const auto piece = [](std::string_view start, std::string_view end, std::string_view brought) {
    // Start and end marks, then an unrelated object away from the seam, then whatever the case
    // brings to it.
    std::vector records{Record(start), Record(end), Record("9|a|9,9,9|0")};
    for (const char kind : brought) records.push_back(Record(kind == 'R' ? "2|!4:1|-2,0,2|0|TLF" : "4|n|-2,0,2|1|1"));
    return TrackPiece(records, 1);
  };
  TrackPiece second = piece("1|p|-2,0,2|1|1", "1|p|-4,0,4|1|2", after);
  // The first piece ends in direction 2 when the road is to turn, while the second always starts
  // in direction 1.
  second.JoinTo(piece("1|p|0|1|1", turns ? "1|p|-2,0,2|2|2" : "1|p|-2,0,2|1|2", before));

  std::string kinds;
  // Looks only at the second piece, so road that the first already has there does not show up.
  for (const MapObjectInfo& info : second.objectInfos) {
    if (info.pos == Vector3(-2, 0, 2)) kinds += EnumName(info.type)[0];
  }
  return kinds;
}

TEST_F(TrackFormatTest, ASeamGetsRoadAndASignWhereItTurns) {
  // With road from both sides the second piece gives up its own, and with none it adds one. A turn
  // adds the sign in either case.
  EXPECT_EQ(AtSeam("R", "R", false), "");
  EXPECT_EQ(AtSeam("R", "", false), "");
  EXPECT_EQ(AtSeam("", "R", false), "R");
  EXPECT_EQ(AtSeam("", "", false), "R");
  EXPECT_EQ(AtSeam("R", "R", true), "T");
  EXPECT_EQ(AtSeam("R", "", true), "T");
  EXPECT_EQ(AtSeam("", "", true), "TR");
}

// What the builder adds, checked against what lies around it: `kind` of `pos` as the one cube there, its faces those
// that no cube covers, unturned; a turn sign that is no checkpoint.
void ExpectAddedRecords(const std::vector<MapObjectInfo>& added, const CubeFaces::Places& cubes) {
  for (const MapObjectInfo& info : added) {
    if (info.type == MapObjectType::Turn) {
      EXPECT_EQ(info.extra, "0");
    }
    if (CubeFaces::IsCube(info)) {
      // The places have to include both pieces, since a neighbour across the seam covers a face as
      // well.
      EXPECT_EQ(info.extra, CubeFaces::Uncovered(info.pos, cubes)) << info.pos.x << ' ' << info.pos.z;
      EXPECT_EQ(info.rot, Vector3());
    }
  }
}

// What is in `laid` beyond `read`, counted one by one. Each match is erased from the copy of
// `read`, so two equal records against one leave one added.
std::vector<MapObjectInfo> Added(const std::vector<MapObjectInfo>& laid, std::vector<MapObjectInfo> read) {
  std::vector<MapObjectInfo> added;
  for (const MapObjectInfo& info : laid) {
    if (const auto found = std::ranges::find(read, info); found != read.end()) {
      read.erase(found);
    } else {
      added.push_back(info);
    }
  }
  return added;
}

// Cubes beside and above the new ones cover some of their faces: at +X of the origin, at -Z of both others, and above
// the seam.
TEST_F(TrackFormatTest, TheCubesThatTheBuilderAddsShowOnlyTheirUncoveredFaces) {
  const auto piece = [](std::vector<std::string_view> texts) {
    std::vector<MapObjectInfo> records;
    for (const std::string_view text : texts) records.push_back(Record(text));
    return TrackPiece(records, 2);
  };
  TrackPiece first =
      piece({"1|p|0|2|1", "3|!1:1|1,0,0|0|TLF", "2|!4:1|0,0,1|0|TL", "3|!1:1|0,1,2|0|TLF", "1|p|0,0,2|2|2"});
  // The order matters: the first piece has to be complete before the second is joined to it, as
  // its cubes cover faces of the new ones, and the world's end comes last.
  first.AddOriginRoad({});
  TrackPiece second = piece({"1|p|0,0,2|1|1", "2|!4:1|-1,0,2|0|TF", "1|p|-1,0,3|2|2"});
  second.JoinTo(first);
  second.AddWorldEnd();

  const auto road = [](const TrackPiece& piece, Vector3 pos) {
    const auto found = std::ranges::find_if(piece.objectInfos, [&](const MapObjectInfo& info) {
      return info.type == MapObjectType::Road && info.pos == pos;
    });
    return found == piece.objectInfos.end() ? "none" : found->templateName + ' ' + found->extra;
  };
  // T is the top, L the side at +X and F the side at -Z. The block at (1, 0, 0) hides the origin's
  // L. At the seam the block above hides T and the road at (0, 0, 1) hides F, leaving L. The road
  // at (-1, 0, 2) hides the end's F.
  EXPECT_EQ(road(first, {}), "World2/P_G002_Road_01 TF");
  EXPECT_EQ(road(second, {0, 0, 2}), "World2/P_G002_Road_01 L");
  EXPECT_EQ(road(second, {-1, 0, 3}), "World2/P_G002_Road_01 TL");
  for (const MapObjectInfo& info : second.objectInfos) {
    if (info.type == MapObjectType::Road) {
      EXPECT_EQ(info.rot, Vector3()) << info.pos.x << ' ' << info.pos.z;
    }
  }
}

// Any piece may follow any other, or the tutorial's, and any may close a world.
TEST_F(TrackFormatTest, EveryTwoShippedPiecesMeetWithOneCubeAPlace) {
  UseBakedAssets("data");
  GameData::instance().InitTracks();
  std::vector<TrackInfo> pieces = TrackInfoPicker::GetTutorialTrackInfos();
  for (const int group : {1, 2, 3}) std::ranges::copy(GameData::instance().GetTracks(group), back_inserter(pieces));
  ASSERT_GE(pieces.size(), 30u);

  TrackLibrary library;
  int turns = 0;
  for (const TrackInfo& before : pieces) {
    const TrackPiece first(library.Place(before.id, 1, {}), 1);
    for (const TrackInfo& after : pieces) {
      // The tutorial's piece comes first or not at all, so nothing has to lead into it.
      if (after.id == Constants::TUTORIAL_TRACK_ID) continue;
      // Placed where the piece before it ends, as when a track is built.
      const std::vector<MapObjectInfo> read = library.Place(after.id, 1, GameUtil::PointAtLength(before.length));
      TrackPiece second(read, 1);
      second.JoinTo(first);
      second.AddWorldEnd();

      CubeFaces::Places cubes;
      size_t cubeCount = 0;
      // Both have to be pointers to const for the braced list to have one element type.
      for (const TrackPiece* piece : {&first, static_cast<const TrackPiece*>(&second)}) {
        CubeFaces::AddPlaces(piece->objectInfos, cubes);
        cubeCount += std::ranges::count_if(piece->objectInfos, CubeFaces::IsCube);
      }
      // Places holds each position once, so a cube count above its size means two cubes in one
      // spot.
      ASSERT_EQ(cubeCount, cubes.size()) << before.id << " then " << after.id;
      const std::vector<MapObjectInfo> added = Added(second.objectInfos, read);
      turns += std::ranges::count(added, MapObjectType::Turn, &MapObjectInfo::type);
      ExpectAddedRecords(added, cubes);
      // ExpectAddedRecords only notes its failures, so this stops at the first bad pair and names
      // it.
      ASSERT_FALSE(HasFailure()) << before.id << " then " << after.id;
    }
  }
  // Without enough added signs the checks above would pass without having tested a turn.
  EXPECT_GT(turns, 100);
}

}  // namespace
