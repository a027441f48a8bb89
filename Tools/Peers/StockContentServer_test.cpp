// The stock page documents peer: the news list pages with their absolute page addresses in the
// spelling of the request, the last page naming itself, the malformed and empty variants, the
// data-side list and details, the F10 pages, and what it does not serve.

#include "StockContentServer.h"

#include <gtest/gtest.h>

#include <string>

#include "Foundation/Json.h"

namespace quillon::peers {
namespace StockContentServer_test {

class StockContentServerTest : public ::testing::Test {
 protected:
  std::optional<HttpResponse> get(const std::string& target) {
    HttpRequest request;
    request.method = "GET";
    request.target = target;
    request.headers.emplace_back("Host", "127.0.0.1:9");
    return server.handle(request);
  }
  fnd::Value json(const std::string& target) {
    auto r = get(target);
    if (!r || r->status != 200) return fnd::Value();
    return fnd::json::parse(std::string(r->body.begin(), r->body.end()));
  }
  std::shared_ptr<const SimExchange> exchange = std::make_shared<const SimExchange>();
  StockContentServer server{exchange, [] { return SimExchange::beijingTime(2024, 3, 13, 14, 0); }};
};

TEST_F(StockContentServerTest, NewsPagesNameTheirNeighboursAsAsked) {
  const fnd::Value first = json("/wap/data/ipad/stock/SH/00/600100//gsgg/1.json");
  ASSERT_TRUE(first.isArray());
  const fnd::Value header = first[0]["header"];
  EXPECT_EQ(header["nextPage"].stringValue(), "http://127.0.0.1:9/wap/data/ipad/stock/SH/00/600100//gsgg/2.json");
  EXPECT_EQ(header["lastPage"].stringValue(), "http://127.0.0.1:9/wap/data/ipad/stock/SH/00/600100//gsgg/3.json");
  EXPECT_EQ(first[0]["data"].count(), size_t(StockContentServer::kPageSize));
  EXPECT_EQ(first[0]["data"][0]["stockcode"].stringValue(), "SH600100");
  EXPECT_EQ(first[0]["data"][0]["otime"].stringValue(), "2024-03-13 13:00:00");
  const fnd::Value last = json("/wap/data/ipad/stock/SH/00/600100/list/3.json");
  EXPECT_EQ(last[0]["header"]["nextPage"].stringValue(), last[0]["header"]["lastPage"].stringValue());
  EXPECT_EQ(json("/wap/data/ipad/fund/00/510100//jjgg/1.json")[0]["data"][0]["stockcode"].stringValue(), "SH510100");

  struct Case {
    const char* target;
    int status;  // 0: not this server's
  };
  const Case cases[] = {
      {"/wap/data/ipad/stock/SH/00/600100/list/4.json", 404}, {"/wap/data/ipad/stock/SH/99/999999/list/1.json", 404},
      {"/wap/data/ipad/stock/SH/01/600100/list/1.json", 404}, {"/wap/data/ipad/stock/SH/00/600100/list/99.json", 200},
      {"/wap/data/ipad/stock/SH/00/600100/list/98.json", 200}, {"/wap/data/news/yw/page_1.json", 0},
      {"/elsewhere.html", 0},
  };
  for (const Case& c : cases) {
    auto r = get(c.target);
    EXPECT_EQ(r ? r->status : 0, c.status) << c.target;
  }
  auto malformed = get("/wap/data/ipad/stock/SH/00/600100/list/99.json");
  EXPECT_FALSE(fnd::json::parse(std::string(malformed->body.begin(), malformed->body.end())).isArray());
  EXPECT_EQ(json("/wap/data/ipad/stock/SH/00/600100/list/98.json").count(), 0u);
}

TEST_F(StockContentServerTest, ConceptsOfAStocksPlate) {
  const fnd::Value doc = json("/wap/data/ipad/stock//SH/00/600100/f10/Cpbd_Gntc.json");
  ASSERT_TRUE(doc.isArray());
  EXPECT_EQ(doc[0]["header"]["error"].intValue(), 0);
  const SimSecurity* s = exchange->security("SH600100");
  ASSERT_TRUE(s && !s->plate.empty());
  EXPECT_EQ(doc[0]["data"]["gntcYrkbk"].stringValue().rfind("所属概念：" + s->plate, 0), 0u);
  ASSERT_TRUE(doc[0]["data"]["gntcArray"].isArray());
  EXPECT_EQ(doc[0]["data"]["gntcArray"][0].stringValue().rfind(s->plate + "：", 0), 0u);
  for (const char* unknown : {"/wap/data/ipad/stock//SH/99/999999/f10/Cpbd_Gntc.json",
                              "/wap/data/ipad/stock//SH/01/600100/f10/Cpbd_Gntc.json"}) {
    auto r = get(unknown);
    EXPECT_EQ(r ? r->status : 0, 404) << unknown;
  }
}

TEST_F(StockContentServerTest, DataSideListsAndDetails) {
  const fnd::Value list = json("/wap/data/ipad/stock/SH/00/600100/f10/F10_Sjm.json?keytime=2024313140");
  ASSERT_TRUE(list.isArray());
  EXPECT_EQ(list[0]["header"]["type"]["1"].stringValue(), "龙虎榜");
  const fnd::Value items = list[0]["data"];
  ASSERT_EQ(items.count(), 8u);
  const std::string url = items[0]["url"].stringValue();
  ASSERT_EQ(url.rfind("http://127.0.0.1:9", 0), 0u);
  const fnd::Value seats = json(url.substr(std::string("http://127.0.0.1:9").size()));
  EXPECT_EQ(seats[0]["data"][0]["newsid"].stringValue(), items[0]["newsid"].stringValue());
  EXPECT_EQ(seats[0]["data"][0]["mindata"].count(), 4u);
  const fnd::Value trades = json("/wap/data/ipad/stock/SH/00/600100/f10/sjm/SH600100-2.json");
  EXPECT_EQ(trades[0]["data"][0]["mrf"].stringValue(), "机构专用");
  EXPECT_EQ(get("/wap/data/ipad/stock/SH/00/600100/f10/sjm/SZ000001-2.json")->status, 404);
}

TEST_F(StockContentServerTest, F10PagesOfKnownCodesInTheAskedTheme) {
  auto dark = get("/wap/data/ipad/stock/SH/00/600100/f10/f10.html");
  auto light = get("/wap/data/ipad/stock/SH/00/600100/f10/f10.html?themeStyleVs=1");
  ASSERT_TRUE(dark && light);
  EXPECT_EQ(dark->status, 200);
  const std::string d(dark->body.begin(), dark->body.end()), l(light->body.begin(), light->body.end());
  EXPECT_NE(d, l);
  EXPECT_NE(d.find("SH600100"), std::string::npos);
  EXPECT_EQ(get("/wap/html/1/spsc/SH000001/1.html")->status, 200);
  EXPECT_EQ(get("/wap/news/stock/SH/600100/trader-index.html")->status, 200);
  EXPECT_EQ(get("/wap/data/ipad/stock/SH/00/999999/f10/f10.html")->status, 404);
}

}  // namespace StockContentServer_test
}  // namespace quillon::peers
