#include "YRKLTDigitalTicketHistoricalTendencyVC.h"

#include "YRKLTLotteryInformationCells.h"

#include <algorithm>

#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Foundation/Thread.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/TableViewCell.h"
#include "YRKAppContext.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTAttributedViews.h"
#include "YRKLTDrawFormat.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTHistoryPage_detail {

constexpr gfx::Color kPaper = gfx::Color::fromRGB(255, 231, 197);
constexpr gfx::Color kNode = gfx::Color::fromRGB(222, 176, 108);

// The page's ground: the high-frequency games' rows are light on a dark one.
gfx::Color groundOf(int32_t game) {
  if (game == 205) return gfx::Color::fromRGB(22, 58, 38);
  if (game == 207) return gfx::Color::fromRGB(36, 48, 58);
  return kPaper;
}
constexpr gfx::Color kRed = gfx::Color::fromRGB(255, 59, 48);
constexpr gfx::Color kBlue = gfx::Color::fromRGB(0, 122, 255);
constexpr gfx::Color kBar = gfx::Color::fromRGB(200, 50, 40);

// UTF-16 length of a UTF-8 text (the attributed label counts in those units).
int64_t utf16Length(const std::string& s) { return static_cast<int64_t>(fnd::text::utf16Length(s)); }

}  // namespace YRKLTHistoryPage_detail

namespace HP = YRKLTHistoryPage_detail;

YRKLTHistoryCircleView::YRKLTHistoryCircleView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
}

void YRKLTHistoryCircleView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double h = bounds().height();
  ctx.setFillColor(color_);
  ctx.fillEllipseInRect({0, h / 2 - 5, 10, 10});
  double from = 0, to = 0;
  switch (type_) {
    case 0: from = h / 2 + 2, to = h; break;
    case 1: from = 0, to = h; break;
    case 2: from = 0, to = h / 2 + 2; break;
    default: return;
  }
  ctx.setFillColor(color_);
  ctx.fillRect({4.5, from, 1, to - from});
}

void YRKLTDigitalTicketHistoricalTendencyVC::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle("历史走势");
}

void YRKLTDigitalTicketHistoricalTendencyVC::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  const gfx::Rect b = view()->bounds();
  view()->setBackgroundColor(HP::groundOf(lotteryId_));
  // The page is presented without a navigation controller: it draws its own bar.
  auto bar = YRKLTUIUtil::createView({0, 20, b.width(), 44}, HP::kBar);
  bar->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  auto title = YRKLTUIUtil::createLabelWithFrame({b.width() / 2 - 60, 7, 120, 30}, "历史走势", gfx::Color::white(),
                                                 gfx::Font::boldSystemFont(18));
  bar->addSubview(title);
  std::weak_ptr<YRKLTDigitalTicketHistoricalTendencyVC> weak = sharedAs<YRKLTDigitalTicketHistoricalTendencyVC>();
  auto backItem = YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->back();
  });
  if (auto backView = backItem->customView()) {
    gfx::Rect f = backView->frame();
    f.origin = {8, (44 - f.height()) / 2};
    backView->setFrame(f);
    backView->setIdentifier("lottery-history-back");
    bar->addSubview(backView);
  }
  view()->addSubview(bar);

  table_ = std::make_shared<ui::TableView>(gfx::Rect{0, 64, b.width(), b.height() - 64}, ui::TableViewStyle::Plain);
  table_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  table_->setBackgroundColor(gfx::Color::clear());
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setRowHeight(30);
  table_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
  table_->setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
  view()->addSubview(table_);
}

void YRKLTDigitalTicketHistoricalTendencyVC::doReqAnnouncementListData(int32_t game, int32_t service) {
  lotteryId_ = game;
  fnd::Value header = YRKLTDrawFormat::historyRequestHeader(service, YRKAppContext::sharedInstance().currentVersionNum());
  doReqLotteryNormalData(header, YRKLTDrawFormat::historyRequestData(game));
  // The background goes behind the rows; this builds the view when it is not built yet.
  if (!background_) {
    const gfx::Rect b = view()->bounds();
    background_ = YRKLTUIUtil::createView({0, 20, b.width(), b.height() - 20}, HP::groundOf(game));
    background_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
    view()->insertSubviewAtIndex(background_, 0);
  }
}

