#pragma once
// MarginTradeMenu: the trade home of a credit (margin) account, opened by the trade login, the
// trade root page and the other menus after a login of type 1, titled with the broker.
//
// Layout: the advert strip of slot 148 (width ÷ 480 × 70 high); under it the menu table, whose
// header holds the account strip (CurrentAccountView, 65 high) and the asset box (from y 65,
// width ÷ 5 + 131 high, ground 238/239/239): a 130-high panel (239/239/244) with "总资产",
// "证券市值", "总盈亏" at y 10 over their values at y 35 and "可用资金", "可取资金" at y 70 over
// theirs at y 95 (grey titles, black values shrinking to fit, "--" until the assets come), the
// button "银证转账" beside them, and a row of five square icons: "担保品买", "担保品卖", "融资买",
// "融券卖", "撤单". Then the broker's margin functions in sections (15-point section headers,
// rows 44 high with a red point on 36100 while a new stock is out), and a last section with
// the button "退出委托".
//
// The functions: the broker's entry of "independentAPPInfoList" ("info" → the entry whose "id"
// is the current account's broker id) → "virudRaise" items; group j (1 up to the number of
// items) is a section of the items whose "virudId" is j and whose "id" the menu knows, in list
// order; empty groups are left out. Not logged in, or without an entry: only "退出委托".
//
// Each appearance: "LastLoginType" 1, margin quick type 0, the menu rebuilt; a login under way
// shows the progress display for at most 20 s. After appearing: the trade a quote page left
// before the login (tradeType "unloginmr" collateral buy, "unloginmc" collateral sell with
// tradeCode, "unlogincd" the cancellation list; then tradeType and tradeCode emptied), then the
// fast trade (wtfastType 138 buy, 139 sell, 141 new stock or buy, 183 / 184 the affiliated
// broker's dated lists; emptied after); without a fast trade the assets (12132) are asked:
// the record marked 1415 "1", else the first; the profit in theme colour 402 above 0, blue
// below, black at 0. The refresh button asks them again.
//
// Icons and functions set the margin quick type before the page opens (TradeMarginMenu::
// iconPages and menuPages). "退出委托" asks "您确定要退出委托吗？"; "确定" logs out, forgets the
// login and shows the login page marked to select the margin kind. An account picked in the
// strip switches as the trade menus do; a new login replaces the menu by the menu of its kind.
// The layout, function list, exit and account strip are those of WTAssetMenuController.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TradeMarginModel.h"
#include "WTAssetMenuController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class MarginTradeMenu : public WTAssetMenuController {
  FND_CLASS(MarginTradeMenu)

 public:
  // An icon or a function: the margin quick type it sets (-1 none), the page, the busSellType
  // handed over (-1 none), and whether the push is animated.
  struct Entry {
    int64_t id;  // icon tag, or function id
    int32_t quickType;
    const char* className;
    int32_t busSellType;
    bool animated;
  };
  static const std::vector<Entry>& iconPages();
  static const std::vector<Entry>& menuPages();
  // The sections of a broker's margin items (see above), without the exit section.
  static std::vector<std::vector<fnd::Value>> menuSections(const fnd::Value& virudRaise);

  void initExtendedData() override;
  void requestCapital() override;
  void quickJump() override;
  void fastTradingjump() override;
  void iconAction(const ui::Button& button) override;
  void buttonAction(int64_t tag) override;
  void didSelectItem(const fnd::Value& item) override;

 protected:
  const Style& style() const override;
  const std::vector<Icon>& icons() const override;
  bool knowsFunction(int64_t id) const override;
  void afterLogOut(const std::string& broker) override;

 private:
  void open(const Entry& entry, const std::string& code, const std::string& title);

  std::shared_ptr<TradeMarginModel> marginModel_;
};

}  // namespace yrk
