#include "testing/QuoteListPagesTestSupport.h"

#include "MRDPackageData2955.h"
#include "MarketChannelTestSupport.h"
#include "MarketServer.h"
#include "SimExchangeMarket.h"
#include "YRKListReplyClasses.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKMarketDataManagement.h"

namespace yrk::test {

namespace {

ExchangeListPage fetchOnce(const std::shared_ptr<const quillon::peers::SimExchange>& exchange, int64_t at,
                           uint16_t listType, uint16_t mask, int8_t sortField, int16_t count, int16_t begin) {
  ExchangeListPage page;
  quillon::peers::MarketServer server;
  auto market = quillon::peers::installWholeExchange(server, exchange, [at] { return at; });
  registerListReplyClasses(fnd::ClassRegistry::shared());
  if (!server.start()) return page;
  auto channel = YRKMarketDataManagement::create();
  auto replies = std::make_shared<ChannelReplyCollector>();
  channel->setDelegate(replies);
  channel->setMarketServerInfo(fnd::Value::array({server.serverEntry()}));
  if (!replies->waitConnected()) return page;
  channel->sendRequestBySocket(fnd::Value::dictionary(
      {{"ComponentID", ""},
       {"ObjectID", "quote-list-pages"},
       {"FuncID", "list"},
       {"DataSource", "YRKMarket"},
       {"ReqData", YRKMarketDataInterfaceList::makeRequestStockListInfo(listType, mask, sortField, 0, begin, count, {}, 1,
                                                                        0, true)},
       {"RspData", fnd::Value::dictionary()}}));
  auto reply = replies->waitMeta("list").objectAs<MRDPackageData2955>();
  channel.reset();
  server.stop();
  if (!reply) return page;
  page.total = reply->total();
  const auto rows = reply->rows();
  for (size_t i = 0; i < rows.size(); ++i) page.rows[uint64_t(begin) + i] = rows[i];
  return page;
}

}  // namespace

ExchangeListPage fetchExchangeListPage(const std::shared_ptr<const quillon::peers::SimExchange>& exchange,
                                              int64_t at, uint16_t listType, uint16_t mask, int8_t sortField,
                                              int16_t count, int16_t begin) {
  // The channel gives a list up after its answer time on the real clock; a machine loaded with
  // sanitizer runs can work out a whole-exchange list (the DDE columns) past it. Asked again.
  ExchangeListPage page;
  for (int attempt = 0; attempt < 3 && page.rows.empty(); ++attempt)
    page = fetchOnce(exchange, at, listType, mask, sortField, count, begin);
  return page;
}

}  // namespace yrk::test
