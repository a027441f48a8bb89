// The include check over two small trees in testdata/: a clean one it passes, and the same tree
// with every kind of wrong include planted, each reported with its place.
#include "LayerCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TestSupport/SourcePath.h"

namespace quillon::layers {
namespace LayerCheck_test {

std::filesystem::path fixture(const std::string& name) {
  return test::sourceFolderOf(__FILE__) / "testdata" / name / "layers.manifest";
}

std::vector<std::string> described(const Report& report) {
  std::vector<std::string> lines;
  for (const Violation& v : report.violations) lines.push_back(describe(v));
  return lines;
}

TEST(LayerCheckTest, TheCleanTreePasses) {
  const ManifestResult read = readManifest(fixture("clean"));
  ASSERT_TRUE(read.ok()) << read.error;
  const Report report = check(read.manifest);
  EXPECT_EQ(described(report), std::vector<std::string>{});
  // Every file was read, tests and test support among them; a header of the tree in angle brackets
  // was checked, and names of the system (<vector>, "zlib.h") were let through.
  EXPECT_EQ(report.files, 10u);
  EXPECT_EQ(report.includes, 12u);
}

TEST(LayerCheckTest, EveryPlantedIncludeIsReportedWithItsPlace) {
  const ManifestResult read = readManifest(fixture("planted"));
  ASSERT_TRUE(read.ok()) << read.error;
  const std::vector<std::string> expected = {
      "Mid/Mid.cpp:2: mid (Base framework layer) includes \"High.h\" (High/High.h, high) of the higher Common layer",
      "Mid/Mid.cpp:3: mid includes \"B/B.h\" (Plat/B/B.h, b) of a library it does not link",
      "Mid/Mid.cpp:4: product code of mid includes the test support header \"testing/LowTestSupport.h\" "
      "(Low/testing/LowTestSupport.h, low); only tests, benchmarks and fuzz targets may",
      "Mid/Mid.cpp:5: product code of mid includes the peer header \"PeerServer.h\" (Peer/PeerServer.h, peer); "
      "only tests, benchmarks and fuzz targets may",
      "Mid/Mid.cpp:6: product code of mid includes the test support header \"TestSupport/Helper.h\" "
      "(Plat/TestSupport/Helper.h, support); only tests, benchmarks and fuzz targets may",
      "Mid/Mid.cpp:7: mid (Base framework layer) includes <High.h> (High/High.h, high) of the higher Common layer",
      "Mid/Mid.h:3: mid includes \"Other.h\" (Other/Other.h, other) of a library it does not link",
      "Mid/Mid_test.cpp:3: the tests of mid (Base framework layer) include \"High.h\" (High/High.h, high) of the "
      "higher Common layer",
      "Peer/PeerServer.h:3: the peer peer includes \"Mid.h\" (Mid/Mid.h, mid) of the Base framework layer; peers "
      "include only the platform",
      "Up: mid (Base framework layer) compiles this folder of the Common layer",
      "Up/Up.cpp:1: mid (Base framework layer) includes \"Up.h\" (Up/Up.h, mid) of the higher Common layer",
  };
  EXPECT_EQ(described(check(read.manifest)), expected);
}

TEST(LayerCheckTest, AManifestItCannotReadIsAnErrorNamingTheLine) {
  const auto folder = std::filesystem::temp_directory_path() / "layercheck";
  std::filesystem::create_directories(folder);
  const auto file = folder / "bad.manifest";
  std::ofstream(file) << "root .\ntarget x\nlayer upper\n";
  const ManifestResult read = readManifest(file);
  EXPECT_FALSE(read.ok());
  EXPECT_EQ(read.error, file.string() + ":3: expected a layer number, peers or none: layer upper");
  const auto missing = folder / "missing.manifest";
  EXPECT_EQ(readManifest(missing).error, missing.string() + ": cannot be read");
}

}  // namespace LayerCheck_test
}  // namespace quillon::layers
