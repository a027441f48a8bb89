#include "NSObject+Trace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Device.h"
#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "Foundation/KeyValueObserving.h"
#include "Foundation/Sandbox.h"
#include "NSArray+Util.h"
#include "NSObject+Serialize.h"
#include "ImageHttpServer.h"
#include "UIKit/AlertView.h"
#include "UIKit/Application.h"
#include "UIKit/UITest.h"

namespace yrk {
namespace NSObject_Trace_test {

TEST(NSObjectTraceTest, ValidityRules) {
  using namespace NSObject_Trace;
  struct Case {
    const char* what;
    fnd::Value value;
    bool string, array, dictionary;
  };
  const Case cases[] = {
      {"absent", fnd::Value(), false, false, false},
      {"null", fnd::Value::null(), false, false, false},
      {"number 0", fnd::Value(0), false, false, false},
      {"empty text", fnd::Value(""), false, false, false},
      {"a space", fnd::Value(" "), true, false, false},
      {"text 0", fnd::Value("0"), true, false, false},
      {"empty array", fnd::Value::array(), false, false, false},
      {"array", fnd::Value::array({1}), false, true, false},
      {"empty dictionary", fnd::Value::dictionary(), false, false, false},
      {"dictionary", fnd::Value::dictionary({{"a", 1}}), false, false, true},
      {"data", fnd::Value::data("ab", 2), false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isValidString(c.value), c.string) << c.what;
    EXPECT_EQ(isValidArray(c.value), c.array) << c.what;
    EXPECT_EQ(isValidDictionary(c.value), c.dictionary) << c.what;
    EXPECT_EQ(toValidString(c.value), c.string ? c.value.str() : "") << c.what;
  }
  fnd::Value three = fnd::Value::array({1, 2, 3});
  EXPECT_FALSE(NSArray_ValidArray::validArrayWithIndex(three, -1));
  EXPECT_TRUE(NSArray_ValidArray::validArrayWithIndex(three, 0));
  EXPECT_TRUE(NSArray_ValidArray::validArrayWithIndex(three, 2));
  EXPECT_FALSE(NSArray_ValidArray::validArrayWithIndex(three, 3));
  EXPECT_FALSE(NSArray_ValidArray::validArrayWithIndex(fnd::Value::dictionary({{"a", 1}}), 0));
}

// A call is placed only from a phone; any other device says it cannot call, and places none.
TEST(NSObjectTraceTest, PhoneCallsOnlyFromAPhone) {
  auto& app = ui::Application::sharedApplication();
  app.clearOpenedURLs();
  auto shownAlert = [] {
    return std::dynamic_pointer_cast<ui::AlertPanelView>(ui::test::find(ui::test::Query::ofClass("AlertPanelView")));
  };
  NSObject_Trace::makeTellPhone("95555");
  EXPECT_EQ(app.openedURLs(), std::vector<std::string>{"tel://95555"});
  EXPECT_FALSE(shownAlert());

  app.clearOpenedURLs();
  fnd::Device::current().setProfile(fnd::DeviceProfile::forMachine("iPad4,1"));
  NSObject_Trace::makeTellPhone("95555");
  fnd::Device::current().reset();
  EXPECT_TRUE(app.openedURLs().empty());
  auto alert = shownAlert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title(), "");
  EXPECT_EQ(alert->message(), "此设备不支持拨打电话!");
  ui::test::Driver driver;
  auto only = driver.find(ui::test::Query::withIdentifier("alert.button.0"));
  ASSERT_TRUE(only);
  EXPECT_EQ(ui::test::textOf(*only), "确定");
  EXPECT_FALSE(driver.find(ui::test::Query::withIdentifier("alert.button.1")));
  ASSERT_TRUE(driver.tap(*only));
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_FALSE(shownAlert()) << "the one button dismisses it";
}

// An object publishing one property, as model objects do from their setters.
class Quote : public fnd::Object {
  FND_CLASS(Quote)

 public:
  double price() const { return price_; }
  void setPrice(double p) {
    double old = price_;
    price_ = p;
    fnd::KeyValueObserving::didChangeValueForKey(*this, "price", old, p);
  }

