/*
 * Checks value holders that keep their number masked in memory and can be tied to a stored key,
 * either as readable text or encrypted. Each holder in the sync test is a temporary, so a later
 * one with the same key can find the value only through the store.
 */
#include "framework/state/store/safe_values.h"

#include <climits>

#include "framework/state/store/encrypted_prefs.h"
#include "framework/state/store/safe_big_integer.h"
#include "tests/support/engine_test.h"

namespace Orvane {
namespace {

using SafeValuesTest = EngineTest;
using enum SafeData::SyncMode;

TEST_F(SafeValuesTest, SyncedValuesAreFoundAgainInEitherMode) {
  for (const SafeData::SyncMode mode : {Normal, Encrypt}) {
    // Without this the second mode would start from entries left by the first.
    EncryptedPrefs::DeleteAll();
    SafeInt(250, "int", mode).Incr(-50);
    SafeBool(true, "bool", mode).Toggle();
    SafeFloat(1.5f, "float", mode).Incr(0.25f);
    // Doubles are kept to three decimals, so -2.0006 becomes -2.001.
    SafeDouble("double", mode).Reset(-2.0006);
    SafeString("first", "text", mode).Reset("second");
    SafeBigInteger(BigPower(10, 30), "big", mode).Incr(1);

    EXPECT_EQ(SafeInt("int", mode).Get(), 200);
    EXPECT_FALSE(SafeBool(true, "bool", mode).Get());
    EXPECT_EQ(SafeFloat("float", mode).Get(), 1.75f);
    EXPECT_EQ(SafeDouble("double", mode).Get(), -2.001);
    EXPECT_EQ(SafeString("first", "text", mode).Get(), "second");
    EXPECT_EQ(SafeBigInteger("big", mode).Get(), BigPower(10, 30) + 1);
    EXPECT_EQ(EncryptedPrefs::GetString("text") == "second", mode == Normal);
  }
}

TEST_F(SafeValuesTest, AnUndecryptableEntryGivesTheDefault) {
  EncryptedPrefs::SetString("int", "not a cipher");
  EXPECT_EQ(SafeInt(7, "int", Encrypt).Get(), 7);
}

TEST_F(SafeValuesTest, MasksLoseNothing) {
  SafeInt largest(INT_MAX);
  EXPECT_EQ(largest.Get(), INT_MAX);
  EXPECT_EQ(largest.Incr(1), INT_MIN);

  SafeFloat sum(1.5f);
  // Quarters are exact in binary, so any difference would come from the mask.
  for (int step = 1; step <= 25; ++step) EXPECT_EQ(sum.Incr(0.25f), 1.5f + 0.25f * step);
  // The sum is now 1.5 + 25 * 0.25 = 7.75, which at a precision of 10 rounds to 7.8.
  sum.SetPrecision(10);
  EXPECT_TRUE(sum.Equal(7.8f));

  for (const double value : {1.05, -0.5, 123456.789}) EXPECT_TRUE(SafeDouble(value).Equal(value)) << value;
}

}  // namespace
}  // namespace Orvane
