// main() of every test program: each run starts from a clean environment of its own and gets a
// fresh, empty sandbox home (QUILLON_HOME) and temporary folder (TMPDIR) that are removed
// afterwards, so no test reads or leaves files of another, and nothing of the calling shell (a
// proxy, a golden-update switch, a log level) changes what a test sees unless the test sets it.
//
// The main bundle a test sees is one whose loopback servers refuse connections
// (RefusingBundle.h): a test that configures no server of its own is refused at once, whatever
// else runs on the machine, instead of reaching a service that happens to listen on a default port.
//
// Options of our own, taken out before GoogleTest reads the rest:
//   --update-golden   write golden images instead of comparing with them
//   --log-level=N     the application's log threshold (default 4: errors only)
//   --gallery=DIR     page gallery tests also write their pictures into DIR (PageGallery.h)
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Foundation/UserDefaults.h"
#include "RefusingBundle.h"

extern char** environ;

namespace {

// Variables the build or CTest sets for the test on purpose.
bool keptQuillonVariable(const std::string& name) { return name == "QUILLON_SOURCE_DIR"; }

void cleanEnvironment(bool keepHome) {
  std::vector<std::string> drop;
  for (char** e = environ; e && *e; ++e) {
    std::string entry(*e);
    std::string name = entry.substr(0, entry.find('='));
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool proxy = lower == "http_proxy" || lower == "https_proxy" || lower == "all_proxy" ||
                 lower == "ftp_proxy" || lower == "no_proxy";
    bool ours = name.rfind("QUILLON_", 0) == 0 && !keptQuillonVariable(name) &&
                !(keepHome && name == "QUILLON_HOME");
    if (proxy || ours) drop.push_back(name);
  }
  for (const std::string& name : drop) unsetenv(name.c_str());
}

// The run's folder (its home and its temporary folder), removed when the program ends. Removing a
// folder does not follow links, so the bundle's links to the checkout go and the checkout stays.
std::string runFolder;

void removeRunFolder() {
  std::error_code ec;
  std::filesystem::remove_all(runFolder, ec);
}

}  // namespace

int main(int argc, char** argv) {
  // A death test's child is this program run again: it keeps the parent's home (and the options
  // the parent set) so that what the child writes is seen by the parent.
  bool deathTestChild = false;
  bool updateGolden = false;
  std::string logLevel = "4";
  std::string gallery;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    std::string a(argv[i]);
    if (a.rfind("--gtest_internal_run_death_test", 0) == 0) deathTestChild = true;
    if (a == "--update-golden") {
      updateGolden = true;
      continue;
    }
    if (a.rfind("--gallery=", 0) == 0) {
      std::error_code ec;
      gallery = std::filesystem::absolute(a.substr(std::strlen("--gallery=")), ec).string();
      continue;
    }
    if (a.rfind("--log-level=", 0) == 0) {
      logLevel = a.substr(std::strlen("--log-level="));
      continue;
    }
    args.push_back(argv[i]);
  }
  args.push_back(nullptr);
  int count = static_cast<int>(args.size()) - 1;

  if (!deathTestChild) {
    cleanEnvironment(false);
    if (updateGolden) setenv("QUILLON_UPDATE_GOLDEN", "1", 1);
#ifdef QUILLON_SOURCE_ROOT
    setenv("QUILLON_SOURCE_DIR", QUILLON_SOURCE_ROOT, 0);
#endif
    setenv("QUILLON_LOG_LEVEL", logLevel.c_str(), 1);
    if (!gallery.empty()) setenv("QUILLON_GALLERY_DIR", gallery.c_str(), 1);
  }
  ::testing::InitGoogleTest(&count, args.data());
  // Our programs keep worker threads (dispatch pools, log threads): death tests must re-execute
  // the program rather than fork a copy of a threaded process.
  ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
  if (deathTestChild && std::getenv("QUILLON_HOME")) return RUN_ALL_TESTS();
  // The run's folder holds its home and its temporary folder. The system's temporary folder is
  // that one for the run (GoogleTest's TempDir(), std::filesystem::temp_directory_path()), so
  // what a test or the bundle puts there goes with the run, even when it is left behind.
  std::string pattern = (std::filesystem::temp_directory_path() / "quillon-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 2;
  runFolder = pattern;
  const std::string home = runFolder + "/home", temporary = runFolder + "/tmp";
  std::error_code ec;
  if (!std::filesystem::create_directory(home, ec) || !std::filesystem::create_directory(temporary, ec)) {
    removeRunFolder();
    return 2;
  }
  setenv("QUILLON_HOME", home.c_str(), 1);
  setenv("TMPDIR", temporary.c_str(), 1);
  setenv("TEST_TMPDIR", temporary.c_str(), 1);
  if (const char* source = std::getenv("QUILLON_SOURCE_DIR"); source && *source) {
    const std::string bundle = quillon::test::makeRefusingBundle(source);
    if (!bundle.empty())
      setenv("QUILLON_SOURCE_DIR", bundle.c_str(), 1);
    else
      std::fprintf(stderr, "test main: no refusing bundle could be made from \"%s\"; the checkout's servers stay\n", source);
  }
  // Registered before anything the tests start, so it runs after their own work at exit (a
  // transfer's completion, the defaults' last write), which would otherwise make the home again.
  std::atexit(removeRunFolder);
  int rc = RUN_ALL_TESTS();
  // Unsaved defaults are written now, while the home is there.
  fnd::UserDefaults::resetStandardUserDefaults();
  return rc;
}
