/*
 * Runs theme managers over temporary theme files, private defaults and a private notification
 * centre, then checks which style, colours, posts and callbacks result. The base fixture builds
 * the stores and records each post; the derived one adds a ready manager and a log in which
 * callbacks leave their names, so that order and omissions show as a list of words. The last test
 * works on the shared manager instead, and so depends on the program's standard defaults.
 */
#include "YRKUIThemeManger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CMLogMessage.h"
#include "ThemeAddition.h"
#include "Foundation/Bundle.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/PropertyList.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/Image.h"
#include "YRKThemeStyleBase.h"

namespace yrk {
namespace YRKUIThemeManger_test {

namespace fs = std::filesystem;

// A manager over its own defaults, bundle folder, class registry and notification centre.
class ThemeManagerTest : public ::testing::Test {
 protected:
  // The counter gives each test in the process its own defaults suite and folder, so a choice
  // stored by one is not read by the next.
  void SetUp() override {
    static int counter = 0;
    const std::string name = "theme-test-" + std::to_string(++counter);
    suite = name;
    // QUILLON_HOME must be set: getenv answers null otherwise, and a path cannot be built from
    // that.
    folder = fs::path(std::getenv("QUILLON_HOME")) / name;
    fs::create_directories(folder);
    // Colour 12 is a reference to colour 203, so a lookup of 12 also exercises the reference:
    // white in the dark theme, black in the light one.
    writeTheme("ThemeDarkBlack", fnd::Value::dictionary({{"c12", "$c203"}, {"c203", "#FFFFFF"}}));
    writeTheme("ThemeLightPlain", fnd::Value::dictionary({{"c12", "$c203"}, {"c203", "#000000"}}));
    registerThemeStyleClasses(registry);
    defaults = std::make_unique<fnd::UserDefaults>(suite);
    center.addObserver(observer, kThemeChangeNotification, nullptr,
                       [this](const fnd::Notification& n) { posts.push_back(n); });
  }
  // A failed ASSERT leaves only this helper, not the calling test, which goes on with the failure
  // recorded.
  void writeTheme(const std::string& key, const fnd::Value& config) {
    ASSERT_TRUE(fnd::plist::writeFile((folder / (key + ".strings")).string(), config));
  }
  // The manager keeps plain references to these stores, so the fixture must own them for as long
  // as it is used. Each call replaces `bundle`, so finish with an earlier manager before making
  // another.
  std::unique_ptr<YRKUIThemeManger> makeManager() {
    bundle = fnd::Bundle::bundleWithPath(folder.string());
    return std::make_unique<YRKUIThemeManger>(
        YRKUIThemeManger::Stores{defaults.get(), bundle.get(), &registry, &center});
  }

  std::string suite;
  fs::path folder;
  std::shared_ptr<fnd::Bundle> bundle;
  fnd::ClassRegistry registry;
  fnd::NotificationCenter center;
  std::unique_ptr<fnd::UserDefaults> defaults;
  std::shared_ptr<fnd::Object> observer = std::make_shared<fnd::Object>();
  std::vector<fnd::Notification> posts;
};

TEST_F(ThemeManagerTest, StartsLightWithoutAStoredChoice) {
  auto manager = makeManager();
  EXPECT_EQ(manager->themeIndex(), 1u);
  ASSERT_TRUE(manager->themeStyle());
  EXPECT_EQ(manager->themeStyle()->className(), "YRKUIThemeLightPlain");
  EXPECT_EQ(manager->themeStyle()->themeName(), "白色主题");
  EXPECT_EQ(manager->themeStyle()->colorWithID(12), gfx::Color::black());
  EXPECT_EQ(manager->themeNames(), (std::vector<std::string>{"黑色主题", "白色主题"}));
  EXPECT_TRUE(posts.empty()) << "start-up announces nothing";
}

TEST_F(ThemeManagerTest, StoredChoiceIsReadAndDamagedOnesFallBackToLight) {
  struct Case {
    fnd::Value stored;
    uint64_t index;
  };
  // With two themes the valid indexes are 0 and 1. 7 and -1 fall outside and end at 1, the text
  // "0" counts as a number, and an array is not converted at all.
  for (const Case& c : {Case{fnd::Value(0), 0}, Case{fnd::Value(1), 1}, Case{fnd::Value(7), 1},
                        Case{fnd::Value(-1), 1}, Case{fnd::Value("0"), 0}, Case{fnd::Value::array(), 1}}) {
    defaults->setObject(c.stored, kUserThemeIdxKey);
    EXPECT_EQ(makeManager()->themeIndex(), c.index) << c.stored.description();
  }
}

TEST_F(ThemeManagerTest, SwitchPostsStoresAndSurvivesARestart) {
  auto manager = makeManager();
  // 2 equals the number of themes, which makes it the first index refused.
  manager->changeThemeWithIndex(2);  // out of range
  manager->changeThemeWithIndex(1);  // the current one
  EXPECT_TRUE(posts.empty());
  EXPECT_EQ(manager->themeIndex(), 1u);
  // A refused switch must not write either: the key stays absent rather than being set to the
  // default 1.
  EXPECT_TRUE(defaults->objectForKey(kUserThemeIdxKey).isAbsent());

  auto light = manager->themeStyle();
  manager->changeThemeWithIndex(0);
  EXPECT_EQ(manager->themeIndex(), 0u);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].object, manager->themeStyle());
  // `light` keeps the first style alive, so the new one cannot share its address and the
  // comparison is meaningful.
  EXPECT_NE(manager->themeStyle(), light);
  EXPECT_EQ(posts[0].userInfo["changeTo"].str(), "ThemeDarkBlack");
  EXPECT_EQ(manager->themeStyle()->colorWithID(12), gfx::Color::white());

