// The JSON download road: a web request descriptor carried out by a request object against the
// loopback web JSON service.

#include "YRKHTTPDataRequest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DLTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "JsonHttpServer.h"
#include "YRKWebMarketDataInterface.h"
#include "YRKWebMarketResponseDataBase.h"

namespace yrk {
namespace YRKHTTPDataRequest_test {

using quillon::peers::JsonHttpServer;
using test::Recorder;

// Returns before markDone when the body has no root object; otherwise it keeps the title for the
// test to read back from the delivered parser.
class RequestsTitleParser : public YRKWebMarketResponseDataBase {
  FND_CLASS(RequestsTitleParser)
 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override {
    const fnd::Value root = rootObject(data);
    if (root.isAbsent()) return;
    title = textFor(root, "title");
    markDone(rspData);
  }
  std::string title;
};

// Leaves parseFromData as inherited. The class is found and created, yet the reply never counts as
// parsed, which the "parse not overridden" case relies on.
class RequestsNoParseParser : public YRKWebMarketResponseDataBase {
  FND_CLASS(RequestsNoParseParser)
};

class YRKHTTPDataRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Descriptors name their reply class as a string, so both parsers have to be registered before
    // a request is sent.
    fnd::ClassRegistry::shared().add<RequestsTitleParser, YRKWebMarketResponseDataBase>();
    fnd::ClassRegistry::shared().add<RequestsNoParseParser, YRKWebMarketResponseDataBase>();
    ASSERT_TRUE(server.start());
    server.requireHeader("httpyrk", JSONFormatFunc::clientIdentification());
    request = YRKDataRequest::create<YRKHTTPDataRequest>();
  }
  void TearDown() override {
    // The order matters: the request is let go first, then the queues run dry, so that no late
    // block reaches the recorders or the server after the fixture is torn down.
    request.reset();
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    server.stop();
  }

  // Sends the descriptor and waits for its completion and its success or failure.
  void send(const fnd::Value& descriptor) {
    // Success and failure share one recorder under different keys. Waiting for a single outcome
    // therefore covers both, and a test that reads the wrong key sees a missing value.
    request->sendRequestCompletionSuccessFailure(
        descriptor, [this](const fnd::Value& record) { completions.add(record); },
        [this](const fnd::Value& parser) { outcomes.add(fnd::Value::dictionary({{"parser", parser}})); },
        [this](const fnd::Value& message) { outcomes.add(fnd::Value::dictionary({{"failure", message}})); });
    ASSERT_TRUE(outcomes.waitForCount(1, 10.0));
    ASSERT_TRUE(completions.waitForCount(1));
  }

  JsonHttpServer server;
  std::shared_ptr<YRKHTTPDataRequest> request;
  Recorder completions, outcomes;
};

TEST_F(YRKHTTPDataRequestTest, DescriptorIsFetchedWithAGetAndParsedByItsClass) {
  server.setJson("/news/list", fnd::Value::dictionary({{"title", "要闻"}}));
  // These parameters end up in the descriptor's body only. The `page=2` the server sees comes from
  // the URL string, and `q` does not reach it.
  const fnd::Value params = fnd::Value::dictionary({{"page", 2}, {"q", "x"}});
  send(YRKHTTPDataRequest::mappingDownloadJson(params, server.urlFor("/news/list?page=2"), "RequestsTitleParser"));

  auto parser = outcomes.at(0)["parser"].objectAs<RequestsTitleParser>();
  ASSERT_TRUE(parser);
  EXPECT_EQ(parser->title, "要闻");
  const fnd::Value rsp = completions.at(0)["RspData"];
  EXPECT_EQ(rsp.intFor("responseFlag"), 1);
  EXPECT_EQ(completions.at(0).stringFor("DataSource"), "YRKWebMarket");

  // Method and body travel in the descriptor but the request is a plain GET with the client's
  // identification.
  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].request.method, "GET");
  EXPECT_EQ(seen[0].request.target, "/news/list?page=2");
  EXPECT_TRUE(seen[0].request.body.empty());
  EXPECT_FALSE(seen[0].refused);
}

TEST_F(YRKHTTPDataRequestTest, FailedDownloadsAndMissingClassesEndInTheParseFailureText) {
  server.setJson("/ok", fnd::Value::dictionary({{"title", "t"}}));
  server.setDropConnection("/drop");
  struct Case {
    const char* name;
    fnd::Value descriptor;
  };
  // Three cases point at "/ok", but the one with an empty class name stops before the download.
  // The unknown class and the parser without its own parse each fetch once, which gives the count
  // of 2 checked at the end.
  const Case cases[] = {
      {"no reply class", YRKWebMarketDataInterface::makeRequestNormalDataRequestMethodPostDictRspClass(
                             server.urlFor("/ok"), 0, {}, "")},
      {"unknown class", YRKWebMarketDataInterface::makeRequestNormalDataRequestMethodPostDictRspClass(
                            server.urlFor("/ok"), 0, {}, "NoSuchParserClass")},
      {"connection cut", YRKHTTPDataRequest::mappingDownloadJson({}, server.urlFor("/drop"), "RequestsTitleParser")},
      {"nobody listening", YRKHTTPDataRequest::mappingDownloadJson({}, "http://127.0.0.1:1/x", "RequestsTitleParser")},
      {"parse not overridden",
       YRKHTTPDataRequest::mappingDownloadJson({}, server.urlFor("/ok"), "RequestsNoParseParser")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorders live as long as the fixture. Without clearing them, waitForCount(1) would be
    // met by the previous case's entry and at(0) would read that one.
    outcomes.clear();
    completions.clear();
    send(c.descriptor);
    EXPECT_EQ(outcomes.at(0)["failure"], fnd::Value("数据解析失败"));
    EXPECT_EQ(completions.at(0)["RspData"].intFor("responseFlag"), 0);
    EXPECT_FALSE(completions.at(0)["RspData"].hasKey("RspMetaData"));
  }
  // Without a class the network is not touched.
  EXPECT_EQ(server.requestCount("/ok"), 2u);
}

TEST(YRKHTTPDataRequestMapping, ParametersBecomeAListOfOneEntryMaps) {
  const fnd::Value descriptor = YRKHTTPDataRequest::mappingDownloadJson(
      fnd::Value::dictionary({{"a", 1}, {"b", "x"}}), "http://127.0.0.1/p", "RequestsTitleParser");
  const fnd::Value param = descriptor["ReqParam"];
  EXPECT_EQ(param.intFor("reqMethod"), 1);
  EXPECT_EQ(param.stringFor("RspClass"), "RequestsTitleParser");
  EXPECT_EQ(param["postDataInfo"]["postNSData"],
            fnd::Value::array({fnd::Value::dictionary({{"a", 1}}), fnd::Value::dictionary({{"b", "x"}})}));
  // An empty dictionary fails the `count() > 0` check, so the key is left out instead of holding
  // an empty list.
  EXPECT_FALSE(YRKHTTPDataRequest::mappingDownloadJson(fnd::Value::dictionary(), "http://127.0.0.1/p", "P")["ReqParam"]
                   .hasKey("postDataInfo"));
}

}  // namespace YRKHTTPDataRequest_test
}  // namespace yrk
