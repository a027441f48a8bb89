/*
 * Shows a game's past draws as a list under a navigation bar that the page draws itself.
 * jumpToHistoryTrendWith creates the page, has doReqAnnouncementListData store the game, send the
 * request and lay a ground behind the rows, and then presents it. Replies reach
 * matchingSubInterResponseData, which adds their draws to listData_ on the main thread and reloads
 * the table. Games 205 and 207 have their own row classes and bar look; other games get a timeline
 * row. listData_ is shared between threads under mutex_, and the game must be known before the
 * view is built, because the view's colours and bar depend on it.
 */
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
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTHistoryPage_detail {

constexpr gfx::Color kPaper = gfx::Color::fromRGB(255, 231, 197);
constexpr gfx::Color kNode = gfx::Color::fromRGB(222, 176, 108);

// The page's ground: the high-frequency games' rows are light on a dark one.
gfx::Color groundOf(int32_t game) {
  // Games without a ground of their own fall through to kPaper, which is also the background of
  // the timeline cells.
  if (game == 205) return gfx::Color::fromRGB(22, 58, 38);
  if (game == 207) return gfx::Color::fromRGB(36, 48, 58);
  return kPaper;
}
constexpr gfx::Color kRed = gfx::Color::fromRGB(255, 59, 48);
constexpr gfx::Color kBlue = gfx::Color::fromRGB(0, 122, 255);
constexpr gfx::Color kBar = gfx::Color::fromRGB(200, 50, 40);
constexpr gfx::Color kQuick3Bar = gfx::Color::fromRGB(36, 24, 12);

// UTF-16 length of a UTF-8 text (the attributed label counts in those units).
int64_t utf16Length(const std::string& s) { return static_cast<int64_t>(fnd::text::utf16Length(s)); }

}  // namespace YRKLTHistoryPage_detail

namespace HP = YRKLTHistoryPage_detail;

circleView::circleView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
}

// Draws one node of the timeline, a disc 10 points wide at mid-height with a 1-point line through
// its centre. In a 30-point row the disc covers y 10 to 20. Type 0 draws the line from 17 down to
// 30, type 2 from 0 to 17 and type 1 over the full height; 17 lies inside the disc, so no gap
// shows.
void circleView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double h = bounds().height();
  ctx.setFillColor(color_);
  ctx.fillEllipseInRect({0, h / 2 - 5, 10, 10});
  double from = 0, to = 0;
  switch (type_) {
    case 0: from = h / 2 + 2, to = h; break;
    case 1: from = 0, to = h; break;
    case 2: from = 0, to = h / 2 + 2; break;
    // Any other type keeps the disc, which is already filled, and gets no line.
    default: return;
  }
  ctx.setFillColor(color_);
  ctx.fillRect({4.5, from, 1, to - from});
}

// The subviews are made once with empty frames. layoutCellSubViews places them, and
// updateCellInfoData finds them again by the tags given here, so a changed tag would leave its
// part of the row without data.
YRKLTLotteryDigitalInfoCell::YRKLTLotteryDigitalInfoCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  dateBtn = std::make_shared<ui::Button>(gfx::Rect{});
  dateBtn->setTag(YRKLTDigitalTicketHistoricalTendencyVC::kDateTag);
  dateBtn->titleLabel()->setFont(gfx::Font::systemFont(13));
  dateBtn->setTitleColor(gfx::Color::fromRGB(157, 109, 43), ui::ControlState::Normal);
  const gfx::Image ground =
      YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName("historyDate.png", YRKLTSportsLotteryImageCache::imagesFolder());
  if (!ground.isNull()) {
    dateBtn->setBackgroundImage(ground, ui::ControlState::Normal);
  } else {
    // The bundle's date tag: a light tab with rounded corners.
    dateBtn->setBackgroundColor(gfx::Color::fromRGB(246, 214, 166));
    dateBtn->layer()->setCornerRadius(3);
  }
  titleLabel = YRKLTUIUtil::createLabelWithFrame({}, "", gfx::Color::fromRGB(115, 94, 71), gfx::Font::systemFont(12));
  titleLabel->setTag(YRKLTDigitalTicketHistoricalTendencyVC::kIssueTag);
  titleLabel->setTextAlignment(gfx::TextAlignment::Center);
  titleLabel->setBackgroundColor(gfx::Color::clear());
  infoLabel = std::make_shared<YRKLTAttributedLabel>(gfx::Rect{});
  infoLabel->setTag(YRKLTDigitalTicketHistoricalTendencyVC::kResultTag);
  infoLabel->setBackgroundColor(gfx::Color::clear());
  infoLabel->setTextColor(gfx::Color::black());
  infoLabel->setTextAlignment(gfx::TextAlignment::Left);
  circle = std::make_shared<circleView>();
  circle->setTag(YRKLTDigitalTicketHistoricalTendencyVC::kNodeTag);
  circle->setType(0);
  circle->setFirstColor(HP::kNode);
  // The order matters where frames overlap: with a date shown, the issue label starts 6 points
  // before the date tag ends, and being added later it lies above it.
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{dateBtn, titleLabel, circle, infoLabel})
    contentView()->addSubview(v);
}

