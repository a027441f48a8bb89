/*
 * Exercises the uploader in two ways: signing and record building by direct calls with fixed
 * inputs, and the upload flows against a local store that checks signatures. The fixture shares
 * one key pair between store and helper and collects each finished request of its helper through
 * the outcome observer. A flow test starts an upload, waits until enough outcomes have arrived,
 * and only then reads what the store received. The awaited number counts from the start of the
 * test, so it grows with every upload the test makes.
 */
#include "AliOSSAPIHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CMLogManagement.h"
#include "DLUserManagement.h"
#include "Foundation/Device.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "Foundation/RunLoop.h"
#include "ObjectStoreServer.h"
#include "YRKApnsPushModule.h"
#include "YRKAppContext.h"

namespace yrk {
namespace AliOSSAPIHelper_test {

using quillon::peers::ObjectStoreServer;

constexpr char kKeyId[] = "TESTKEYID0123456";
// The two expected signatures below were computed with this secret, so changing it means computing
// them anew. The key id is not part of the signed text and only precedes the signature.
constexpr char kSecret[] = "test-secret-0123456789abcdefghij";

TEST(ObjectStoreSigning, ResourceAndStringToSign) {
  struct Case {
    std::string bucket, object;
    int32_t type;
    std::string extra, resource;
  };
  // For an append the position is part of the signed resource, so a signature made for position
  // 120 does not fit any other. The row with type 7 names both bucket and object and still expects
  // nothing, which shows that an unknown type is not treated like type 0.
  for (const Case& c : std::vector<Case>{
           {"b", "o.json", 0, "", "/b/o.json"},
           {"yrk-advert-file", "2026121610/ios_CH_2026121610.json", 1, "120",
            "/yrk-advert-file/2026121610/ios_CH_2026121610.json?append&position=120"},
           {"b", "o", 7, "", ""},
           {"b", "", 0, "", "/b/"},
           {"", "", 0, "", "/"},
           {"", "o", 0, "", ""},
       }) {
    EXPECT_EQ(AliOSSAPIHelper::signedResource(c.bucket, c.object, c.type, c.extra), c.resource) << c.bucket << c.object;
  }
  // Empty content: no type, no digest, two empty lines between verb and date.
  EXPECT_EQ(AliOSSAPIHelper::stringToSign("HEAD", "", "D", "/r"), "HEAD\n\n\nD\n/r");
  // The digest is the Base64 form of the 16 raw MD5 bytes, hence 24 characters; encoding the
  // 32-digit hexadecimal text instead would give 44 and a different signature.
  EXPECT_EQ(AliOSSAPIHelper::stringToSign("PUT", "hello", "D", "/r"), "PUT\nXUFAKrxLKna5cZ2REBfFkg==\ntext/plain\nD\n/r");

  // Signatures computed apart from this code (HMAC-SHA1, Base64).
  AliOSSAPIHelper helper;
  // The fields are filled by position. Since the first four are all strings, reordering them in
  // Settings would still compile and silently swap their meaning here.
  helper.setSettings({"oss.quillon.test", kKeyId, kSecret, "", 15});
  // The date is handed in rather than read from the clock, which is what makes the signatures
  // below repeatable.
  const std::string date = "Wed, 16 Dec 2026 10:00:00 GMT";
  EXPECT_EQ(helper.getAuthorizationValue("PUT", "yrk-crash-file", "20261216/ios_CH01_x.json", "hello", 0, "", date),
            std::string("OSS ") + kKeyId + ":1z+k+xXlJMWbKrRpraAscf8J5mg=");
  // A HEAD has no content, so this covers the signed text whose digest and type lines are blank.
  EXPECT_EQ(helper.getAuthorizationValue("HEAD", "yrk-advert-file", "a.json", "", 0, "", date),
            std::string("OSS ") + kKeyId + ":ZHwJbzFWLIJsc220pWcrJ2eNZrk=");
}

TEST(ObjectStoreRecords, ValuesOfTheRecord) {
  EXPECT_EQ(AliOSSAPIHelper::deviceModelName("iPhone7,2"), "iPhone 6 (A1549/A1586)");
  EXPECT_EQ(AliOSSAPIHelper::deviceModelName("x86_64"), "iPhone Simulator");
  EXPECT_EQ(AliOSSAPIHelper::deviceModelName("Pixel9,1"), "Pixel9,1");  // unknown: sent as it is
  struct Carrier {
    std::optional<std::string> code;
    std::string name;
  };
  // Several codes may lead to one carrier, as "00" and "07" do. A code without a carrier ("04")
  // and a missing code give the same "-".
  for (const Carrier& c : std::vector<Carrier>{{"00", "中国移动"}, {"07", "中国移动"}, {"06", "中国联通"},
                                               {"05", "中国电信"}, {"04", "-"}, {std::nullopt, "-"}}) {
    EXPECT_EQ(AliOSSAPIHelper::carrierForNetworkCode(c.code), c.name);
  }
  // An empty dictionary is still writable and must not be confused with the empty text that stands
  // for a failure.
  EXPECT_EQ(AliOSSAPIHelper::dataToJsonString(fnd::Value::dictionary()), "{}");

  AliOSSAPIHelper helper;
  // The provider takes the place of the logged-in user and the application context, so the
  // expected values do not depend on the state other tests leave behind.
  helper.setIdentityProvider([] { return AliOSSAPIHelper::Identity{"alice", "13800000000", "CH01", "", "T9"}; });
  fnd::Value log = fnd::Value::dictionary();
  log.set("content", fnd::Value("trace line 1\ntrace line 2"));
  log.set("time", fnd::Value("2026-12-16 09:00:00"));
  log.set("carrier", fnd::Value("中国移动"));
  log.set("battery", fnd::Value("0.50"));  // "networktype" missing: the record still goes out
  const std::string text = helper.createCrashJson(log);
  // Must stop the test when it fails: with a text of one byte, size() - 2 would wrap round to a
  // huge number and substr would throw.
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  fnd::Value record = fnd::json::parse(text.substr(0, text.size() - 2));
  EXPECT_EQ(record["type"].stringValue(), "bugmsg");
  // The line break inside the content comes back intact although a record takes one line, because
  // JSON writes it as an escape.
  EXPECT_EQ(record["content"].stringValue(), "trace line 1\ntrace line 2");
  EXPECT_EQ(record["time"].stringValue(), "2026-12-16 09:00:00");
  // The mask has a fixed length: four letters of "alice" are dropped but three asterisks stand for
  // them, so the record does not tell how long the name is.
  EXPECT_EQ(record["basicinfo"]["username"].stringValue(), "a***");
  EXPECT_EQ(record["basicinfo"]["phonenumber"].stringValue(), "138****0000");
  EXPECT_EQ(record["basicinfo"]["channelid"].stringValue(), "CH01");
  EXPECT_EQ(record["basicinfo"]["platformid"].stringValue(), "T9 - 26");
  EXPECT_EQ(record["basicinfo"]["systemversion"].stringValue(), "9.300000");
  EXPECT_EQ(record["extendinfo"]["carrier"].stringValue(), "中国移动");
  EXPECT_EQ(record["extendinfo"]["networktype"].stringValue(), "");
  EXPECT_EQ(record["extendinfo"]["cpu"].stringValue(), "-");

  // The whole text is parsed here, closing line break included, which JSON permits as white space.
  // The push answer is carried as a string and not as a nested object, so the next lines compare
  // text.
  fnd::Value ad = fnd::json::parse(helper.createADJson("{\"Qid\":3}").substr(0));
  EXPECT_EQ(ad["type"].stringValue(), "adarrive");
  EXPECT_EQ(ad["content"].stringValue(), "{\"Qid\":3}");
  // The names begin with the current time, so only the place of the channel part is checked: ten
  // digits down to the hour put the slash at index 10, eight digits down to the day put it at
  // index 8.
  EXPECT_EQ(helper.advertObjectName().find("/ios_CH01_"), 10u);
  EXPECT_EQ(helper.crashObjectName().find("/ios_CH01_"), 8u);
}

// A logged-in user and a push token for one test; the shared ones come back afterwards.
struct SignedInDevice {
  // The initializers run before the body, so the shared user and token are read before they are
  // replaced. Assigning them in the body after setShared would save the test's own values.
  SignedInDevice(const std::string& name, const std::string& mobile, const std::string& token)
      : savedUser(DLUserManagement::sharedPointer()), savedToken(YRKApnsPushModule::sharedInstance().deviceToken()) {
    DLUserManagementOptions options;
    // A new directory for each instance keeps the saved name and mobile apart from those of other
    // tests.
    options.documentsDirectory = fnd::Sandbox::root() + "/user-" + fnd::uuidString();
    options.observeNotifications = false;
    options.wipeOnFirstStart = false;
    auto user = DLUserManagement::create(options);
    user->saveUserInfo(fnd::Value::dictionary({{"uik_username", name}, {"uik_mobile", mobile}}));
    DLUserManagement::setShared(user);
    YRKApnsPushModule::sharedInstance().setDeviceToken(token);
  }
  // Restoring in the destructor also covers a test that leaves early through a failed ASSERT.
  ~SignedInDevice() {
    YRKApnsPushModule::sharedInstance().setDeviceToken(savedToken);
    DLUserManagement::setShared(savedUser);
  }
  // Holding the pointer keeps the former user alive while another one is the shared user.
  std::shared_ptr<DLUserManagement> savedUser;
  std::string savedToken;
};

// Without a provider of its own the record names whoever is logged in and the device's push
// token, masked as the log records mask them.
TEST(ObjectStoreRecords, BasicInfoNamesTheLoggedInUserAndThePushToken) {
  SignedInDevice device("李雷", "13812345678", "0a556373e4333dd4");
  AliOSSAPIHelper helper;
  // Both kinds of record are checked, since each has to carry the same basic information.
  for (const std::string& text : {helper.createADJson("{}"), helper.createCrashJson(fnd::Value::dictionary())}) {
    const fnd::Value basic = fnd::json::parse(text.substr(0, text.size() - 2))["basicinfo"];
    EXPECT_EQ(basic["username"].stringValue(), "李***");
    EXPECT_EQ(basic["phonenumber"].stringValue(), "138****5678");
    EXPECT_EQ(basic["deviceid"].stringValue(), "0a1b***");
    EXPECT_EQ(basic["channelid"].stringValue(), YRKAppContext::sharedInstance().channelNo());
  }
}

class ObjectStoreUploadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(store.start());
    // The host name is never looked up, because the fourth field directs every connection to the
    // store. That address is asked for only after the store has started.
    helper.setSettings({"oss.quillon.test", kKeyId, kSecret, store.address(), 5});
    helper.setIdentityProvider([] { return AliOSSAPIHelper::Identity{"", "", "CH01", "", "T9"}; });
    helper.setOutcomeObserver([this](const AliOSSAPIHelper::Outcome& o) {
      std::lock_guard lock(mutex);
      outcomes.push_back(o);
      changed.notify_all();
    });
  }
  // The observer captures the fixture, and outcomes, changed and mutex are destroyed before
  // helper, being declared after it. Removing the observer first keeps a late answer from being
  // reported into destroyed members.
  void TearDown() override { helper.setOutcomeObserver({}); }
  // Returns false when ten seconds pass without the total reaching n. Outcomes that arrived before
  // the call count too, so none is missed between starting an upload and waiting.
  bool waitForOutcomes(size_t n) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [&] { return outcomes.size() >= n; });
  }

  // Declared before the helper and therefore destroyed after it.
  ObjectStoreServer store{kKeyId, kSecret};
  AliOSSAPIHelper helper;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<AliOSSAPIHelper::Outcome> outcomes;
};

