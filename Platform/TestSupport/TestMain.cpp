// main() of every test program: each run gets a fresh, empty sandbox home (QUILLON_HOME) that
// is removed afterwards, so no test reads or leaves files of another.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  // A death test's child is this program run again: it keeps the parent's home so that what the
  // child writes is seen by the parent.
  bool deathTestChild = false;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind("--gtest_internal_run_death_test", 0) == 0) deathTestChild = true;
  ::testing::InitGoogleTest(&argc, argv);
  // Our programs keep worker threads (dispatch pools, log threads): death tests must re-execute
  // the program rather than fork a copy of a threaded process.
  ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
  // The application's log shows errors only, unless the caller asks for more.
  setenv("QUILLON_LOG_LEVEL", "4", 0);
  if (deathTestChild && std::getenv("QUILLON_HOME")) return RUN_ALL_TESTS();
  std::string pattern = (std::filesystem::temp_directory_path() / "quillon-test-XXXXXX").string();
  char* home = mkdtemp(pattern.data());
  if (!home) return 2;
  setenv("QUILLON_HOME", home, 1);
  int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  return rc;
}
