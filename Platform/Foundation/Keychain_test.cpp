#include "Foundation/Keychain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"

namespace Keychain_test {

namespace fs = fnd::fs;
using fnd::Keychain;

class KeychainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = fs::joinPath(std::getenv("QUILLON_HOME"), "keychain-XXXXXX");
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    folder_ = fs::joinPath(base_, "Keychain");
  }
  void TearDown() override { fs::remove(base_); }

  std::string base_, folder_;
};

TEST_F(KeychainTest, ItemsAreFoundByServiceAndAccount) {
  Keychain k(folder_);
  int32_t status = 0;
  EXPECT_EQ(k.string("svc", "acct", &status), std::nullopt);
  EXPECT_EQ(status, Keychain::ItemNotFound);

  EXPECT_EQ(k.setString("svc", "acct", "first"), Keychain::Success);
  EXPECT_EQ(k.setString("svc", "other", "second"), Keychain::Success);
  EXPECT_EQ(k.setString("svc2", "acct", "third"), Keychain::Success);
  EXPECT_EQ(k.setString("svc", "acct", "replaced"), Keychain::Success);
  const fnd::Bytes binary{0, 1, 0xff, 0, 'x'};
  EXPECT_EQ(k.setData("bin", "", binary), Keychain::Success);

  EXPECT_EQ(k.string("svc", "acct", &status), "replaced");
  EXPECT_EQ(status, Keychain::Success);
  EXPECT_EQ(k.string("svc", "other"), "second");
  EXPECT_EQ(k.string("svc2", "acct"), "third");
  EXPECT_EQ(k.data("bin", ""), binary);
  using Keys = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(k.itemKeys(), (Keys{{"bin", ""}, {"svc", "acct"}, {"svc", "other"}, {"svc2", "acct"}}));

  EXPECT_EQ(k.remove("svc", "acct"), Keychain::Success);
  EXPECT_EQ(k.remove("svc", "acct"), Keychain::ItemNotFound);
  EXPECT_EQ(k.string("svc", "other"), "second");
  EXPECT_EQ(k.removeAll(), Keychain::Success);
  EXPECT_TRUE(k.itemKeys().empty());
}

TEST_F(KeychainTest, StoreIsPrivateAndSurvivesARestart) {
  ASSERT_EQ(Keychain(folder_).setString("svc", "acct", "s3cret"), Keychain::Success);
  EXPECT_EQ(fs::attributes(folder_)->mode, 0700u);
  EXPECT_EQ(fs::attributes(Keychain(folder_).storePath())->mode, 0600u);
  // A new instance (a restarted program) reads what the last one stored.
  EXPECT_EQ(Keychain(folder_).string("svc", "acct"), "s3cret");
}

TEST_F(KeychainTest, DamagedStoreReadsEmptyAndTheNextChangeReplacesIt) {
  Keychain k(folder_);
  ASSERT_EQ(k.setString("svc", "acct", "value"), Keychain::Success);
  const fnd::Bytes good = *fs::readFile(k.storePath());

  std::vector<fnd::Bytes> damaged = {
      fnd::Bytes(good.begin(), good.end() - 1),                  // cut short
      fnd::Bytes{'X', 'K', 'C', '1', 0, 0, 0, 0},                // wrong magic
      [&] { auto b = good; b.push_back(0); return b; }(),        // trailing byte
      [&] { auto b = good; b[8] = 0xff; b[9] = 0xff; return b; }(),  // length beyond the end
      fnd::Bytes{},
  };
  for (size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(fs::writeAtomically(k.storePath(), damaged[i]));
    int32_t status = 0;
    EXPECT_EQ(k.string("svc", "acct", &status), std::nullopt);
    EXPECT_EQ(status, Keychain::ItemNotFound);
    EXPECT_TRUE(k.itemKeys().empty());
    EXPECT_EQ(k.setString("svc", "acct", "value"), Keychain::Success);
    EXPECT_EQ(k.string("svc", "acct"), "value");
  }
}

TEST_F(KeychainTest, RefusingKeychainLeavesTheStoreAlone) {
  Keychain k(folder_);
  ASSERT_EQ(k.setString("svc", "acct", "kept"), Keychain::Success);
  k.setRefusesWritesForTesting(true);
  EXPECT_EQ(k.setString("svc", "acct", "new"), Keychain::NotAvailable);
  EXPECT_EQ(k.remove("svc", "acct"), Keychain::NotAvailable);
  EXPECT_EQ(k.removeAll(), Keychain::NotAvailable);
  EXPECT_EQ(k.string("svc", "acct"), "kept");
  EXPECT_FALSE(Keychain::statusDescription(Keychain::NotAvailable).empty());
}

TEST_F(KeychainTest, ConcurrentWritersLoseNothing) {
  constexpr int kPerThread = 10;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([this, t] {
      Keychain own(folder_);  // separate instances, as separate processes would have
      for (int i = 0; i < kPerThread; ++i)
        own.setString("svc" + std::to_string(t), std::to_string(i), "v");
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(Keychain(folder_).itemKeys().size(), 4u * kPerThread);
}

TEST(KeychainShared, LivesUnderTheSandboxRoot) {
  EXPECT_EQ(Keychain::shared().folder(), fs::joinPath(fnd::Sandbox::root(), "Keychain"));
}

}  // namespace Keychain_test