void YRKLTDigitalTicketHistoricalTendencyVC::back() { dismissViewController(true); }

// The base page's route to this page lives here, beside the page it opens.
void YRKLotteryBaseViewController::jumpToHistoryTrendWith(int32_t game, int32_t service) {
  auto page = CMViewController::create<YRKLTDigitalTicketHistoricalTendencyVC>();
  page->doReqAnnouncementListData(game, service);
  ui::ViewController& from = navigationController() ? static_cast<ui::ViewController&>(*navigationController()) : *this;
  from.presentViewController(page, true);
}

size_t YRKLTDigitalTicketHistoricalTendencyVC::drawCount() const {
  std::lock_guard lock(mutex_);
  return listData_.size();
}

void YRKLTDigitalTicketHistoricalTendencyVC::matchingSubInterResponseData(
    const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto list = std::dynamic_pointer_cast<YRKLTInterface200SubType121118>(reply);
  if (!list || !std::dynamic_pointer_cast<YRKLTInterface204SubType1118>(reply)) return;
  std::vector<std::shared_ptr<YRKLTNumericAnnouncementItem>> draws;
  if (list->announcementList)
    for (const auto& o : *list->announcementList) {
      if (draws.size() >= YRKLTDrawFormat::kMaxHistoryDraws) break;
      if (auto item = std::dynamic_pointer_cast<YRKLTNumericAnnouncementItem>(o)) draws.push_back(item);
    }
  std::weak_ptr<YRKLTDigitalTicketHistoricalTendencyVC> weak = sharedAs<YRKLTDigitalTicketHistoricalTendencyVC>();
  auto apply = [weak, draws] {
    auto self = weak.lock();
    if (!self) return;
    {
      std::lock_guard lock(self->mutex_);
      for (const auto& d : draws) {
        if (self->listData_.size() >= YRKLTDrawFormat::kMaxHistoryDraws) break;
        self->listData_.push_back(d);
      }
    }
    if (self->table_) self->table_->reloadData();
  };
  if (fnd::Thread::isMainThread())
    apply();
  else
    fnd::DispatchQueue::mainQueue().sync(apply);
}

int64_t YRKLTDigitalTicketHistoricalTendencyVC::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(drawCount());
}

ui::TableViewCellPtr YRKLTDigitalTicketHistoricalTendencyVC::cellForRowAtIndexPath(ui::TableView& table,
                                                                                  const ui::IndexPath& ip) {
  if (lotteryId_ == 205 || lotteryId_ == 207) return highFrequencyRow(table, static_cast<size_t>(ip.row));
  auto cell = table.dequeueReusableCellWithIdentifier("Cell");
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "Cell");
    cell->setBackgroundColor(HP::kPaper);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    const bool withDate = YRKLTDrawFormat::historyShowsDate(lotteryId_);
    const double w = table.bounds().width();
    auto date = std::make_shared<ui::Button>(withDate ? gfx::Rect{5, 4, 52, 21} : gfx::Rect{0, 4, 52, 21});
    date->setTag(kDateTag);
    date->titleLabel()->setFont(gfx::Font::systemFont(13));
    date->setTitleColor(gfx::Color::fromRGB(157, 109, 43), ui::ControlState::Normal);
    date->setBackgroundColor(gfx::Color::fromRGB(246, 214, 166));
    date->layer()->setCornerRadius(3);
    date->setHidden(!withDate);
    auto issue = YRKLTUIUtil::createLabelWithFrame(withDate ? gfx::Rect{51, 0, 70, 30} : gfx::Rect{0, 0, 80, 30}, "",
                                                   gfx::Color::fromRGB(115, 94, 71), gfx::Font::systemFont(12));
    issue->setTag(kIssueTag);
    auto node = std::make_shared<YRKLTHistoryCircleView>(withDate ? gfx::Rect{121, 0, 10, 30} : gfx::Rect{80, 0, 10, 30});
    node->setTag(kNodeTag);
    node->setFirstColor(HP::kNode);
    auto result = std::make_shared<YRKLTAttributedLabel>(withDate ? gfx::Rect{151, 0, w - 161, 30}
                                                                  : gfx::Rect{110, 0, w - 120, 30});
    result->setTag(kResultTag);
    result->setBackgroundColor(gfx::Color::clear());
    for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{date, issue, node, result})
      cell->contentView()->addSubview(v);
  }
  fillRow(*cell, static_cast<size_t>(ip.row));
  return cell;
}

