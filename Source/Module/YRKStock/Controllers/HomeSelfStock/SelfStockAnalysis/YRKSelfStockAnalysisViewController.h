#pragma once
// YRKSelfStockAnalysisViewController: every self-selected stock in one quote table, in one of
// three column sets:
//
//   segment  switch  first-column title  field type  operation counted
//      0     "行情"   "自选行情"           33277       -
//      1     "DDE"    "自选DDE"            34945       1126
//      2     "资金"   "自选资金流"         38033       1125
//
// Portrait mode (the default): a page of its own (pushed by the page jumps 93 and 94 and by the
// home page's funds button), opening on the fund flows, with a three-segment switch beside the
// back button in the navigation bar. Landscape mode (isPortraitState false): the home page lays
// the page's view over itself when the device turns, and drives it with cleanData, startTimer and
// endTimer; there the first column's header (title with " ▾ ") opens a menu of the three sets
// (CMPopView, tag 1131).
//
// Requests: 2955 list type 107 with the field type, the page's sort field and direction, begin
// 0, fill type 1, and the self-stock codes in their order (the cache's selfStockCodeArray):
//   - no self stock: no rows, nothing sent;
//   - the page holds one row per self stock and it is no reset: refreshCurrentScreen;
//   - otherwise every code at once. When the answer is short (fewer rows than codes) and there
//     are more than 50 codes, a second request asks codes 51 to the end and the two answers
//     are shown together; an error in the second drops both. The rows are sorted here
//     (sortStockListArrayWithFeildType) and filed from row 0; a reset scrolls to the top.
//   - refreshCurrentScreen: from the table's top row p, n = min(15, rows - p) codes, one
//     request; answer item j goes to row p + j unsorted.
// A failed request changes nothing but ending the refresh animation.
//
// Timer (landscape): startTimer makes a repeating timer of the stock-list refresh rate (15 s
// when unset) running refreshStockList(false), then reloads; endTimer takes the menu away and
// stops it.
//
// The page jumps give titleSelectIndex (1 or 2); the page keeps it and opens on the fund flows
// all the same.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Timer.h"
#include "YRKCommonStockListViewController.h"
#include "YRKPageJumpServices.h"
#include "YRKSegmentControl.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKSelfStockAnalysisViewController : public YRKCommonStockListViewController, public YRKJumpArgumentsReceiver {
  FND_CLASS(YRKSelfStockAnalysisViewController)

 public:
  static constexpr int64_t kMenuTag = 1131;
  static constexpr uint16_t kRequestListType = 107;
  static constexpr size_t kFirstRequestCodes = 50;
  static constexpr int64_t kScreenRows = 15;
  static constexpr int64_t kQuoteFields = 33277;
  static constexpr int64_t kDDEFields = 34945;
  static constexpr int64_t kFundFlowFields = 38033;

  // Where the page reads the self-stock codes. Null restores the default: the application's
  // self-stock cache (YRKStockCachManager::sharedInstance).
  using CodeSource = std::function<std::vector<std::string>()>;
  static void setSelfStockCodeSource(CodeSource source);
  // The self-stock codes in their order, from that source.
  static std::vector<std::string> selfStockCodes();

  YRKSelfStockAnalysisViewController() : YRKCommonStockListViewController(kRequestListType, kFundFlowFields) {}
  ~YRKSelfStockAnalysisViewController() override;

  // The first-column title of column set `index` (0 to 2), without the landscape mark.
  static std::string columnSetTitle(int64_t index);

  // --- Life cycle
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  bool shouldAutorotate() const override { return !isPortraitState_; }
  bool shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation) const override { return true; }

  // --- Landscape driving
  void startTimer();
  void endTimer();
  void cleanData();

  // --- Requests
  void refreshStockList(bool reset) override;
  void refreshCurrentList() { refreshStockList(false); }
  void refreshCurrentScreen();

  // --- Column sets
  void segmentCtrlSelect();
  void titleViewDeSelectAtIndex(int64_t index);
  void handleRootCellPressed(CMMatrixCellView& cell) override;
  void popViewDidSelectRowAtIndex(CMPopView& popView, int index) override;
  void popViewCellLableAtIndex(ui::Label& label, int index) override;
  void applyJumpArguments(const fnd::Value& arguments) override;

  // --- Fields
  bool isPortraitState() const { return isPortraitState_; }
  void setIsPortraitState(bool on) { isPortraitState_ = on; }
  const std::vector<int64_t>& listStyles() const { return listStyles_; }
  void setListStyles(std::vector<int64_t> styles) { listStyles_ = std::move(styles); }
  int64_t titleSelectIndex() const { return titleSelectIndex_; }
  void setTitleSelectIndex(int64_t index) { titleSelectIndex_ = index; }
  const std::shared_ptr<YRKSegmentControl>& segmentCtrl() const { return segmentCtrl_; }
  const std::shared_ptr<fnd::Timer>& timer() const { return timer_; }
  const std::shared_ptr<CMPopView>& columnMenu() const { return menu_; }

 private:
  fnd::Value request(const std::vector<std::string>& codes, int64_t count) const;
  void setFirstColumnTitle(const std::string& title);
  void buildNavigationBar();
  void removeMenu();

  std::shared_ptr<YRKSegmentControl> segmentCtrl_;
  std::shared_ptr<fnd::Timer> timer_;
  std::shared_ptr<CMPopView> menu_;
  bool isPortraitState_ = true;
  std::vector<int64_t> listStyles_;
  int64_t titleSelectIndex_ = 0;
  // Counts the times the list started afresh (emptied, another column set): an answer to a
  // request of an earlier list is dropped, not filed into this one.
  uint64_t listGeneration_ = 0;
};

// Registers the page under its class name (in place of a stand-in registered before), so that
// the page jumps open it.
void registerSelfStockAnalysisPages(fnd::ClassRegistry& registry);

}  // namespace yrk
