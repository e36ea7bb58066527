#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The engine and the framework keep process-wide state, so two tests in one process would prove nothing.
class OneTestPerProcess : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& tests) override {
    if (tests.test_to_run_count() <= 1) return;
    std::fputs("Each test needs a process of its own: use ctest -R, or name one test with --gtest_filter.\n", stderr);
    std::exit(2);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new OneTestPerProcess);
  return RUN_ALL_TESTS();
}
