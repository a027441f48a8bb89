/*
 * Sends the stock order pages' requests through the shared helper requests_ and reduces the
 * replies to what a page needs. Quotes, buyable amounts and orders come back as typed reply
 * objects, while sellable amounts and holdings are read as rows of the same positions query from
 * TradeQueryModel. The look-ups run without a progress display and pass no failure handler;
 * holdings and orders show the display.
 */
#include "TradeEntrustModel.h"

#include "TradeQueryModel.h"
#include "WTDataHelper.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

void TradeEntrustModel::requestQuote(ui::ViewController& page, const std::string& code,
                                     TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) const {
  requests_.sendFor<TRDPackageData11102>(page, YRKTradeDataInterface::makeRequestStockPrice(code),
                                         TradeProgress::None, std::move(onQuote), nullptr);
}

void TradeEntrustModel::requestBuyableAmount(ui::ViewController& page, const std::string& accountType,
                                             const std::string& shareholder, const std::string& code,
                                             const std::string& price,
                                             std::function<void(const std::string&)> onAmount) const {
  const fnd::Value request =
      YRKTradeDataInterface::makeRequestAvailableAmount(accountType, shareholder, "", code, price, "0", "0", "");
  requests_.sendFor<TRDPackageData11110>(
      page, request, TradeProgress::None,
      [onAmount = std::move(onAmount)](const std::shared_ptr<TRDPackageData11110>& amount) {
        // An absent amount becomes "", not "0", so the page can tell an unknown buyable amount
        // from a real zero.
        onAmount(amount->availableAmount.value_or(""));
      },
      nullptr);
}

void TradeEntrustModel::requestSellableAmount(ui::ViewController& page, const std::string& shareholder,
                                              const std::string& code, int32_t count,
                                              std::function<void(const std::string&)> onAmount) const {
  requests_.requestRows(
      page, TradeQueryModel::positionsRequest(0, count, shareholder, code), TradeProgress::None,
      [onAmount = std::move(onAmount)](const TradeRows& rows) {
        // Only the first row is read, even when count asks for more. No row means nothing is held
        // and gives "0", but a row with an empty 1061 passes on "".
        onAmount(rows.records.count() > 0 ? WTDataHelper::recordText(rows.records[0]["1061"]) : "0");
      },
      nullptr);
}

void TradeEntrustModel::requestSellableQuantity(ui::ViewController& page, const std::string& shareholder,
                                                const std::string& code, int32_t count,
                                                std::function<void(const std::optional<std::string>&)> onAmount) const {
  requests_.requestRows(
      page, TradeQueryModel::positionsRequest(0, count, shareholder, code), TradeProgress::None,
      [onAmount = std::move(onAmount)](const TradeRows& rows) {
        // Unlike requestSellableAmount, this keeps "no figure" apart from a number: no row and an
        // empty 1061 both give none, while a row with "300" gives "300" in both methods.
        std::optional<std::string> amount;
        if (rows.records.count() > 0) {
          const std::string text = WTDataHelper::recordText(rows.records[0]["1061"]);
          if (!text.empty()) amount = text;
        }
        onAmount(amount);
      },
      nullptr);
}

void TradeEntrustModel::requestHoldings(ui::ViewController& page, int32_t start, int32_t count,
                                        TradeRequestHelper::RowsHandler onRows) const {
  // The failure argument is left out here, so requestRows applies its own default, in contrast to
  // the explicit nullptr of the look-ups.
  requests_.requestRows(page, TradeQueryModel::positionsRequest(start, count), TradeProgress::Shown,
                        std::move(onRows));
}

void TradeEntrustModel::submitOrder(ui::ViewController& page, Direction direction, const WTEntrustOrder& o,
                                    const char* suitable, const char* forced,
                                    TradeRequestHelper::TypedHandler<TRDPackageData11116> onResult,
                                    TradeRequestHelper::FailureHandler onFailure) const {
  // The enumerator's number goes into the request as it is, so renumbering Direction would change
  // what is ordered. Price and amount are both strings on either side of the fixed "1"; swapping
  // them would still compile.
  const fnd::Value request = YRKTradeDataInterface::makeRequestStockBuyOrSell(
      static_cast<int>(direction), o.accountType, o.shareholder, o.exchangeCode, o.code, o.price, "1", o.amount,
      suitable, forced);
  requests_.sendFor<TRDPackageData11116>(page, request, TradeProgress::Shown, std::move(onResult),
                                         std::move(onFailure));
}

// Reads the code from a positions row, such as those requestHoldings delivers; the sellable figure
// sits in the same kind of row under 1061.
std::string TradeEntrustModel::holdingCode(const fnd::Value& record) { return WTDataHelper::recordText(record["1036"]); }

}  // namespace yrk
