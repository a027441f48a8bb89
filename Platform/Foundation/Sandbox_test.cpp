/*
 * Checks where the sandbox puts its folders, which modes they get and how long the root is
 * remembered. The tests steer it through environment variables: ScopedEnv changes them, clears the
 * kept root so that the next call reads them, and restores everything at the end. QUILLON_HOME
 * must already be set when a test starts, because freshFolder() makes its folders below it.
 */
#include "Foundation/Sandbox.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "Foundation/FileSystem.h"

namespace Sandbox_test {

namespace fs = fnd::fs;
using fnd::Sandbox;

// Sets environment variables for one test and puts everything back (and the sandbox's kept
// root) afterwards.
class ScopedEnv {
 public:
  void set(const char* name, std::optional<std::string> value) {
    // The old value is recorded on the first change of a name alone; a second set() in the same
    // test would otherwise save the test's own value as the original.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
    // Without the reset, a root that was already resolved would hide the new value.
    Sandbox::reset();
  }
  ~ScopedEnv() {
    // A saved nullopt means the variable did not exist, so it is removed instead of being set to
    // an empty string.
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    Sandbox::reset();
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

std::string freshFolder(const char* tag) {
  // mkdtemp() writes the unique name over the six X's in place, so it needs a writable buffer.
  // Call this before the test redirects or removes QUILLON_HOME.
  std::string pattern = fs::joinPath(std::getenv("QUILLON_HOME"), std::string(tag) + "-XXXXXX");
  return mkdtemp(pattern.data());
}

TEST(Sandbox, FoldersLiveUnderQuillonHomeAndAreCreatedOnFirstUse) {
  ScopedEnv env;
  const std::string home = fs::joinPath(freshFolder("sandbox"), "not/yet/there");
  env.set("QUILLON_HOME", home);

  EXPECT_EQ(Sandbox::root(), home);
  // Filling the table calls the accessors, which creates the folders; the loop below then checks
  // the paths and the disk.
  struct Case {
    std::string path, expected;
  } cases[] = {
      {Sandbox::documents(), home + "/Documents"},
      {Sandbox::libraryCaches(), home + "/Library/Caches"},
      {Sandbox::libraryPreferences(), home + "/Library/Preferences"},
      {Sandbox::tmp(), home + "/tmp"},
      {*Sandbox::appGroupContainer(Sandbox::kAppGroupId), home + "/AppGroup/daver.ezudorUvadu"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.path, c.expected);
    EXPECT_TRUE(fs::isDirectory(c.path)) << c.path;
  }

  // A folder removed behind the sandbox's back comes back on the next ask.
  ASSERT_TRUE(fs::remove(home + "/Documents"));
  EXPECT_TRUE(fs::isDirectory(Sandbox::documents()));
}

// Others can read nothing of the data folder: a new root is made 0700, one left wider by an
// earlier run is narrowed at the next start.
TEST(Sandbox, RootIsPrivateToItsOwner) {
  ScopedEnv env;
  const std::string base = freshFolder("private");
  ::chmod(base.c_str(), 0755);
  const std::string fresh = base + "/made/here";
  env.set("QUILLON_HOME", fresh);
  EXPECT_EQ(Sandbox::root(), fresh);
  EXPECT_EQ(fs::attributes(fresh)->mode, 0700u);
  // The mask ignores extra bits and asks just that the parent kept at least 0755, while the root
  // below it is 0700.
  EXPECT_EQ(fs::attributes(base + "/made")->mode & 0755u, 0755u) << "parents are made as usual";

  const std::string earlier = base + "/earlier";
  ASSERT_TRUE(fs::createDirectories(earlier, 0755));
  env.set("QUILLON_HOME", earlier);
  // The folder exists with mode 0755 and the root has just been forgotten, so this call resolves
  // it afresh and narrows it.
  EXPECT_EQ(Sandbox::root(), earlier);
  EXPECT_EQ(fs::attributes(earlier)->mode, 0700u);
}

TEST(Sandbox, RootFallsBackToXdgDataHomeThenToHome) {
  ScopedEnv env;
  const std::string base = freshFolder("fallback");
  env.set("QUILLON_HOME", std::nullopt);
  env.set("HOME", base + "/home");

  env.set("XDG_DATA_HOME", base + "/xdg");
  EXPECT_EQ(Sandbox::root(), base + "/xdg/quillon");

  env.set("XDG_DATA_HOME", "relative/is/ignored");
  EXPECT_EQ(Sandbox::root(), base + "/home/.local/share/quillon");

  env.set("XDG_DATA_HOME", std::nullopt);
  EXPECT_EQ(Sandbox::root(), base + "/home/.local/share/quillon");
  EXPECT_TRUE(fs::isDirectory(base + "/home/.local/share/quillon"));
}

TEST(Sandbox, RootIsKeptUntilReset) {
  ScopedEnv env;
  // Both folders are made before the variable changes, so they are siblings and not nested.
  const std::string first = freshFolder("first"), second = freshFolder("second");
  env.set("QUILLON_HOME", first);
  EXPECT_EQ(Sandbox::root(), first);
  // Bypasses ScopedEnv, which would reset the root. The old value was saved by the set() above, so
  // it is still restored.
  setenv("QUILLON_HOME", second.c_str(), 1);  // without a reset
  EXPECT_EQ(Sandbox::root(), first);
  Sandbox::reset();
  EXPECT_EQ(Sandbox::root(), second);
}

TEST(Sandbox, AppGroupIdsMustNameAFolder) {
  for (const char* bad : {"", ".", "..", "a/b", "/abs"}) EXPECT_EQ(Sandbox::appGroupContainer(bad), std::nullopt) << bad;

  // The bare prefix "group." is not a group: at least one character must follow it.
  struct Case {
    const char* name;
    bool group;
  } cases[] = {{"daver.ezudorUvadu", true}, {"group.any.thing", true}, {"group.", false},
               {"org.quillon.Quillon", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(Sandbox::isAppGroup(c.name), c.group) << c.name;
}

}  // namespace Sandbox_test
