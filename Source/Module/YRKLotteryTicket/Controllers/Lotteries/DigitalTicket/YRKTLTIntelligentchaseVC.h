#pragma once
// The intelligent chase ("智能追号"): a high-frequency bet order bought again over consecutive
// issues, each issue's multiple sized by YRKLTIntelligentChaseCalculator so that a win in any
// issue keeps a minimum gain rate or amount.
//
// YRKTLTIntelligentchaseVC, the page. Opened by the 11-select-5 confirmation page ("智能追号"),
// the Quick3 betting list and the high-probability ranking (by class name through the page
// registry): made, given the order (getRequestData), optionally given issues, rate and amount
// (setIssueTotalLowGainRateLowGainMoney), pushed. Defaults: 10 issues, start multiple 1, rate
// 0.3, amount 30, rate mode.
//   Screen: the deadline line ("距--期截止：" until the first home reply), the issue-count buttons
//   12, 24, 48, the plan summary, "中奖后停止追号" ticked and fixed, the plan table (header row
//   "序号" "期号" "倍数" "累计投入" "中奖盈利" "盈利率", one YRKTLTIntelligentchaseCell a row; an
//   empty plan shows one empty row) and the bottom bar "修改方案", "共<n>元", "付款".
//   Plan: computed at view load and after every change of settings (editor, 12/24/48). The
//   calculator gets B = net win + cost of one multiple, P = cost of one multiple (2 yuan a
//   note), and the rate or the amount. An empty plan alerts the calculator's text (tag 5555;
//   its button opens the editor); a row above 1000 multiples alerts
//   "方案倍数超限（最大1000倍），超限的期次无法进行追号" (221) and that row and those after it are
//   dropped; the multiples of the rows become the floors of the next computation. The row's
//   issue column counts the day's issues on from the order's issue and wraps after 73 to 01.
//   Pay ("付款"): the order carries exactly the plan rows shown: followCount the row count,
//   followMultiple their multiples joined by ",", totalAmount and firstBuyAmmount notes x the sum
//   of the multiples x 2, isFollow and isWinedStop "true"; handed to the lottery payment under
//   service 206 (buy type 0). A tap before the first home reply, or with no plan to pay, only
//   says so.
//   Home data: 206/205100 (header "service" "206", data {"type": 205100}), whatever the game,
//   sent at view load and when a countdown runs out, only while the last reply is on sale.
//   While on sale the line reads "距NN期截止: mm:ss" and a countdown ticks on a thread timer of
//   its own every 0.5 s (one second every second tick); at the end it reads "NN期开奖中..." and
//   asks again; a passed deadline shows 00:00 and starts nothing; before sales open it shows
//   the pre-sale label. The seconds left and the half-second flag are shared with the timer
//   thread under the page's lock; every view change happens on the main thread.
//   Leaving the page ("返回") or its going away ends the countdown; a memory warning while the
//   page is off screen drops its views and home data, rebuilt at the next view load.
//
// YRKTLTIntelligentchasePopView, the plan editor ("修改追号方案"), laid over the whole screen:
// issues "连续追号：" (steppers; typing keeps 1..100, 12/24/48 presets), start multiple
// "起始倍数：" (typing keeps 1..1000, presets "5倍" "10倍" "20倍"), and the choice of
// "全程最低盈利率" (percent) or "全程最低盈利" (yuan). "生成方案" hands the values to its
// delegate and closes; "取消" only closes. While a field is edited the panel rides up and a
// "完成" key closes the keypad.
//
// Main thread, except where said.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/TextField.h"
#include "YRKLTChaseOrderReceiver.h"
#include "YRKLTIntelligentChaseCalculator.h"
#include "YRKLotteryBaseViewController.h"

namespace ui {
class Button;
class Label;
class GestureRecognizerDelegate;
class TapGestureRecognizer;
}  // namespace ui

namespace yrk {

class YRKLTInterface204SubType1100;
class YRKLTRequestOrderData;
class YRKTLTIntelligentchasePopView;
class YRKLTICChangeCell;

// ---- plan row ----

class YRKTLTIntelligentchaseCell : public ui::TableViewCell {
  FND_CLASS(YRKTLTIntelligentchaseCell)

