#pragma once
// YRKBriberyMoneyViewController: the page on which a room member composes a red envelope of coins
// (光币): the number of envelopes, the total and a greeting. Presented modally by a room page with
// the room's member count and a fresh balance; it sends nothing itself and hands the finished
// envelope (YRKBriberyMoneyMsgModel) to its delegate.
//
// The form (a table of five rows under the page's own bar "发光币红包" with "关闭"): "红包个数"
// (hint "本房间共%d人"), "光币总数" (hint "每人抽到的光币随机,当前您有%d光币"), "留言" (placeholder
// "大家辛苦了～"), the total in large type with its unit "币", and the send button "塞币进红包".
// Every edit of the count or the total is checked as it is typed (YRKBriberyMoneyChecks below):
// the red banner under the bar warns, an entry over a limit is set back to the limit, and the
// send button is enabled only for an envelope within the limits. The greeting keeps at most 25
// characters.
//
// Sending: with a balance below the total the page closes and then the alert "红包发送失败，光币余额
// 不足" / "(可用余额: %d)" ("返回", "去充值": the recharge road with the balance) shows; otherwise
// the page closes and the delegate gets the envelope (the greeting as typed, empty when none).
//
// What tests reach: the fields and the views by identifier "bribery-count", "bribery-total",
// "bribery-info", "bribery-send", "bribery-banner", "bribery-amount", "bribery-close". Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

struct YRKBriberyMoneyMsgModel {
  std::string fromid;  // not filled by the composer
  int32_t diamond = 0;
  int32_t numbers = 0;
  std::string eventName;
};

// The envelope limits, checked on every edit of the count or the total.
namespace YRKBriberyMoneyChecks {
constexpr int32_t kMaxNumbers = 100;
constexpr int32_t kMaxPerEnvelope = 2000;
constexpr int32_t kMinCost = 100;
constexpr size_t kMaxInfoLength = 25;
constexpr char kTooManyText[] = "一次最多可发100个红包";
constexpr char kTooLowText[] = "红包总金额不得低于%d币";
constexpr char kTooHighText[] = "每位用户所抢红包不得大于%d币";
constexpr char kTooFewCoinsText[] = "光币不足，您当前可用余额为%d币";

struct Outcome {
  enum class Banner { Keep, Remove, Show };
  Banner banner = Banner::Keep;
  std::string bannerText;               // with Show
  std::optional<std::string> fieldText;  // the edited field set to this text
  bool sendEnabled = false;
};
// An edit of the count field (its text now `count`).
Outcome countChanged(const std::string& count, const std::string& total);
// An edit of the total field.
Outcome totalChanged(const std::string& count, const std::string& total, int32_t balance);
// A field's value: the leading whole number of its text (0 when none).
int32_t value(const std::string& text);
}  // namespace YRKBriberyMoneyChecks

class YRKBriberyMoneyViewControllerDelegate {
 public:
  virtual ~YRKBriberyMoneyViewControllerDelegate() = default;
  virtual void onSendBriberyMoney(const YRKBriberyMoneyMsgModel& model) = 0;
};

class YRKBriberyMoneyViewController : public YRKStockBaseViewController,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate,
                                      public ui::TextFieldDelegate {
  FND_CLASS(YRKBriberyMoneyViewController)

 public:
  static constexpr char kTitle[] = "发光币红包";
  static constexpr char kNote[] = "对方可领取的光币红包金额为1～2000币";
  static constexpr char kNoCoinsTitle[] = "红包发送失败，光币余额不足";
  static constexpr char kNoCoinsMessage[] = "(可用余额: %d)";
  static constexpr int64_t kNoCoinsAlertTag = 101;
  static constexpr gfx::Color kRed = gfx::Color::fromRGB(244, 94, 74);
  static constexpr gfx::Color kPale = gfx::Color::fromRGB(242, 197, 191);

  // The recharge road the "去充值" of the balance alert takes (default: none).
  using Recharge = std::function<void(int64_t balance)>;

  static std::shared_ptr<YRKBriberyMoneyViewController> initRoomNumber(int32_t membernumber, int32_t balance);
  YRKBriberyMoneyViewController(int32_t membernumber, int32_t balance);
  ~YRKBriberyMoneyViewController() override;

  void setDelegate(std::weak_ptr<YRKBriberyMoneyViewControllerDelegate> delegate) { delegate_ = std::move(delegate); }
  void setRecharge(Recharge recharge) { recharge_ = std::move(recharge); }

  void initExtendedData() override;
  void loadUIData() override;

  void nextButtonClick();
  void textChangeAction(ui::TextField& field);
  void closeButtonClick();

  int32_t membernumber() const { return membernumber_; }
  int32_t balance() const { return balance_; }
  int32_t minCost() const { return YRKBriberyMoneyChecks::kMinCost; }
  const std::shared_ptr<ui::TextField>& briberyNumber() const { return briberyNumber_; }
  const std::shared_ptr<ui::TextField>& briberyTotal() const { return briberyTotal_; }
  const std::shared_ptr<ui::TextField>& briberyInfo() const { return briberyInfo_; }
  const std::shared_ptr<ui::Label>& diamondNumber() const { return diamondNumber_; }
  const std::shared_ptr<ui::Label>& diamondView() const { return diamondView_; }
  const std::shared_ptr<ui::Button>& briberyButton() const { return briberyButton_; }
  // The warning shown now ("" when the banner is away).
  std::string warning() const;

  // Table and fields.
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return heightForRow_; }
  bool textFieldShouldReturn(ui::TextField& field) override;

 private:
  void setupDiamondView();
  std::shared_ptr<ui::TextField> makeField(const std::string& placeholder, ui::KeyboardType keyboard, int64_t tag,
                                           const std::string& identifier);
  ui::ViewPtr formBox(const std::string& label, const std::string& unit, const std::shared_ptr<ui::TextField>& field,
                      const std::string& hint);
  void apply(const YRKBriberyMoneyChecks::Outcome& outcome, ui::TextField& field);
  void setSendEnabled(bool on);
  void placeUnit();

  int32_t membernumber_ = 0;
  int32_t balance_ = 0;
  double heightForRow_ = 90;
  std::weak_ptr<YRKBriberyMoneyViewControllerDelegate> delegate_;
  Recharge recharge_;
  std::shared_ptr<ui::TableView> tableview_;
  std::shared_ptr<ui::TextField> briberyNumber_, briberyTotal_, briberyInfo_;
  std::shared_ptr<ui::Label> diamondNumber_, diamondView_, errorLabel_;
  std::shared_ptr<ui::View> errorView_;
  std::shared_ptr<ui::Button> briberyButton_;
  double barHeight_ = 64;
};

}  // namespace yrk
