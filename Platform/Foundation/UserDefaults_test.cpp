/*
 * Exercises UserDefaults against real files in the sandbox. The fixture gives each test its own
 * suite and path, and most tests write through one instance, then check the result through a
 * second instance or by reading the property list directly. Between them they cover conversion,
 * refusal, copying, registered defaults, merging between two instances, damaged files, failed
 * writes and the flush at exit. The last test checks only where domains are stored and uses no
 * fixture.
 */
#include "Foundation/UserDefaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Sandbox.h"

namespace UserDefaults_test {

namespace fs = fnd::fs;
using fnd::Bytes;
using fnd::UserDefaults;
using fnd::Value;

// Each test works on a suite named after it, starting without a file, and counts the change
// notifications it causes.
class UserDefaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    suite_ = std::string("test.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A temporary instance made only for its path. It has nothing unsaved, so its destructor
    // leaves no file behind.
    path_ = UserDefaults(suite_).filePath();
    fs::remove(path_);
    token_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
        fnd::kUserDefaultsDidChangeNotification, nullptr, [this](const fnd::Notification&) { ++changes_; });
  }
  void TearDown() override {
    // The callback captures this fixture, while the notification centre outlives it, so the
    // observer has to go before the fixture does.
    fnd::NotificationCenter::defaultCenter().removeObserver(token_);
    // A test that stops at a failed assertion may leave a fault armed, which would otherwise hit a
    // later test's write.
    fs::testing::clearFaults();
    fs::remove(path_);
  }

  std::string suite_, path_;
  std::shared_ptr<fnd::Object> token_;
  int changes_ = 0;
};

TEST_F(UserDefaultsTest, TypedValuesSurviveTheFile) {
  const Bytes blob{0, 1, 2, 0xff};
  {
    UserDefaults d(suite_);
    d.setBool(true, "b");
    d.setInteger(-1234567890123, "i");
    d.setDouble(2.5, "d");
    d.setString("文本", "s");
    d.setData(blob, "data");
    EXPECT_TRUE(d.setObject(Value::array({1, "two", Value::array({3.5})}), "a"));
    EXPECT_TRUE(d.setObject(Value::dictionary({{"k", "v"}, {"n", Value::dictionary({{"x", false}})}}), "dict"));
    // Five typed setters and two setObject() calls, with one notification each.
    EXPECT_EQ(changes_, 7);
    ASSERT_TRUE(d.synchronize());
  }
  ASSERT_EQ(fs::readText(path_)->rfind("<?xml", 0), 0u);  // an XML property list

  // A new instance starts with no cached values, so everything below comes from the file.
  UserDefaults again(suite_);
  EXPECT_TRUE(again.boolForKey("b"));
  EXPECT_EQ(again.integerForKey("i"), -1234567890123);
  EXPECT_EQ(again.doubleForKey("d"), 2.5);
  EXPECT_EQ(again.stringForKey("s"), "文本");
  EXPECT_EQ(again.dataForKey("data"), blob);
  EXPECT_EQ(again.arrayForKey("a"), Value::array({1, "two", Value::array({3.5})}));
  EXPECT_EQ(again.dictionaryForKey("dict")["n"]["x"], Value(false));
  // boolForKey() would answer true for a stored number 1 as well, so the kind is checked by
  // itself.
  EXPECT_TRUE(again.objectForKey("b").isBool());
}

