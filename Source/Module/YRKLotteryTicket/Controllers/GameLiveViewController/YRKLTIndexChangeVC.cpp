/*
 * Shows one company's odds-log records for one match in a table whose row 0 is a fixed header and
 * whose row n shows record n - 1. setItem must come before the view loads, because createInfoPage
 * sends its one request from the fields setItem fills. An accepted reply becomes records_ on the
 * main queue, and the table then draws them through cellForRowAtIndexPath and upDataIndex. The
 * records and the requested_ flag outlive the table, so a memory warning can drop the list and a
 * later load can rebuild it without asking again.
 */
#include "YRKLTIndexChangeVC.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "UIKit/Application.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKLTSportsLotteryUtil.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTIndexChangeVC_detail {

// Marks the row view inside a cell's content view, so that a dequeued cell's row can be found and
// refilled. The header's labels carry tags 1 and 2, so this lookup finds nothing there.
constexpr int64_t kRowViewTag = 3410;

std::shared_ptr<ui::Label> label(const gfx::Rect& f, int64_t tag) {
  auto l = std::make_shared<ui::Label>(f);
  l->setTag(tag);
  l->setFont(gfx::Font::systemFont(15));
  l->setTextColor(gfx::Color(0, 0, 0));
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

}  // namespace YRKLTIndexChangeVC_detail

namespace ICV = YRKLTIndexChangeVC_detail;

void YRKLTIndexChangeVC::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  // The handler holds the page weakly: the button hangs on the page's own navigation item, and a
  // strong pointer would keep the page alive through itself.
  std::weak_ptr<YRKLTIndexChangeVC> weak = sharedAs<YRKLTIndexChangeVC>();
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock(); self && self->navigationController()) self->navigationController()->popViewController(true);
  }));
}

// Only stores the request's fields; nothing is sent or reloaded here, and once requested_ is set
// createInfoPage will not ask for a new item. A null item empties corpid_ and leaves the title
// alone.
void YRKLTIndexChangeVC::setItem(const std::shared_ptr<YRKLTSportsIndexInfoItem>& item, const std::string& codeType,
                                 int32_t lotteryId, int32_t serviceType, const std::string& matchId) {
  item_ = item;
  codeType_ = codeType;
  corpid_ = item ? item->corpId : "";
  lotteryId_ = lotteryId;
  serviceType_ = serviceType;
  dMatchId_ = matchId;
  if (item) setTitle(item->corpName);
}

void YRKLTIndexChangeVC::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  view()->setBackgroundColor(gfx::Color::fromRGB(255, 230, 200));
  createInfoPage();
}

// Does nothing while a table exists, so it may be called repeatedly; only receiveLowMemoryWarning
// clears table_ and lets it build another.
void YRKLTIndexChangeVC::createInfoPage() {
  if (table_) return;
  // Sized from the screen: the view is not yet laid out under the bar when it loads, and a list
  // as tall as the window would hide its last rows below the screen's foot.
  const gfx::Rect screen = ui::Screen::main().bounds();
  const double status = ui::Application::sharedApplication().isStatusBarHidden() ? 0 : 20;
  // On a 375 × 667 screen with the status bar showing, the list is 355 wide and 667 - 20 - 44 - 5
  // = 598 high; with the bar hidden it is 618 high.
  table_ = std::make_shared<ui::TableView>(gfx::Rect{10, 5, screen.width() - 20, screen.height() - status - 44 - 5},
                                           ui::TableViewStyle::Plain);
  table_->layer()->setCornerRadius(4);
  table_->setClipsToBounds(true);
  table_->setBackgroundColor(gfx::Color::clear());
  table_->setDataSource(sharedAs<YRKLTIndexChangeVC>());
  table_->setTableDelegate(sharedAs<YRKLTIndexChangeVC>());
  table_->setTableFooterView(std::make_shared<ui::View>(gfx::Rect{}));
  view()->addSubview(table_);
  // A rebuilt list stops here: numberOfRowsInSection already counts the records held, so it fills
  // without a second request.
  if (requested_) return;
  requested_ = true;
  requestIndexLogInfo();
}