TEST_F(ObjectStoreUploadTest, CrashLogBecomesOneSignedObject) {
  fnd::Value log = fnd::Value::dictionary();
  log.set("content", fnd::Value("boom"));
  log.set("time", fnd::Value("2026-12-16 09:00:00"));
  helper.uploadCrashLog(log);
  ASSERT_TRUE(waitForOutcomes(1));
  auto got = store.received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "PUT");
  EXPECT_EQ(got[0].bucket, "yrk-crash-file");
  EXPECT_EQ(got[0].status, 200);
  // The target is the object name behind a slash; the bucket is not in it, as the host name
  // carries it.
  const std::string name = got[0].target.substr(1);
  auto stored = store.object("yrk-crash-file", name);
  ASSERT_TRUE(stored);
  EXPECT_EQ(fnd::json::parse(stored->substr(0, stored->size() - 2))["content"].stringValue(), "boom");
  // Header order of the request: type, length, digest, authorization, date, host.
  std::vector<std::string> names;
  // Other headers are skipped, so they may come and go, but a missing, repeated or reordered one
  // of these six fails the comparison, which expects Host first.
  for (auto& [n, v] : got[0].headers) {
    if (n == "Content-Type" || n == "Content-Length" || n == "Content-Md5" || n == "Authorization" || n == "Date" ||
        n == "Host")
      names.push_back(n);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Host", "Content-Type", "Content-Length", "Content-Md5", "Authorization",
                                             "Date"}));
}