void YRKLTDigitalTicketHistoricalTendencyVC::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle("历史走势");
}

void YRKLTDigitalTicketHistoricalTendencyVC::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  const gfx::Rect b = view()->bounds();
  view()->setBackgroundColor(HP::groundOf(lotteryId_));
  loadUINavigationBar();

  // The table starts at 64, below the 20 points left at the top and the 44-point bar.
  table_ = std::make_shared<ui::TableView>(gfx::Rect{0, 64, b.width(), b.height() - 64}, ui::TableViewStyle::Plain);
  table_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  table_->setBackgroundColor(gfx::Color::clear());
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  // layoutCellSubViews uses the same 30 points for its full-height frames. The node must fill the
  // row, or the lines of neighbouring rows would not meet.
  table_->setRowHeight(30);
  table_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
  table_->setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
  view()->addSubview(table_);
}

// The page is presented without a navigation controller: it draws its own bar, in the look of
// the game's pages.
void YRKLTDigitalTicketHistoricalTendencyVC::loadUINavigationBar() {
  const gfx::Rect b = view()->bounds();
  auto bar = YRKLTUIUtil::createView({0, 20, b.width(), 44}, HP::kBar);
  bar->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  bar->setIdentifier("lottery-history-bar");
  // The handler belongs to a button inside this page's own view. A strong pointer there would form
  // a cycle and keep the page alive after it is dismissed.
  std::weak_ptr<YRKLTDigitalTicketHistoricalTendencyVC> weak = sharedAs<YRKLTDigitalTicketHistoricalTendencyVC>();
  auto goBack = [weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->back();
  };
  auto& images = YRKLTSportsLotteryImageCache::sharedImageCache();
  ui::ViewPtr backView;
  if (lotteryId_ == 205 || lotteryId_ == 207) {
    const bool quick3 = lotteryId_ == 205;
    const gfx::Color titleColour = quick3 ? gfx::Color::fromRGB(162, 101, 44) : gfx::Color::fromRGB(125, 136, 142);
    if (quick3) {
      bar->setBackgroundColor(HP::kQuick3Bar);
    } else {
      // The colour lies under the picture, so the bar has a fitting ground even where the picture
      // does not cover it.
      bar->setBackgroundColor(HP::groundOf(207));
      auto ground = YRKLTUIUtil::createImageView(
          bar->bounds(), images.imageWithName("poker3NavigationBG.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTPoker3")));
      ground->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
      bar->addSubview(ground);
    }
    // Centred by hand: at a width of 320 the label covers x 120 to 200. The two flexible margins
    // keep it centred when the width changes.
    auto title = YRKLTUIUtil::createLabelWithFrame({(b.width() - 80) / 2, 7, 80, 30}, "历史走势", titleColour,
                                                   gfx::Font::systemFont(20));
    title->setTextAlignment(gfx::TextAlignment::Center);
    title->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin | ui::AutoresizingMask::FlexibleRightMargin);
    bar->addSubview(title);
    YRKLTUIUtil::ButtonLook look;
    look.tag = kBackTag;
    if (quick3) {
      // Quick3's pages draw their back button as a brown chevron.
      look.title = "〈";
      look.font = gfx::Font::systemFont(20);
      look.titleColor = titleColour;
    } else {
      look.bgImage = images.imageWithName("poker3Back.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTPoker3"));
    }
    backView = YRKLTUIUtil::createButton({5, 4.5, 45, 35}, goBack, look);
  } else {
    auto ground = YRKLTUIUtil::createImageView(
        bar->bounds(), images.imageWithName("titlebarBg.png", YRKLTSportsLotteryImageCache::imagesFolder("NavigationBarImag")));
    ground->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
    bar->addSubview(ground);
    auto title = YRKLTUIUtil::createLabelWithFrame({b.width() / 2 - 60, 7, 120, 30}, "历史走势", gfx::Color::white(),
                                                   gfx::Font::boldSystemFont(18));
    title->setTextAlignment(gfx::TextAlignment::Center);
    title->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin | ui::AutoresizingMask::FlexibleRightMargin);
    bar->addSubview(title);
    // With no navigation controller to hold the bar item, its custom view is taken out and placed
    // in the bar by hand, centred vertically: a height of 30 gives y = 7. If there is no item or
    // no custom view, backView stays null and no button is added.
    if (auto item = YRKLTUIUtil::createNavBackButtonWithTarget(goBack)) {
      backView = item->customView();
      if (backView) {
        gfx::Rect f = backView->frame();
        f.origin = {8, (44 - f.height()) / 2};
        backView->setFrame(f);
      }
    }
  }
  if (backView) {
    backView->setIdentifier("lottery-history-back");
    bar->addSubview(backView);
  }
  view()->addSubview(bar);
}

