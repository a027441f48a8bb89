// The advertisement factory: merges of WebSocket slot pushes, the slot state reset rule, the
// market pushes (checksum, red-point configuration, marquee), the picture download with its
// pool, device sizes and back-off, archives read back after a restart, the old-version cleaning
// and the slot report.
#include "AdvertisementFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ADDataItem2988.h"
#include "ADDataStockItem2988.h"
#include "ADDataSubItem2988.h"
#include "AdvertisementLogger.h"
#include "DLTestSupport.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "Graphics/Context.h"
#include "ImageHttpServer.h"
#include "JsonHttpServer.h"
#include "WMDAdvertiseInfo2988.h"
#include "WMDAdvertiseInfoMarqu.h"
#include "YRKMarketDataInterface+Push.h"
#include "YRKWebSocketResponse.h"

namespace yrk {
namespace AdvertisementFactory_test {

using fnd::Value;
using test::NotificationCounter;
using test::waitUntil;

// A picture well over 1024 bytes: a grid of cells of scattered colours.
fnd::Bytes picture(int seed) {
  // 512 cells of 2 by 2 pixels with 24 bits of scattered colour hold about 1536 bytes that PNG
  // compression can hardly shrink, so the file stays above kMinPictureBytes (1024). A plain
  // picture would compress below that bound and count as missing.
  gfx::Context ctx({64, 32}, 1, true);
  // The seed alone decides the bytes, so a test can call picture() again with the same seed and
  // compare the result with what was downloaded. The state must not start at zero, because the
  // xorshift steps below would then give zero for ever.
  uint32_t state = 2463534242u + uint32_t(seed) * 7919u;
  for (int y = 0; y < 32; y += 2) {
    for (int x = 0; x < 64; x += 2) {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      ctx.setFillColor(gfx::Color::fromRGB(int(state & 255), int((state >> 8) & 255), int((state >> 16) & 255)));
      ctx.fillRect({double(x), double(y), 2, 2});
    }
  }
  auto png = ctx.makeImage().pngData();
  return fnd::Bytes(png.begin(), png.end());
}

// One slot of a WebSocket answer: the slot document as "Data".
Value wsSlot(const std::string& code, uint64_t version, const Value& slot, const std::string& vs = "1") {
  // "Data" is JSON text inside the answer, not a nested value. An absent slot becomes the empty
  // list "[]", which the factory reads as a withdrawn slot; otherwise the text is a list of one
  // entry whose header carries the content version, apart from the slot version next to it.
  const std::string data = slot.isAbsent()
                               ? "[]"
                               : fnd::json::write(Value::array({Value::dictionary(
                                     {{"header", Value::dictionary({{"vs", vs}})}, {"data", Value::array({slot})}})}));
  return Value::dictionary({{"Slot", code}, {"Version", static_cast<unsigned long long>(version)}, {"Data", data}});
}

// A kind 2 slot has no pictures to fetch, so tests that use it see the effects of the merge alone.
// Pass the other close type to start from a different state.
Value textSlotDoc(const std::string& code, std::vector<std::string> texts, const std::string& closetype = "1") {
  Value advs = Value::array();
  for (const auto& t : texts) advs.append(Value::dictionary({{"text", t}, {"countid", "3"}}));
  return Value::dictionary({{"pcode", code}, {"viewtype", "2"}, {"closetype", closetype}, {"playstyle", "2"},
                            {"intervals", "3"}, {"advList", advs}});
}

// Slots keep the order given here. That order matters, because a stale slot stops the merge and so
// hides the slots behind it.
YRKWSAdResponse answer(std::vector<Value> slots, const std::string& prop = "p1") {
  Value list = Value::array();
  for (auto& s : slots) list.append(s);
  return YRKWSAdResponse(Value::dictionary(
      {{"Qid", "YrkAdPush"},
       {"Err", 0},
       {"Data", Value::dictionary({{"RepDataADGetResponse", Value::dictionary({{"PropVersion", prop}, {"Slots", list}})}})}}));
}

// Each test gets its own archive folder, two local HTTP servers and a virtual clock. Delays of the
// factory pass when a test advances the clock, while downloads and queue work run for real and
// have to be waited for.
class AdvertisementFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test runs with a null factory.
    ASSERT_TRUE(images.start());
    ASSERT_TRUE(documents.start());
    factory = make();
  }
  // Every factory made here uses the same two folders. Calling make() a second time therefore
  // stands for a restart: the new instance has empty memory and can know only what the first one
  // archived.
  std::shared_ptr<AdvertisementFactory> make(std::string device = "iPhone7,2") {
    AdvertisementFactory::Options options;
    options.archiveFolder = fnd::fs::joinPath(folder, "KeyedArchiver");
    options.poolFolder = fnd::fs::joinPath(folder, "adverPool");
    options.downloader = std::make_shared<AdvertisementDownloader>(std::vector<std::string>{"127.0.0.1"}, 5);
    options.deviceName = [device] { return device; };
    // Without the market registration nothing arrives by itself; tests hand pushes to
    // processMarketPush directly.
    options.observeMarket = false;
    // With these settings a failing slot is fetched once, again after 30 s and a last time 60 s
    // after that. The cap maxRetryDelay keeps its default of 1800 s and is not reached.
    options.retryDelay = 30;
    options.maxRetries = 2;
    return AdvertisementFactory::create(options);
  }
  // Codes come in list order, which lets a test tell a replacement in place from an appended slot.
  // The cast is not checked for null, so the list may hold nothing but ADDataItem2988 entries.
  std::vector<std::string> codes() {
    std::vector<std::string> out;
    for (const auto& entry : factory->advertisementData()->dataList().items())
      out.push_back(entry.objectAs<ADDataItem2988>()->pcode());
    return out;
  }
  // The outer vector has one entry for each advertisement, the inner one the sizes of its picture:
  // {{"/p0.png"}, {"/p1.png"}} is two advertisements with one size each, {{"/a.png", "/b.png",
  // "/c.png"}} is one advertisement with three.
  Value pictureSlotDoc(const std::string& code, const std::vector<std::vector<std::string>>& images,
                       const std::string& vs = "1") {
    Value advs = Value::array();
    for (const auto& list : images) {
      Value img = Value::array();
      // The parameter hides the server of the same name, hence this->images.
      for (const auto& path : list) img.append(this->images.urlFor(path));
      advs.append(Value::dictionary({{"img", img}, {"callurl", "https://127.0.0.1/a"}}));
    }
    return Value::dictionary({{"pcode", code}, {"viewtype", "1"}, {"closetype", "0"}, {"advList", advs}, {"vs", vs}});
  }
  // Runs the picture refresh that a merge schedules 5 s later and waits for its end.
  bool settle(const std::function<bool()>& until) {
    // Advancing the clock makes the delayed refresh due. The fetch itself then runs on background
    // queues against the server, so its end has to be waited for as well.
    clock.clock().advance(AdvertisementFactory::kPictureRefreshDelay);
    return waitUntil(until, 10);
  }

