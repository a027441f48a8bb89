/*
 * Exercises fnd::Bundle against two main bundles: the one the test program itself runs with, and a
 * small folder that a fixture builds on disk. The fixture points QUILLON_SOURCE_DIR at its folder
 * and calls resetMain(), because the main bundle is one object shared by the whole process.
 * TearDown puts the variable back and resets again, so later tests see the earlier bundle. The
 * cases cover search order, information values and sub-bundles.
 */
#include "Foundation/Bundle.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "TestSupport/SourcePath.h"

namespace Bundle_test {

namespace fs = fnd::fs;
using fnd::Bundle;
using fnd::Value;

TEST(Bundle, MainBundleInfoComesFromTheShippedConfig) {
  Bundle::resetMain();
  Bundle& b = Bundle::main();
  EXPECT_TRUE(fs::isFile(fs::joinPath(b.bundlePath(), "Config/Info.plist"))) << b.bundlePath();
  EXPECT_EQ(b.objectForInfoDictionaryKey("CFBundleDisplayName"), Value("Quillon"));
  EXPECT_EQ(b.objectForInfoDictionaryKey("CFBundleName"), Value("Quillon"));
  EXPECT_EQ(b.bundleIdentifier(), "org.quillon.Quillon");
  for (const char* key : {"CFBundleShortVersionString", "CFBundleVersion"})
    EXPECT_FALSE(b.objectForInfoDictionaryKey(key).str().empty()) << key;
  EXPECT_EQ(b.infoDictionary()["CFBundleURLTypes"][0]["CFBundleURLSchemes"][0], Value("yrktovra"));
  // Info.plist lies in Config/, so this also shows that the lookup goes on past Resources/ when
  // nothing there matches.
  EXPECT_EQ(b.pathForResource("Info", "plist"), fs::joinPath(b.bundlePath(), "Config/Info.plist"));
}

// The test main's bundle: the checkout's files, but every loopback server of the server
// configuration on one port that refuses connections, never the port a local run's service
// listens on.
TEST(Bundle, ATestsServersRefuseConnectionsOnAPortOfItsOwn) {
  Bundle::resetMain();
  const auto path = Bundle::main().pathForResource("ServerConfig", "plist");
  ASSERT_TRUE(path);
  const Value servers = fnd::plist::readFile(*path);
  // Read by a path worked out from this source file, not through the bundle, so the two
  // configurations can be compared.
  const Value checkout = fnd::plist::readFile((quillon::test::sourceFolderOf(__FILE__) / ".." / ".." / "Config" / "ServerConfig.plist").string());
  ASSERT_TRUE(checkout.isDictionary());
  const int64_t port = servers["NavServers"][0]["port"].intValue();
  EXPECT_NE(port, checkout["NavServers"][0]["port"].intValue());
  for (const char* key : {"NewsWebServer", "UserCenterServer", "ImageServer", "LiveWebServer"})
    EXPECT_EQ(servers[key], Value("http://127.0.0.1:" + std::to_string(port))) << key;
  EXPECT_EQ(servers["AppDownloadPage"], Value("http://127.0.0.1:" + std::to_string(port) + "/wap/download.html"));
  EXPECT_EQ(servers["ChannelNo"], checkout["ChannelNo"]) << "settings other than servers stay";

  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  const int connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  // errno is copied at once, since close() may overwrite it before the check.
  const int error = errno;
  ::close(fd);
  EXPECT_EQ(connected, -1);
  EXPECT_EQ(error, ECONNREFUSED);
}

// A bundle folder of the test's own, made the main bundle through QUILLON_SOURCE_DIR.
class MadeBundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp() replaces the XXXXXX in the buffer itself, so the string must be writable and holds
    // the real folder name afterwards.
    std::string pattern = fs::joinPath(std::getenv("QUILLON_HOME"), "bundle-XXXXXX");
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    const char* old = std::getenv("QUILLON_SOURCE_DIR");
    // saved_ stays empty when the variable was not set, which lets TearDown tell "unset it" from
    // "set it to an empty string".
    if (old) saved_ = old;
    for (const char* dir : {"Resources/Image/Home", "Resources/Sub.bundle", "Config"})
      ASSERT_TRUE(fs::createDirectories(fs::joinPath(root_, dir)));
    write("Config/Info.plist",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
          "<key>CFBundleIdentifier</key><string>test.bundle</string>"
          "<key>CFBundleVersion</key><string>7</string></dict></plist>");
    write("Resources/Shaderv.glsl", "v");
    // The same name in both folders with different text makes the search order visible.
    write("Resources/both.txt", "resources");
    write("Config/both.txt", "config");
    write("Config/ServerConfig.plist", "c");
    write("Resources/Image/Home/defaultAvator.png", "png");
    write("Resources/Sub.bundle/inner.txt", "inner");
    // The variable has to be set before the reset, because the reset is what looks for the folder
    // again.
    setenv("QUILLON_SOURCE_DIR", root_.c_str(), 1);
    Bundle::resetMain();
  }
  void TearDown() override {
    if (saved_)
      setenv("QUILLON_SOURCE_DIR", saved_->c_str(), 1);
    else
      unsetenv("QUILLON_SOURCE_DIR");
    // Done after the variable is restored and before the folder is removed, so the main bundle
    // does not keep pointing at deleted files.
    Bundle::resetMain();
    fs::remove(root_);
  }
  void write(const std::string& rel, std::string_view text) {
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_TRUE(fs::writeAtomically(fs::joinPath(root_, rel), text));
  }
  std::string at(const std::string& rel) const { return fs::joinPath(root_, rel); }

  std::string root_;
  std::optional<std::string> saved_;
};

