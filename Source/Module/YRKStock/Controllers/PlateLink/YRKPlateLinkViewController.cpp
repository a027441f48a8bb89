/*
 * Builds one page from two independent replies: a socket request, repeated by a timer, fills
 * dataArray_, and an HTTP request sent as the page is built fills titleString_ and contentArray_.
 * The lattice view asks for rows, texts and colours through the delegate methods, so dataArray_
 * has to be replaced before a redraw. Both paths end in resetIntroduceViewSize, which works from
 * the plate count and totalHeight_, so the replies may come in either order. The code and name
 * must be set before loadUIData, which reads them for the title and both requests. Reply and timer
 * callbacks hold the page weakly.
 */
#include "YRKPlateLinkViewController.h"

#include <cstdlib>

#include "CMLogMessage.h"
#include "CMMatrixCellView.h"
#include "Foundation/Timer.h"
#include "MRDPlateLinkIntroduceParser.h"
#include "NewTitleView.h"
#include "NumberFormat.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKAppContext.h"
#include "YRKMarketDataInterface+Analysis.h"
#include "YRKQuoteMarketFactory.h"
#include "YRKWebMarketDataInterface.h"

namespace yrk {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

namespace YRKPlateLinkViewController_detail {

double screenWidth() { return ui::Screen::main().bounds().width(); }

// Plain ASCII ranges, so the locale plays no part and the bytes of full-width digits are refused.
bool isCodeCharacter(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The navigation title: the stock family's title view, the stock's name over its code without
// the market prefix in grey.
std::shared_ptr<NewTitleView> makeTitleView(ui::ViewController& page, const std::string& name,
                                            const std::string& code) {
  auto titleView = std::make_shared<NewTitleView>(
      gfx::Rect{}, std::weak_ptr<ui::ViewController>(page.sharedAs<ui::ViewController>()));
  titleView->titleD()->setTextColor(gfx::Color::fromRGB(182, 185, 187));
  // "SH600000" shows as "600000"; a code of two characters or fewer is shown whole.
  titleView->setTitleText(name, code.size() > 2 ? code.substr(2) : code);
  return titleView;
}

}  // namespace YRKPlateLinkViewController_detail

using namespace YRKPlateLinkViewController_detail;

// ---- pure parts ----

std::string YRKPlateLinkViewController::cellText(const StockAnalysisPlateItem& plate, int64_t column) {
  const int precision = plate.bit();
  switch (column) {
    case 0:
      return plate.name();
    case 1:
      // price counts hundredths: 100000 becomes 1000.00.
      return NumberFormat::format_stringNoZeroWithFloatValueLengthPrecision(float(double(plate.price()) * 0.01), 7,
                                                                            precision);
    case 2:
      // price is in hundredths and zfVal in hundredths of a percent, hence the division by
      // 1000000: 100000 x 150 gives 15.00. The product is taken in 64 bits because 300000000 x
      // 1000 does not fit in 32.
      return NumberFormat::format_stringWithFloatValueLengthPrecision(
          float(double(int64_t{plate.price()} * plate.zfVal()) / 1000000.0), 8, precision);
    case 3: {
      const std::string text = NumberFormat::format_stringWithFloatValuePrecision(float(plate.zfVal()) / 100.f, precision);
      // The formatted text is tested, not zfVal, so a rate that reads as zero at this precision
      // also shows the placeholder. Testing for the placeholder first keeps a "%" from being added
      // to it.
      if (text == NumberFormat::kPlaceholder || std::atof(text.c_str()) == 0) return NumberFormat::kPlaceholder;
      return text + "%";
    }
    default:
      return {};
  }
}

uint64_t YRKPlateLinkViewController::cellColorID(const StockAnalysisPlateItem& plate, int64_t column) {
  if (column == 0) return kColorIDName;
  return plate.zfVal() > 0 ? 404 : plate.zfVal() < 0 ? 407 : 412;
}

std::optional<std::string> YRKPlateLinkViewController::introduceUrl(const std::string& newsServer,
                                                                     const std::string& code) {
  // From 3 characters on, something is left after the two-letter prefix. In "SHX" the last two
  // characters overlap the prefix, which gives SH/HX/X.
  if (code.size() < 3) return std::nullopt;
  for (char c : code)
    if (!isCodeCharacter(c)) return std::nullopt;
  // kIntroducePath already ends in a slash and another follows, so "SH600000" gives
  // "/wap/data/ipad/stock//SH/00/600000/f10/Cpbd_Gntc.json" after the server.
  return newsServer + kIntroducePath + "/" + code.substr(0, 2) + "/" + code.substr(code.size() - 2) + "/" +
         code.substr(2) + "/f10/Cpbd_Gntc.json";
}

// ---- life cycle ----

void YRKPlateLinkViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  // requestData and requestPlateLinkIntroduce use these objects without a null check, so this
  // method has to run before either sends.
  socketDataRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
  httpDataRequest_ = YRKDataRequest::create<YRKHTTPDataRequest>();
  titleArray_ = {"名称", "最新", "涨跌", "涨幅"};
  totalHeight_ = 0;
  marketType_ = 1;
  stockType_ = 1;
  bindNavigationPage(this);
}

// Takes over just the arguments that have the expected type; the others keep their value, so a
// jump with only code and codeName leaves both types at 1.
void YRKPlateLinkViewController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments["code"].isString()) code_ = arguments["code"].str();
  if (arguments["codeName"].isString()) codeName_ = arguments["codeName"].str();
  if (arguments["marketType"].isNumber()) marketType_ = int32_t(arguments["marketType"].intValue());
  if (arguments["stockType"].isNumber()) stockType_ = int32_t(arguments["stockType"].intValue());
}

void YRKPlateLinkViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  view()->setBackgroundColor(matrixThemeColor(kColorIDBackground));
  const double w = view()->bounds().width();
  // The scroll view fills the page, so the end of a long description can be scrolled into view.
  scrollView_ = std::make_shared<ui::ScrollView>(view()->bounds());
  scrollView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setBackgroundColor(gfx::Color::clear());
  view()->addSubview(scrollView_);

  auto self = std::dynamic_pointer_cast<CMLatticeBaseViewDelegate>(shared_from_this());
  // The height of 100 is provisional: reDrawView below brings it to that of the rows, 0 while
  // there are no plates.
  latticeView_ = std::make_shared<CMLatticeBaseView>(gfx::Rect{{0, kTableTop}, {w, 100}}, self, true);
  latticeView_->setNoSelectIndex(0);
  latticeView_->setBackgroundColor(matrixThemeColor(kColorIDBackground));
  latticeView_->setFont(gfx::Font::systemFont(13));
  scrollView_->addSubview(latticeView_);
  latticeView_->reDrawView();

  introduceView_ = std::make_shared<YRKPlateLinkIntroduceView>(gfx::Rect{{0, 0}, {w, 1}});
  // Stays hidden until loadIntroduceView has paragraphs to show.
  introduceView_->setHidden(true);
  scrollView_->addSubview(introduceView_);
  resetIntroduceViewSize();

  requestData();
  auto titleView = makeTitleView(*this, codeName_, code_);
  titleD_ = titleView->titleD();
  navigationItem().setTitleView(titleView);
  CNI::setSearchBtnItem(*this);
  CNI::setMenuBtnItem(*this);
  CNI::setBackBtn(*this);
  requestPlateLinkIntroduce();
}

void YRKPlateLinkViewController::viewDidAppear(bool animated) {
  YRKStockBaseViewController::viewDidAppear(animated);
  // A second appearance without a disappearance between must not start another repeating timer.
  // The first tick comes after 3 seconds; loadUIData has already sent the first request.
  if (timer_) return;
  std::weak_ptr<YRKPlateLinkViewController> weak =
      std::static_pointer_cast<YRKPlateLinkViewController>(shared_from_this());
  timer_ = fnd::Timer::scheduledTimer(kRefreshInterval, true, [weak](fnd::Timer&) {
    if (auto self = weak.lock()) self->refreshListData();
  });
}

void YRKPlateLinkViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  if (timer_) timer_->invalidate();
  // The reset matters as much as the invalidate: viewDidAppear starts no new timer while timer_ is
  // set.
  timer_.reset();
}

void YRKPlateLinkViewController::handleNaviBack(const Sender&) {
  if (auto nav = navigationController()) nav->popViewController(true);
}

void YRKPlateLinkViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  YRKStockBaseViewController::vcMsgThemeChange(notification);
  // Without a loaded view there is nothing to recolour; loadUIData takes the colours current when
  // it runs.
  if (!isViewLoaded()) return;
  view()->setBackgroundColor(matrixThemeColor(kColorIDBackground));
  if (latticeView_) {
    latticeView_->setBackgroundColor(matrixThemeColor(kColorIDBackground));
    latticeView_->reDrawView();
  }
  if (introduceView_) introduceView_->applyTheme();
  resetIntroduceViewSize();
  loadIntroduceView();
}

// ---- plates ----

void YRKPlateLinkViewController::requestData() {
  if (code_.empty()) return;
  std::weak_ptr<YRKPlateLinkViewController> weak =
      std::static_pointer_cast<YRKPlateLinkViewController>(shared_from_this());
  socketDataRequest_->sendRequestCompletionSuccessFailure(
      YRKMarketDataInterfaceAnalysis::makeRequestStockAnalysisData(kAnalysisFieldMask, code_, kAnalysisTag, true), {},
      [weak](const fnd::Value& response) {
        auto self = weak.lock();
        // objectAs gives null for a reply of another class, and the plates shown so far then stay.
        if (auto reply = response.objectAs<MRDPackageData2973>(); self && reply) self->showPlates(std::move(reply));
      },
      {});
}

void YRKPlateLinkViewController::showPlates(std::shared_ptr<MRDPackageData2973> reply) {
  totalData_ = std::move(reply);
  setPlates(totalData_->plates());
}

void YRKPlateLinkViewController::setPlates(Plates plates) {
  dataArray_ = std::move(plates);
  if (latticeView_) {
    // The tap areas follow the rows; a refresh with as many plates keeps them (and a press).
    const int64_t rowsBefore = latticeView_->row();
    latticeView_->reDrawView();
    if (latticeView_->row() != rowsBefore) latticeView_->addClickBtn();
  }
  resetIntroduceViewSize();
}

int64_t YRKPlateLinkViewController::latticeBaseViewRows(CMLatticeBaseView&) {
  // The extra row is the title row: 3 plates give 4 rows.
  return dataArray_.empty() ? 0 : int64_t(dataArray_.size()) + 1;
}

double YRKPlateLinkViewController::latticeBaseViewCellLatticeBaseViewColumnWithColumn(CMLatticeBaseView&, int64_t) {
  return screenWidth() / 4;
}

std::string YRKPlateLinkViewController::latticeBaseViewCellTitleForLatticeBaseViewWithRowAndColumn(CMLatticeBaseView&,
                                                                                               int64_t row,
                                                                                               int64_t column) {
  if (dataArray_.empty() || row < 0 || column < 0 || column >= int64_t(titleArray_.size())) return {};
  if (row == 0) return titleArray_[size_t(column)];
  // Row 1 is dataArray_[0]. Negative rows and row 0 have returned by now, so row - 1 cannot wrap
  // in the cast. A null entry gives an empty text.
  if (size_t(row - 1) >= dataArray_.size() || !dataArray_[size_t(row - 1)]) return {};
  return cellText(*dataArray_[size_t(row - 1)], column);
}

gfx::TextAlignment YRKPlateLinkViewController::latticeViewCellLatticeBaseViewContentAlignmentWithRowAndColumn(
    CMLatticeBaseView&, int64_t, int64_t column) {
  return column == 0 ? gfx::TextAlignment::Left : gfx::TextAlignment::Right;
}

gfx::Color YRKPlateLinkViewController::latticeViewCellTitleColorForLatticeBaseViewWithRowAndColumn(CMLatticeBaseView&,
                                                                                                 int64_t row,
                                                                                                 int64_t column) {
  // The title row has no plate and takes the name colour, as does a null entry.
  if (row < 1 || size_t(row - 1) >= dataArray_.size() || !dataArray_[size_t(row - 1)])
    return matrixThemeColor(kColorIDName);
  return matrixThemeColor(cellColorID(*dataArray_[size_t(row - 1)], column));
}

void YRKPlateLinkViewController::latticeViewDeSelectLatticeBaseViewWithRow(CMLatticeBaseView&, int64_t row) {
  if (row < 1 || size_t(row - 1) >= dataArray_.size() || !dataArray_[size_t(row - 1)]) return;
  const StockAnalysisPlateItem& plate = *dataArray_[size_t(row - 1)];
  YRKQuoteMarketFactory::sharedInstance().goToPlateStocksWithPlateCode(plate.code(), plate.name());
}