// Takes one crash log file through three uploaders in turn: without settings, refused, accepted.
// The file has to survive the first two for the third to have something to send.
TEST_F(ObjectStoreUploadTest, TheLogManagersCrashLogIsSentOnlyWithSettings) {
  CMLogManagement manager(fnd::Sandbox::root() + "/log-" + fnd::uuidString());
  manager.logToFile({{"crashed here", true}});
  const std::string crashLog = manager.logFolder() + "/" + CMLogManagement::kCrashLogFileName;
  ASSERT_TRUE(fnd::fs::isFile(crashLog));

  AliOSSAPIHelper unconfigured;
  unconfigured.setSettings({});
  unconfigured.takeCrashLogsOf(manager);
  manager.uploadCrashLog();
  EXPECT_TRUE(fnd::fs::isFile(crashLog)) << "kept for a run that can send it";

  // A store that refuses the upload (a wrong secret): the crash log stays.
  AliOSSAPIHelper refused;
  refused.setSettings({"oss.quillon.test", kKeyId, "not-the-secret", store.address(), 5});
  refused.takeCrashLogsOf(manager);
  manager.uploadCrashLog();
  ASSERT_TRUE(store.waitForRequests(1, 10));
  // The store has the request before the manager has the answer. The main run loop is run until
  // the upload is over, as a look at the file any earlier would not show what a refusal does to
  // it.
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return !manager.isUploadingCrashLog(); }, 10));
  EXPECT_EQ(store.received()[0].status, 403);
  EXPECT_TRUE(fnd::fs::isFile(crashLog)) << "not stored: kept";

  helper.takeCrashLogsOf(manager);
  manager.uploadCrashLog();
  // The refused helper has no observer, so this is the first outcome counted although the store
  // has seen two requests.
  ASSERT_TRUE(waitForOutcomes(1));
  EXPECT_FALSE(fnd::fs::exists(crashLog)) << "stored: deleted";
  const auto got = store.received();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].bucket, "yrk-crash-file");
  EXPECT_EQ(got[1].status, 200);
  auto stored = store.object("yrk-crash-file", got[1].target.substr(1));
  ASSERT_TRUE(stored);
  // This line break belongs to the logged line and is part of the content; the one cut off by
  // substr closes the record.
  EXPECT_EQ(fnd::json::parse(stored->substr(0, stored->size() - 2))["content"].stringValue(), "crashed here\r\n");
  manager.setCrashLogUploader({});  // the helpers above go before the manager
}

