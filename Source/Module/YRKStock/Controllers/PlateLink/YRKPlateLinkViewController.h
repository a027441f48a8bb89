#pragma once
// YRKPlateLinkViewController ("板块联动"): for one stock, the plates it belongs to with their
// price and change, refreshed every 3 seconds while the page is on screen, and under them the
// stock's concept description. Opened with `code` (two-letter market prefix), `codeName`,
// `marketType` and `stockType` set before it shows: by the stock page's menus, and by name
// ("YRKPlateLinkViewController", registerPlateLinkPages) through the page jumps, which hand it
// {"code", "codeName"} (applyJumpArguments).
//
// Plates: the stock analysis 2973 with section mask 15, the code and tag 2, sent when the page
// is built and by the 3-second timer (viewDidAppear to viewWillDisappear, virtual clock in
// tests); nothing is sent for an empty code. A 2973 reply replaces the plates and redraws the
// table; a failed or foreign reply changes nothing. The table (a lattice, CMLatticeBaseView, with
// names left-aligned and figures right-aligned; its tap areas are made again with the rows): the
// title row "名称" "最新" "涨跌" "涨幅" over one 30-point row a
// plate, four columns of a quarter of the screen width; no rows at all (not even the titles)
// while there are no plates. Texts and colours: cellText / cellColorID below. A tap on a plate
// row opens the plate's member list through the quote list router
// (goToPlateStocksWithPlateCode with the plate's code and name); the title row and rows past
// the plates do nothing.
//
// Description: the news server's file
//   <NewsWebServer>/wap/data/ipad/stock//<prefix>/<last two>/<code without prefix>/f10/Cpbd_Gntc.json
// (introduceUrl; the base ends with a slash, hence the two after "stock"), asked once when the
// page is built, parsed by MRDPlateLinkIntroduceParser. Only a code of at least 3 letters and
// digits asks for it: the code becomes part of the address, and a code that came from a web page
// may not steer it elsewhere. A reply with error 0 and a "gntcArray" list shows its heading
// ("gntcYrkbk", when a non-empty text) over its paragraphs (the texts of the list; other values
// are left out); an error, a damaged document or a failed download changes nothing, and no
// paragraphs show nothing. The description is drawn natively (YRKPlateLinkIntroduceView), so no
// web engine, script bridge or script ever sees its text.
//
// Layout: a scroll view filling the page (background colour 20) holds the table at y 15 and the
// description at y 30 x plates + 60 (0 without plates), as high as its text plus 44; the scroll
// content is 1 x (description bottom + 1). A theme change recolours and redraws both.
// Navigation: back (pops this page, animated), search and menu (the pop menu, CMPopTypeMenu) buttons; the title shows the name over
// the code without its market prefix.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MRDPackageData2973.h"
#include "UIKit/ScrollView.h"
#include "CMLatticeBaseView.h"
#include "CMPopTypeMenu.h"
#include "YRKHTTPDataRequest.h"
#include "YRKPageJumpServices.h"
#include "YRKPlateLinkIntroduceView.h"
#include "YRKSocketDataRequest.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace fnd {
class Timer;
}

