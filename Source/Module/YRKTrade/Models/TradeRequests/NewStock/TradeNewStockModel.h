#pragma once
// TradeNewStockModel: the requests of the new-share subscription page and what their replies say.
// The account kind (the data manager's LoginType) picks the ordinary or the margin function of
// every step; any other kind has none, and nothing is sent:
//   quota         12556 / 12558 (empty account type and shareholder account)
//   open issues   12924 / 12938 (position "0", request kind "4", no dates, start 0, count 0),
//                 also for one code; the grid's header key "12925" / "12939"
//   subscription  12508 / 12512 (account type, shareholder account, code, price, quantity)
// and the share-type lookup 11102 of a subscription code for both.
// The list-based subscription page (its issues from the news site's file) serves ordinary accounts
// only: its quota, maximum and order are the ordinary functions whatever the login kind
//   quota         12556
//   maximum       12124 of the subscription code (money type "0", direction "43": 1462)
//   subscription  12508
// and its issue's account type comes from the market of the issue's code ("SH", "SZ").
// The quota and the issue list change once a day: they are asked again only when the UTC+8 date
// of the last quota answer differs from today's (askAgain).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TradeRequestHelper.h"

namespace yrk {

class TRDSimplyResult;
class TRDPackageData11102;

class TradeNewStockModel {
 public:
  static constexpr char kQuotaAtRest[] = "沪市0股，深市0股";
  static constexpr char kMaximumAtRest[] = "最大可申购0股";
  static constexpr char kNoAccountText[] = "股东账户信息不存在，请登录或者开通该市场的股东账户!";
  static constexpr char kReminderText[] =
      "1.申购数量，上海市场必须是1000的整数倍，深圳市场必须是500的整数倍；\n2.一只新股多次委托申购，仅第一次有效；\n"
      "3.在查询界面可查询新股申购纪录、配号、中签。";
  static constexpr char kAnalysisPath[] = "/wap/news/xgfx/ns/ns_sg.html?kjsg=1";
  static constexpr char kChooseFromListText[] = "请在下方新股列表中选择申购股票";

  TradeNewStockModel() = default;
  explicit TradeNewStockModel(std::shared_ptr<YRKTradeDataRequest> sender) : requests_(std::move(sender)) {}
  const TradeRequestHelper& requests() const { return requests_; }

  // Whether a login kind subscribes on the margin account (1), the ordinary one (0), or not at all.
  static std::optional<bool> marginOf(int64_t loginType);
  static std::string gridHeaderKey(int64_t loginType);
  // The requests of a login kind; nil for a kind without them.
  static fnd::Value quotaRequest(int64_t loginType);
  static fnd::Value issuesRequest(int64_t loginType, const std::string& code);
  static fnd::Value subscriptionRequest(int64_t loginType, const std::string& accountType,
                                        const std::string& shareholder, const std::string& code,
                                        const std::string& price, const std::string& quantity);

  // ---- the list-based page (ordinary accounts only) ----
  static fnd::Value listQuotaRequest();
  static fnd::Value maximumQuantityRequest(const std::string& accountType, const std::string& shareholder,
                                           const std::string& code, const std::string& price);
  static fnd::Value listSubscriptionRequest(const std::string& accountType, const std::string& shareholder,
                                            const std::string& code, const std::string& price,
                                            const std::string& quantity);
  // The market of an issue's code: its first two characters ("" for a shorter code).
  static std::string marketOf(const std::string& code);
  // The first of the user's shareholder account types (in their order) that serves `market`:
  // "SH" 3, 5, 7; "SZ" 2, 4, 6, 8, 9, 10; none for another market or no such type.
  static std::optional<std::string> accountTypeOfMarket(const std::string& market,
                                                        const std::vector<std::string>& types);
  // What a subscription of the list-based page whose answer was lost says: it may have been
  // taken, so it is not to be sent again.
  static std::string lostSubscriptionText(const std::string& reason);

  // ---- what the page shows ----
  // "沪市%@股，深市%@股" of the quota records: 1021 "3" Shanghai, "2" Shenzhen (a later record of
  // a market wins), "0" for a market without a record.
  static std::string quotaLine(const fnd::Value& records);
  // The maximum of an issue record: the smaller of 2323 and 6138 by integer value, each "0" when
  // it is no plain number; on a tie the 6138 text.
  static std::string maximumOf(const fnd::Value& record);
  // The date in UTC+8 ("yyyy-MM-dd") of seconds since 1970.
  static std::string dayInUtc8(double seconds);
  // Whether the once-a-day queries are due: no answer yet, or one of another UTC+8 day.
  static bool askAgain(const std::optional<std::string>& lastAnswerDay, double now);
  static std::string confirmationText(const std::string& shareholder, const std::string& code,
                                      const std::string& quantity, const std::string& price);
  // The form's check: "申购股票不能为空", "请输入申购数量(股)" or "".
  static std::string formProblem(const std::string& code, const std::string& quantity);

 private:
  TradeRequestHelper requests_;
};

}  // namespace yrk