TEST_F(UserDefaultsTest, GettersConvertLikeThePlatform) {
  UserDefaults d(suite_);
  d.setString("12", "text12");
  d.setString("YES", "yes");
  d.setDouble(3.5, "real");
  d.setInteger(7, "seven");
  // Each row reads one key through four getters. 3.5 is cut to 3 as an integer, and "YES" is true
  // as a bool but 0 as a number.
  struct Case {
    const char* key;
    bool b;
    int64_t i;
    double dbl;
    std::optional<std::string> s;
  } cases[] = {
      {"text12", true, 12, 12.0, "12"},
      {"yes", true, 0, 0.0, "YES"},
      {"real", true, 3, 3.5, "3.5"},
      {"seven", true, 7, 7.0, "7"},
      {"missing", false, 0, 0.0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(d.boolForKey(c.key), c.b);
    EXPECT_EQ(d.integerForKey(c.key), c.i);
    EXPECT_EQ(d.doubleForKey(c.key), c.dbl);
    EXPECT_EQ(d.stringForKey(c.key), c.s);
  }
  EXPECT_TRUE(d.arrayForKey("text12").isAbsent());
  EXPECT_TRUE(d.dictionaryForKey("seven").isAbsent());
  EXPECT_EQ(d.dataForKey("text12"), std::nullopt);
}

TEST_F(UserDefaultsTest, ValuesAPropertyListCannotHoldAreRefused) {
  UserDefaults d(suite_);
  d.setString("before", "k");
  // Drops the count of the first set, so that the check below covers the refused calls alone.
  changes_ = 0;
  // The last two hide the unsuitable value inside a container, one of them two levels down, so
  // they pass only if the check descends.
  const Value refused[] = {
      Value::null(),
      Value(std::make_shared<fnd::Object>()),
      Value::dictionary({{1, "number key"}}),
      Value::array({1, Value::null()}),
      Value::dictionary({{"deep", Value::array({Value::callback([](const Value&) { return Value(); })})}}),
  };
  for (const auto& v : refused) EXPECT_FALSE(d.setObject(v, "k")) << v;
  EXPECT_EQ(d.stringForKey("k"), "before");
  EXPECT_EQ(changes_, 0);

  EXPECT_TRUE(d.setObject(Value(), "k"));  // absent removes
  EXPECT_TRUE(d.objectForKey("k").isAbsent());
  EXPECT_EQ(changes_, 1);
}

TEST_F(UserDefaultsTest, StoredAndAnsweredContainersAreCopies) {
  UserDefaults d(suite_);
  Value dict = Value::dictionary({{"list", Value::array({1})}});
  d.setObject(dict, "k");
  // Without the deep copy in setObject() this 2 would show up in the stored list, and without the
  // one in objectForKey() the 3 below would.
  dict["list"].append(2);  // the caller's container changes after the set
  Value answered = d.dictionaryForKey("k");
  answered["list"].append(3);  // and the answered one
  EXPECT_EQ(d.dictionaryForKey("k"), Value::dictionary({{"list", Value::array({1})}}));
}

TEST_F(UserDefaultsTest, RegisteredDefaultsAnswerUnsetKeysAndAreNeverWritten) {
  UserDefaults d(suite_);
  d.registerDefaults(Value::dictionary({{"KeyForStockListRefreshRate", 5}, {"kUserThemeIdx", 0}}));
  EXPECT_EQ(changes_, 0);
  EXPECT_EQ(d.integerForKey("KeyForStockListRefreshRate"), 5);
  d.setInteger(10, "KeyForStockListRefreshRate");
  EXPECT_EQ(d.integerForKey("KeyForStockListRefreshRate"), 10);
  EXPECT_EQ(d.dictionaryRepresentation()["kUserThemeIdx"], Value(0));
  ASSERT_TRUE(d.synchronize());

  Value file = fnd::plist::readFile(path_);
  // The registered kUserThemeIdx is missing here although dictionaryRepresentation() answered it.
  EXPECT_EQ(file, Value::dictionary({{"KeyForStockListRefreshRate", 10}}));
  // Removing the stored 10 uncovers the registered 5 again.
  d.removeObjectForKey("KeyForStockListRefreshRate");
  EXPECT_EQ(d.integerForKey("KeyForStockListRefreshRate"), 5);
}

TEST_F(UserDefaultsTest, TwoInstancesOfASuiteSeeEachOtherAfterSynchronize) {
  UserDefaults app(suite_), widget(suite_);
  app.setString("600000", "WidgetSelfStock");
  EXPECT_EQ(widget.stringForKey("WidgetSelfStock"), std::nullopt);  // not yet written
  ASSERT_TRUE(app.synchronize());
  // The read finds a changed stamp and loads the file again; no call on widget is needed for that.
  EXPECT_EQ(widget.stringForKey("WidgetSelfStock"), "600000");

  // Each side's unsaved change survives reading the other's write, and both end up on disk.
  app.setString("app", "onlyApp");
  widget.setString("widget", "LocalWidgetStock");
  // The file now holds WidgetSelfStock and LocalWidgetStock; onlyApp is still in app's memory
  // alone.
  ASSERT_TRUE(widget.synchronize());
  EXPECT_EQ(app.stringForKey("LocalWidgetStock"), "widget");
  EXPECT_EQ(app.stringForKey("onlyApp"), "app");
  // Writes onlyApp together with the two keys already in the file. If app wrote its old cache
  // without merging, LocalWidgetStock would be lost.
  ASSERT_TRUE(app.synchronize());
  app.removeObjectForKey("WidgetSelfStock");
  ASSERT_TRUE(app.synchronize());
  EXPECT_EQ(fnd::plist::readFile(path_),
            Value::dictionary({{"onlyApp", "app"}, {"LocalWidgetStock", "widget"}}));
  // widget has WidgetSelfStock in its cache from before, so this fails if it does not notice app's
  // last write.
  EXPECT_EQ(widget.objectForKey("WidgetSelfStock"), Value());
}

TEST_F(UserDefaultsTest, DamagedFileReadsEmptyAndStaysUntilTheNextWrite) {
  ASSERT_TRUE(fs::createDirectories(fs::parentPath(path_)));
  ASSERT_TRUE(fs::writeAtomically(path_, std::string_view("<plist><dict><key>cut")));
  UserDefaults d(suite_);
  EXPECT_EQ(d.dictionaryRepresentation(), Value::dictionary());
  // Succeeds without writing, since nothing is unsaved, and so the damaged text is still there
  // below.
  EXPECT_TRUE(d.synchronize());
  EXPECT_EQ(fs::readText(path_), "<plist><dict><key>cut");

  // One unsaved change is enough to replace the damaged text with a whole new list.
  d.setBool(true, "fresh");
  ASSERT_TRUE(d.synchronize());
  EXPECT_EQ(fnd::plist::readFile(path_), Value::dictionary({{"fresh", true}}));
}

TEST_F(UserDefaultsTest, FailedWriteKeepsChangesForTheNextSynchronize) {
  UserDefaults d(suite_);
  d.setString("old", "k");
  ASSERT_TRUE(d.synchronize());
  d.setString("new", "k");
  // Makes the next write fail part-way. The old file must stay whole, and no temporary file may
  // remain beside it.
  fs::testing::failNextWriteAfter(5);
  EXPECT_FALSE(d.synchronize());
  EXPECT_EQ(fnd::plist::readFile(path_), Value::dictionary({{"k", "old"}}));
  for (const auto& name : fs::list(fs::parentPath(path_))) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
  EXPECT_EQ(d.stringForKey("k"), "new");
  // The failed call left "new" in unsaved_, so simply calling again writes it.
  ASSERT_TRUE(d.synchronize());
  EXPECT_EQ(fnd::plist::readFile(path_), Value::dictionary({{"k", "new"}}));
}

TEST_F(UserDefaultsTest, UnsavedChangesAreWrittenAtProgramExit) {
  // The block runs in a child process, where std::exit() runs the exit handler; the parent then
  // reads the file. Both instances use one path, and whichever is written second merges over the
  // first, so both keys are expected.
  EXPECT_EXIT(
      {
        UserDefaults::suite(suite_).setString("at exit", "k");
        auto* leaked = new UserDefaults(suite_);  // never destroyed
        leaked->setString("leaked", "k2");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(fnd::plist::readFile(path_), Value::dictionary({{"k", "at exit"}, {"k2", "leaked"}}));
}

TEST(UserDefaultsFiles, DomainsLiveWhereTheProgramAndTheWidgetFindThem) {
  const std::string root = fnd::Sandbox::root();
  EXPECT_EQ(UserDefaults::standard().filePath(),
            root + "/Library/Preferences/" + fnd::Bundle::main().bundleIdentifier() + ".plist");
  EXPECT_EQ(UserDefaults::suite("daver.ezudorUvadu").filePath(),
            root + "/AppGroup/daver.ezudorUvadu/Library/Preferences/daver.ezudorUvadu.plist");
  EXPECT_EQ(&UserDefaults::suite("daver.ezudorUvadu"), &UserDefaults::suite("daver.ezudorUvadu"));
  EXPECT_EQ(UserDefaults("plain.suite").filePath(), root + "/Library/Preferences/plain.suite.plist");
  // The slash becomes an underscore and the leading dot gets one in front, which keeps the file
  // inside the preferences folder.
  EXPECT_EQ(UserDefaults("../escape").filePath(), root + "/Library/Preferences/_.._escape.plist");
}

}  // namespace UserDefaults_test
