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
//
// Text is drawn only with the fonts scripts/setup.sh installs (testFontFiles below): the run's
// folder gets a fontconfig configuration of its own (FONTCONFIG_FILE) that keeps the system's
// matching rules but no other font, so a font another package brings to the machine (a Courier
// or Helvetica look-alike) does not take the place of the one the goldens were drawn with. Labels,
// PDF pages and web pages all find their fonts through fontconfig, and it reads the variable
// when it first starts, which no test program does before main().
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Foundation/Bundle.h"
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

// The font files of the packages scripts/setup.sh installs (fonts-noto-cjk,
// fonts-noto-color-emoji, fonts-dejavu-core), where Debian puts them.
const char* const testFontFiles[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
};

// Writes `folder`/fonts.conf and answers its path (empty when it cannot be written). The system's
// rules (aliases, generic families, hinting) still apply; the font folders are only those of the
// files above (a folder a rule or the user's configuration adds is reset), and any other file in
// them is refused. The run's cache comes first, so whatever fontconfig has to scan is written
// there; the system's cache is only read (it is checked against the folders it describes), which
// spares each run a scan. Font files a program registers itself are not in those folders and stay.
std::string writeFontConfiguration(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder + "/cache", ec);
  if (ec) return {};
  std::set<std::string> folders;
  std::string accepted;
  for (const char* file : testFontFiles) {
    folders.insert(std::filesystem::path(file).parent_path().string());
    accepted += std::string("      <glob>") + file + "</glob>\n";
  }
  std::string text =
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
      "<fontconfig>\n"
      "  <cachedir>" + folder + "/cache</cachedir>\n"
      "  <cachedir>/var/cache/fontconfig</cachedir>\n"
      "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
      "  <reset-dirs/>\n";
  for (const std::string& f : folders) text += "  <dir>" + f + "</dir>\n";
  text += "  <selectfont>\n    <acceptfont>\n" + accepted + "    </acceptfont>\n    <rejectfont>\n";
  for (const std::string& f : folders) text += "      <glob>" + f + "/*</glob>\n";
  text += "    </rejectfont>\n  </selectfont>\n</fontconfig>\n";
  const std::string path = folder + "/fonts.conf";
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (!out) return {};
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fclose(out) == 0 && written ? path : std::string();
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
    // A test program run by hand finds the files beside its sources in the checkout it was
    // built from.
    if (const std::string source = fnd::compiledSourceFolder(); !source.empty())
      setenv("QUILLON_SOURCE_DIR", source.c_str(), 0);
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
  // Before any test starts fontconfig (a death test's child inherits the variable and the file).
  if (const std::string fonts = writeFontConfiguration(runFolder + "/fontconfig"); !fonts.empty()) {
    setenv("FONTCONFIG_FILE", fonts.c_str(), 1);
    unsetenv("FONTCONFIG_PATH");
    unsetenv("FONTCONFIG_SYSROOT");
  } else {
    std::fprintf(stderr, "test main: no font configuration could be written; the system's fonts stay\n");
  }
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