ui::TableViewCellPtr YRKLTDigitalTicketHistoricalTendencyVC::highFrequencyRow(ui::TableView& table, size_t row) {
  std::shared_ptr<YRKLTNumericAnnouncementItem> item;
  {
    std::lock_guard lock(mutex_);
    if (row < listData_.size()) item = listData_[row];
  }
  if (lotteryId_ == 205) {
    auto cell = std::dynamic_pointer_cast<YRKLTLotteryInformationCell>(table.dequeueReusableCellWithIdentifier("identifierDefault"));
    if (!cell) cell = std::make_shared<YRKLTLotteryInformationCell>("identifierDefault");
    cell->updateData(item.get());
    cell->setNeedsLayout();
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<YRKLTRecentPoker3ResultCell>(table.dequeueReusableCellWithIdentifier("identifierPoker3"));
  if (!cell) cell = std::make_shared<YRKLTRecentPoker3ResultCell>("identifierPoker3");
  if (item) {
    YRKLTPoker3ResultEntity entity;
    entity.parseEntity(*item);
    cell->updateData(&entity);
  }
  cell->setNeedsLayout();
  return cell;
}

void YRKLTDigitalTicketHistoricalTendencyVC::fillRow(ui::TableViewCell& cell, size_t row) {
  std::shared_ptr<YRKLTNumericAnnouncementItem> item;
  size_t count = 0;
  {
    std::lock_guard lock(mutex_);
    count = listData_.size();
    if (row < count) item = listData_[row];
  }
  ui::View& content = *cell.contentView();
  if (auto node = std::dynamic_pointer_cast<YRKLTHistoryCircleView>(content.viewWithTag(kNodeTag))) {
    node->setType(YRKLTDrawFormat::timelineNodeKind(row, count));
    node->setNeedsDisplay();
  }
  if (!item) return;
  if (auto issue = std::dynamic_pointer_cast<ui::Label>(content.viewWithTag(kIssueTag)))
    issue->setText(item->gameName + "期");
  if (auto result = std::dynamic_pointer_cast<YRKLTAttributedLabel>(content.viewWithTag(kResultTag))) {
    const YRKLTColouredDraw d = YRKLTDrawFormat::historyResult(lotteryId_, item->result);
    const std::string front = d.text.substr(0, d.frontLength);
    const int64_t all = HP::utf16Length(d.text), red = HP::utf16Length(front);
    result->setText(d.text);
    result->setFont(gfx::Font::systemFont(14), 0, all);
    result->setColor(HP::kRed, 0, red);
    if (all > red) result->setColor(HP::kBlue, red, all - red);
  }
  if (auto date = std::dynamic_pointer_cast<ui::Button>(content.viewWithTag(kDateTag)))
    date->setTitle(YRKLTDrawFormat::historyDate(item->drawTime), ui::ControlState::Normal);
}

void YRKLTDigitalTicketHistoricalTendencyVC::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  if (table_) {
    table_->removeFromSuperview();
    table_.reset();
  }
}

}  // namespace yrk
