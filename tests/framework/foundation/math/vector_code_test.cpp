/*
 * Fixes the text codes of vectors and rotations, the snapping of directions to quarter turns, and
 * where a ray meets a plane. Expected values are compared exactly except for one angle. Reading
 * and writing are tested apart, then joined by codes that must come back unchanged through a
 * quaternion.
 */
#include <gmock/gmock.h>

#include "framework/foundation/math/quaternion_extension.h"
#include "framework/foundation/math/vector3_extension.h"
#include "framework/foundation/text/string_extension.h"

namespace Orvane {
namespace {

using namespace Engine;
using StringExtension::ToVector3;

TEST(VectorCodeTest, ReadsShortAndGeneralForms) {
  // A lone digit from 0 to 3 counts quarter turns about y, so "3" is 270; otherwise empty parts
  // become zero and a fourth part is ignored.
  const std::pair<const char*, Vector3> codes[] = {
      {"", {}}, {"0", {}}, {"3", {0, 270, 0}}, {",5,", {0, 5, 0}}, {" 1.5 ,-2e1,+3,x", {1.5, -20, 3}}};
  // The second pass demands the same answers, failures included, when a code has been seen before.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& [code, vector] : codes) EXPECT_EQ(ToVector3(code), vector) << code;
    for (const char* code : {"4", "1,2", "1,x,3", "1, ,3"}) EXPECT_THROW(ToVector3(code), FormatException) << code;
  }
}

TEST(VectorCodeTest, AReadersDefaultsNeverReachAnotherReading) {
  EXPECT_EQ(ToVector3(",5,", {7, 8, 9}), Vector3(7, 5, 9));
  EXPECT_EQ(ToVector3(",5,"), Vector3(0, 5, 0));
  EXPECT_EQ(ToVector3(",5,", {1, 1, 1}), Vector3(1, 5, 1));
  // With defaults given, a lone number fills x; without them it is a quarter turn.
  EXPECT_EQ(ToVector3("1", {7, 8, 9}), Vector3(1, 8, 9));
  EXPECT_EQ(ToVector3("1"), Vector3(0, 90, 0));
}

TEST(VectorCodeTest, WritesWhatItReads) {
  EXPECT_EQ(Vector3Extension::ToStringCodeCompact({1.23449, 0, -2}), "1.234,,-2");
  // -0.0004 rounds to zero at three decimals, so no sign or digit is left.
  EXPECT_EQ(Vector3Extension::ToStringCodeCompact({0, -0.0004, 0}), "");
  EXPECT_EQ(Vector3Extension::ToStringCode({1.256, 0, -2.5}, 2), "1.26,0,-2.5");
  EXPECT_EQ(Vector3Extension::ToStringCodeRound({0.5, 1.5, -2.5}, 10, 0, 0), "10,2,-2");
  for (const char* code : {"", "1", "2", "3", "30,20,"}) {
    EXPECT_EQ(QuaternionExtension::ToStringCodeCompact(StringExtension::ToQuaternion(code)), code);
  }
}

TEST(VectorCodeTest, DirectionsSnapWithTiesToEven) {
  // 45 is half a quarter turn and goes to 0, while 135 is 1.5 and goes to 2.
  for (const auto& [yaw, index] : {std::pair{45, 0}, {135, 2}, {225, 2}, {315, 0}, {-90, 3}, {100, 1}, {-810, 3}}) {
    EXPECT_EQ(Vector3Extension::ToDirIndex(Vector3(0, yaw, 0)), index) << yaw;
    EXPECT_EQ(QuaternionExtension::ToDirIndex(Euler(10, yaw, 0)), index) << yaw;
  }
  EXPECT_EQ(Vector3Extension::ToDirIndex({}, {}), 2);
  EXPECT_EQ(Vector3Extension::ToDirIndex({}, {-1, 0, 0}), 1);
  EXPECT_EQ(Vector3Extension::ToDirIndex({}, {1, 0, 1}), -1);
  EXPECT_NEAR(Vector3Extension::LookRotationY({}, {}, {1, 0, 0}).y, 270, 1e-3);
}

TEST(VectorCodeTest, RaysMeetOnlyPlanesAhead) {
  const Plane floor{kUp, {0, 1, 0}};
  Vector3 at;
  EXPECT_TRUE(Vector3Extension::RayIntersectionPoint(floor, {{0, 3, 0}, {1, -1, 0}}, at));
  EXPECT_EQ(at, Vector3(2, 1, 0));
  // One ray leads away and one runs parallel; a miss must also clear the earlier hit.
  for (const Vector3& direction : {kUp, kRight}) {
    EXPECT_FALSE(Vector3Extension::RayIntersectionPoint(floor, {{0, 3, 0}, direction}, at));
    EXPECT_EQ(at, Vector3());
  }
}

}  // namespace
}  // namespace Orvane