void YRKLTIndexChangeVC::receiveLowMemoryWarning() {
  // The view goes: so does its list, made again from the records when the view comes back.
  if (table_) table_->removeFromSuperview();
  // Without this reset createInfoPage would return early and the reloaded view would stay without
  // its list.
  table_.reset();
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
}

void YRKLTIndexChangeVC::requestIndexLogInfo() {
  // The product is taken in 64 bits, so a large lottery id cannot overflow int32_t. The default id
  // 121 gives 121 × 1000 + 108 = 121108, the subtype that matchingSubInterResponseData looks for.
  doReqLotteryNormalData(YRKLTSportsLotteryUtil::headerDicWithServiceType(serviceType_),
                         fnd::Value::dictionary({{"type", static_cast<int64_t>(lotteryId_) * 1000 + 108},
                                                 {"code", codeType_},
                                                 {"corpid", corpid_},
                                                 {"dMatchId", dMatchId_}}));
}

void YRKLTIndexChangeVC::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto log = std::dynamic_pointer_cast<YRKLTInterface200SubType121108>(reply);
  // A refused answer leaves the list as it is.
  if (!log || (!log->error().empty() && log->error() != "0")) return;
  // An accepted reply without a list counts as no records: it empties the table down to its
  // header, unlike a refused one.
  std::vector<std::shared_ptr<YRKLTSportsIndexLogInfoItem>> records = log->indexLogList ? *log->indexLogList
                                                                                        : std::vector<std::shared_ptr<YRKLTSportsIndexLogInfoItem>>();
  std::weak_ptr<YRKLTIndexChangeVC> weak = sharedAs<YRKLTIndexChangeVC>();
  // Records and reload change together in one main-queue block, so the row count and the cells
  // agree. The page is held weakly, and a reply that outlives it is dropped. With no table at that
  // moment the records are still kept for the next one.
  fnd::DispatchQueue::mainQueue().async([weak, records = std::move(records)]() mutable {
    auto self = weak.lock();
    if (!self) return;
    self->records_ = std::move(records);
    if (self->table_) self->table_->reloadData();
  });
}

// In these four lookups trend 0 returns a value, not nullopt: it overwrites what a reused row
// showed before, whereas nullopt tells upDataIndex to leave the view alone.
std::optional<gfx::Color> YRKLTIndexChangeVC::getLabelTextColor(int32_t trend) {
  if (trend == 1) return gfx::Color::fromRGB(220, 40, 5);
  if (trend == -1) return gfx::Color::fromRGB(59, 82, 162);
  if (trend == 0) return gfx::Color(0, 0, 0);
  return std::nullopt;
}

// Trend 0 needs its own case, since the text colour for it is black and would paint a black
// marker.
std::optional<gfx::Color> YRKLTIndexChangeVC::getLabelBackgroundColor(int32_t trend) {
  if (trend == 0) return gfx::Color::clear();
  return trend == 1 || trend == -1 ? getLabelTextColor(trend) : std::nullopt;
}

std::optional<std::string> YRKLTIndexChangeVC::getLabelText(int32_t trend) {
  if (trend == 1) return std::string("升");
  if (trend == -1) return std::string("降");
  if (trend == 0) return std::string();
  return std::nullopt;
}

std::optional<gfx::Image> YRKLTIndexChangeVC::getImage(int32_t trend) {
  if (trend == 1) return YRKLTMatchDataCells::gameLiveImage("uparrow@2x.png");
  if (trend == -1) return YRKLTMatchDataCells::gameLiveImage("downarrow@2x.png");
  if (trend == 0) return gfx::Image();
  return std::nullopt;
}

