/*
 * Checks the message dictionaries and the centre that carries them in both directions. A request
 * dictionary is built, posted under kMsgCenterNotify and handed to the centre's delegate; an
 * answer goes out through notifyResponse to the observers registered under its ObjectID. The
 * notification centres are process-wide, so each test builds its own DLMsgCenter, and observers
 * added by hand are removed again. Tests that post through DLDataRequestModule wait on a Recorder,
 * which runs the main loop until the messages have arrived.
 */
#include "DLMsgCenter.h"

#include <gtest/gtest.h>

#include "CMNetLayerNotificationCenter.h"
#include "CMNotificationCenter.h"
#include "DLDataRequestModule.h"
#include "DLTestSupport.h"
#include "NSDictionary+DLMessageCenter.h"

namespace yrk {
namespace DLMsgCenter_test {

using namespace NSDictionary_DLMessageCenter;
using test::RecordingRouter;

// The entries follow the parameter order, and the first absent value ends the dictionary. An
// absent component id, being first, leaves 0 entries, while an absent response, being last, still
// leaves 5 of 6. Empty strings count as values and do not end it.
TEST(DLMessageDictionary, KeysStopAtTheFirstNilValue) {
  fnd::Value req = fnd::Value::dictionary({{"reqType", 2963}});
  fnd::Value rsp = fnd::Value::dictionary();
  fnd::Value full = encapMsgWithComponentID("", "OBJ", "F1", "YRKMarket", req, rsp);
  ASSERT_EQ(full.count(), 6u);
  std::vector<std::string> keys;
  for (const auto& k : full.keys()) keys.push_back(k.str());
  // Comparing vectors pins the order of the keys as well as their names.
  EXPECT_EQ(keys, (std::vector<std::string>{"ComponentID", "ObjectID", "FuncID", "DataSource", "ReqData", "RspData"}));
  EXPECT_TRUE(full["ReqData"].sameAs(req));  // the caller's containers, not copies
  EXPECT_TRUE(full["RspData"].sameAs(rsp));

  EXPECT_EQ(encapMsgWithComponentID(fnd::Value(), "OBJ", "F1", "YRKMarket", req, rsp).count(), 0u);
  fnd::Value noResponse = encapMsgWithComponentID("", "OBJ", "F1", "YRKMarket", req, fnd::Value());
  EXPECT_EQ(noResponse.count(), 5u);
  EXPECT_FALSE(noResponse.hasKey("RspData"));
  // The null object is a value: a sender without request data passes it.
  EXPECT_EQ(encapMsgWithComponentID("", "", "", "", fnd::Value::null(), rsp).count(), 6u);

  fnd::Value four = encapMsgWithID("OBJ", "YRKTrade", req, rsp);
  EXPECT_EQ(four.count(), 4u);
  EXPECT_EQ(four.stringFor("ObjectID"), "OBJ");
}

TEST(DLMessageDictionary, Readers) {
  fnd::Value req = fnd::Value::dictionary(
      {{"reqType", 2972}, {"seqID", 124}, {"bDelayRequest", true}, {"isNoResponse", true}});
  fnd::Value rsp = fnd::Value::dictionary({{"RspMetaData", "meta"}});
  fnd::Value msg = encapMsgWithComponentID("", "OBJ", "F1", "YRKMarket", req, rsp);
  EXPECT_EQ(msgCenterResponseFlag(msg), 0u);  // missing flag reads 0
  // Set after msg was built: the reader sees the 2 because msg shares this container.
  rsp.set("responseFlag", 2);
  EXPECT_EQ(msgCenterResponseFlag(msg), 2u);
  EXPECT_EQ(msgCenterResponseMetaData(msg).str(), "meta");
  EXPECT_EQ(msgCenterDataSource(msg), "YRKMarket");
  EXPECT_EQ(msgCenterFuncId(msg), "F1");
  EXPECT_TRUE(msgCenterIsDelayRequest(msg));
  EXPECT_TRUE(msgCenterIsNoResponse(msg));
  EXPECT_EQ(msgCenterRequestType(msg).intValue(), 2972);
  EXPECT_EQ(msgCenterRequestSequenceID(msg).intValue(), 124);
  // With the null object as request data the readers must still work, giving false or an absent
  // value.
  fnd::Value bare = encapMsgWithComponentID("", "", "", "", fnd::Value::null(), fnd::Value::dictionary());
  EXPECT_FALSE(msgCenterIsDelayRequest(bare));
  EXPECT_TRUE(msgCenterRequestType(bare).isAbsent());
}

class Answered : public fnd::Object {
  FND_CLASS(Answered)