  // Written out at once: another instance over the same file (another process) reads it.
  fnd::UserDefaults other(suite);
  EXPECT_EQ(other.integerForKey(kUserThemeIdxKey), 0);
  // An absent key would give 1, so 0 here shows that the stored value was used.
  EXPECT_EQ(makeManager()->themeIndex(), 0u);
}

// The light file is read at start-up and the dark one at the first switch. The light file is then
// rewritten with red for colour 12, yet switching back still gives black, which comes from the
// configuration kept in memory.
TEST_F(ThemeManagerTest, ConfigurationsAreReadOncePerRun) {
  auto manager = makeManager();
  manager->changeThemeWithIndex(0);
  // Files changed while the program runs are not read again.
  writeTheme("ThemeLightPlain", fnd::Value::dictionary({{"c12", "#FF0000"}}));
  manager->changeThemeWithIndex(1);
  EXPECT_EQ(manager->themeStyle()->colorWithID(12), gfx::Color::black());
  fnd::Value mapping = manager->themeMapping();
  EXPECT_TRUE(mapping["ThemeDarkBlack"].isDictionary());
  EXPECT_TRUE(mapping["ThemeLightPlain"].isDictionary());
}

TEST_F(ThemeManagerTest, MissingOrDamagedFilesGiveNoColoursUntilReadable) {
  fs::remove(folder / "ThemeDarkBlack.strings");
  {
    std::ofstream damaged(folder / "ThemeLightPlain.strings");
    damaged << "\"c12\" = \"#FF0000\"";  // no property list this reader knows
  }
  // The damaged light file is met here at start-up and the missing dark one at the switch below,
  // so both ways of failing are covered; each leaves a style without colours.
  auto manager = makeManager();
  EXPECT_EQ(manager->themeStyle()->colorWithID(12), std::nullopt);
  manager->changeThemeWithIndex(0);
  EXPECT_EQ(manager->themeStyle()->colorWithID(12), std::nullopt);
  EXPECT_EQ(posts.size(), 1u) << "a switch is announced even without colours";
  EXPECT_TRUE(manager->themeMapping().count() == 0) << "nothing unreadable is kept";
  // A file that becomes readable is read at the next switch.
  writeTheme("ThemeLightPlain", fnd::Value::dictionary({{"c12", "#0000FF"}}));
  manager->changeThemeWithIndex(1);
  EXPECT_EQ(manager->themeStyle()->colorWithID(12), gfx::Color::blue());
}

TEST_F(ThemeManagerTest, UnknownStyleClassKeepsThePreviousStyle) {
  fnd::ClassRegistry lightOnly;
  lightOnly.add<YRKUIThemeLightPlain>();
  bundle = fnd::Bundle::bundleWithPath(folder.string());
  // The registry knows the light class only, so the switch to 0 creates no style: the index moves
  // on, the style object stays the same and the notification still names the dark theme.
  YRKUIThemeManger manager({defaults.get(), bundle.get(), &lightOnly, &center});
  auto light = manager.themeStyle();
  manager.changeThemeWithIndex(0);
  EXPECT_EQ(manager.themeIndex(), 0u);
  EXPECT_EQ(manager.themeStyle(), light);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].userInfo["changeTo"].str(), "ThemeDarkBlack");
}