 public:
  // Column widths on a 301-point row (scaled to the row's width).
  static constexpr double kWidths[6] = {39, 39, 90, 39, 39, 49};
  static const std::vector<std::string>& headings();
  // `heading`: the header row's look (14-point, wrapping).
  YRKTLTIntelligentchaseCell(const std::string& reuseIdentifier, double width, bool heading = false);
  void setLabel(const std::string& text, int column);
  std::string labelText(int column) const;

 private:
  std::vector<std::shared_ptr<ui::Label>> labels_;
};

// The texts of a plan row: number, issue number of the day, multiple, cost, gain, rate.
namespace YRKTLTIntelligentchaseRows {
std::vector<std::string> columns(const YRKLTIntelligentChaseResult& row, const std::string& gameName);
// The issue number of the day of plan row `issueID` (from 1) after the order's issue.
int issueNumber(const std::string& gameName, int32_t issueID);
}  // namespace YRKTLTIntelligentchaseRows

// ---- editor ----

class ICChangeDelegate {
 public:
  virtual ~ICChangeDelegate() = default;
  virtual void YRKTLTICChangeCellClick(YRKLTICChangeCell&) {}
  virtual void textFieldBeginRespond(YRKLTICChangeCell&) {}
  virtual void textFieldReturn(YRKLTICChangeCell&) {}
  virtual bool textFieldICChangeCellShouldChangeCharactersInRangeReplacementString(YRKLTICChangeCell&,
                                                                                  gfx::TextRange,
                                                                                  const std::string&) {
    return true;
  }
};

class ICChangePopViewDelegate {
 public:
  virtual ~ICChangePopViewDelegate() = default;
  virtual void YRKTLTICChangePopView(YRKTLTIntelligentchasePopView& editor) = 0;
};

class YRKLTICChangeCell : public ui::TableViewCell, public ui::TextFieldDelegate {
  FND_CLASS(YRKLTICChangeCell)

 public:
  static constexpr int kMinusTag = 2003;
  static constexpr int kPlusTag = 2004;
  static constexpr int kChoiceTag = 2005;
  YRKLTICChangeCell(const std::string& reuseIdentifier, double width);
  // The two layouts: title, minus, field, plus, unit; or title, choice, mid label, field, unit.
  void getAddOrMinusView();
  void getExpectView();

  void setTitleLabelStr(const std::string& text);
  void setMidLabelStr(const std::string& text);
  void setFootLabelStr(const std::string& text);
  void setTextFieldStr(const std::string& text);
  std::string getTextFieldStr() const;
  // Active: the field enabled on its normal background and the choice marked; else disabled.
  void changCellItemInfo(bool active);
  void onBtnClick(int tag);

  void setICCDelegate(const std::shared_ptr<ICChangeDelegate>& d) { delegate_ = d; }
  const std::shared_ptr<ui::TextField>& textFieldIC() const { return field_; }
  std::shared_ptr<ui::Button> buttonWithTag(int tag) const;
  bool isActive() const { return active_; }

  bool textFieldShouldBeginEditing(ui::TextField& field) override;
  bool textFieldShouldReturn(ui::TextField& field) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;

 private:
  // The parts of a layout added in order; the field set up as both layouts have it.
  void addParts(const std::vector<std::shared_ptr<ui::View>>& parts);

  double width_;
  bool active_ = true;
  std::weak_ptr<ICChangeDelegate> delegate_;
  std::shared_ptr<ui::Label> titleLabel_, midLabel_, footLabel_;
  std::shared_ptr<ui::TextField> field_;
  std::vector<std::shared_ptr<ui::Button>> buttons_;
};

class YRKTLTIntelligentchasePopView : public ui::View, public ICChangeDelegate {
  FND_CLASS(YRKTLTIntelligentchasePopView)