 public:
  void answer(const fnd::Notification& n) { heard.add(n.userInfo); }
  test::Recorder heard;
};

TEST(DLMsgCenter, HandsPostedRequestsToItsDelegateOnly) {
  auto center = DLMsgCenter::create();
  EXPECT_EQ(center->msgName(), "MsgCenterNotify");
  fnd::Value msg = encapMsgWithComponentID("", "OBJ", "F1", "YRKMarket", fnd::Value::dictionary(),
                                           fnd::Value::dictionary());
  // Without a delegate the request is dropped.
  CMNotificationCenter::defaultCenter().postNotificationName(kMsgCenterNotify, nullptr, msg);

  auto router = std::make_shared<RecordingRouter>();
  center->setDelegate(router);
  DLDataRequestModule::postDataToMsgCenter(msg);
  // Delivery need not be finished when the post returns, hence the wait. Stopping here on failure
  // matters because at(0) on an empty recorder gives an absent value.
  ASSERT_TRUE(router->requests.waitForCount(1));
  EXPECT_TRUE(router->requests.at(0).sameAs(msg));

  // The delegate is not owned.
  router.reset();
  // The test has just let go of its router, so a non-null delegate here would mean the centre
  // still held on to it.
  EXPECT_EQ(center->delegate(), nullptr);
}

// The requests of a page reach the channel in the order the page sent them: a push registration
// asked again with other fields, or a cancel followed by a new registration, keeps only its last
// word at the server, so a late earlier one would leave the page without its pushes.
TEST(DLMsgCenter, PostedRequestsArriveInTheOrderTheyWereSent) {
  auto center = DLMsgCenter::create();
  auto router = std::make_shared<RecordingRouter>();
  center->setDelegate(router);
  constexpr int kRequests = 500;
  // Each message carries its index as FuncID, "0" to "499", so the arrival order can be read back
  // and compared with the sending order.
  for (int i = 0; i < kRequests; ++i)
    DLDataRequestModule::postDataToMsgCenter(encapMsgWithComponentID(
        "", "OBJ", std::to_string(i), "YRKMarket", fnd::Value::dictionary(), fnd::Value::dictionary()));
  ASSERT_TRUE(router->requests.waitForCount(kRequests));
  std::vector<std::string> order, sent;
  for (const fnd::Value& msg : router->requests.items()) order.push_back(msg.stringFor("FuncID"));
  for (int i = 0; i < kRequests; ++i) sent.push_back(std::to_string(i));
  EXPECT_EQ(order, sent);
}

TEST(DLMsgCenter, DestroyedCenterHearsNothing) {
  auto router = std::make_shared<RecordingRouter>();
  {
    auto center = DLMsgCenter::create();
    // The router outlives the centre, so a count of 0 below comes from the centre's end and not
    // from a lost delegate.
    center->setDelegate(router);
  }
  CMNotificationCenter::defaultCenter().postNotificationName(kMsgCenterNotify, nullptr, fnd::Value::dictionary());
  EXPECT_EQ(router->requests.size(), 0u);
}

TEST(DLMsgCenter, AnswersGoOutUnderTheObjectId) {
  auto center = DLMsgCenter::create();
  auto a = std::make_shared<Answered>();
  auto b = std::make_shared<Answered>();
  auto& net = CMNetLayerNotificationCenter::defaultCenter();
  net.addObserver(a, CMNotificationCenter::selector(&Answered::answer), "OBJ-A");
  net.addObserver(b, CMNotificationCenter::selector(&Answered::answer), "OBJ-B");

  // Only the first message may reach a: the second has an empty ObjectID, which matches neither
  // observer. The counts are read without waiting, so delivery has to be complete when
  // notifyResponse returns.
  center->notifyResponse(encapMsgWithID("OBJ-A", "YRKMarket", fnd::Value::null(), fnd::Value::dictionary()));
  center->notifyResponse(encapMsgWithID("", "YRKMarket", fnd::Value::null(), fnd::Value::dictionary()));
  EXPECT_EQ(a->heard.size(), 1u);
  EXPECT_EQ(b->heard.size(), 0u);

  // Sent-request announcements go to "<ObjectID>request" on the request centre.
  auto sent = std::make_shared<Answered>();
  CMNotificationCenter::defaultCenter().addObserver(sent, CMNotificationCenter::selector(&Answered::answer),
                                                    "OBJ-Arequest");
  center->notifyRequestDataSend(encapMsgWithID("OBJ-A", "YRKMarket", fnd::Value::null(), fnd::Value::dictionary()));
  EXPECT_EQ(sent->heard.size(), 1u);
  // Still 1: the announcement uses another name on another centre, so an observer of answers does
  // not hear it.
  EXPECT_EQ(a->heard.size(), 1u);

  // The default centres outlive this test, so its observers are taken off before a later post can
  // use the same names.
  net.removeObserver(a.get());
  net.removeObserver(b.get());
  CMNotificationCenter::defaultCenter().removeObserver(sent.get());
}

}  // namespace DLMsgCenter_test
}  // namespace yrk