  // Declared first, so it is in place before the factory is made and outlives the fixture's
  // reference to it; members are destroyed in reverse order.
  fnd::ScopedVirtualClock clock;
  std::string folder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "factory-" + fnd::uuidString());
  quillon::peers::ImageHttpServer images;
  quillon::peers::JsonHttpServer documents;
  std::shared_ptr<AdvertisementFactory> factory;
};

TEST_F(AdvertisementFactoryTest, WebSocketMergesAppendReplaceAndStopAtAStaleSlot) {
  // The counter has to exist before the merge that withdraws slot 104, since a notification posted
  // earlier would be missed.
  NotificationCounter withdrawn(AdvertisementFactory::downLoadFinishNotificationName(104));
  // Into an empty archive: appended in push order.
  EXPECT_FALSE(factory->vcWebSocketPushData(answer({wsSlot("120", 5, textSlotDoc("120", {"a"})),
                                                    wsSlot("116", 5, textSlotDoc("116", {"b"}))}),
                                            false));
  EXPECT_EQ(codes(), (std::vector<std::string>{"120", "116"}));

  struct Case {
    const char* name;
    std::vector<Value> slots;
    bool reset;
    std::vector<std::string> codes;
    std::string text116;  // the first advertisement of slot 116 afterwards
  };
  // The rows build on each other: the list that one row leaves is the start of the next. Row one
  // stores 116 at version 6, so the same version in row two is stale and 132 behind it is dropped
  // too. Row three sends the same answer with the reset flag, which skips the version comparison,
  // and both slots get in. Reordering rows changes the expected codes.
  const Case cases[] = {
      {"replaced in place, new codes appended",
       {wsSlot("116", 6, textSlotDoc("116", {"c"})), wsSlot("131", 1, textSlotDoc("131", {"d"}))},
       false,
       {"120", "116", "131"},
       "c"},
      {"a stale first slot drops the whole answer",
       {wsSlot("116", 6, textSlotDoc("116", {"e"})), wsSlot("132", 1, textSlotDoc("132", {"f"}))},
       false,
       {"120", "116", "131"},
       "c"},
      {"with the reset flag both are merged",
       {wsSlot("116", 6, textSlotDoc("116", {"e"})), wsSlot("132", 1, textSlotDoc("132", {"f"}))},
       true,
       {"120", "116", "131", "132"},
       "e"},
      {"a withdrawn slot stays in the list",
       {wsSlot("104", 2, Value())},
       false,
       {"120", "116", "131", "132", "104"},
       "e"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    factory->vcWebSocketPushData(answer(c.slots), c.reset);
    EXPECT_EQ(codes(), c.codes);
    auto slot = factory->getAdversitment2988DataByPcode(116);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->dataList().at(0).objectAs<ADDataSubItem2988>()->text(), c.text116);
  }
  EXPECT_EQ(AdvertisementLogger::logger(116, factory->archiveFolder())->reason_adverNotUpdate(), "");
  // Its "Data" was "[]". The record stays in the list, marked as withdrawn, so a later push can
  // replace it by its code.
  EXPECT_TRUE(factory->getAdversitment2988DataByPcode(104)->isUndercarriageAd());
  // The announcement goes through the main queue and need not have arrived when the merge returns.
  waitUntil([&] { return withdrawn.count() > 0; }, 1);
  EXPECT_EQ(withdrawn.count(), 1u) << "the withdrawn slot is announced";
  EXPECT_NE(factory->crcModificationDate(), "");

  // A stale push leaves its reason in the slot's logger.
  factory->vcWebSocketPushData(answer({wsSlot("131", 1, textSlotDoc("131", {"x"}))}), false);
  // Slot 131 was stored at version 1 by the first row, and an equal version already counts as
  // stale.
  EXPECT_EQ(AdvertisementLogger::logger(131, factory->archiveFolder())->reason_adverNotUpdate(), "2次版本号相同");

  // Unparsable slots are reported together; the rest is merged.
  auto error = factory->vcWebSocketPushData(
      answer({Value::dictionary({{"Slot", "140"}, {"Version", 1}, {"Data", "{}"}}),
              Value::dictionary({{"Slot", ""}, {"Version", 1}, {"Data", "[{"}}), wsSlot("141", 1, textSlotDoc("141", {"y"}))}),
      true);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->domain(), "WbSockParseDataErrorInfos");
  EXPECT_EQ(error->code(), 101);
  EXPECT_EQ(error->userInfo()["140"], Value("数据类型错误"));
  // An entry that cannot be assigned to a slot code is filed under this key, spelled as the
  // factory writes it.
  EXPECT_TRUE(error->userInfo().hasKey(Value("unKnow")));
  EXPECT_TRUE(factory->getAdversitment2988DataByPcode(141));

  // Everything is read back by the next run.
  factory = make();
  // The six are 120, 116, 131, 132, 104 and 141. The two entries that could not be parsed have
  // left no record.
  EXPECT_EQ(codes().size(), 6u);
  EXPECT_EQ(factory->getAdversitment2988DataByPcode(116)->slotVersion(), 6u);
}