TEST_F(ThemeManagerTest, NotificationGoesOutBeforeTheBindingsRun) {
  auto manager = makeManager();
  std::vector<std::string> order;
  // A second observer beside the fixture's: both this one and the binding write into `order`,
  // which makes their sequence visible.
  center.addObserver(observer, kThemeChangeNotification, nullptr,
                     [&](const fnd::Notification&) { order.push_back("notification"); });
  auto view = std::make_shared<fnd::Object>();
  manager->bind(view, [&] { order.push_back("binding"); });
  EXPECT_TRUE(order.empty()) << "binding does not run the callback";
  manager->changeThemeWithIndex(0);
  EXPECT_EQ(order, (std::vector<std::string>{"notification", "binding"}));
}

// ---- bindings ----

class BindingTest : public ThemeManagerTest {
 protected:
  // The base must be set up first, since makeManager needs the theme files, the classes and the
  // defaults it prepares.
  void SetUp() override {
    ThemeManagerTest::SetUp();
    manager = makeManager();
  }
  // A callback that writes `name` into the log.
  ThemePassthrough::ColorChange logs(std::string name) {
    return [this, name] { log.push_back(name); };
  }
  // Being a member of the derived fixture, it is destroyed before the stores in the base that it
  // refers to.
  std::unique_ptr<YRKUIThemeManger> manager;
  std::vector<std::string> log;
};

TEST_F(BindingTest, RunsInFirstBindingOrderAndReplacesUnlessColouring) {
  auto a = std::make_shared<fnd::Object>(), b = std::make_shared<fnd::Object>(), c = std::make_shared<fnd::Object>();
  manager->bind(a, logs("a1"));
  manager->bind(b, logs("b1"));
  manager->bind(c, logs("c1"));
  manager->bind(a, logs("a2"));  // replaces a1, keeps a's place
  // The flag belongs to one object, so between begin and end only b collects callbacks. b1 was
  // stored before and stays, as replacing happens only when a callback is bound with the flag off.
  ThemeAddition::beginThemeColor(*b);
  manager->bind(b, logs("b2"));  // adds to b1
  manager->bind(b, logs("b3"));
  ThemeAddition::endThemeColor(*b);
  EXPECT_EQ(manager->bindingCount(), 3u) << "one record per object";
  manager->notifyColorChange();
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "b1", "b2", "b3", "c1"}));
  log.clear();
  manager->bind(b, logs("b4"));  // colouring over: replaces all three
  manager->notifyColorChange();
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "b4", "c1"}));
}

TEST_F(BindingTest, DestroyedObjectsLeaveTheList) {
  std::vector<std::string> lines;
  const int64_t savedLevel = CMLogGetLevel();
  // The list logs its additions and removals at debug level, so the level is changed for the test
  // and restored afterwards.
  CMLogSetLevel(CMLogLevelDebug);
  // Only the list's own lines: another thread of the program may log meanwhile.
  std::mutex linesMutex;
  CMLogSetSink([&](std::string_view block) {
    if (block.find("passthoughs()") == std::string_view::npos) return;
    std::lock_guard lock(linesMutex);
    lines.emplace_back(block);
  });
  auto a = std::make_shared<fnd::Object>(), c = std::make_shared<fnd::Object>();
  auto b = std::make_shared<fnd::Object>();
  manager->bind(a, logs("a"));
  manager->bind(b, logs("b"));
  manager->bind(c, logs("c"));
  // This is the only reference to b, so the object is destroyed and its record removed before the
  // next line.
  b.reset();
  // The sink refers to local variables and must go before they do; a and c are destroyed at the
  // end of the test and log their removal then.
  CMLogSetSink(nullptr);
  CMLogSetLevel(savedLevel);
  EXPECT_EQ(manager->bindingCount(), 2u);
  // Three additions and one removal: the third addition reports 3 records, the removal 2.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[2].find("passthoughs() [ADD]  count is :3"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find("passthoughs() [REMOVE]  count is :2"), std::string::npos) << lines[3];
  manager->notifyColorChange();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
}

