#include "Foundation/Keychain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <tuple>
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

// A store in memory standing for the desktop's Secret Service; it may refuse one item.
class MemoryStore : public fnd::KeychainStore {
 public:
  using Key = std::tuple<std::string, std::string, std::string>;
  std::map<Key, fnd::Bytes> items;
  std::string refusedAccount;

  int32_t set(const std::string& root, const std::string& service, const std::string& account,
              const fnd::Bytes& data) override {
    if (account == refusedAccount) return Keychain::IOError;
    items[{root, service, account}] = data;
    return Keychain::Success;
  }
  std::optional<fnd::Bytes> get(const std::string& root, const std::string& service, const std::string& account,
                                int32_t* status) override {
    auto it = items.find({root, service, account});
    if (status) *status = it == items.end() ? Keychain::ItemNotFound : Keychain::Success;
    return it == items.end() ? std::nullopt : std::optional<fnd::Bytes>(it->second);
  }
  int32_t remove(const std::string& root, const std::string& service, const std::string& account) override {
    return items.erase({root, service, account}) ? Keychain::Success : Keychain::ItemNotFound;
  }
  int32_t removeAll(const std::string& root) override {
    std::erase_if(items, [&](const auto& item) { return std::get<0>(item.first) == root; });
    return Keychain::Success;
  }
  std::vector<std::pair<std::string, std::string>> keys(const std::string& root) override {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [key, content] : items)
      if (std::get<0>(key) == root) out.emplace_back(std::get<1>(key), std::get<2>(key));
    return out;
  }
};

// Moving to the store takes every item out of the file, so that a logout on the store leaves no
// credential behind; a store that refuses an item gets none and the keychain stays on its file.
TEST_F(KeychainTest, MovingToAStoreEmptiesTheFileOrChangesNothing) {
  using Keys = std::vector<std::pair<std::string, std::string>>;
  const std::string root = fnd::Sandbox::root();
  {
    Keychain k(folder_);
    ASSERT_EQ(k.setString("svc.username", "acct", "alice"), Keychain::Success);
    ASSERT_EQ(k.setString("svc.userpwd", "acct", "pa55word"), Keychain::Success);
    MemoryStore refusing;
    refusing.refusedAccount = "acct";
    EXPECT_FALSE(k.moveItemsTo(refusing));
    EXPECT_TRUE(refusing.items.empty());
    EXPECT_FALSE(k.usesSecretService());
    EXPECT_EQ(k.string("svc.userpwd", "acct"), "pa55word");
  }

  MemoryStore store;
  Keychain k(folder_);
  ASSERT_TRUE(k.moveItemsTo(store));
  EXPECT_TRUE(k.usesSecretService());
  EXPECT_TRUE(Keychain(folder_).itemKeys().empty()) << "the file keeps no item";
  const fnd::Bytes onDisk = fs::readFile(k.storePath()).value_or(fnd::Bytes{});
  EXPECT_EQ(std::string(onDisk.begin(), onDisk.end()).find("pa55word"), std::string::npos);
  EXPECT_EQ(k.itemKeys(), (Keys{{"svc.username", "acct"}, {"svc.userpwd", "acct"}}));
  EXPECT_EQ(k.string("svc.userpwd", "acct"), "pa55word");
  EXPECT_EQ(store.items.count({root, "svc.userpwd", "acct"}), 1u);

  // An instance that never moved writes the file; the moved keychain's removal reaches it too.
  ASSERT_EQ(Keychain(folder_).setString("svc.userpwd", "acct", "later"), Keychain::Success);
  EXPECT_EQ(k.remove("svc.userpwd", "acct"), Keychain::Success);
  EXPECT_TRUE(Keychain(folder_).itemKeys().empty());
  EXPECT_EQ(k.string("svc.userpwd", "acct"), std::nullopt);
  EXPECT_EQ(k.removeAll(), Keychain::Success);
  EXPECT_TRUE(store.items.empty());
}

TEST(KeychainShared, LivesUnderTheSandboxRoot) {
  EXPECT_EQ(Keychain::shared().folder(), fs::joinPath(fnd::Sandbox::root(), "Keychain"));
}

}  // namespace Keychain_test