void YRKLTDigitalTicketHistoricalTendencyVC::doReqAnnouncementListData(int32_t game, int32_t service) {
  // Stored first because view() further down may build the view, and loadUIData picks the ground
  // and the bar's look from this value.
  lotteryId_ = game;
  fnd::Value header = YRKLTDrawFormat::historyRequestHeader(service, YRKAppContext::sharedInstance().currentVersionNum());
  doReqLotteryNormalData(header, YRKLTDrawFormat::historyRequestData(game));
  // The background goes behind the rows; this builds the view when it is not built yet.
  if (!background_) {
    const gfx::Rect b = view()->bounds();
    const gfx::Rect under{0, 20, b.width(), b.height() - 20};
    if (game == 207) {
      auto felt = YRKLTUIUtil::createImageView(under, YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
                                                         "poker3HistoryMainBG.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTPoker3")));
      felt->setBackgroundColor(HP::groundOf(game));
      background_ = felt;
    } else {
      background_ = YRKLTUIUtil::createView(under, HP::groundOf(game));
    }
    background_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
    // Index 0 puts the background beneath the bar and the table. The table's own background is
    // clear, so this one shows wherever no opaque row covers it.
    view()->insertSubviewAtIndex(background_, 0);
  }
}

void YRKLTDigitalTicketHistoricalTendencyVC::back() { dismissViewController(true); }

// The base page's route to this page lives here, beside the page it opens.
void YRKLotteryBaseViewController::jumpToHistoryTrendWith(int32_t game, int32_t service) {
  auto page = CMViewController::create<YRKLTDigitalTicketHistoricalTendencyVC>();
  // Sent before the page is presented, so the request is already under way while the page slides
  // in. This call also gives the page its game.
  page->doReqAnnouncementListData(game, service);
  // The navigation controller presents when there is one, otherwise this page does. The cast gives
  // both branches one type, so the result is a reference to the presenter itself.
  ui::ViewController& from = navigationController() ? static_cast<ui::ViewController&>(*navigationController()) : *this;
  from.presentViewController(page, true);
}