 private:
  double price_ = 0;
};

TEST(NSObjectTraceTest, PropertyBindingsReplaceAndRemove) {
  auto quote = std::make_shared<Quote>();
  std::vector<std::string> heard;
  NSObject_Trace::bindPropertyForKeyPath(*quote, "price", [&](const fnd::Value& change, fnd::Object& o) {
    heard.push_back("first " + change["old"].stringValue() + "->" + change["new"].stringValue());
    EXPECT_EQ(&o, quote.get());
  });
  quote->setPrice(1.5);
  NSObject_Trace::bindPropertyForKeyPath(*quote, "price", [&](const fnd::Value& change, fnd::Object&) {
    heard.push_back("second " + change["new"].stringValue());
  });
  quote->setPrice(2);
  EXPECT_EQ(fnd::KeyValueObserving::observerCount(*quote, "price"), 1u);
  NSObject_Trace::bindPropertyWithGetter(*quote, "volume", false, [&](const fnd::Value&, fnd::Object&) {});
  EXPECT_EQ(fnd::KeyValueObserving::observerCount(*quote, "volume"), 0u);
  NSObject_Trace::removePropertyBindingWithGetter(*quote, "price");
  quote->setPrice(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 0->1.5", "second 2"}));
}

TEST(NSArrayUtilTest, QueueStackAndIntersection) {
  using namespace NSMutableArray_CMQueque;
  fnd::Value queue = fnd::Value::array();
  EXPECT_TRUE(dequeue(queue).isAbsent());
  EXPECT_TRUE(empty(queue));
  enqueue(queue, "a");
  enqueue(queue, "b");
  enqueue(queue, "c");
  EXPECT_TRUE(peek(queue, 5).isAbsent());
  EXPECT_TRUE(peek(queue, -1).isAbsent());
  EXPECT_EQ(peekHead(queue), fnd::Value("a"));
  EXPECT_EQ(peekTail(queue), fnd::Value("c"));
  EXPECT_EQ(dequeue(queue), fnd::Value("a"));
  EXPECT_EQ(queue, fnd::Value::array({"b", "c"}));

  NSStack stack;
  EXPECT_TRUE(stack.top().isAbsent());
  stack.pop();
  stack.push(1);
  stack.push(2);
  EXPECT_EQ(stack.top(), fnd::Value(2));
  stack.pop();
  EXPECT_EQ(stack.top(), fnd::Value(1));
  EXPECT_FALSE(stack.empty());

  EXPECT_EQ(NSArray_Util::intersectWithArray(fnd::Value::array({1, 2, 2, 3}), fnd::Value::array({2, 3})),
            fnd::Value::array({2, 2, 3}));
  EXPECT_EQ(NSDictionary_Additions::toArray(fnd::Value::dictionary({{"x", 1}, {"y", "z"}})),
            fnd::Value::array({1, "z"}));
}

TEST(NSArrayUtilTest, XmlOfANestedDictionaryKeepsKeyOrder) {
  fnd::Value dict = fnd::Value::dictionary(
      {{"a", "1"}, {"b", fnd::Value::dictionary({{"c", "2"}, {"n", 5}})}, {"skip", 7}, {"d", "3"}});
  EXPECT_EQ(NSDictionary_Additions::newXMLString(dict),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><a>1</a><b><c>2</c></b><d>3</d>");
}

TEST(NSArrayUtilTest, Utf8AndUrlQueries) {
  struct Utf8Case {
    fnd::Bytes bytes;
    std::optional<std::string> text;
  };
  const Utf8Case utf8[] = {
      {{'o', 'k'}, "ok"},
      {{0xE4, 0xB8, 0xAD}, "中"},
      {{0xE4, 0xB8}, std::nullopt},        // cut short
      {{0xC0, 0xAF}, std::nullopt},        // overlong
      {{0xED, 0xA0, 0x80}, std::nullopt},  // surrogate
      {{0xFF}, std::nullopt},
  };
  for (const auto& c : utf8) EXPECT_EQ(NSData_TestUtil::toUTF8String(c.bytes), c.text);

  using NSURL_Additions::URLByAppendingQueryString;
  EXPECT_EQ(URLByAppendingQueryString("http://h/p?a=1", "b=2"), "http://h/p?a=1&b=2");
  EXPECT_EQ(URLByAppendingQueryString("http://h/p", "b=2"), "http://h/p?b=2");
  EXPECT_EQ(URLByAppendingQueryString("http://h/p", ""), "http://h/p");
}

class Record : public fnd::Object, public fnd::Coding {
  FND_CLASS(Record)

 public:
  std::string name;
  void encodeWithCoder(fnd::KeyedArchiver& c) const override { c.encode("name", name); }
  void initWithCoder(const fnd::KeyedUnarchiver& c) override { name = c.decodeString("name"); }
};

class OtherRecord : public Record {
  FND_CLASS(OtherRecord)
};

class Plain : public fnd::Object {
  FND_CLASS(Plain)
};

TEST(NSObjectSerializeTest, ArchivesComeBackOnlyAsTheirClass) {
  fnd::ClassRegistry::shared().add<Record>();
  fnd::ClassRegistry::shared().add<OtherRecord, Record>();
  using namespace NSObject_Serialize;
  auto record = std::make_shared<Record>();
  record->name = "自选";
  ASSERT_TRUE(archiveWithFileName(*record, "record.archive", SearchPathDirectory::Caches));
  EXPECT_TRUE(std::filesystem::exists(fnd::Sandbox::libraryCaches() + "/record.archive"));
  auto back = unarchiveWithFileName<Record>("record.archive", SearchPathDirectory::Caches);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "自选");
  EXPECT_FALSE(unarchiveWithFileName<OtherRecord>("record.archive", SearchPathDirectory::Caches));
  EXPECT_FALSE(unarchiveWithFileName<Record>("missing.archive", SearchPathDirectory::Caches));

  EXPECT_FALSE(archiveWithFileName(Plain(), "plain.archive", SearchPathDirectory::Documents));
  EXPECT_FALSE(std::filesystem::exists(fnd::Sandbox::documents() + "/plain.archive"));

  std::ofstream(fnd::Sandbox::documents() + "/junk.archive") << "not an archive";
  EXPECT_FALSE(unarchiveWithFileName<Record>("junk.archive", SearchPathDirectory::Documents));

  deleteArchiveFile("record.archive", SearchPathDirectory::Caches);
  EXPECT_FALSE(std::filesystem::exists(fnd::Sandbox::libraryCaches() + "/record.archive"));
  deleteArchiveFile("record.archive", SearchPathDirectory::Caches);  // gone already: nothing
}

TEST(NSObjectSerializeTest, AttachedValues) {
  Plain p;
  NSObject_Serialize::smSetObjectForKey(p, fnd::Value::array({1}), "k");
  EXPECT_EQ(NSObject_Serialize::smGetObjectForKey(p, "k"), fnd::Value::array({1}));
  NSObject_Serialize::smSetObjectForKey(p, fnd::Value(), "k");
  EXPECT_TRUE(NSObject_Serialize::smGetObjectForKey(p, "k").isAbsent());
}

TEST(NSObjectSerializeTest, JsonFetchCallsBackOffTheMainThread) {
  quillon::peers::ImageHttpServer server;
  ASSERT_TRUE(server.start());
  std::string body = R"({"data":{"upPull":["a","b"]}})";
  server.setImage("/remind.json", fnd::Bytes(body.begin(), body.end()), "application/json");
  struct Result {
    std::mutex mutex;
    bool done = false;
    bool onMain = true;
    fnd::Value json;
    std::string error;
  };
  auto ok = std::make_shared<Result>(), bad = std::make_shared<Result>();
  auto fetch = [](const std::string& url, const std::shared_ptr<Result>& into) {
    NSObject_Serialize::smFetchJsonFromUrl(url, [into](const fnd::Value& json, const std::string& error) {
      std::lock_guard<std::mutex> lock(into->mutex);
      into->onMain = fnd::DispatchQueue::mainQueue().isCurrent();
      into->json = json;
      into->error = error;
      into->done = true;
    });
  };
  fetch(server.urlFor("/remind.json"), ok);
  fetch(server.urlFor("/missing.json"), bad);
  auto done = [](const std::shared_ptr<Result>& r) {
    std::lock_guard<std::mutex> lock(r->mutex);
    return r->done;
  };
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return done(ok) && done(bad); }, 30));
  EXPECT_FALSE(ok->onMain);
  EXPECT_EQ(ok->json["data"]["upPull"], fnd::Value::array({"a", "b"}));
  EXPECT_TRUE(bad->json.isNil());
}

}  // namespace NSObject_Trace_test
}  // namespace yrk