namespace yrk {

class YRKPlateLinkViewController : public YRKStockBaseViewController,
                                   public CustomNavigationItemHandlers,
                                   public CMLatticeBaseViewDelegate,
                                   public YRKJumpArgumentsReceiver,
                                   public CMPopTyepMenuDelegate {
  FND_CLASS(YRKPlateLinkViewController)

 public:
  using Plates = std::vector<std::shared_ptr<StockAnalysisPlateItem>>;
  static constexpr double kRefreshInterval = 3.0;
  static constexpr int16_t kAnalysisFieldMask = 15;
  static constexpr int64_t kAnalysisTag = 2;
  static constexpr double kRowHeight = 30;
  static constexpr double kTableTop = 15;
  static constexpr double kIntroduceGap = 60;
  static constexpr double kIntroduceExtraHeight = 44;
  static constexpr uint64_t kColorIDBackground = 20;
  static constexpr uint64_t kColorIDName = 12;
  static constexpr const char* kIntroducePath = "/wap/data/ipad/stock/";

  // --- Pure parts
  // The text of column 0-3 of a plate row.
  static std::string cellText(const StockAnalysisPlateItem& plate, int64_t column);
  // The theme colour of column 0-3 of a plate row: 12 for the name, else by the sign of zfVal
  // (404 up, 407 down, 412 flat).
  static uint64_t cellColorID(const StockAnalysisPlateItem& plate, int64_t column);
  // The description's address on the news server `newsServer` (scheme and host, no trailing
  // slash); none for a code shorter than 3 characters or with other than ASCII letters and digits.
  static std::optional<std::string> introduceUrl(const std::string& newsServer, const std::string& code);

  // --- Life cycle
  void initExtendedData() override;
  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  void handleNaviBack(const Sender& sender) override;
  void applyJumpArguments(const fnd::Value& arguments) override;
  // The menu button: opens the pop menu of the stock (a second press closes it).
  void handleMenuBtnPressed(const Sender& sender) override;
  std::string getCodeString() override { return code_; }
  std::string getCodeName() override { return codeName_; }
  void refreshCurrentData() override { requestData(); }
  const std::shared_ptr<CMPopTypeMenu>& popMenu() const { return popMenu_; }

  // --- Requests
  virtual void requestData();
  void refreshListData() { requestData(); }
  virtual void requestPlateLinkIntroduce();

  // --- Table delegate
  int64_t latticeBaseViewRows(CMLatticeBaseView& view) override;
  int64_t latticeBaseViewColumes(CMLatticeBaseView&) override { return 4; }
  double latticeBaseViewCellLatticeBaseViewHeightWithRow(CMLatticeBaseView&, int64_t) override { return kRowHeight; }
  double latticeBaseViewCellLatticeBaseViewColumnWithColumn(CMLatticeBaseView& view, int64_t column) override;
  std::string latticeBaseViewCellTitleForLatticeBaseViewWithRowAndColumn(CMLatticeBaseView& view, int64_t row,
                                                                        int64_t column) override;
  gfx::TextAlignment latticeViewCellLatticeBaseViewContentAlignmentWithRowAndColumn(CMLatticeBaseView& view,
                                                                                    int64_t row,
                                                                                    int64_t column) override;
  gfx::Color latticeViewCellTitleColorForLatticeBaseViewWithRowAndColumn(CMLatticeBaseView& view, int64_t row,
                                                                         int64_t column) override;
  void latticeViewDeSelectLatticeBaseViewWithRow(CMLatticeBaseView& view, int64_t row) override;

  // --- Fields
  const std::string& code() const { return code_; }
  void setCode(std::string code) { code_ = std::move(code); }
  const std::string& codeName() const { return codeName_; }
  void setCodeName(std::string name) { codeName_ = std::move(name); }
  int32_t marketType() const { return marketType_; }
  void setMarketType(int32_t type) { marketType_ = type; }
  int32_t stockType() const { return stockType_; }
  void setStockType(int32_t type) { stockType_ = type; }
  const std::vector<std::string>& titleArray() const { return titleArray_; }
  const std::shared_ptr<MRDPackageData2973>& totalData() const { return totalData_; }
  const Plates& dataArray() const { return dataArray_; }
  const std::string& titleString() const { return titleString_; }
  const std::vector<std::string>& contentArray() const { return contentArray_; }
  double totalHeight() const { return totalHeight_; }
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<CMLatticeBaseView>& latticeView() const { return latticeView_; }
  const std::shared_ptr<YRKPlateLinkIntroduceView>& introduceView() const { return introduceView_; }
  const std::shared_ptr<fnd::Timer>& timer() const { return timer_; }
  std::shared_ptr<ui::Label> titleDetailLabel() const { return titleD_; }

 protected:
  // What a 2973 reply brings: its plates (setPlates).
  void showPlates(std::shared_ptr<MRDPackageData2973> reply);
  // Replaces the plates and redraws the table; the description moves under it.
  void setPlates(Plates plates);
  // What a description with error 0 brings (the parser's raw title and paragraph list).
  void showIntroduce(const fnd::Value& title, const fnd::Value& content);
  void loadIntroduceView();
  void resetIntroduceViewSize();

 private:
  std::string code_;
  std::string codeName_;
  int32_t marketType_ = 1;
  int32_t stockType_ = 1;
  std::shared_ptr<YRKSocketDataRequest> socketDataRequest_;
  std::shared_ptr<YRKHTTPDataRequest> httpDataRequest_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<CMLatticeBaseView> latticeView_;
  std::shared_ptr<YRKPlateLinkIntroduceView> introduceView_;
  std::shared_ptr<ui::Label> titleD_;
  std::shared_ptr<fnd::Timer> timer_;
  std::shared_ptr<CMPopTypeMenu> popMenu_;
  double totalHeight_ = 0;
  std::vector<std::string> titleArray_;
  std::shared_ptr<MRDPackageData2973> totalData_;
  Plates dataArray_;
  std::string titleString_;
  std::vector<std::string> contentArray_;
};

}  // namespace yrk