// The count and the rows are read under separate locks, so code that fetches a row must check its
// index again.
size_t YRKLTDigitalTicketHistoricalTendencyVC::drawCount() const {
  std::lock_guard lock(mutex_);
  return listData_.size();
}

void YRKLTDigitalTicketHistoricalTendencyVC::matchingSubInterResponseData(
    const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  // The first cast gives access to the list and the second narrows the accepted replies to one
  // type. A null reply fails the first cast and is ignored like any other reply.
  auto list = std::dynamic_pointer_cast<YRKLTInterface200SubType121118>(reply);
  if (!list || !std::dynamic_pointer_cast<YRKLTInterface204SubType1118>(reply)) return;
  std::vector<std::shared_ptr<YRKLTNumericAnnouncementItem>> draws;
  if (list->announcementList)
    for (const auto& o : *list->announcementList) {
      // Entries of another class are skipped without counting towards the limit.
      if (draws.size() >= YRKLTDrawFormat::kMaxHistoryDraws) break;
      if (auto item = std::dynamic_pointer_cast<YRKLTNumericAnnouncementItem>(o)) draws.push_back(item);
    }
  std::weak_ptr<YRKLTDigitalTicketHistoricalTendencyVC> weak = sharedAs<YRKLTDigitalTicketHistoricalTendencyVC>();
  // The lambda takes its own copy of the draws and only a weak hold on the page, so a page closed
  // in the meantime is neither kept alive nor touched.
  auto apply = [weak, draws] {
    auto self = weak.lock();
    if (!self) return;
    {
      // The lock ends with the inner block, before reloadData. The table asks for its row count
      // through drawCount, which takes the same mutex on this thread.
      std::lock_guard lock(self->mutex_);
      for (const auto& d : draws) {
        // The limit is applied again to the total, since an earlier reply may already have filled
        // part of the list.
        if (self->listData_.size() >= YRKLTDrawFormat::kMaxHistoryDraws) break;
        self->listData_.push_back(d);
      }
    }
    // table_ is null before loadUIData has run and after a low-memory warning. The draws are
    // stored all the same.
    if (self->table_) self->table_->reloadData();
  };
  // Waiting on the main queue from the main thread would block for good, so there the work runs
  // directly. From another thread, sync returns only once the rows are in place; a caller must not
  // hold a lock that the main thread needs.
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
  auto cell = std::dynamic_pointer_cast<YRKLTLotteryDigitalInfoCell>(table.dequeueReusableCellWithIdentifier("Cell"));
  if (!cell) {
    cell = std::make_shared<YRKLTLotteryDigitalInfoCell>("Cell");
    cell->setBackgroundColor(HP::kPaper);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    // Frames are set only when a cell is made, from the table's width at that moment. A reused
    // cell keeps them and gets new contents only.
    layoutCellSubViews(*cell, YRKLTDrawFormat::historyShowsDate(lotteryId_), table.bounds().width());
  }
  updateCellInfoData(*cell, static_cast<size_t>(ip.row));
  return cell;
}

// With a date, the row holds the date tag (5 to 57), the issue (51 to 121), the node (121 to 131)
// and the result from 151. Without one, the issue takes 0 to 80 and the result starts at 110.
// Either way the result ends 10 points before the right edge: at 320 wide, 151 + 159 and 110 + 200
// both give 310.
void YRKLTDigitalTicketHistoricalTendencyVC::layoutCellSubViews(YRKLTLotteryDigitalInfoCell& cell, bool isShowDate,
                                                                double width) {
  cell.dateBtn->setFrame(isShowDate ? gfx::Rect{5, 4, 52, 21} : gfx::Rect{0, 4, 52, 21});
  cell.dateBtn->setHidden(!isShowDate);
  cell.titleLabel->setFrame(isShowDate ? gfx::Rect{51, 0, 70, 30} : gfx::Rect{0, 0, 80, 30});
  cell.circle->setFrame(isShowDate ? gfx::Rect{121, 0, 10, 30} : gfx::Rect{80, 0, 10, 30});
  cell.infoLabel->setFrame(isShowDate ? gfx::Rect{151, 0, width - 161, 30} : gfx::Rect{110, 0, width - 120, 30});
}