// Fills a row that may have shown another record. The three texts are written every time; colours,
// arrows and the marker follow the trends.
void YRKLTIndexChangeVC::upDataIndex(const YRKLTSportsIndexLogInfoItem& r, YRKLTIndexChangeCell& cell) const {
  // A trend outside -1, 0, 1 leaves the colour, arrow or marker as it was.
  const auto colour = [](ui::Label& l, int32_t trend) { if (auto c = getLabelTextColor(trend)) l.setTextColor(*c); };
  const auto arrow = [](ui::ImageView* v, int32_t trend) { if (auto i = getImage(trend); i && v) v->setImage(*i); };
  cell.timeLabel()->setText(r.updateTime);
  cell.timeLabel()->setTextAlignment(gfx::TextAlignment::Center);
  cell.leftChangLab()->setText(r.v1);
  colour(*cell.leftChangLab(), r.v1Trend);
  arrow(cell.leftChangView().get(), r.v1Trend);
  cell.rightChangLab()->setText(r.v3);
  colour(*cell.rightChangLab(), r.v3Trend);
  arrow(cell.rightChangView().get(), r.v3Trend);
  cell.midChangLab()->setText(r.v2);
  // The kind is compared as text. For any value but "1" and "2", such as the initial "0", the
  // middle value gets its text alone.
  if (codeType_ == "1") {
    colour(*cell.midChangLab(), r.v2Trend);
    arrow(cell.midChangView().get(), r.v2Trend);
  } else if (codeType_ == "2" && cell.midIndexLab()) {
    if (auto bg = getLabelBackgroundColor(r.v2Trend)) cell.midIndexLab()->setBackgroundColor(*bg);
    if (auto t = getLabelText(r.v2Trend)) cell.midIndexLab()->setText(*t);
  }
}

// Reads codeType_ as a decimal number for the row's constructor: "2" gives 2, while "2a" and an
// empty string give 0. The bound is tested before each multiplication, so n stays at or below
// 1000009 and cannot overflow.
int32_t YRKLTIndexChangeVC::codeNumber() const {
  int32_t n = 0;
  for (const char c : codeType_) {
    if (c < '0' || c > '9' || n > 100000) return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

ui::TableViewCellPtr YRKLTIndexChangeVC::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  // Two reuse identifiers keep the header's labels and the record rows apart, so a dequeued cell
  // already holds the right subviews.
  const std::string id = ip.row == 0 ? "CellIdentifier" : "Cell";
  auto cell = table.dequeueReusableCellWithIdentifier(id);
  const double w = table.bounds().width();
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, id);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setBackgroundColor(gfx::Color::fromRGB(255, 249, 242));
    cell->contentView()->setBackgroundColor(gfx::Color::fromRGB(255, 251, 243));
    if (ip.row == 0) {
      auto a = ICV::label({30, 0, 100, 44}, 1);
      a->setText("更新时间");
      auto b = ICV::label({160, 0, 100, 44}, 2);
      b->setText("盘口变化");
      b->setTextAlignment(gfx::TextAlignment::Right);
      cell->contentView()->addSubview(a);
      cell->contentView()->addSubview(b);
    } else {
      // The odds kind is handed over only when the row is made; a reused row keeps the one it was
      // built with.
      auto row = std::make_shared<YRKLTIndexChangeCell>(gfx::Rect{0, 0, w, 44}, codeNumber());
      row->setTag(ICV::kRowViewTag);
      cell->contentView()->addSubview(row);
    }
  }
  cell->setFrame({0, 0, w, 44});
  // Row 1 maps to records_[0]. The header needs no filling, and a row past the last record comes
  // back as it is instead of reading beyond the vector.
  if (ip.row == 0 || static_cast<size_t>(ip.row - 1) >= records_.size()) return cell;
  if (auto row = std::dynamic_pointer_cast<YRKLTIndexChangeCell>(cell->contentView()->viewWithTag(ICV::kRowViewTag)))
    upDataIndex(*records_[static_cast<size_t>(ip.row - 1)], *row);
  return cell;
}

// Goes through the data source method itself, so the row need not be on screen. Row 0, the header,
// is refused, as is any call while there is no table.
std::shared_ptr<YRKLTIndexChangeCell> YRKLTIndexChangeVC::rowView(int64_t r) {
  if (!table_ || r < 1) return nullptr;
  auto cell = cellForRowAtIndexPath(*table_, {0, r});
  return std::dynamic_pointer_cast<YRKLTIndexChangeCell>(cell->contentView()->viewWithTag(ICV::kRowViewTag));
}

}  // namespace yrk
