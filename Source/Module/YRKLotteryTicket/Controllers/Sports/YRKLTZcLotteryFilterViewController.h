#pragma once
// The pools filter page "过滤条件" of a pools bet page (pools 14, 101, or pick-9, 102): the twelve
// conditions as foldable rows (switch, bounds with steppers and number fields), for pick-9 the
// "定胆" row with the matches and their banker buttons (at most 8), and at the foot the
// drawer of the selections. It works on the bet page's own match models. No control of the bet
// page opens it: the bet page's filter step (onFilter) pushes it.
//   "完成": the input check, then "至少选择一个过滤条件" without an enabled condition (pick-9: and
//     without a banker); else "正在过滤..." and the filter request (service 203, type 132, the
//     filter document under "filterCondition"). The reply: the server's message ("提示", "重新过滤"),
//     or for a count above 0 the result alert "过滤结果" "过滤前:%d注 过滤后:%d注" with "重新过滤",
//     "合买" and "代购", or "过滤后注数为0, 请重新设置过滤条件"; a failure "请求超时或失败".
//   "合买" / "代购": the reference files of the result (type 133, the document and "resultGuId"),
//     then the order of the filtered bets (multiple 1) goes to the joint purchase (buy type 1) or
//     to the payment (0) through the lottery base page.
//   Back: the input check, every banker mark cleared, the page popped; the selections stay.
// Requests carry tags from 12346 up; a reply is taken only while its tag is in flight.
// A bound typed out of range: "输入有误", the field shows the item's bound, the row scrolls to the
// top and editing goes on. Each request saves the twelve settings (they last while the bet page is
// open); leaving without one keeps nothing of the changes.
// What a test reads: tableView(), cathecticView(), filterItems(), the request tags in flight,
// lastResultItem(), keyboardStatus(), the row of a condition (conditionCell).

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "UIKit/TableView.h"
#include "UIKit/TapGestureRecognizer.h"
#include "YRKLTFilterReplies.h"
#include "YRKLTZcLotteryFilter.h"
#include "YRKLTZcLotteryFilterViews.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTZcLotteryFilterViewController : public YRKLotteryBaseViewController,
                                           public ui::TableViewDataSource,
                                           public ui::TableViewDelegate,
                                           public ui::TextFieldDelegate,
                                           public YRKLTZcLotteryFilterCellDelegate,
                                           public YRKLTZcLotteryFilterMarkCellDelegate {
  FND_CLASS(YRKLTZcLotteryFilterViewController)

 public:
  static constexpr char kComponentId[] = "YRKLTZcFilterViewController";
  static constexpr char kFilterFunc[] = "Filter", kPurchaseFunc[] = "ResultFilePurchase",
                        kGroupBuyFunc[] = "ResultFileVirudBuy";
  static constexpr int64_t kResultAlertTag = 9875;
  static constexpr uint64_t kFirstReqTag = 12345;
  static constexpr double kKeyboardShift = 176, kHandleHeight = 40;
  static constexpr char kNoCondition[] = "至少选择一个过滤条件";
  static constexpr char kBadInput[] = "输入有误";
  static constexpr char kFailed[] = "请求超时或失败";

  YRKLTZcLotteryFilterViewController() = default;
  ~YRKLTZcLotteryFilterViewController() override;

  void setGameEntity(const YRKLTZcLotteryGameEntityPtr& game) { gameEntity_ = game; }
  const YRKLTZcLotteryGameEntityPtr& gameEntity() const { return gameEntity_; }
  void setLotteryType(int32_t type) { lotteryType_ = type; }
  int32_t lotteryType() const { return lotteryType_; }

  // ---- life ----
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void receiveLowMemoryWarning() override;

  // ---- the document and the order ----
  fnd::Value filterCondition();
  uint64_t notes() const;
  uint64_t matchCount() const;

  // ---- user ----
  void onBack();
  void onCalc();
  void alertButtonClicked(ui::AlertView& alert, int64_t index) override;
  void didExpandCell(YRKLTZcLotteryFilterCell& cell) override;
  void didEnableCell(YRKLTZcLotteryFilterCell& cell, ui::Switch& enableSwitch) override;
  void didExpandMarkCell(YRKLTZcLotteryFilterMarkCell& cell) override;
  bool textFieldShouldBeginEditing(ui::TextField& field) override;
  void textFieldDidBeginEditing(ui::TextField& field) override;
  bool textFieldShouldEndEditing(ui::TextField& field) override;
  void textFieldDidEndEditing(ui::TextField& field) override;
  // The input check of the field in edit (true when none is, or its value fits).
  bool shouldKeyboardCollapse();
  void textFiledResignFirstResponse();

  // ---- replies ----
  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;

  // ---- rows ----
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 2; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  // ---- what a test reads ----
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<YRKLTZcLotteryFilterCathecticView>& cathecticView() const { return cathecticView_; }
  const std::vector<YRKLTZcLotteryFilterItemPtr>& filterItems() const { return filterItems_; }
  const std::set<uint64_t>& reqTagSet() const { return reqTagSet_; }
  uint64_t reqTagPoint() const { return reqTagPoint_; }
  const YRKLTFilterConditionItemPtr& lastResultItem() const { return lastResultItem_; }
  int32_t keyboardStatus() const { return keyboardStatus_; }
  bool markCollapse() const { return markCollapse_; }
  std::shared_ptr<YRKLTZcLotteryFilterCell> conditionCell(size_t row);
  std::shared_ptr<YRKLTZcLotteryFilterMarkCell> markCell();

 private:
  struct Editing {
    std::shared_ptr<YRKLTZcLotteryFilterCell> cell;
    ui::TextField* field = nullptr;
    bool isMin = false;
    int64_t row = 0;
  };
  Editing editing() const;
  uint64_t addReqTag();
  bool removeReqTag(uint64_t tag);
  void send(const fnd::Value& data, const std::string& func);
  void doNetRequestFilter();
  void doNetRequestResultFile(const std::string& func);
  void doResponseFilter(const std::shared_ptr<fnd::Object>& reply, bool ok);
  void doResponseResultFile(const std::shared_ptr<fnd::Object>& reply, bool ok, bool groupBuy);
  void showAlert(const std::string& title, const std::string& message, const std::string& cancel,
                 const std::vector<std::string>& others = {}, int64_t tag = 0);
  void shiftTable(double dy);

  YRKLTZcLotteryGameEntityPtr gameEntity_;
  int32_t lotteryType_ = 101;
  std::vector<YRKLTZcLotteryFilterItemPtr> filterItems_;
  std::map<std::string, std::shared_ptr<ui::TableViewCell>> cellListDic_;
  int32_t keyboardStatus_ = 0;
  bool markCollapse_ = true;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<YRKLTZcLotteryFilterCathecticView> cathecticView_;
  std::shared_ptr<ui::TapGestureRecognizer> tapRecogoizer_;
  uint64_t reqTagPoint_ = kFirstReqTag;
  std::set<uint64_t> reqTagSet_;
  YRKLTFilterConditionItemPtr lastResultItem_;
  std::weak_ptr<ui::AlertView> resultAlert_;
};

namespace YRKLTZcLotteryFilterPages {
void registerPageClasses(fnd::ClassRegistry& registry);
}

}  // namespace yrk
