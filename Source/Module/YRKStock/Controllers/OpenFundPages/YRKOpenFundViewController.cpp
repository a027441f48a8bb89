/*
 * Fills in the base page's hooks for an ordinary fund: it builds the header, chart and list views,
 * queues the packets of the visible tab, and takes the trend and the list rows out of the reply
 * group handed back. The header is filled from the fund's list item, not from a reply, so it can
 * be shown before anything arrives. Tab titles, the cases of refreshMarketData and the
 * left-to-right order of the list pages are written separately and must agree.
 */
#include "YRKOpenFundViewController.h"

#include "MRDPackageData2310.h"
#include "NumberFormat.h"
#include "StockTitleColors.h"
#include "YRKDrawingItemModel+Creation.h"
#include "YRKMinuteDataStrategy.h"

namespace yrk {

namespace YRKOpenFundViewController_detail {

// The rows of a list reply, as the list pages take them.
template <class Reply>
YRKOpenFundListPage::Rows listRows(const fnd::Value& cache, const char* key) {
  // A missing reply gives an empty list. The rows are passed on with std::move, so a reply should
  // be read for its rows only once. They are added one by one because a vector of item pointers
  // does not convert to a vector of fnd::Object pointers.
  YRKOpenFundListPage::Rows rows;
  if (auto reply = cache[key].objectAs<Reply>())
    for (auto& row : reply->rows()) rows.push_back(std::move(row));
  return rows;
}

}  // namespace YRKOpenFundViewController_detail

// With a value of 12340 and a previous value of 12000 the price is 1.234, the rise rate 340 x 100
// / 12000 = 2.83, and both take the rise colour.
YRKOpenFundHeaderTexts YRKOpenFundViewController::headerTexts(const YRKOpenFundListItem& fund) {
  namespace N = NumberFormat;
  YRKOpenFundHeaderTexts texts;
  // The raw values are compared, not the rounded texts, so a change of 0.0001 colours the price
  // even where three decimals do not show it.
  texts.colorID = fund.value() > fund.prevValue()   ? kRiseColorID
                  : fund.value() < fund.prevValue() ? kFallColorID
                                                    : kEqualColorID;
  texts.price = N::format_stringWithFloatValuePrecision(float(fund.value() * 0.0001), 3);
  // The test guards the division below, which runs in double so that the fraction of the
  // percentage is not cut off.
  texts.riseRate = fund.prevValue() == 0
                       ? std::string(N::kPlaceholder)
                       : N::format_stringWithFloatValuePrecision(
                             float(double(fund.value() - fund.prevValue()) * 100 / fund.prevValue()), 2);
  texts.topValue = N::format_stringWithFloatValuePrecision(float(fund.lastValue() * 0.0001), 3);
  texts.middleName = std::to_string(fund.date());
  return texts;
}

std::shared_ptr<PriceFundInfoView> YRKOpenFundViewController::buildInfoViewWithRect(const gfx::Rect& rect) {
  return CMView::create<PriceFundInfoView>(rect);
}

std::shared_ptr<CMOpenFundFloatPanelView> YRKOpenFundViewController::buildFloatPanelView(const gfx::Rect& rect) {
  return std::make_shared<CMOpenFundFloatPanelView>(rect);
}

std::shared_ptr<OpenFundMinuteView> YRKOpenFundViewController::buildMinuteView(const gfx::Rect& rect) {
  return CMMarketView::create<OpenFundMinuteView>(rect);
}

void YRKOpenFundViewController::loadUIData() {
  // The base goes first: the chart, the paged area and the page size used below come from it.
  YRKOpenFundBaseViewController::loadUIData();
  if (minuteView()) minuteView()->setMainDataStrategy(std::make_shared<YRKOpenFundMinuteDataStrategy>());
  holderController_ = CMViewController::create<YRKOpenFundHolderViewController>();
  sharesController_ = CMViewController::create<YRKOpenFundSharesViewController>();
  strcutController_ = CMViewController::create<YRKOpenFundStructViewController>();
  const gfx::Size page = pageSize();
  // Pages 0 and 1 belong to the base, so the lists start at the third page. With a width of 320
  // they stand at 640, 960 and 1280, in the order of the braces below, which must match the tab
  // titles.
  double x = 2 * page.width;
  for (const std::shared_ptr<YRKOpenFundListPage>& list :
       {std::shared_ptr<YRKOpenFundListPage>(holderController_), std::shared_ptr<YRKOpenFundListPage>(sharesController_),
        std::shared_ptr<YRKOpenFundListPage>(strcutController_)}) {
    list->view()->setFrame({x, 0, page.width, page.height});
    // Only the height follows a resize of the paged area; x and width stay as set here.
    list->view()->setAutoresizingMask(ui::AutoresizingMask::FlexibleHeight);
    mainScrollView()->addSubview(list->view());
    x += page.width;
  }
}

void YRKOpenFundViewController::refreshMarketData() {
  auto& center = *dataCenter();
  switch (currentPage_) {
    case 0:
      // Both packets are queued first and leave as one group, so the precision and the trend it
      // applies to can be handled together.
      center.request2310WithCode(code_);
      center.request2311WithCode(code_);
      break;
    case 1: center.request2315WithCode(code_); break;
    case 2: center.request2312WithCode(code_); break;
    case 3: center.request2313WithCode(code_); break;
    case 4: center.request2314WithCode(code_); break;
    // Returning here skips the send, so a page without a case requests nothing.
    default: return;
  }
  center.sendAllRequestWithKey("");
}

void YRKOpenFundViewController::resetWithOpenFund(const FundPtr& fund) {
  // A null fund is refused before anything is cleared, so the fund on show keeps its lists.
  if (!fund) return;
  YRKOpenFundBaseViewController::resetWithOpenFund(fund);
  // Each list is requested only when its tab is visible, so without this the old fund's rows would
  // wait on the other tabs. The pointers are still null if a reset comes before loadUIData.
  for (const auto& list : {std::shared_ptr<YRKOpenFundListPage>(holderController_),
                           std::shared_ptr<YRKOpenFundListPage>(sharesController_),
                           std::shared_ptr<YRKOpenFundListPage>(strcutController_)})
    if (list) list->refreshOpenFundData({});
  updateHeader();
}

void YRKOpenFundViewController::updateHeader() {
  if (!openFund_) return;
  auto header = infoView();
  if (!header) return;
  const YRKOpenFundHeaderTexts texts = headerTexts(*openFund_);
  // The colours are looked up from their IDs on each call, so running this again after a theme
  // switch is enough to recolour the header.
  const gfx::Color color = StockTitleColors::themeColor(texts.colorID);
  header->setPrice(texts.price, color);
  header->setRiseRate(texts.riseRate, color);
  header->setTopValue(texts.topValue, StockTitleColors::themeColor(kTopValueColorID));
  header->setMiddleName(texts.middleName);
}

std::shared_ptr<YRKDrawingComplexModel> YRKOpenFundViewController::chartModelFromReplies(const fnd::Value& cache) {
  auto trend = cache["2311"].objectAs<MRDPackageData2311>();
  // Groups of the other tabs carry no trend, and null tells the base that there is no new model.
  if (!trend) return nullptr;
  return YRKDrawingComplexModelCreation::modelWithOpenFundDataDecimal(trend.get(), kTrendDecimal);
}

void YRKOpenFundViewController::handleListReplies(const fnd::Value& cache) {
  namespace d = YRKOpenFundViewController_detail;
  // The reply is tested before its rows are read because listRows answers an empty list both for a
  // missing reply and for one without rows. A missing reply must leave the page as it is, while a
  // reply without rows empties it.
  if (cache["2312"].objectAs<MRDPackageData2312>() && holderController_)
    holderController_->refreshOpenFundData(d::listRows<MRDPackageData2312>(cache, "2312"));
  if (cache["2313"].objectAs<MRDPackageData2313>() && sharesController_)
    sharesController_->refreshOpenFundData(d::listRows<MRDPackageData2313>(cache, "2313"));
  if (cache["2314"].objectAs<MRDPackageData2314>() && strcutController_)
    strcutController_->refreshOpenFundData(d::listRows<MRDPackageData2314>(cache, "2314"));
}

}  // namespace yrk