TEST_F(AdvertisementFactoryTest, ChangedSlotsLoseTheirClickAndCloseState) {
  factory->vcWebSocketPushData(answer({wsSlot("150", 1, textSlotDoc("150", {"a"}))}), true);
  struct Case {
    const char* name;
    std::function<void(Value&)> change;
    uint64_t version;
    bool reset;
  };
  // Both the document and the stored slot carry over from row to row, so a row tests just the
  // difference from the one before. From the third row on the version stays at 2 and the named
  // field alone causes the reset. Writing the kind as "02" instead of "2" is no change, because
  // kinds are compared as numbers and not as text.
  const Case cases[] = {
      {"the same slot keeps it", [](Value&) {}, 1, false},
      {"a new slot version", [](Value&) {}, 2, true},
      {"another close type", [](Value& s) { s.set("closetype", "3"); }, 2, true},
      {"another kind written differently", [](Value& s) { s.set("viewtype", "02"); }, 2, false},
      {"one advertisement more", [](Value& s) { s["advList"].append(Value::dictionary({{"text", "b"}})); }, 2, true},
      {"another interval", [](Value& s) { s.set("intervals", "4"); }, 2, true},
  };
  Value doc = textSlotDoc("150", {"a"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The state is set anew for every row, since the row before may have reset it.
    factory->saveIsCloseAd(true, 150);
    factory->saveIsClickImg(true, 150);
    factory->addPcodeToadCloses(150);
    c.change(doc);
    // The reset flag is needed because most rows repeat the stored version; without it they would
    // be stale and the merge would stop before comparing fields.
    factory->vcWebSocketPushData(answer({wsSlot("150", c.version, doc)}), true);
    EXPECT_EQ(factory->loadIsCloseAdByPcode(150), !c.reset);
    EXPECT_EQ(factory->loadIsClickImgByPcode(150), !c.reset);
    // This answer runs opposite to the two above: it is false for a code noted by
    // addPcodeToadCloses and true again once the slot's state has been reset.
    EXPECT_EQ(factory->getIsRestartByPcde(150), c.reset);
  }
}

TEST_F(AdvertisementFactoryTest, MarketPushesKeepTheChecksumAndFetchRedPointsAndMarquees) {
  // Type 1: only the checksum, archived and sent by the next subscription.
  factory->processMarketPush(1, 4711, "");
  // A second factory on the same folder must find the value in the archive, as it never saw the
  // push.
  EXPECT_EQ(make()->crc(), 4711);
  const Value request = YRKMarketDataInterfacePush::makeRequestAdverData(2, 7, 1, 820, factory->crc(), 0, false);
  const fnd::Bytes body = request["ReqNSData"].bytes();
  // Four int16 fields take bytes 0 to 7 and the crc the last four, low byte first: 4711 is 0x1267,
  // so byte 8 is 0x67 and byte 9 is 0x12.
  ASSERT_EQ(body.size(), 12u);
  EXPECT_EQ(body[8] | (body[9] << 8) | (body[10] << 16) | (body[11] << 24), 4711);

  // Type 2: red points; which count ids are announced as changed.
  NotificationCounter changed(AdvertisementFactory::kRedPointNotification);
  auto doc = [](const char* vc, std::vector<std::pair<int, const char*>> entries) {
    Value data = Value::array();
    for (auto& [id, vs] : entries) data.append(Value::dictionary({{"countid", id}, {"vs", vs}}));
    return Value::array({Value::dictionary({{"header", Value::dictionary({{"vc", vc}})}, {"data", data}})});
  };
  struct Case {
    const char* name;
    Value document;
    std::vector<int64_t> announced;  // empty: nothing posted
  };
  // Each document is compared with the one kept before it. In the second row 5 still has "a" and
  // is silent, 6 went from "b" to "c" and is announced, and 7 is new and is not announced. The
  // third row repeats the configuration version "2", so its changed entry for 5 is not even looked
  // at.
  const Case cases[] = {
      {"nothing stored: every count id", doc("1", {{5, "a"}, {6, "b"}}), {5, 6}},
      {"one changed version", doc("2", {{5, "a"}, {6, "c"}, {7, "new"}}), {6}},
      {"the same configuration version", doc("2", {{5, "z"}}), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    documents.setJson("/rp.json", c.document);
    // Both counts are taken before the push, as the request may reach the server before
    // processMarketPush has returned to the test.
    const size_t before = changed.count();
    const size_t asked = documents.requests().size();
    factory->processMarketPush(2, 1, documents.urlFor("/rp.json"));
    // The work ends when the document has been asked for and every queue has drained: the fetch
    // block on the global queue hands the parsed document to the main queue before it finishes,
    // so no moment between the two counts as idle, and the document is applied (and any
    // announcement posted) once both are done.
    ASSERT_TRUE(waitUntil([&] { return documents.requests().size() > asked && fnd::DispatchQueue::allIdle(); }));
    if (c.announced.empty()) {
      EXPECT_EQ(changed.count(), before);
      continue;
    }
    ASSERT_EQ(changed.count(), before + 1);
    Value expected = Value::array();
    for (auto id : c.announced) expected.append(Value(id));
    EXPECT_EQ(factory->redPointCountIds(), expected);
  }
  EXPECT_TRUE(factory->removeRedPoint2988DataWithCountId(5));
  // The kept document is still that of the second row with 5, 6 and 7, so removing 5 leaves two
  // entries. Had the third row's document been stored, there would be none left.
  EXPECT_EQ(factory->getRedPoint2988Data().count(), 2u);

  // A document from a host that is not allowed is never fetched.
  factory->processMarketPush(2, 1, "http://example.com/rp.json");

  // Type 4: the marquee document itself; one without "adv" and "infos" changes nothing.
  NotificationCounter marquee(AdvertisementFactory::kMarquNotification);
  factory->processMarketPush(4, 1, R"({"header":{"vs":"3"},"data":{}})");
  EXPECT_EQ(marquee.count(), 0u);
  factory->processMarketPush(4, 1, R"({"header":{"vs":"4"},"data":{"infos":{"countid":9,"tradings":["t1"]}}})");
  EXPECT_EQ(marquee.count(), 1u);
  EXPECT_EQ(make()->marquData()->vs(), "4");
}

TEST_F(AdvertisementFactoryTest, APersonalSlotShowsTheLoggedInUsersCard) {
  // Replaces the user management for the length of this test, so the login below does not reach
  // other tests.
  test::ScopedUserManagement user;
  Value doc = textSlotDoc("160", {"guest"});
  // Kind 3 makes the slot personal; the entry's text is what a visitor without a login sees.
  doc.set("viewtype", "3");
  factory->vcWebSocketPushData(answer({wsSlot("160", 1, doc)}), true);
  // Nobody logged in: the slot keeps what the server sent.
  EXPECT_TRUE(factory->getAdversitment2988DataByPcode(160)->dataList().at(0).objectAs<ADDataSubItem2988>());

  user.logIn("quill", Value::dictionary({{kUikUserLevel, 4}, {kUikUserPoints, 1250}}));
  // The same lookup without a new merge now gives the card: the list is built when the slot is
  // asked for, from the user logged in at that moment. The server's entry is replaced, not added
  // to, and level 4 and 1250 points become "4星" and "1250分".
  const Value list = factory->getAdversitment2988DataByPcode(160)->dataList();
  ASSERT_EQ(list.count(), 1u);
  EXPECT_EQ(list.at(0), Value::dictionary({{"username", "quill"}, {"userLevel", "4星"}, {"userpoints", "1250分"}}));
}

TEST_F(AdvertisementFactoryTest, ADocumentThatIsNoJsonChangesNothing) {
  // Red points: a configuration is kept, then the next download answers an error page.
  documents.setJson("/rp.json", Value::array({Value::dictionary(
                                    {{"header", Value::dictionary({{"vc", "1"}})},
                                     {"data", Value::array({Value::dictionary({{"countid", 5}, {"vs", "a"}})})}})}));
  // Waiting for idle queues alone could succeed before the fetch has begun, so the helper also
  // waits for a new request at the server.
  const auto pushAndWait = [&](const std::string& path) {
    const size_t asked = documents.requests().size();
    factory->processMarketPush(2, 1, documents.urlFor(path));
    return waitUntil([&] { return documents.requests().size() > asked && fnd::DispatchQueue::allIdle(); });
  };
  ASSERT_TRUE(pushAndWait("/rp.json"));
  ASSERT_EQ(factory->getRedPoint2988Data().count(), 1u);
  documents.setBody("/bad.json", "<html>503 busy</html>");
  ASSERT_TRUE(pushAndWait("/bad.json"));
  EXPECT_EQ(factory->getRedPoint2988Data().count(), 1u);
  // The live record and the archive are checked separately, because a bad document could overwrite
  // one of them and leave the other intact.
  EXPECT_EQ(make()->getRedPoint2988Data().count(), 1u) << "the archive is kept too";

  // Slots: a configuration download that answers no JSON keeps every slot.
  factory->vcWebSocketPushData(answer({wsSlot("120", 1, textSlotDoc("120", {"a"}))}), true);
  const size_t asked = documents.requests().size();
  factory->_downLoadAdverConfigWithUrl(documents.urlFor("/bad.json"));
  ASSERT_TRUE(waitUntil([&] { return documents.requests().size() > asked && fnd::DispatchQueue::allIdle(); }));
  EXPECT_EQ(codes(), std::vector<std::string>{"120"});
  EXPECT_TRUE(make()->getAdversitment2988DataByPcode(120));
}

TEST_F(AdvertisementFactoryTest, PicturesAreSizedByDeviceAndPooledByAddress) {
  for (int i = 0; i < 3; ++i) images.setImage("/p" + std::to_string(i) + ".png", picture(i), "image/png");
  struct Case {
    const char* device;
    std::vector<std::string> urls;
    std::string fetched;
  };
  // The third size needs both a listed device and exactly three URLs. "iPhone5,1" is not on the
  // list although "iPhone5,2" is, and a listed device with two URLs falls back to the first.
  const Case cases[] = {{"iPhone7,2", {"/p0.png", "/p1.png", "/p2.png"}, "/p2.png"},
                        {"iPhone4,1", {"/p0.png", "/p1.png", "/p2.png"}, "/p0.png"},
                        {"iPhone5,1", {"/p0.png", "/p1.png", "/p2.png"}, "/p0.png"},
                        {"iPhone7,2", {"/p1.png", "/p2.png"}, "/p1.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " " + std::to_string(c.urls.size()) + " sizes");
    auto f = make(c.device);
    Value img = Value::array();
    for (const auto& u : c.urls) img.append(images.urlFor(u));
    // Choosing a URL fetches nothing, so the request counts at the end of this test still start
    // from zero.
    EXPECT_EQ(f->pictureUrlFor(img), images.urlFor(c.fetched));
  }

  NotificationCounter finished(AdvertisementFactory::downLoadFinishNotificationName(113));
  factory->vcWebSocketPushData(answer({wsSlot("113", 1, pictureSlotDoc("113", {{"/p0.png"}, {"/p1.png"}}))}), true);
  ASSERT_TRUE(settle([&] { return finished.count() == 1; }));
  EXPECT_TRUE(factory->checkImageAdverDownLoadComplete(113));
  EXPECT_EQ(factory->getAdversitment2988PicDataByPcode(113).count(), 2u);
  EXPECT_EQ(AdvertisementLogger::logger(113, factory->archiveFolder())->downLoadState(), AdvertisementLogger::kDone);

  // A merge that changes only the content version fetches again, from the pool.
  factory->vcWebSocketPushData(answer({wsSlot("113", 2, pictureSlotDoc("113", {{"/p0.png"}, {"/p1.png"}}, "2"), "2")}),
                               true);
  ASSERT_TRUE(settle([&] { return finished.count() == 2; }));
  // One request over two downloads: the second took the bytes from the pool, which is keyed by
  // URL. A server that changes a picture therefore has to give it a new URL.
  EXPECT_EQ(images.requestCount("/p0.png"), 1u);
  EXPECT_EQ(images.requestCount("/p1.png"), 1u);
}

TEST_F(AdvertisementFactoryTest, AFailedPictureLeavesTheSlotNotDownloadedAndIsFetchedAgainAfterABackOff) {
  images.setImage("/ok.png", picture(1), "image/png");
  images.setImage("/bad.png", picture(2), "image/png");
  images.setFailure("/bad.png", 500);
  NotificationCounter finished(AdvertisementFactory::downLoadFinishNotificationName(137));
  factory->vcWebSocketPushData(answer({wsSlot("137", 1, pictureSlotDoc("137", {{"/ok.png"}, {"/bad.png"}}))}), true);
  ASSERT_TRUE(settle([&] { return images.requestCount("/bad.png") == 1 && fnd::DispatchQueue::allIdle(); }));
  // The failure count is written to the logger on the main queue after the fetch on the background
  // queue has ended, so the reason is waited for separately.
  waitUntil([&] { return AdvertisementLogger::logger(137, factory->archiveFolder())->reason_imgNotDownLoad() != ""; });
  auto logger = AdvertisementLogger::logger(137, factory->archiveFolder());
  EXPECT_EQ(logger->downLoadState(), AdvertisementLogger::kNotStarted);
  EXPECT_EQ(logger->reason_imgNotDownLoad(), "1张图片下载失败");
  EXPECT_EQ(finished.count(), 0u) << "a slot whose pictures failed is not announced";
  // A view asking meanwhile starts nothing: the back-off is running.
  EXPECT_FALSE(factory->checkImageAdverDownLoadComplete(137));
  waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  EXPECT_EQ(images.requestCount("/bad.png"), 1u);

  // 30 s later it is fetched again; still failing, the next try waits 60 s.
  clock.clock().advance(30);
  ASSERT_TRUE(waitUntil([&] { return images.requestCount("/bad.png") == 2; }));
  // The next 60 s start when the second failure is recorded. Advancing the clock before retryCount
  // reads 2 would count the time from the wrong moment.
  waitUntil([&] { return fnd::DispatchQueue::allIdle() && factory->retryCount(137) == 2; });
  EXPECT_EQ(images.requestCount("/ok.png"), 1u) << "the pool answers the picture that came";
  // The server is repaired before the wait is over, so a fetch that comes too early would succeed
  // and show in the count at 59 s.
  images.setFailure("/bad.png", 0);
  clock.clock().advance(59);
  waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.2);
  EXPECT_EQ(images.requestCount("/bad.png"), 2u);
  clock.clock().advance(1);
  ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
  EXPECT_TRUE(factory->checkImageAdverDownLoadComplete(137));
  // Success clears the attempts, so a later failure begins again with the 30 s delay.
  EXPECT_EQ(factory->retryCount(137), 0);
}

TEST_F(AdvertisementFactoryTest, ADownloadStoresAnEntryForEveryEntryOfTheSlotAndOnlyPictureSlotsFetch) {
  images.setImage("/one.png", picture(3), "image/png");
  auto adv = [&](const std::string& path) {
    auto a = std::make_shared<ADDataSubItem2988>();
    a->setImg(Value::array({Value(images.urlFor(path))}));
    return a;
  };
  auto slotOf = [](int64_t code, const std::string& viewtype, std::vector<std::shared_ptr<fnd::Object>> entries) {
    auto s = std::make_shared<ADDataItem2988>();
    s->setPcode(std::to_string(code));
    s->setViewtype(viewtype);
    s->setVs("1");
    Value list = Value::array();
    for (auto& e : entries) list.append(Value(e));
    s->setDataList(list);
    return s;
  };
  // The fetching stops at the entry that is no advertisement; the stored list still has one
  // entry for each, so the slot counts as complete instead of being fetched again and again.
  auto mixed = slotOf(141, "1", {adv("/one.png"), std::make_shared<ADDataStockItem2988>()});
  images.setImage("/preview.png", picture(4), "image/png");
  mixed->setPreviewtype("1");
  mixed->setPreview(images.urlFor("/preview.png"));
  // Set beforehand so that the download's clearing of the flag can be seen further down.
  factory->setDoneAutoPreView(true, 141);
  auto text = slotOf(142, "2", {adv("/one.png")});
  auto data = factory->advertisementData();
  // The slots are put into the live list directly. No merge takes place, so no refresh is
  // scheduled and the downloads below are the ones started by hand.
  data->setDataList(Value::array({Value(mixed), Value(text)}));
  NotificationCounter mixedDone(AdvertisementFactory::downLoadFinishNotificationName(141));
  NotificationCounter textDone(AdvertisementFactory::downLoadFinishNotificationName(142));
  factory->openDownLoadThread(text);
  ASSERT_TRUE(waitUntil([&] { return textDone.count() == 1; }));
  EXPECT_EQ(AdvertisementLogger::logger(142, factory->archiveFolder())->downLoadState(), AdvertisementLogger::kNotStarted)
      << "a text slot only announces itself";
  factory->openDownLoadThread(mixed);
  ASSERT_TRUE(waitUntil([&] { return mixedDone.count() == 1; }));
  // The stored list lines up with the slot's entries by position: picture bytes at 0 and empty
  // data at 1, where nothing was fetched. The completeness check compares the two lengths.
  const Value stored = factory->getAdversitment2988PicDataByPcode(141);
  ASSERT_EQ(stored.count(), 2u);
  EXPECT_GE(stored.at(0).bytes().size(), AdvertisementFactory::kMinPictureBytes);
  EXPECT_TRUE(stored.at(1).bytes().empty());
  EXPECT_FALSE(factory->isDoneAutoPreView(141)) << "a downloaded preview is to be shown again";
  EXPECT_EQ(factory->getAdversitment2988DataByPcode(141)->previewData(), picture(4));
  EXPECT_TRUE(factory->checkImageAdverDownLoadComplete(141));
  waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  EXPECT_EQ(images.requestCount("/one.png"), 1u) << "a complete slot fetches nothing more";

  // A stored list shorter than the slot's is incomplete and starts a download.
  mixed->setDataList(Value::array({Value(adv("/one.png")), Value(adv("/one.png")), Value(adv("/one.png"))}));
  // The check is more than a question. For an incomplete slot it answers false and starts the
  // download itself, which the logger shows as soon as the call returns.
  EXPECT_FALSE(factory->checkImageAdverDownLoadComplete(141));
  EXPECT_EQ(AdvertisementLogger::logger(141, factory->archiveFolder())->downLoadState(), AdvertisementLogger::kStarted);
  ASSERT_TRUE(waitUntil([&] { return mixedDone.count() == 2; }));
  EXPECT_EQ(factory->getAdversitment2988PicDataByPcode(141).count(), 3u);
}

TEST_F(AdvertisementFactoryTest, CleaningOnVersion821RemovesOnlyAdvertisingArchives) {
  factory->vcWebSocketPushData(answer({wsSlot("120", 1, textSlotDoc("120", {"a"}))}), true);
  factory->saveIsCloseAd(true, 120);
  AdvertisementLogger::logger(120, factory->archiveFolder())->upDateDownLoadState(2);
  const std::string other = fnd::fs::joinPath(factory->archiveFolder(), "LeftConfigAry.plist");
  ASSERT_TRUE(fnd::fs::writeAtomically(other, fnd::Bytes{1, 2, 3}));

  // Cleaning needs the first run and version "8.21" together. Each of these calls meets one of the
  // two conditions, so the archive must still be readable.
  factory->cleanOldAdverIfVersion(false, "8.21");
  factory->cleanOldAdverIfVersion(true, "8.22");
  EXPECT_TRUE(make()->getAdversitment2988DataByPcode(120));

  factory->cleanOldAdverIfVersion(true, "8.21");
  // A new instance is asked because the old one may still hold the slot in memory.
  auto fresh = make();
  EXPECT_FALSE(fresh->getAdversitment2988DataByPcode(120));
  EXPECT_FALSE(fresh->loadIsCloseAdByPcode(120));
  EXPECT_EQ(AdvertisementLogger::logger(120, fresh->archiveFolder())->downLoadState(), 0);
  EXPECT_TRUE(fnd::fs::exists(other)) << "another feature's archive in the same folder stays";
}

TEST_F(AdvertisementFactoryTest, TheSlotReportShowsWhatTheServerSentAndWhyNothingChanged) {
  EXPECT_EQ(factory->slotReport(500),
            "广告位:500\r\n\r\nwebsock推送广告位版本号:0\r\n\r\n图片下载地址:\r\n\r\n跳转链接:\r\n\r\n"
            "图片下载状态:0(0:未开始,1:开始,2:完成)\r\n\r\n图片未下载完成原因:\r\n\r\n广告未更新原因:\r\n\r\n");
  // The clock is not advanced, so no picture is fetched: the report lists the address chosen for
  // this device, the third of three, with size 0.
  factory->vcWebSocketPushData(answer({wsSlot("501", 9, pictureSlotDoc("501", {{"/a.png", "/b.png", "/c.png"}}))}), true);
  const std::string report = factory->slotReport(501);
  EXPECT_NE(report.find("websock推送广告位版本号:9\r\n\r\n"), std::string::npos);
  EXPECT_NE(report.find("1  " + images.urlFor("/c.png") + "\r\n\r\n"), std::string::npos);
  EXPECT_NE(report.find("图片大小  0\r\n\r\n"), std::string::npos);
  EXPECT_NE(report.find("1:https://127.0.0.1/a\r\n\r\n"), std::string::npos);
}

// The diagnostic display reads the report as a slot logger's description, with the slot as the
// application's factory holds it.
TEST_F(AdvertisementFactoryTest, ASlotLoggersDescriptionIsItsReport) {
  const std::string never = fnd::fs::joinPath(factory->archiveFolder(), AdvertisementLogger::archiveKey(777));
  auto fresh = AdvertisementLogger::logger(777, factory->archiveFolder());
  EXPECT_EQ(fresh->downLoadState(), AdvertisementLogger::kNotStarted);
  EXPECT_EQ(fresh->reason_imgNotDownLoad() + fresh->reason_adverNotUpdate(), "");
  // Reading a logger must not write one, or merely showing the report of an unknown slot would
  // create archives.
  EXPECT_FALSE(fnd::fs::exists(never)) << "a slot never logged leaves no archive";

  factory->vcWebSocketPushData(answer({wsSlot("502", 4, textSlotDoc("502", {"a", "b"}))}), true);
  AdvertisementLogger::logger(502, factory->archiveFolder())->upReason_imgNotDownLoad("1张图片下载失败");
  // The logger's description goes through the shared factory, so this test's factory takes its
  // place for the scope. The destructor puts the previous one back even when an assertion ends the
  // test early; otherwise later tests would use a factory whose folder and servers are gone.
  struct Shared {
    explicit Shared(std::shared_ptr<AdvertisementFactory> f) : previous(AdvertisementFactory::setShared(std::move(f))) {}
    ~Shared() { AdvertisementFactory::setShared(std::move(previous)); }
    std::shared_ptr<AdvertisementFactory> previous;
  } shared(factory);
  // The two text advertisements have no picture URL and no link, yet each still gives a size line
  // of 0 and a numbered link line, so the report shows how many entries the slot has.
  EXPECT_EQ(AdvertisementLogger::logger(502, factory->archiveFolder())->description(),
            "广告位:502\r\n\r\nwebsock推送广告位版本号:4\r\n\r\n图片下载地址:\r\n\r\n"
            "图片大小  0\r\n\r\n图片大小  0\r\n\r\n跳转链接:\r\n\r\n1:\r\n\r\n2:\r\n\r\n"
            "图片下载状态:0(0:未开始,1:开始,2:完成)\r\n\r\n图片未下载完成原因:1张图片下载失败\r\n\r\n"
            "广告未更新原因:\r\n\r\n");
}

}  // namespace AdvertisementFactory_test
}  // namespace yrk