 public:
  static constexpr int kCancelTag = 12345;
  static constexpr int kDoneTag = 12346;
  // Frame of the whole screen, issues, amount, rate fraction, start multiple, choice (0 rate).
  static std::shared_ptr<YRKTLTIntelligentchasePopView> make(const gfx::Rect& frame, int32_t issuTotal,
                                                              int32_t lowGainMoney, float lowGainRate,
                                                              int32_t beishu, int32_t selectGain);
  explicit YRKTLTIntelligentchasePopView(const gfx::Rect& frame);
  ~YRKTLTIntelligentchasePopView() override;

  int32_t qishu() const { return qishu_; }
  int32_t beishu() const { return beishu_; }
  int32_t GainMoney() const { return gainMoney_; }
  float lowGainRate() const { return lowGainRate_; }
  int32_t selectedGain() const { return selectedGain_; }
  void setICPopDelegate(const std::shared_ptr<ICChangePopViewDelegate>& d) { delegate_ = d; }

  // Row 0 issues, 2 start multiple, 4 rate, 5 amount.
  std::shared_ptr<YRKLTICChangeCell> settingCell(int row) const;
  // 12, 24, 48 (issues) and 5, 10, 20 (start multiple).
  std::shared_ptr<ui::Button> presetButton(int value) const;
  const std::shared_ptr<ui::View>& popView() const { return popView_; }
  const std::shared_ptr<ui::Button>& doneKeyboardButton() const { return doneKeyboardButton_; }
  const std::shared_ptr<ui::TableView>& ICChangeTableView() const { return table_; }
  void onBtnClick(int tag);
  void presetClick(int value);
  void closeKeyboard();

  void YRKTLTICChangeCellClick(YRKLTICChangeCell& cell) override;
  void textFieldBeginRespond(YRKLTICChangeCell& cell) override;
  void textFieldReturn(YRKLTICChangeCell& cell) override;
  bool textFieldICChangeCellShouldChangeCharactersInRangeReplacementString(YRKLTICChangeCell& cell,
                                                                          gfx::TextRange range,
                                                                          const std::string& replacement) override;

 private:
  class Source;
  void build();
  int rowOf(const YRKLTICChangeCell& cell) const;

