// The widget's view of the self list: after every change of the list (add, delete, move, pin,
// cloud synchronisation) a separate process, the widget program itself, opens the app group's
// shared defaults of the data folder and reads the whole list as the cache left it.

#include "YRKStockCachManager.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Foundation/Json.h"
#include "YRKStockCachManagerTestSupport.h"

extern char** environ;

namespace yrk {
namespace YRKStockCachManagerWidget_test {

using Codes = std::vector<std::string>;

// Runs `QuillonWidget --print-list` (same data folder: the environment's QUILLON_HOME) and
// answers the list it printed.
fnd::Value listTheWidgetReads() {
#ifndef QUILLON_WIDGET_PROGRAM
  ADD_FAILURE() << "built without the widget program";
  return fnd::Value();
#else
  int out[2];
  if (::pipe(out) != 0) return fnd::Value();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string program = QUILLON_WIDGET_PROGRAM;
  std::string option = "--print-list";
  char* argv[] = {program.data(), option.data(), nullptr};
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string text;
  char buffer[4096];
  ssize_t n;
  while (spawned == 0 && (n = ::read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
  ::close(out[0]);
  int status = 0;
  if (spawned == 0) ::waitpid(pid, &status, 0);
  EXPECT_TRUE(spawned == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
  return fnd::json::parse(text);
#endif
}

class SelfStockWidgetListTest : public test::SelfStockCacheTest {
 protected:
  void SetUp() override {
    test::SelfStockCacheTest::SetUp();
    // The app group the widget program opens, in this test's data folder.
    widget = std::make_unique<fnd::UserDefaults>(std::string(fnd::Sandbox::kAppGroupId));
    widget->removeObjectForKey(kWidgetSelfStockKey);
    widget->synchronize();
  }
  void expectTheWidgetSeesTheList(const char* after) {
    SCOPED_TRACE(after);
    EXPECT_EQ(listTheWidgetReads(), cache->selfStockDicArray());
  }
};

TEST_F(SelfStockWidgetListTest, TheWidgetProgramSeesTheListAfterEveryChange) {
  const Codes s = aShares(5);
  make();
  expectTheWidgetSeesTheList("the first start");
  cache->addSelfStock(stock(s[0], "甲"));
  cache->addSelfStock(stock(s[1], "乙"));
  expectTheWidgetSeesTheList("adding");
  // Added before its name is known (from its page, before the quote came): the widget still
  // gets its type, without which it would leave the stock out.
  cache->addSelfStock(stock("SZ300001", "", 1));
  EXPECT_EQ(listTheWidgetReads()[0], fnd::Value::dictionary({{"code", "SZ300001"}, {"type", "1"}}));
  cache->deleteStock("SZ300001");
  cache->deleteStock("SZ399001");
  expectTheWidgetSeesTheList("deleting");
  cache->exchangeSelfStockObjectAtIndexWithObjectAtIndex(0, 2);
  expectTheWidgetSeesTheList("moving");
  cache->addTopStockWithCode(s[0]);
  EXPECT_EQ(cache->selfStockCodeArray().front(), s[0]);
  expectTheWidgetSeesTheList("pinning");

  user->login = true;
  user->name = "quill";
  user->token = "T-1";
  cloud.setAccount("quill", "T-1", Codes{s[2], s[3], s[4]});
  cache->synchronousSelfStockWithType(1, recorder());
  ASSERT_TRUE(waitForCalls(1));
  EXPECT_EQ(cache->selfStockCodeArray(), (Codes{s[2], s[3], s[4]}));
  expectTheWidgetSeesTheList("the cloud synchronisation");
  cache->deleteAllSelfStockComplete();
  expectTheWidgetSeesTheList("deleting all");
  EXPECT_EQ(listTheWidgetReads(), fnd::Value::array());
}

}  // namespace YRKStockCachManagerWidget_test
}  // namespace yrk