ui::TableViewCellPtr YRKLTDigitalTicketHistoricalTendencyVC::highFrequencyRow(ui::TableView& table, size_t row) {
  std::shared_ptr<YRKLTNumericAnnouncementItem> item;
  {
    // Only the pointer is copied under the lock. The shared pointer keeps the draw alive while the
    // cell is filled without it.
    std::lock_guard lock(mutex_);
    if (row < listData_.size()) item = listData_[row];
  }
  if (lotteryId_ == 205) {
    auto cell = std::dynamic_pointer_cast<YRKLTLotteryInformationCell>(table.dequeueReusableCellWithIdentifier("identifierDefault"));
    if (!cell) cell = std::make_shared<YRKLTLotteryInformationCell>("identifierDefault");
    // The pointer is null when the row is past the end of the list.
    cell->updateData(item.get());
    cell->setNeedsLayout();
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<YRKLTRecentPoker3ResultCell>(table.dequeueReusableCellWithIdentifier("identifierPoker3"));
  if (!cell) cell = std::make_shared<YRKLTRecentPoker3ResultCell>("identifierPoker3");
  if (item) {
    // The entity is a local value, so the pointer given to the cell is good only until this block
    // ends.
    YRKLTPoker3ResultEntity entity;
    entity.parseEntity(*item);
    cell->updateData(&entity);
  }
  cell->setNeedsLayout();
  return cell;
}

void YRKLTDigitalTicketHistoricalTendencyVC::updateCellInfoData(YRKLTLotteryDigitalInfoCell& cell, size_t row) {
  std::shared_ptr<YRKLTNumericAnnouncementItem> item;
  size_t count = 0;
  {
    std::lock_guard lock(mutex_);
    // The count and the draw are taken under one lock, so the node's shape and the row's text
    // describe the same state of the list.
    count = listData_.size();
    if (row < count) item = listData_[row];
  }
  ui::View& content = *cell.contentView();
  if (auto node = std::dynamic_pointer_cast<circleView>(content.viewWithTag(kNodeTag))) {
    // The kind depends on the row's place in the whole list, so a node may change shape when draws
    // are added below it. It is set even when there is no draw, and the redraw is needed because
    // drawRect reads the type only while drawing.
    node->setType(YRKLTDrawFormat::timelineNodeKind(row, count));
    node->setNeedsDisplay();
  }
  if (!item) return;
  if (auto issue = std::dynamic_pointer_cast<ui::Label>(content.viewWithTag(kIssueTag)))
    issue->setText(item->gameName + "期");
  if (auto result = std::dynamic_pointer_cast<YRKLTAttributedLabel>(content.viewWithTag(kResultTag))) {
    const YRKLTColouredDraw d = YRKLTDrawFormat::historyResult(lotteryId_, item->result);
    // frontLength counts UTF-8 bytes, as substr does, while the label's ranges count UTF-16 units.
    // A front part of "中" is 3 bytes but 1 unit, so passing the byte count on would colour too
    // much.
    const std::string front = d.text.substr(0, d.frontLength);
    const int64_t all = HP::utf16Length(d.text), red = HP::utf16Length(front);
    // The text goes in first, because the font and colour ranges refer to it.
    result->setText(d.text);
    result->setFont(gfx::Font::systemFont(12), 0, all);
    result->setColor(HP::kRed, 0, red);
    // A result without a back part has all equal to red, and the empty blue range is skipped.
    if (all > red) result->setColor(HP::kBlue, red, all - red);
  }
  if (auto date = std::dynamic_pointer_cast<ui::Button>(content.viewWithTag(kDateTag)))
    date->setTitle(YRKLTDrawFormat::historyDate(item->drawTime), ui::ControlState::Normal);
}

void YRKLTDigitalTicketHistoricalTendencyVC::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  // Only the table is released here. The draws in listData_ stay, and code that uses table_ has to
  // allow for null.
  if (table_) {
    table_->removeFromSuperview();
    table_.reset();
  }
}

}  // namespace yrk