  int32_t qishu_ = 0, beishu_ = 0, gainMoney_ = 0, selectedGain_ = 0;
  float lowGainRate_ = 0;
  std::weak_ptr<ICChangePopViewDelegate> delegate_;
  std::shared_ptr<Source> source_;
  std::shared_ptr<ui::View> popView_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<ui::Button> doneKeyboardButton_;
  std::shared_ptr<ui::TapGestureRecognizer> tap_;
  std::shared_ptr<ui::GestureRecognizerDelegate> tapRule_;
  std::vector<std::shared_ptr<YRKLTICChangeCell>> cells_;  // rows 0, 2, 4, 5
  std::vector<std::shared_ptr<ui::View>> presetRows_;      // rows 1, 3
  std::vector<std::shared_ptr<ui::Button>> presets_;
};

// ---- page ----

class YRKTLTIntelligentchaseVC : public YRKLotteryBaseViewController,
                                 public ICChangePopViewDelegate,
                                 public YRKLTChaseOrderReceiver {
  FND_CLASS(YRKTLTIntelligentchaseVC)

 public:
  static constexpr int kPayTag = 3002;
  static constexpr int kSettingTag = 3001;
  ~YRKTLTIntelligentchaseVC() override;
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void receiveLowMemoryWarning() override;

  void getRequestData(const std::shared_ptr<YRKLTRequestOrderData>& order, int32_t lotteryID, const std::string& gameId,
                      const std::string& gameName, int32_t totalNots, int32_t serviceType, int32_t gainMinMoney) override;
  void setIssueTotalLowGainRateLowGainMoney(int32_t issues, float rate, int32_t money) override;

  void updateTableViewData();
  void timersAction(int issues);
  void showSettingView();
  void onBtnClick(int tag);
  void backClick();
  void YRKTLTICChangePopView(YRKTLTIntelligentchasePopView& editor) override;
  void alertButtonClicked(ui::AlertView& alert, int64_t index) override;

  // ---- home data and countdown ----
  void doReq205();
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void updateHomeData(const std::shared_ptr<YRKLTInterface204SubType1100>& reply);
  void startTimer();
  void stopTimer();
  // One half-second tick (the timer thread's; tests may call it).
  void getCountDown();
  double timeSpace() const;
  bool countdownRunning() const;
  int homeRequests() const { return homeRequests_; }

  // ---- state (tests and the tour read it) ----
  int32_t issueTotal() const { return issueTotal_; }
  int32_t beishu() const { return beishu_; }
  int32_t totalNots() const { return totalNots_; }
  float lowGainRate() const { return lowGainRate_; }
  int32_t lowGainMoney() const { return lowGainMoney_; }
  int32_t selectMoneyOrRate() const { return selectMoneyOrRate_; }
  const std::vector<std::string>& beiShuArray() const { return beiShuArray_; }
  const std::vector<YRKLTIntelligentChaseResult>& allDataArray() const { return allDataArray_; }
  const std::shared_ptr<YRKLTRequestOrderData>& requestData() const { return requestData_; }
  const std::shared_ptr<YRKLTInterface204SubType1100>& homeData() const { return homeData_; }
  const std::string& gameName() const { return gameName_; }
  std::shared_ptr<ui::Label> deadLineLabel() const { return deadLine_; }
  std::shared_ptr<ui::Label> summaryLabel() const { return summary_; }
  std::shared_ptr<ui::Label> amountLabel() const { return amount_; }
  std::shared_ptr<ui::TableView> planTable() const { return table_; }
  std::shared_ptr<ui::Button> timersButton(int issues) const;
  std::shared_ptr<YRKTLTIntelligentchasePopView> editor() const { return editor_.lock(); }

 private:
  class Source;
  void getCurrentResult();
  void isValid();
  void updateBeiShuArray();
  void setFootLabelStr();
  void resetBeiShuArray();
  void updataDeadLineTime(const std::string& text);
  std::string deadLineText(int issue, double seconds) const;
  int issueOfDay() const;

  std::shared_ptr<YRKLTRequestOrderData> requestData_;
  int32_t lotterTypeId_ = 0;
  std::string gameId_, gameName_;
  int32_t totalNots_ = 0;
  int32_t gainMoneyMinTotal_ = 0, gainMoneyMaxTotal_ = 0;
  int32_t issueTotal_ = 0, beishu_ = 0, lowGainMoney_ = 0, selectMoneyOrRate_ = 0;
  float lowGainRate_ = 0;
  int32_t serviceType_ = 206;
  std::vector<std::string> beiShuArray_;
  std::vector<YRKLTIntelligentChaseResult> allDataArray_;
  std::optional<std::string> intelligentChaseResultErrorMessage_;
  int selectedTimers_ = 0;

  // The seconds left, the half-second flag and the issue counted down to: shared with the
  // countdown thread under their lock; the thread holds this, never the page.
  struct Countdown : fnd::Object {
    mutable std::mutex lock;
    double timeSpace = 0;
    bool isHalf = false;
    bool drawn = false;  // the end of this count was reported
    int issue = 0;
    std::weak_ptr<fnd::Object> page;
  };
  std::shared_ptr<Countdown> countdown_ = std::make_shared<Countdown>();
  std::shared_ptr<fnd::Object> countdownThreadTimer_;
  std::shared_ptr<YRKLTInterface204SubType1100> homeData_;
  static void tick(const std::shared_ptr<Countdown>& state);
  void countdownEnded(int issue);

  int homeRequests_ = 0;
  std::shared_ptr<Source> source_;
  std::shared_ptr<ui::Label> deadLine_, summary_, amount_;
  std::shared_ptr<ui::TableView> table_;
  std::vector<std::shared_ptr<ui::Button>> timers_;
  std::weak_ptr<YRKTLTIntelligentchasePopView> editor_;
};

namespace YRKTLTIntelligentchase {
// The page registered under its class name.
void registerPageClasses(fnd::ClassRegistry& registry);
}  // namespace YRKTLTIntelligentchase

}  // namespace yrk