// ---- description ----

void YRKPlateLinkViewController::requestPlateLinkIntroduce() {
  const auto url = introduceUrl(YRKConfiguredServer("NewsWebServer"), code_);
  if (!url) {
    // A code that is merely too short is passed over silently; the warning is for one refused
    // because of a character in it.
    if (code_.size() >= 3) CMLOG(CMLogLevelWarn, "plate link: no description for the code %@", code_);
    return;
  }
  std::weak_ptr<YRKPlateLinkViewController> weak =
      std::static_pointer_cast<YRKPlateLinkViewController>(shared_from_this());
  httpDataRequest_->sendRequestCompletionSuccessFailure(
      YRKWebMarketDataInterface::makeRequestNormalDataRequestMethodPostDataRspClass(
          *url, 0, std::nullopt, std::string(MRDPlateLinkIntroduceParser::staticClassName())),
      {},
      [weak](const fnd::Value& response) {
        auto self = weak.lock();
        auto parser = response.objectAs<MRDPlateLinkIntroduceParser>();
        if (!self || !parser) return;
        if (parser->errorNum() != 0) {
          CMLOG(CMLogLevelInfo, "plate link: description answered error %@", fnd::Value(int64_t(parser->errorNum())));
          return;
        }
        self->showIntroduce(parser->titleString(), parser->contentArray());
      },
      {});
}

void YRKPlateLinkViewController::showIntroduce(const fnd::Value& title, const fnd::Value& content) {
  // Tested before any field changes, so a damaged document leaves the earlier heading and
  // paragraphs whole.
  if (!content.isArray()) {
    CMLOG(CMLogLevelWarn, "plate link: the description document has no paragraph list");
    return;
  }
  // An empty or non-text heading keeps the earlier one, which is empty before the first
  // description.
  if (title.isString() && !title.str().empty()) titleString_ = title.str();
  contentArray_.clear();
  for (const fnd::Value& paragraph : content.items())
    if (paragraph.isString()) contentArray_.push_back(paragraph.str());
  loadIntroduceView();
}

void YRKPlateLinkViewController::loadIntroduceView() {
  resetIntroduceViewSize();
  if (contentArray_.empty() || !introduceView_) return;
  // setIntroduce measures at the view's present width. Its answer has to be in totalHeight_ before
  // the resize below, which turns it into the frame height and the scroll range.
  totalHeight_ = introduceView_->setIntroduce(titleString_, contentArray_);
  introduceView_->setHidden(false);
  resetIntroduceViewSize();
}

void YRKPlateLinkViewController::resetIntroduceViewSize() {
  if (!introduceView_ || !scrollView_) return;
  // The table starts at 15 and has one row more than there are plates, so with 3 plates it ends at
  // 15 + 120 = 135 and the description starts at 90 + 60 = 150, 15 points lower.
  const double y = dataArray_.empty() ? 0 : kRowHeight * double(dataArray_.size()) + kIntroduceGap;
  const double h = totalHeight_ + kIntroduceExtraHeight;
  introduceView_->setFrame({{0, y}, {introduceView_->frame().width(), h}});
  // A content width of 1 leaves nothing to scroll sideways. With 3 plates and a text height of 100
  // the content height is 150 + 144 + 1 = 295.
  scrollView_->setContentSize({1, y + h + 1});
}

void YRKPlateLinkViewController::handleMenuBtnPressed(const Sender&) {
  // The menu is made at the first press and kept for later ones; the cast needs the page to be
  // owned by a shared_ptr.
  if (!popMenu_) {
    popMenu_ = std::make_shared<CMPopTypeMenu>();
    popMenu_->setDelegate(std::static_pointer_cast<CMPopTyepMenuDelegate>(sharedAs<YRKPlateLinkViewController>()));
  }
  if (popMenu_->isExist()) return;
  // Handed over at each opening, since both types can be set again after the menu was made.
  popMenu_->setMarketType(marketType_);
  popMenu_->setStockType(stockType_);
  popMenu_->showPopMenu();
}

}  // namespace yrk
