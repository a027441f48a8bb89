/*
 * Builds quantity, order, position and capital requests for the HTTP gateway and turns the replies
 * into record arrays or single values. The request methods go through send, which ties their
 * handlers to the page's lifetime and brackets the exchange with the progress display. There
 * recordsOf unpacks a reply before its handler sees it, while a failure is passed on raw, to be
 * read with messageOf and lostAnswer.
 */
#include "TradeEntrustGateway.h"

#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "YRKJZYHTTPDataInterface.h"
#include "YRKJZYHTTPDataParse.h"
#include "YRKTradeDataRequest.h"

namespace yrk {

// Only the first two characters and the type count, and case matters: "SZ" plus any suffix with
// type 16 gives 2, "sz" gives -1. Since 0 is a real result, test for -1, not for zero.
int32_t TradeEntrustGateway::gatewayMarketType(const std::string& marketCode, int32_t stkType) {
  if (marketCode.size() < 2) return -1;
  const std::string exchange = marketCode.substr(0, 2);
  if (exchange == "SH") return stkType == 1 ? 1 : stkType == 16 ? 3 : -1;
  if (exchange == "SZ") return stkType == 1 ? 0 : stkType == 16 ? 2 : -1;
  return -1;
}

fnd::Value TradeEntrustGateway::recordsOf(const fnd::Value& reply) {
  auto parsed = reply.objectAs<YRKJZYHTTPDataBaseParse>();
  // A missing list and an empty one both come back as an empty array, so callers can count or
  // iterate at once but cannot tell the two apart.
  if (!parsed || !parsed->ansData().isArray()) return fnd::Value::array();
  return parsed->ansData();
}

fnd::Value TradeEntrustGateway::messageOf(const fnd::Value& failure) {
  if (auto parsed = failure.objectAs<YRKJZYHTTPDataBaseParse>()) return fnd::Value(parsed->msgText());
  return failure.isString() ? failure : fnd::Value(std::string());
}

bool TradeEntrustGateway::lostAnswer(const fnd::Value& failure) {
  // A failed exchange hands over the answer's body as text, and an answer that could not be read
  // has no result code: either way the gateway's verdict did not come.
  auto parsed = failure.objectAs<YRKJZYHTTPDataBaseParse>();
  // The null test comes first because a plain-text failure yields no parsed reply. A result code
  // of whatever value counts as an answer.
  return !parsed || parsed->msgCodeValue().isAbsent();
}

std::optional<std::string> TradeEntrustGateway::maximumOf(const fnd::Value& records) {
  std::optional<std::string> amount;
  for (const fnd::Value& record : records.items()) {
    const std::string text = record.isDictionary() ? WTDataHelper::recordText(record["TRD_QTY"]) : std::string();
    // Each pass overwrites the amount, so the last record decides: "500" followed by "300" gives
    // "300".
    amount = text.empty() ? std::nullopt : std::optional<std::string>(text);
  }
  return amount;
}

void TradeEntrustGateway::send(YRKTradeHttpRequest& sender, ui::ViewController& page, const fnd::Value& request,
                               Progress progress, RecordsHandler onRecords, FailureHandler onFailure) {
  std::weak_ptr<ui::ViewController> weak = page.sharedAs<ui::ViewController>();
  const bool shown = progress == Progress::Shown;
  // The sender answers on the main queue: the display is down before the reply is handled.
  sender.sendTradeRequest(
      request,
      [weak, shown](const fnd::Value&) {
        if (auto p = weak.lock(); p && shown) UIViewController_HUD::hideHudDefault(*p);
      },
      [weak, onRecords = std::move(onRecords)](const fnd::Value& reply) {
        // The lock only tests that the page still exists and does not keep it alive while the
        // handler runs. Once the page is gone the reply is dropped, even an order's.
        if (weak.lock() && onRecords) onRecords(recordsOf(reply));
      },
      [weak, onFailure = std::move(onFailure)](const fnd::Value& failure) {
        if (weak.lock() && onFailure) onFailure(failure);
      });
  // Showing after the send relies on no answer arriving inside sendTradeRequest; the hide would
  // then run first and the display would stay up.
  if (shown) UIViewController_HUD::showHudWithAnimation(page, true);
}

void TradeEntrustGateway::requestMaximum(YRKTradeHttpRequest& sender, ui::ViewController& page,
                                         const std::string& market, const char* side, const std::string& code,
                                         const std::string& price,
                                         std::function<void(const std::optional<std::string>&)> onAmount) {
  // Without a failure handler, onAmount stays uncalled when the request fails, whereas a reply
  // without records calls it with none.
  send(sender, page, YRKJZYHTTPDataInterface::makeRequestMaxTradeNumWithMarketType(market, std::string(side), code, price),
       Progress::None, [onAmount = std::move(onAmount)](const fnd::Value& records) { onAmount(maximumOf(records)); },
       nullptr);
}

void TradeEntrustGateway::submitOrder(YRKTradeHttpRequest& sender, ui::ViewController& page, const char* side,
                                      const std::string& market, const std::string& code, const std::string& price,
                                      const std::string& amount, std::function<void(const std::string&)> onPlaced,
                                      FailureHandler onFailure) {
  send(sender, page,
       YRKJZYHTTPDataInterface::makeRequestStockBuyOrSell(std::string(side), market, code, price, amount),
       Progress::Shown,
       [onPlaced = std::move(onPlaced)](const fnd::Value& records) {
         // An empty id still arrives on the success path, so it does not mean that the order
         // failed.
         const std::string id =
             records.count() > 0 ? WTDataHelper::recordText(records[size_t(0)]["ORDER_ID"]) : std::string();
         onPlaced(id);
       },
       std::move(onFailure));
}

void TradeEntrustGateway::requestPositions(YRKTradeHttpRequest& sender, ui::ViewController& page, Progress progress,
                                           RecordsHandler onRecords, FailureHandler onFailure) {
  send(sender, page, YRKJZYHTTPDataInterface::makeRequestStockPosition(), progress, std::move(onRecords),
       std::move(onFailure));
}

void TradeEntrustGateway::requestCapital(YRKTradeHttpRequest& sender, ui::ViewController& page,
                                         RecordsHandler onRecords, FailureHandler onFailure) {
  send(sender, page, YRKJZYHTTPDataInterface::makeRequestCapitalWithCionType(std::string("0")), Progress::Shown,
       std::move(onRecords), std::move(onFailure));
}

}  // namespace yrk