TEST_F(ObjectStoreUploadTest, AdvertRecordsOfAnHourAppendToOneObject) {
  helper.uploadAdLog("{\"n\":1}");
  // The second upload must wait for both requests of the first, because its HEAD has to see the
  // length the first append left.
  ASSERT_TRUE(waitForOutcomes(2));  // HEAD (404), append at 0
  helper.uploadAdLog("{\"n\":2}");
  ASSERT_TRUE(waitForOutcomes(4));  // HEAD (200, length), append there
  const std::string name = helper.advertObjectName();
  auto stored = store.object("yrk-advert-file", name);
  ASSERT_TRUE(stored);
  // The first line break found is the end of the first record, since JSON escapes any that occur
  // inside a string.
  const size_t firstEnd = stored->find("\r\n");
  ASSERT_NE(firstEnd, std::string::npos);
  EXPECT_EQ(fnd::json::parse(stored->substr(0, firstEnd))["content"].stringValue(), "{\"n\":1}");
  // The push answer sits inside a JSON string, so its quotes are stored with backslashes.
  // Searching from firstEnd shows that the second record lies behind the first.
  EXPECT_NE(stored->find("{\\\"n\\\":2}", firstEnd), std::string::npos);
  auto got = store.received();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].method + std::to_string(got[0].status), "HEAD404");
  EXPECT_EQ(got[1].target, "/" + name + "?append&position=0");
  EXPECT_EQ(got[2].method + std::to_string(got[2].status), "HEAD200");
  // The line break takes two bytes: if it is found at 300, the record fills bytes 0 to 301 and the
  // next append starts at 302.
  EXPECT_EQ(got[3].target, "/" + name + "?append&position=" + std::to_string(firstEnd + 2));
  EXPECT_EQ(got[3].status, 200);
}

