#pragma once

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tools/playtest/driver/session.h"

// The whole game, with its real assets and a fresh save, on the splash screen. The test fails if an error is logged.
class GameTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(Session::errorCount(), 0); }

  TempFolder data;
  Session game{{.dataFolder = data.path()}};
};
