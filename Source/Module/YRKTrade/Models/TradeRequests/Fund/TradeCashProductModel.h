#pragma once
// TradeCashProductModel: the requests of the cash product page ("余额增值") and its detail list,
// and what the page shows of their replies. All go over the trade protocol.
//
// Requests (each answer handler runs on any answer, before the reply or failure handler, so a
// chain goes on whatever came):
// - the product (12298, progress shown): every record; the participation flag 1011;
// - yesterday's participating amount (12310, progress shown) and the reserve (12300, no
//   progress): the first record, none without one;
// - the fund account at the company (11926: start 0, 1 record, request type empty): the records;
// - joining (12304: 1042 the product record's 1402, request type "0", its 1800 and 1090, the
//   reserve "1000"), the company (11924: start 0, 1 record) and a new reserve (12308: the typed
//   amount, 1042 the product's 1402, 1800 / 1090 / 1115 of the reserve record, the rest empty);
// - the movements (11908: start, count, the dates as "yyyyMMdd", 1214 empty): the rows.
//
// What the page shows (pure):
// - canJoin: the available funds as a whole number (the digits before any point) of 51000 or
//   more; an empty or unreadable text cannot;
// - reserveRefusal: a reserve whose whole number is below 1000 is refused with
//   "最小设置为1000元";
// - incomeText: "--" without field 1266; amount × income per ten thousand / 10000 as "%.2f" when
//   both are above 0; else "0.00";
// - yieldText: the annual yield as "%.2f%%", "0.00" at 0;
// - amountText: "%@元" of 1266, none without it;
// - reminderText: with a reserve "温馨提示：\n可取资金中超过%.2f的部分每日16:00分会自动转入霁川宝产品"
//   (the amount's range in it, for the page to colour red), without one the plain text;
// - yieldsOf: the yield file ("/wap/data/mobileconfig/fybSyl.json"; an array: its first
//   element): "mwfsy" and "espsy" of its "data" as floats, 0 when absent or unreadable.
// Main thread (requests); the pure parts anywhere.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "TradeRequestHelper.h"

namespace yrk {

class TradeCashProductModel {
 public:
  static constexpr char kYieldPath[] = "/wap/data/mobileconfig/fybSyl.json";
  static constexpr int64_t kLeastFund = 51000;
  static constexpr int64_t kLeastReserve = 1000;
  static constexpr char kJoinReserve[] = "1000";
  static constexpr char kReserveRefusal[] = "最小设置为1000元";
  static constexpr char kPlainReminder[] =
      "温馨提示：\n可取资金中超过保留金额的闲散资金每日16:00会自动买入霁川宝产品";

  struct Yields {
    float wfsy = 0;   // income per ten thousand ("mwfsy")
    float ygnhsy = 0;  // annual yield in percent ("espsy")
  };
  struct Reminder {
    std::string text;
    size_t amountStart = 0, amountLength = 0;  // the reserve's bytes in the text (0 length: none)
  };

  TradeCashProductModel() = default;
  explicit TradeCashProductModel(std::shared_ptr<YRKTradeDataRequest> sender) : requests_(std::move(sender)) {}
  const TradeRequestHelper& requests() const { return requests_; }

  using Records = std::function<void(const fnd::Value& records)>;
  using Record = std::function<void(const fnd::Value& record)>;
  using Answered = TradeRequestHelper::AnswerHandler;
  using Failure = TradeRequestHelper::FailureHandler;

  void requestProduct(ui::ViewController& page, Answered onAnswer, Records onRecords, Failure onFailure) const;
  void requestParticipation(ui::ViewController& page, Answered onAnswer, Record onRecord, Failure onFailure) const;
  void requestReserve(ui::ViewController& page, Record onRecord, Failure onFailure) const;
  void requestFundAccount(ui::ViewController& page, const std::string& companyCode, Records onRecords,
                          Failure onFailure) const;
  void requestCompany(ui::ViewController& page, const std::string& companyCode, Records onRecords,
                      Failure onFailure) const;
  void join(ui::ViewController& page, const fnd::Value& product, std::function<void()> onJoined,
            Failure onFailure) const;
  void setReserve(ui::ViewController& page, const std::string& amount, const fnd::Value& product,
                  const fnd::Value& reserve, Records onRecords, Failure onFailure) const;
  void requestMovements(ui::ViewController& page, int32_t start, int32_t count, const std::string& beginDate,
                        const std::string& endDate, std::function<void(const TradeRows& rows)> onRows,
                        Failure onFailure) const;

  static fnd::Value joinRequest(const fnd::Value& product);
  static fnd::Value reserveRequest(const std::string& amount, const fnd::Value& product, const fnd::Value& reserve);

  static bool isParticipating(const fnd::Value& product);
  static bool canJoin(const std::string& availableFund);
  static std::optional<std::string> reserveRefusal(const std::string& typed);
  static std::string incomeText(const fnd::Value& participation, float wfsy);
  static std::string yieldText(float ygnhsy);
  static std::optional<std::string> amountText(const fnd::Value& participation);
  static Reminder reminderText(const fnd::Value& reserve);
  static Yields yieldsOf(const fnd::Value& json);
  // A text's whole number as the platform's integerValue reads it (leading blanks, a sign, the
  // digits up to the first other character; 0 without digits).
  static int64_t wholeNumber(const std::string& text);

 private:
  TradeRequestHelper requests_;
};

}  // namespace yrk