// The object was not written by this helper, so position 4096 can only come from the length the
// store reports.
TEST_F(ObjectStoreUploadTest, AppendFollowsAnExistingObjectsLength) {
  store.putObject("yrk-advert-file", helper.advertObjectName(), std::string(4096, 'x'));
  helper.uploadAdLog("{}");
  ASSERT_TRUE(waitForOutcomes(2));
  auto got = store.received();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_NE(got[1].target.find("?append&position=4096"), std::string::npos);
  EXPECT_EQ(got[1].status, 200);
}

TEST_F(ObjectStoreUploadTest, RefusedSignatureAndMissingSettingsSendNothingUseful) {
  helper.setSettings({"oss.quillon.test", kKeyId, "wrong-secret", store.address(), 5});
  helper.uploadAdLog("{}");
  ASSERT_TRUE(waitForOutcomes(1));
  EXPECT_EQ(outcomes[0].status, 403);  // the HEAD is refused: no append follows
  helper.uploadCrashLog(fnd::Value::dictionary());
  ASSERT_TRUE(waitForOutcomes(2));
  EXPECT_EQ(outcomes[1].status, 403);
  // Two uploads made two requests; an append after the refused HEAD would have been a third.
  EXPECT_EQ(store.received().size(), 2u);

  // Without settings nothing leaves the process.
  AliOSSAPIHelper unconfigured;
  unconfigured.setSettings({});
  EXPECT_FALSE(unconfigured.isConfigured());
  unconfigured.uploadCrashLog(fnd::Value::dictionary());

  // A store that is gone: a transport error, logged, nothing else.
  store.stop();
  // The limit of two seconds stays well below the ten that waitForOutcomes allows, so a connection
  // that merely hangs is also reported in time.
  helper.setSettings({"oss.quillon.test", kKeyId, kSecret, store.address(), 2});
  helper.uploadCrashLog(fnd::Value::dictionary());
  ASSERT_TRUE(waitForOutcomes(3));
  EXPECT_FALSE(outcomes[2].error.empty());
}

}  // namespace AliOSSAPIHelper_test
}  // namespace yrk