TEST_F(BindingTest, CallbacksMayDestroyAndBindDuringANotification) {
  auto a = std::make_shared<fnd::Object>();
  auto b = std::make_shared<fnd::Object>();
  auto c = std::make_shared<fnd::Object>();
  std::shared_ptr<fnd::Object> added;
  // The walk goes over a copy of the records a, b, c. b has expired when its turn comes, and
  // `added` is not in the copy, so it does not run in this round.
  manager->bind(a, [&] {
    log.push_back("a");
    b.reset();  // destroyed before its turn: skipped
    added = std::make_shared<fnd::Object>();
    manager->bind(added, logs("added"));  // binding from a callback does not block
  });
  manager->bind(b, logs("b"));
  // `c` is captured by reference; a captured copy would make the object own itself through its
  // callback. execute holds its own reference, so the object is destroyed after the callback
  // returns, and its record leaves the list then.
  manager->bind(c, [&] {
    log.push_back("c");
    c.reset();  // a callback may drop the last reference to its own object
  });
  manager->notifyColorChange();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(manager->bindingCount(), 2u);  // a and added
  log.clear();
  // In the second round a's callback makes and binds a new `added`, again too late for that round,
  // so only "a" is logged.
  added.reset();
  manager->notifyColorChange();
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(BindingTest, ReleasingAReplacedCallbackMayDestroyAnotherBoundObject) {
  auto holder = std::make_shared<fnd::Object>();
  auto held = std::make_shared<fnd::Object>();
  manager->bind(held, logs("held"));
  manager->bind(holder, [keep = held] {});
  held.reset();  // now only holder's callback keeps it
  // Dropping the old callback destroys `held`, whose destruction callback takes the list's lock to
  // remove its record. If change still held that lock, the test would hang here; as it is,
  // holder's record remains alone.
  manager->bind(holder, logs("holder"));  // the old callback goes, and `held` with it
  EXPECT_EQ(manager->bindingCount(), 1u);
  manager->notifyColorChange();
  EXPECT_EQ(log, (std::vector<std::string>{"holder"}));
}

TEST_F(BindingTest, ObjectsMayOutliveTheManager) {
  auto a = std::make_shared<fnd::Object>();
  manager->bind(a, logs("a"));
  manager.reset();
  // The object's callback has only a weak reference to the list, which went with the manager.
  a.reset();  // its destruction callback finds no list: nothing happens
  SUCCEED();
}

TEST_F(BindingTest, BindingAndDestroyingOnOtherThreadsWhileNotifying) {
  std::atomic<bool> done{false};
  std::atomic<int> runs{0};
  std::atomic<bool> notifying{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 3; ++t) {
    threads.emplace_back([&] {
      // Binding starts once the notifier runs, however the threads are scheduled.
      while (!notifying) std::this_thread::yield();
      for (int i = 0; i < 300; ++i) {
        auto object = std::make_shared<fnd::Object>();
        // Each round binds a new object twice and lets it go at its end, so 900 objects pass
        // through the list while the notifier copies it. The notifier may hold the last reference
        // for a moment, and the object is then destroyed on that thread.
        manager->bind(object, [&runs] { ++runs; });
        ThemeAddition::beginThemeColor(*object);
        manager->bind(object, [&runs] { ++runs; });
      }
    });
  }
  auto keeper = std::make_shared<fnd::Object>();
  // Bound before the notifier starts and alive throughout, so `runs` grows even if the short-lived
  // objects all miss their turn.
  manager->bind(keeper, [&runs] { ++runs; });
  std::thread notifier([&] {
    do {
      manager->notifyColorChange();
      notifying = true;
    } while (!done);
  });
  for (auto& t : threads) t.join();
  done = true;
  // Both joins must come before the count: an object still held by the notifier would keep its
  // record in the list.
  notifier.join();
  EXPECT_EQ(manager->bindingCount(), 1u);
  EXPECT_GT(runs.load(), 0);
}

TEST(ThemeImages, NameFollowsTheCurrentTheme) {
  // The shared manager with no stored choice: the light theme.
  ASSERT_EQ(YRKUIThemeManger::sharedYRKUIThemeManger().themeIndex(), 1u);
  // The light style's prefix "lp" joined to the name is also the name of the file written below.
  EXPECT_EQ(ThemeManager::themeImageName("back"), "lp_back");
  const fs::path root = fs::path(std::getenv("QUILLON_HOME")) / "theme-images";
  fs::create_directories(root);
  ASSERT_TRUE(gfx::Image::solidColor(gfx::Color::red(), {2, 2}).writePng((root / "lp_back.png").string()));
  const std::string savedRoot = gfx::Image::resourceRoot();
  gfx::Image::setResourceRoot(root.string());
  EXPECT_FALSE(ThemeManager::theme_imageNamed("back").isNull());
  // No "lp_close.png" was written, so the lookup must give a null image.
  EXPECT_TRUE(ThemeManager::theme_imageNamed("close").isNull());
  gfx::Image::setResourceRoot(savedRoot);
  // Named images are cached, so without this a later test could still get the red "lp_back" from
  // the temporary folder.
  gfx::Image::clearNamedCache();
}

}  // namespace YRKUIThemeManger_test
}  // namespace yrk