TEST_F(MadeBundleTest, ResourcesAreFoundInResourcesThenConfig) {
  Bundle& b = Bundle::main();
  EXPECT_EQ(b.bundlePath(), root_);
  EXPECT_EQ(b.resourcePath(), at("Resources"));
  // The misses matter as much as the hits: defaultAvator is not found without its directory, so
  // lookups do not descend into subfolders, and an empty name matches nothing even though a .glsl
  // file exists.
  struct Case {
    const char *name, *type, *directory;
    std::optional<std::string> expected;
  } cases[] = {
      {"Shaderv", "glsl", "", at("Resources/Shaderv.glsl")},
      {"Shaderv.glsl", "", "", at("Resources/Shaderv.glsl")},
      {"both", "txt", "", at("Resources/both.txt")},
      {"ServerConfig", "plist", "", at("Config/ServerConfig.plist")},
      {"defaultAvator", "png", "Image/Home", at("Resources/Image/Home/defaultAvator.png")},
      {"Sub", "bundle", "", at("Resources/Sub.bundle")},
      {"defaultAvator", "png", "", std::nullopt},
      {"Shaderv", "txt", "", std::nullopt},
      {"", "glsl", "", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(b.pathForResource(c.name, c.type, c.directory), c.expected) << c.name << "." << c.type;
  // both.txt exists twice but is listed once, from Resources/. The inner.txt of Sub.bundle is not
  // listed.
  EXPECT_EQ(b.pathsForResourcesOfType("txt"), (std::vector<std::string>{at("Resources/both.txt")}));
  EXPECT_EQ(b.pathsForResourcesOfType("plist").size(), 2u);  // Info and ServerConfig
}

TEST_F(MadeBundleTest, InfoValuesCanBeChangedForARunAndResetRestoresTheFile) {
  Bundle& b = Bundle::main();
  EXPECT_EQ(b.bundleIdentifier(), "test.bundle");
  b.setInfoValue("CFBundleIdentifier", "test.widget");
  // An absent Value removes the key instead of storing an empty entry.
  b.setInfoValue("CFBundleVersion", Value());
  Value info = b.infoDictionary();
  EXPECT_EQ(info["CFBundleIdentifier"], Value("test.widget"));
  EXPECT_FALSE(info.hasKey("CFBundleVersion"));
  info.set("CFBundleIdentifier", "changed by the caller");  // answered dictionaries are copies
  EXPECT_EQ(b.bundleIdentifier(), "test.widget");

  Bundle::resetMain();
  // b was taken before the reset and is still used, so resetMain() must keep the same object
  // alive.
  EXPECT_EQ(b.bundleIdentifier(), "test.bundle");
  EXPECT_EQ(b.objectForInfoDictionaryKey("CFBundleVersion"), Value("7"));
}

TEST_F(MadeBundleTest, DamagedInfoReadsAsEmpty) {
  write("Config/Info.plist", "<plist><dict><key>broken");
  // SetUp has already reset the bundle with the good file, so a second reset makes the damaged
  // text the one that is read.
  Bundle::resetMain();
  EXPECT_EQ(Bundle::main().infoDictionary(), Value::dictionary());
  EXPECT_EQ(Bundle::main().bundleIdentifier(), "");
}

TEST_F(MadeBundleTest, SubBundlesAreFoldersOfTheirOwn) {
  auto sub = Bundle::bundleWithPath(*Bundle::main().pathForResource("Sub", "bundle"));
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub->resourcePath(), at("Resources/Sub.bundle"));
  EXPECT_EQ(sub->pathForResource("inner", "txt"), at("Resources/Sub.bundle/inner.txt"));
  // both.txt exists in the main bundle, but a sub-bundle does not fall back to it.
  EXPECT_EQ(sub->pathForResource("both", "txt"), std::nullopt);
  EXPECT_EQ(sub->infoDictionary(), Value::dictionary());
  EXPECT_EQ(Bundle::bundleWithPath(at("missing.bundle")), nullptr);
  // An existing path is not enough: a plain file is refused like a missing folder.
  EXPECT_EQ(Bundle::bundleWithPath(at("Resources/both.txt")), nullptr);
}

}  // namespace Bundle_test
