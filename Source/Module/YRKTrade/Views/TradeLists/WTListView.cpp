/*
 * Lays out and drives a paged trade list whose first column stays put while the other columns
 * slide sideways. Two tables that do not scroll read the same rows and stand in one vertical
 * scroller, and the right one also sits in a sideways scroller kept in step with the header.
 * setupList builds the views once a shared_ptr owns the list; after that reloadTitle and then
 * reloadContents size everything from m_Fields and m_rows. A drag let go past either end passes
 * through Bridge to rowsDidEndDragging, which asks for the neighbouring page, and the next
 * reloadContents finishes the flip. m_FlipPageType carries that flip from idle through loading and
 * arrived back to idle.
 */
#include "WTListView.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "CommonDrawFunc.h"
#include "Foundation/Calendar.h"
#include "Graphics/TextLayout.h"
#include "ShellArtwork.h"
#include "TradeArtwork.h"
#include "UIKit/Event.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/PanGestureRecognizer.h"
#include "UIKit/Screen.h"

namespace yrk {

namespace wt_list_view {

constexpr gfx::Color kRowText = gfx::Color::fromRGB(46, 54, 100);
constexpr gfx::Color kHeaderText = gfx::Color::fromRGB(125, 125, 125);
constexpr gfx::Color kCloudHeaderBackground = gfx::Color::fromRGB(243, 243, 243);
constexpr gfx::Color kSeparator = gfx::Color::fromRGB(224, 225, 230);
constexpr double kPi = 3.14159265358979323846;

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, double size, gfx::TextAlignment alignment, gfx::Color colour,
                                 gfx::Color background = gfx::Color::clear()) {
  auto l = ui::makeLabel(frame, gfx::Font::systemFont(size), colour, {}, alignment);
  l->setBackgroundColor(background);
  return l;
}

std::shared_ptr<ui::ScrollView> scroller(const gfx::Rect& frame) {
  auto s = std::make_shared<ui::ScrollView>(frame);
  s->setBackgroundColor(gfx::Color::clear());
  return s;
}

// The pan of the right-hand columns' scroller takes only drags that move more sideways than up
// or down; the others go on to the rows' scroller around it.
class SidewaysOnly : public ui::GestureRecognizerDelegate {
 public:
  std::optional<bool> gestureRecognizerShouldBegin(ui::GestureRecognizer& g) override {
    auto* pan = dynamic_cast<ui::PanGestureRecognizer*>(&g);
    // A recogniser that is not a pan gets no answer from here, so its usual decision stands.
    if (!pan) return std::nullopt;
    const gfx::Point t = pan->translationInView(nullptr);
    // The comparison is strict: a drag of (6, 4) begins the sideways pan, while (4, 4) and (3, 8)
    // do not and stay with the rows' scroller.
    return std::abs(t.x) > std::abs(t.y);
  }
};

class SideScroller : public ui::ScrollView {
  FND_CLASS(SideScroller)

 public:
  using ui::ScrollView::ScrollView;
  void didMoveToWindow() override {
    ui::ScrollView::didMoveToWindow();
    // The pan's delegate is set again each time the view enters or leaves a window, after the base
    // class has done its own work.
    if (auto pan = panGestureRecognizer()) pan->setDelegate(sideways_);
  }

 private:
  // Held by the scroller itself, so the delegate lives as long as the view whose pan refers to it.
  std::shared_ptr<SidewaysOnly> sideways_ = std::make_shared<SidewaysOnly>();
};

}  // namespace wt_list_view

namespace wlv = wt_list_view;

// ---- WTViewBase ----

WTViewBase::WTViewBase(const gfx::Rect& frame, const std::shared_ptr<ui::ViewController>& controller)
    : ui::View(frame), ownerController_(controller) {
  setBackgroundColor(gfx::Color::white());
  setMultipleTouchEnabled(true);
  setOpaque(false);
  setAlpha(1);
}

void WTViewBase::drawnoDatatext(gfx::Context& ctx, const gfx::Rect& rect) {
  CommonDrawFunc::drawStringInRect2(ctx, false, 20, true, std::string("暂无数据!"), rect, gfx::TextAlignment::Left,
                                    gfx::Color::white());
}

// ---- models ----

std::shared_ptr<WTITEM_ROW> WTITEM_ROW::init(size_t count) {
  auto row = std::make_shared<WTITEM_ROW>();
  // Each column gets a WTITEM of its own; pushing one shared item would make a title set in one
  // column show in the others.
  for (size_t i = 0; i < count; ++i) row->m_items.push_back(std::make_shared<WTITEM>());
  return row;
}

// The copy is shallow: the new row has its own vector, but the pointers in it lead to the same
// WTITEM objects. Changing a title through the copy therefore changes the source row too, while
// adding or removing items does not.
std::shared_ptr<WTITEM_ROW> WTITEM_ROW::copy() const {
  auto row = std::make_shared<WTITEM_ROW>();
  row->code = std::string(code);
  row->pid = pid;
  row->stk_type = stk_type;
  row->m_items = m_items;
  return row;
}

std::string WTStockList::getstrItemString(int item) const {
  // Items are numbered from 1; 0, negative numbers and anything above 6 give an empty string
  // rather than an error.
  switch (item) {
    case 1: return strItem1;
    case 2: return strItem2;
    case 3: return strItem3;
    case 4: return strItem4;
    case 5: return strItem5;
    case 6: return strItem6;
    default: return "";
  }
}

// ---- WTListViewAnimation ----

WTListViewAnimation::WTListViewAnimation(const gfx::Rect& frame) : ui::View(frame), rtScroll(frame) {
  setBackgroundColor(gfx::Color::white());
  // The texts start at 30% of the width, rounded down, and the arrow and spinner stand just left
  // of that edge. At a width of 375 that is 112.5, so x0 is 112.
  const double x0 = std::floor(0.3 * frame.width()), A = double(animationHeight);
  m_topLabTxt = wlv::label({x0, 0, frame.width(), 0.6 * A}, 12, gfx::TextAlignment::Left, gfx::Color::black());
  m_bottomLabTxt = wlv::label({x0, 0.4 * A, frame.width(), 0.4 * A}, 12, gfx::TextAlignment::Left, gfx::Color::black());
  m_arrowImag = std::make_shared<ui::ImageView>(gfx::Rect{x0 - double(arrowWidth), 0, double(arrowWidth), double(arrowHeight)});
  m_arrowImag->setBackgroundColor(gfx::Color::clear());
  m_activityV = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicatorStyle::Gray);
  m_activityV->setFrame({x0 - 0.7 * double(arrowWidth), 0.6 * A - double(activHeight), double(activHeight), double(activHeight)});
  m_activityV->setBackgroundColor(gfx::Color::clear());
  // The spinner vanishes when it stops, so it and the arrow can take turns in the same place:
  // startRefreshAction hides the arrow and endRefreshAction brings it back.
  m_activityV->setHidesWhenStopped(true);
  addSubview(m_topLabTxt);
  addSubview(m_bottomLabTxt);
  addSubview(m_arrowImag);
  addSubview(m_activityV);
}

// startPos counts from zero and endPos is one past the last record, so only the start is raised by
// one. With startPos 20, endPos 40 and totalCount 57 the text names records 21 to 40 of 57.
std::string WTListViewAnimation::rangeText() const {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "查看 %d~%d条(共 %d条)", int(startPos + 1), int(endPos), int(totalCount));
  return buffer;
}

void WTListViewAnimation::startRefreshAction() {
  m_activityV->startAnimating();
  m_arrowImag->setHidden(true);
  m_topLabTxt->setText(kLoading);
  m_bottomLabTxt->setText(rangeText());
}

// The text is built from startPos, endPos and totalCount as they stand now, so reloadContents sets
// those three before it calls this.
void WTListViewAnimation::endRefreshAction(bool upper) {
  m_activityV->stopAnimating();
  m_arrowImag->setHidden(false);
  m_topLabTxt->setText(upper ? kPullDown : kPullUp);
  m_bottomLabTxt->setText(rangeText());
}

void WTListViewAnimation::startRefreshActionPageCount() {
  m_topLabTxt->setText("");
  m_bottomLabTxt->setText(kLoading);
}

void WTListViewAnimation::endRefreshActionPageCount(bool upper, int64_t count) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, upper ? "下拉查看%s%d条数据" : "上拉查看%s%d条数据", upper ? "前" : "后", int(count));
  m_topLabTxt->setText("");
  m_bottomLabTxt->setText(buffer);
}

void WTListViewAnimation::changArrowAnimateIsChangeText(bool, bool changeText) {
  // Every scroll step asks again: the arrow turns only when it points the other way.
  if (!arrowTurned_) {
    // The block holds its own pointer to the arrow, so the image view stays alive for the
    // animation even if this view goes first.
    auto arrow = m_arrowImag;
    ui::View::animate(0.3, [arrow] { arrow->setTransform(gfx::AffineTransform::rotation(wlv::kPi)); });
    arrowTurned_ = true;
  }
  if (changeText) m_topLabTxt->setText(kRelease);
}

void WTListViewAnimation::resetArrowAnimateIsChangeText(bool upper, bool changeText) {
  // Mirrors the turn: the arrow is animated back only if it had been turned, so the many scroll
  // steps inside the normal range start no animation. The text is still written on each call that
  // asks for it.
  if (arrowTurned_) {
    auto arrow = m_arrowImag;
    ui::View::animate(0.3, [arrow] { arrow->setTransform(gfx::AffineTransform::rotation(0)); });
    arrowTurned_ = false;
  }
  if (changeText) m_topLabTxt->setText(upper ? kPullDown : kPullUp);
}

void WTListViewAnimation::resetAnimateView() {
  isWaitToDownload = false;
  // The flag and the transform must change together. If the flag stayed true with the arrow
  // upright, the next pull would skip the turn.
  arrowTurned_ = false;
  m_activityV->stopAnimating();
  m_arrowImag->setHidden(false);
  m_arrowImag->setTransform(gfx::AffineTransform::identity());
}

// Works out the positions again from the present width, since the frames set at construction do
// not follow a later change of width. The heights come from the fixed animationHeight, not from
// the frame.
void WTListViewAnimation::resizeContentsView() {
  const double width = frame().width(), x0 = std::floor(0.3 * width), A = double(animationHeight);
  m_topLabTxt->setFrame({x0, 0, width, 0.6 * A});
  m_bottomLabTxt->setFrame({x0, 0.4 * A, width, 0.4 * A});
  m_arrowImag->setFrame({x0 - double(arrowWidth), 0, double(arrowWidth), double(arrowHeight)});
  m_activityV->setFrame({x0 - double(arrowWidth), 0.6 * A - double(activHeight) / 2, double(activHeight), double(activHeight)});
}

// ---- WTMYUITableView ----

void WTMYUITableView::didMoveToWindow() {
  ui::TableView::didMoveToWindow();
  // A table that does not scroll leaves the drags to the scroller it stands in.
  if (auto pan = panGestureRecognizer()) pan->setEnabled(isScrollEnabled());
}

void WTMYUITableView::touchesBegan(const ui::TouchSet& touches, const ui::Event* event) {
  if (!touches.empty()) {
    // The touch counts as a possible tap even where no row lies under it; the receiver is told
    // only when there is a row.
    isSelected_ = true;
    startPoint_ = touches.front()->locationInView(this);
    if (auto ip = indexPathForRowAtPoint(startPoint_))
      if (auto receiver = operation()) receiver->tableViewRowTouchBeginAtIndexPath(*this, *ip);
  }
  ui::TableView::touchesBegan(touches, event);
}

void WTMYUITableView::touchesMoved(const ui::TouchSet& touches, const ui::Event* event) {
  if (isSelected_ && !touches.empty()) {
    const gfx::Point p = touches.front()->locationInView(this);
    // A fifth of the row height is the slack for a tap. With rows 40 points high, a move of 8
    // points along either axis turns the touch into a drag.
    const double limit = rowHeight() * 0.2;
    if (std::abs(p.x - startPoint_.x) >= limit || std::abs(p.y - startPoint_.y) >= limit) {
      // Cleared before the receiver is told, so one touch reports its move once and touchesEnded
      // no longer takes it for a tap.
      isSelected_ = false;
      // The row reported is the one where the touch began, not the one now under the finger. Row
      // -1 stands for a touch that began outside the rows.
      const ui::IndexPath ip = indexPathForRowAtPoint(startPoint_).value_or(ui::IndexPath(0, -1));
      if (auto receiver = operation()) receiver->tableViewRowTouchMoveAtIndexPath(*this, ip);
    }
  }
  ui::TableView::touchesMoved(touches, event);
}

void WTMYUITableView::touchesEnded(const ui::TouchSet& touches, const ui::Event* event) {
  if (isSelected_ && !touches.empty()) {
    isSelected_ = false;
    // Here the row is looked up at the point of release, and a release outside the rows reports
    // nothing.
    if (auto ip = indexPathForRowAtPoint(touches.front()->locationInView(this)))
      if (auto receiver = operation()) receiver->tableViewRowTouchEndAtIndexPath(*this, *ip);
  }
  ui::TableView::touchesEnded(touches, event);
}

// ---- leftLabelCell, Yrk_WaitingView ----

leftLabelCell::leftLabelCell(const gfx::Rect& frame) : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  if (!frame.isEmpty()) setFrame(frame);
  mLabelText = wlv::label({}, 19, gfx::TextAlignment::Left, gfx::Color::black());
  mDetailText = wlv::label({}, 14, gfx::TextAlignment::Left, gfx::Color::black());
  contentView()->addSubview(mLabelText);
  contentView()->addSubview(mDetailText);
}

void Yrk_WaitingView::layoutSubviews() {
  // Layout can run many times, so the indicator is built on the first pass alone. Its centre is
  // taken from the screen width at that moment and is not worked out again later.
  if (indicator_) return;
  indicator_ = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicatorStyle::White);
  indicator_->sizeToFit();
  indicator_->setCenter({std::floor(ui::Screen::main().bounds().width() / 2), 100});
  indicator_->startAnimating();
  addSubview(indicator_);
  setUserInteractionEnabled(false);
}

// ---- WTListView ----

// The list's answers to both tables and to its scrollers.
class WTListView::Bridge : public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  // The bridge keeps a plain reference because the list owns the bridge; an owning pointer back
  // would keep both alive for good. The bridge must therefore not be used once the list is gone.
  explicit Bridge(WTListView& list) : list_(list) {}

  // Both tables get the same count, and heightForRowAtIndexPath gives both the same height, which
  // is what keeps the two halves of a row level.
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(list_.m_rows.size()); }

  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override {
    const double h = kRowHeight;
    // An index outside m_rows gets a blank cell instead of reading past the end of the vector.
    if (ip.row < 0 || size_t(ip.row) >= list_.m_rows.size()) return std::make_shared<ui::TableViewCell>();
    const auto& row = list_.m_rows[size_t(ip.row)];
    // The table's address decides which half is built: the left table shows item 0, the right one
    // the items from 1 on.
    if (&table == list_.m_LTableV.get()) {
      auto cell = std::dynamic_pointer_cast<leftLabelCell>(table.dequeueReusableCellWithIdentifier(leftLabelCell::kIdentifier));
      if (!cell) cell = std::make_shared<leftLabelCell>();
      const double b = list_.firstColumnWidth();
      const gfx::Font font = gfx::Font::systemFont(list_.fontsize_);
      const std::shared_ptr<WTITEM> first = row->m_items.empty() ? nullptr : row->m_items.front();
      cell->setSubjectText(first ? first->m_title : "");
      cell->setDetailText(first && list_.isDetailIfotype ? first->m_subTitle : "");
      // With a detail line the two frames overlap slightly: the subject ends at 23.4 and the
      // detail starts at 19.5. Without one the subject takes the whole row and the detail frame is
      // empty, which matters because a reused cell may still carry the other layout.
      cell->setSubjectLabelFrame(list_.isDetailIfotype ? gfx::Rect{0, 0, b, 23.4} : gfx::Rect{0, 0, b, h});
      cell->setDetailLabelFrame(list_.isDetailIfotype ? gfx::Rect{0, 19.5, b, 15.6} : gfx::Rect{});
      // Both labels get the rows' font first, so the smaller detail font has to be set after this
      // loop or it would be overwritten.
      for (const auto& l : {cell->mLabelText, cell->mDetailText}) {
        l->setFont(font);
        l->setTextColor(wlv::kRowText);
        l->setTextAlignment(list_.ONECOLALIGNMENT);
      }
      // The detail line is 15.6 points high: in the rows' font its text lost its lower part.
      if (list_.isDetailIfotype) cell->setDetailInfoFont(gfx::Font::systemFont(list_.fontsize_ - 4));
      cell->setBackgroundColor(gfx::Color::clear());
      cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
      return cell;
    }
    // Reused cells come back with the labels of an earlier row. They are removed while walking a
    // copy of the subview list, because removing a label changes the list itself; the cell's own
    // textLabel is spared.
    auto cell = table.dequeueReusableCellWithIdentifier("rcell");
    if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "rcell");
    cell->setBackgroundColor(gfx::Color::clear());
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    // A cell built again without a reload in between drops the labels it had.
    for (const auto& sub : std::vector<ui::ViewPtr>(cell->contentView()->subviews()))
      if (sub != cell->textLabel() && std::dynamic_pointer_cast<ui::Label>(sub)) sub->removeFromSuperview();
    // x runs along the column widths from zero, exactly as reloadTitle places the header labels,
    // so headings and values line up. Widths of 80, 100 and 90 put the labels at 0, 80 and 180.
    double x = 0;
    for (size_t column = 1; column < list_.m_Fields.size(); ++column) {
      const double width = list_.m_Fields[column]->m_width;
      auto l = wlv::label({x, 0, width, h}, list_.fontsize_, list_.ONECOLALIGNMENT, wlv::kRowText);
      // A row with fewer items than there are columns, or with a null item, shows an empty text in
      // that column.
      l->setText(column < row->m_items.size() && row->m_items[column] ? row->m_items[column]->m_title : "");
      cell->contentView()->addSubview(l);
      // Recorded so that clearColFields can take the labels off again before the next reload.
      list_.m_colFieldsArray.push_back(l);
      x += width;
    }
    return cell;
  }

  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }

  void scrollViewDidScroll(ui::ScrollView& s) override {
    if (&s == list_.m_LScrollV.get()) {
      list_.rowsDidScroll(s);
    } else if (&s == list_.m_TitleViewR.get() || &s == list_.m_RScrollV.get()) {
      // The header and the right-hand rows slide together.
      auto& other = &s == list_.m_TitleViewR.get() ? *list_.m_RScrollV : *list_.m_TitleViewR;
      // The offset is passed on only when it differs. Moving the other scroller can bring a call
      // back here, and the equal offsets then end the exchange. Its vertical offset is kept.
      if (other.contentOffset().x != s.contentOffset().x) other.setContentOffset({s.contentOffset().x, other.contentOffset().y});
      list_.changeScrollTipStatus(s);
    }
  }
  void scrollViewWillEndDragging(ui::ScrollView& s, gfx::Point, gfx::Point* target) override {
    if (&s != list_.m_LScrollV.get()) return;
    // This runs first because it may start a flip, and the two lines below read the m_FlipPageType
    // it leaves. They move the end of the glide to where the indicator stays fully in view, so the
    // rows rest there while the page loads.
    list_.rowsDidEndDragging(s);
    if (target && list_.m_FlipPageType == kLoadingPrevious) *target = {s.contentOffset().x, -kIndicatorHeight};
    if (target && list_.m_FlipPageType == kLoadingNext) *target = {s.contentOffset().x, list_.pullUpLimit()};
  }
  void scrollViewDidEndDecelerating(ui::ScrollView& s) override {
    if (&s == list_.m_LScrollV.get()) list_.rowsCameToRest();
  }
  void scrollViewDidEndScrollingAnimation(ui::ScrollView& s) override {
    if (&s == list_.m_LScrollV.get()) list_.rowsCameToRest();
  }

 private:
  WTListView& list_;
};

WTListView::WTListView(const gfx::Rect& frame, const std::shared_ptr<ui::ViewController>& controller, bool cloud)
    : WTViewBase(frame, controller), isCloudTrade(cloud), bridge_(std::make_shared<Bridge>(*this)) {}

WTListView::~WTListView() = default;

// Separate from the constructor because shared_from_this needs a shared_ptr that already owns the
// list. Call it once: a second call would add a second set of views.
void WTListView::setupList() {
  const double w = frame().width(), h = frame().height();
  // 1. The state.
  setBackgroundColor(gfx::Color::white());
  rtList = {0, 0, w, h};
  // Set ahead of the header and the indicators, whose fonts are derived from it.
  fontsize_ = 14;

  // 2. The header.
  m_titleToolBar = std::make_shared<ui::View>(gfx::Rect{0, 0, w, kTitleRowHeight});
  m_titleToolBar->setBackgroundColor(gfx::Color::clear());
  addSubview(m_titleToolBar);
  m_TitleViewL = wlv::scroller({0, 0, kColumnWidth, kTitleRowHeight});
  m_Name = wlv::label({0, 0, kColumnWidth, kTitleRowHeight}, 14, gfx::TextAlignment::Center,
                      isCloudTrade ? gfx::Color::gray() : wlv::kHeaderText,
                      isCloudTrade ? wlv::kCloudHeaderBackground : gfx::Color::white());
  m_Name->setText("名称");
  m_TitleViewL->addSubview(m_Name);
  addSubview(m_TitleViewL);
  m_TitleViewR = wlv::scroller({kColumnWidth, 0, w - kColumnWidth, kTitleRowHeight});
  // Neither the header nor the right-hand rows bounce, so the offset that one copies from the
  // other does not swing past the ends.
  m_TitleViewR->setBounces(false);
  m_TitleViewR->setShowsHorizontalScrollIndicator(false);
  m_TitleViewR->setDelegate(bridge_);
  addSubview(m_TitleViewR);
  // Across the whole header (the line of the first phones' 320 points stopped short on wider ones).
  m_titleSeparator = std::make_shared<ui::View>(gfx::Rect{0, 33, w, 1});
  m_titleSeparator->setBackgroundColor(wlv::kSeparator);
  addSubview(m_titleSeparator);
  m_leftArrow = std::make_shared<ui::ImageView>(gfx::Rect{kColumnWidth - 10, 12, 6.5, 10});
  m_leftArrow->setImage(TradeArtwork::image("WT_leftArrow.png"));
  m_leftArrow->setHidden(true);
  addSubview(m_leftArrow);
  m_rightArrow = std::make_shared<ui::ImageView>(gfx::Rect{w - 12, 12, 6.5, 10});
  m_rightArrow->setImage(TradeArtwork::image("WT_rightArrow1.png"));
  addSubview(m_rightArrow);

  // 3. The rows.
  m_LScrollV = wlv::scroller({0, kTitleRowHeight, w, h - kTitleRowHeight});
  m_LScrollV->setShowsVerticalScrollIndicator(true);
  m_LScrollV->setAlwaysBounceVertical(false);
  m_LScrollV->setDirectionalLockEnabled(true);
  m_LScrollV->setDelegate(bridge_);
  addSubview(m_LScrollV);
  m_RScrollV = std::make_shared<wlv::SideScroller>(gfx::Rect{kColumnWidth, 0, w - kColumnWidth, h - kTitleRowHeight});
  m_RScrollV->setBackgroundColor(gfx::Color::clear());
  m_RScrollV->setBounces(false);
  m_RScrollV->setDirectionalLockEnabled(true);
  m_RScrollV->setDelegate(bridge_);
  auto table = [&] {
    auto t = std::make_shared<WTMYUITableView>(gfx::Rect{});
    t->setBackgroundColor(gfx::Color::clear());
    t->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    t->setBounces(false);
    t->setRowHeight(kRowHeight);
    t->setDataSource(bridge_);
    t->setTableDelegate(bridge_);
    t->setSeparatorInset({});
    return t;
  };
  m_LTableV = table();
  m_RTableV = table();
  // Both tables are as high as their rows: the rows' scroller moves them.
  m_LTableV->setScrollEnabled(false);
  // Set before the tables can reach a window, because WTMYUITableView::didMoveToWindow copies this
  // flag to the pan at that moment.
  m_RTableV->setScrollEnabled(false);
  m_LScrollV->addSubview(m_LTableV);
  m_RScrollV->addSubview(m_RTableV);
  m_LScrollV->addSubview(m_RScrollV);

  // 4. The indicators.
  m_topLVA = std::make_shared<WTListViewAnimation>(gfx::Rect{0, -kIndicatorHeight, w, kIndicatorHeight});
  // A provisional place: reloadContents moves this indicator to just below the last row once the
  // height of the rows is known.
  m_bottomLVA = std::make_shared<WTListViewAnimation>(gfx::Rect{0, h - kTitleRowHeight, w, kIndicatorHeight});
  const gfx::Color indicatorText = isCloudTrade ? gfx::Color::gray() : wlv::kRowText;
  for (const auto& [indicator, arrow] :
       {std::pair{m_topLVA, isCloudTrade ? "cloudDownArrow.png" : "downArrow.png"},
        std::pair{m_bottomLVA, isCloudTrade ? "cloudUpArrow.png" : "upArrow.png"}}) {
    // Hidden until reloadContents finds more than one page. rowsDidEndDragging checks this, so a
    // hidden indicator also means that pulling asks for nothing.
    indicator->setHidden(true);
    indicator->setArrowImage(ShellArtwork::image(arrow));
    indicator->setTopLabelTextColor(indicatorText);
    indicator->setBottomLabelTextColor(indicatorText);
    indicator->setTopLabelTextFont(gfx::Font::systemFont(fontsize_ - 3));
    indicator->setBottomLabelTextFont(gfx::Font::systemFont(fontsize_ - 4));
    indicator->setTopLabeltextAligment(gfx::TextAlignment::Left);
    indicator->setBottomLabeltextAligment(gfx::TextAlignment::Left);
    m_LScrollV->addSubview(indicator);
  }

  // 5. The no-record picture and the busy view.
  // Centred across (60 points in on the first phones' 320), 30 points below the middle.
  m_Tips = std::make_shared<ui::ImageView>(gfx::Rect{(w - 200) / 2, h > 200 ? (h - 200) / 2 + 30 : 33, 200, 200});
  m_Tips->setImage(TradeArtwork::image("WT_NoRecord.png"));
  m_Tips->setHidden(true);
  addSubview(m_Tips);
  m_WaitingV = std::make_shared<Yrk_WaitingView>(gfx::Rect{0, 0, w, h / 2});
  m_WaitingV->setBackgroundColor(gfx::Color::clear());
  // The busy view lies over the upper half of the list and must not swallow touches meant for the
  // rows.
  m_WaitingV->setUserInteractionEnabled(false);
  m_WaitingV->setHidden(true);
  addSubview(m_WaitingV);
  m_fistColImageView = std::make_shared<ui::ImageView>();
  m_fistRowSepView = std::make_shared<ui::ImageView>();
  m_lastRowSepView = std::make_shared<ui::ImageView>();
  m_titleImgView = std::make_shared<ui::ImageView>();

  // 6. The subclass's columns.
  auto self = std::static_pointer_cast<WTListView>(shared_from_this());
  m_LTableV->attach(self);
  m_RTableV->attach(self);
  // Has to come before reloadTitle, which takes its headings and widths from m_Fields.
  buildListHeader();
  reloadTitle();
}

// Before any column is defined the default column width stands in, so the frames derived from it
// stay usable.
double WTListView::firstColumnWidth() const { return m_Fields.empty() ? kColumnWidth : double(m_Fields.front()->m_width); }

double WTListView::columnsWidth() const {
  // The sum starts at column 1, because column 0 belongs to the fixed left side and does not
  // slide.
  double sum = 0;
  for (size_t i = 1; i < m_Fields.size(); ++i) sum += m_Fields[i]->m_width;
  return sum;
}

void WTListView::clearHeaderTitle() {
  for (const auto& l : m_FieldsLabel) l->removeFromSuperview();
  m_FieldsLabel.clear();
}

void WTListView::addHeaderColItemInfo() {
  if (!m_Fields.empty()) m_Name->setText(m_Fields.front()->m_title);
  m_Name->setTextAlignment(ONECOLALIGNMENT);
  // The labels of the last call are removed first; otherwise each reload would stack another set
  // over the old one.
  clearHeaderTitle();
  for (size_t i = 1; i < m_Fields.size(); ++i) {
    // The equal widths used here are provisional; reloadTitle gives each label the width of its
    // own column.
    auto l = wlv::label({kColumnWidth * double(i - 1), 0, kColumnWidth, kTitleRowHeight}, fontsize_, gfx::TextAlignment::Center,
                        isCloudTrade ? gfx::Color::gray() : wlv::kHeaderText,
                        isCloudTrade ? wlv::kCloudHeaderBackground : gfx::Color::white());
    l->setText(m_Fields[i]->m_title);
    m_TitleViewR->addSubview(l);
    m_FieldsLabel.push_back(l);
  }
}

void WTListView::reloadTitle() {
  addHeaderColItemInfo();
  const double b = firstColumnWidth();
  double x = 0;
  // Label i belongs to field i + 1, since field 0 is shown by m_Name.
  for (size_t i = 0; i < m_FieldsLabel.size() && i + 1 < m_Fields.size(); ++i) {
    const double width = m_Fields[i + 1]->m_width;
    m_FieldsLabel[i]->setFrame({x, 0, width, kTitleRowHeight});
    x += width;
  }
  // reloadContents measures from rtList, not from the frame. After a change of size reloadTitle
  // must therefore run first, or the rows keep the old size.
  rtList = {0, 0, frame().width(), frame().height()};
  m_TitleViewL->setFrame({0, 0, b, kTitleRowHeight});
  m_TitleViewR->setFrame({b, 0, rtList.width() - b, kTitleRowHeight});
  m_TitleViewR->setContentSize({columnsWidth(), kTitleRowHeight});
  changeScrollTipStatus(*m_TitleViewR);
}

void WTListView::clearColFields() {
  for (const auto& l : m_colFieldsArray) l->removeFromSuperview();
  m_colFieldsArray.clear();
}

void WTListView::reloadContents() {
  const double width = rtList.width(), H = std::floor(rtList.height() - kTitleRowHeight);
  const double rows = double(m_rows.size());
  // The content is at least as high as the visible area. For H = 400 and rows 40 points high, 12
  // rows give 480, while 8 rows (320) fall short and give (10 + 1) * 40 + 2 = 442. Pulling past
  // the end is measured from this height, so a short page can be flipped as well.
  const double T = rows * kRowHeight >= H ? rows * kRowHeight : (std::ceil(H / kRowHeight) + 1) * kRowHeight + 2;
  const double b = firstColumnWidth(), sum = columnsWidth();

  // The indicators appear only when the records do not fit on one page. Their numbers are set
  // before endRefreshAction, which turns them into text.
  if (m_stockcount > kPageRows) {
    m_topLVA->setHidden(false);
    m_bottomLVA->setHidden(false);
    for (const auto& [indicator, upper] : {std::pair{m_topLVA, true}, std::pair{m_bottomLVA, false}}) {
      indicator->setStartPos(calcStartPos(upper));
      indicator->setTotalCount(m_stockcount);
    }
    // The ends follow from the starts just set.
    m_topLVA->setEndPos(calcEndPos(true));
    m_bottomLVA->setEndPos(calcEndPos(false));
    m_topLVA->endRefreshAction(true);
    m_bottomLVA->endRefreshAction(false);
  } else {
    m_topLVA->setHidden(true);
    m_bottomLVA->setHidden(true);
  }

  m_LScrollV->setFrame({0, kTitleRowHeight, width, rtList.height() - kTitleRowHeight});
  m_LScrollV->setContentSize({width, T});
  m_RScrollV->setFrame({b, 0, width - b, T});
  m_RScrollV->setContentSize({sum + 1, T});
  // The tables get the full content height, so the scroller around them moves the rows and the
  // tables never need to.
  m_LTableV->setFrame({0, 0, b, T});
  m_RTableV->setFrame({0, 0, sum, T});
  m_topLVA->setFrame({0, -kIndicatorHeight, width, kIndicatorHeight});
  m_bottomLVA->setFrame({0, T, width, kIndicatorHeight});

  if (m_FlipPageType != kIdle) {
    // Reaching this point during a flip means that the new page is in. The inset is dropped before
    // the rows move, or the gap for the indicator would remain. Rows already at the top are
    // settled at once, since an animation to the same place may report no end; otherwise the end
    // of the animation calls rowsCameToRest.
    m_FlipPageType = kPageArrived;
    holdRows(kIdle);
    if (m_LScrollV->contentOffset() == gfx::Point{0, 0})
      rowsCameToRest();
    else
      m_LScrollV->setContentOffset({0, 0}, true);
  }

  // Must come before the reloads: they fill m_colFieldsArray with new labels, which a later
  // clearing would take off again.
  clearColFields();
  m_LTableV->reloadData();
  m_RTableV->reloadData();
}

void WTListView::reset() {
  m_rowidx = -1;
  m_colindex = 0;
  m_stockcount = 0;
  // Back to idle before reloadContents runs, so that it does not treat the reset as the arrival of
  // a page. The rows themselves are kept; clearViewData is what empties them.
  m_FlipPageType = kIdle;
  m_Tips->setHidden(true);
  m_pos = 0;
  holdRows(kIdle);
  m_LScrollV->setContentOffset({0, 0});
  m_RScrollV->setContentOffset({0, 0});
  m_TitleViewR->setContentOffset({0, 0});
  reloadTitle();
  reloadContents();
}

// Leaves m_FlipPageType and m_pos alone, so a flip in progress is finished by the reloadContents
// below as if an empty page had come.
void WTListView::clearViewData() {
  m_rows.clear();
  m_stockcount = 0;
  reloadTitle();
  reloadContents();
}

int32_t WTListView::calcStartPos(bool previous) const {
  // Paging runs in a circle. With 57 records, pages of 20 and m_pos 0, the previous page starts at
  // 57 - 17 = 40; with 60 records the remainder is 0 and a whole page is taken off, again giving
  // 40. The page after 40 starts at 0, because 60 is not below 57.
  if (previous) {
    if (m_pos >= kPageRows) return m_pos - kPageRows;
    const int32_t rest = m_stockcount % kPageRows;
    return m_stockcount - (rest == 0 ? kPageRows : rest);
  }
  return m_pos + kPageRows < m_stockcount ? m_pos + kPageRows : 0;
}

int32_t WTListView::calcEndPos(bool upper) const {
  // Reads the start stored in the indicator, so setStartPos must come first. A start of 40 with
  // pages of 20 and 57 records ends at 57, not 60.
  const int64_t start = (upper ? m_topLVA : m_bottomLVA)->getStartPos();
  return int32_t(std::min<int64_t>(start + kPageRows, m_stockcount));
}

void WTListView::pageUp() {
  // Follows the same rule as calcStartPos(true), so the page asked for is the one the top
  // indicator announces. The two must be changed together.
  int32_t position = m_pos - kPageRows;
  if (position < 0) {
    const int32_t rest = m_stockcount % kPageRows;
    position = m_stockcount - (rest == 0 ? kPageRows : rest);
  }
  requestListData(position, kPageRows);
}

void WTListView::pageDown() { requestListData(m_pos + kPageRows < m_stockcount ? m_pos + kPageRows : 0, kPageRows); }

double WTListView::pullUpLimit() const {
  // The offset at which the bottom indicator is just fully visible. With content 800 high, an
  // indicator of 50 and a visible height of 500 it is 350.
  return m_LScrollV->contentSize().height + kIndicatorHeight - m_LScrollV->frame().height();
}

void WTListView::holdRows(int32_t state) {
  // The inset makes the place beyond the end a valid resting position, so the scroller does not
  // spring back over the indicator during loading. Any other state clears both insets.
  m_LScrollV->setContentInset(
      {state == kLoadingPrevious ? kIndicatorHeight : 0, 0, state == kLoadingNext ? kIndicatorHeight : 0, 0});
}

void WTListView::rowsDidScroll(ui::ScrollView& s) {
  // Passing a limit turns the arrow and asks for release; coming back before letting go undoes
  // both. While a page loads, the indicator concerned keeps its loading text instead. Nothing is
  // requested here; that waits for the end of the drag.
  const double o = s.contentOffset().y, L = pullUpLimit();
  if (o > L) {
    if (m_FlipPageType == kLoadingNext)
      m_bottomLVA->setTopLabelTxt(WTListViewAnimation::kLoading);
    else
      m_bottomLVA->changArrowAnimateIsChangeText(false, true);
  } else if (m_FlipPageType != kLoadingNext) {
    m_bottomLVA->resetArrowAnimateIsChangeText(false, true);
  }
  if (o < -kIndicatorHeight) {
    if (m_FlipPageType == kLoadingPrevious)
      m_topLVA->setTopLabelTxt(WTListViewAnimation::kLoading);
    else
      m_topLVA->changArrowAnimateIsChangeText(true, true);
  } else if (m_FlipPageType != kLoadingPrevious) {
    m_topLVA->resetArrowAnimateIsChangeText(true, true);
  }
}

void WTListView::rowsDidEndDragging(ui::ScrollView& s) {
  const double o = s.contentOffset().y, L = pullUpLimit();
  if (o > L && !m_bottomLVA->isHidden()) {
    // The state and the inset are set before the request goes out. Should the answer arrive within
    // pageDown itself, reloadContents then finds a flip to finish instead of an idle list.
    m_FlipPageType = kLoadingNext;
    holdRows(kLoadingNext);
    m_bottomLVA->startRefreshAction();
    pageDown();
  } else if (o < -kIndicatorHeight && !m_topLVA->isHidden()) {
    m_FlipPageType = kLoadingPrevious;
    holdRows(kLoadingPrevious);
    m_topLVA->startRefreshAction();
    pageUp();
  } else {
    // A let-go that flips nothing, even one while a page loads, lets the rows go back to their ends.
    m_FlipPageType = kIdle;
    holdRows(kIdle);
  }
}

// Called when gliding or an animated move ends. During loading it puts the rows exactly beside the
// indicator; after an arrival it puts them at the top and closes the flip by going back to idle.
void WTListView::rowsCameToRest() {
  if (m_FlipPageType == kLoadingPrevious) {
    m_LScrollV->setContentOffset({0, -kIndicatorHeight});
  } else if (m_FlipPageType == kLoadingNext) {
    m_LScrollV->setContentOffset({0, pullUpLimit()});
  } else if (m_FlipPageType == kPageArrived) {
    m_LScrollV->setContentOffset({0, 0});
    m_FlipPageType = kIdle;
  }
}

void WTListView::setListHeaderState(int32_t key, int32_t direct) {
  // One column at most per index carries a direction: fields whose index differs from key fall
  // back to -1. The header is not redrawn here.
  for (const auto& field : m_Fields) field->m_direct = field->index == key ? direct : -1;
}

void WTListView::setRScrollVProperty() {
  // The platform's scrollers cancel and delay their content's touches by themselves; what is
  // left to ask for is that they take touches alone.
  m_TitleViewR->setExclusiveTouch(true);
  m_RScrollV->setExclusiveTouch(true);
}

void WTListView::changeScrollTipStatus(const ui::ScrollView& s) {
  const double x = s.contentOffset().x;
  // The arrows tell whether columns are hidden on that side. With 500 points of columns in a
  // 300-point frame, the left arrow shows once x passes 0 and the right one goes at x = 200.
  // Columns that fit leave both hidden at x = 0.
  m_leftArrow->setHidden(x <= 0.0000001);
  m_rightArrow->setHidden(x >= s.contentSize().width - s.frame().width());
}

int32_t WTListView::getonecolWidth(const std::string& text) const {
  // The 20 points are room around the text. The sum is rounded up so that the text is not cut, and
  // the result is never narrower than the default column.
  const double width = gfx::measureText(text, gfx::Font::systemFont(fontsize_)).width + 20;
  return std::max(int32_t(kColumnWidth), int32_t(std::ceil(width)));
}

int32_t WTListView::getDspFieldCount(const fnd::Value& values) {
  int32_t count = 0;
  for (size_t i = 0; i < values.count(); ++i) {
    const fnd::Value& v = values[i];
    // Strings are read as decimal numbers up to the first character that does not fit: "12a"
    // counts as 12, while "", "0" and "abc" give 0 and are not counted.
    const long number = v.isString() ? std::strtol(v.stringValue().c_str(), nullptr, 10) : long(v.intValue());
    if (number != 0) ++count;
  }
  return count;
}

std::shared_ptr<WTITEM_ROW> WTListView::getCurSelRow(int32_t index) const {
  // The sign is tested before the cast, because -1, the value of m_rowidx when nothing is
  // selected, would become a huge unsigned index. The caller gets null for no row.
  if (index < 0 || size_t(index) >= m_rows.size()) return nullptr;
  return m_rows[size_t(index)];
}

bool WTListView::checkIsUpdateStatus() { return checkIsUpdateStatus(fnd::Date::now()); }

bool WTListView::checkIsUpdateStatus(fnd::Date at) {
  const fnd::DateComponents c = fnd::Calendar::current().components(fnd::kUnitHour | fnd::kUnitMinute, at);
  // Hour and minute are joined into one number, so 8:50 becomes 850 and 15:20 becomes 1520. Both
  // ends are included, and as seconds are ignored the window lasts until the end of minute 15:20.
  // The hour is that of the current calendar.
  const int64_t hhmm = c.hour.value_or(0) * 100 + c.minute.value_or(0);
  return hhmm >= 850 && hhmm <= 1520;
}

void WTListView::setData() {
  stocklistlist.clear();
  static std::mt19937 random{std::random_device{}()};
  // One draw decides for the whole batch, so either all the texts are long or all are short, which
  // gives the column widths both cases to handle.
  const bool longTexts = std::uniform_int_distribution<int>(0, 1)(random) == 1;
  for (int i = 1; i <= kPageRows; ++i) {
    auto record = std::make_shared<WTStockList>();
    const std::string n = std::to_string(i);
    record->code = n;
    record->name = "股票名称" + n;
    record->strItem1 = (longTexts ? "股票余额股票余额股票余额股票余额" : "股票余额") + n;
    record->strItem2 = (longTexts ? "冻结数量冻结数量冻结数量冻结数量" : "冻结数量") + n;
    record->strItem3 = (longTexts ? "3ITEMITEMITEMITEM" : "3ITEM") + n;
    record->strItem4 = (longTexts ? "4ITEMITEMITEMITEM" : "4ITEM") + n;
    record->strItem5 = (longTexts ? "5ITEMITEMITEMITEM" : "5ITEM") + n;
    record->strItem6 = (longTexts ? "6ITEMITEMITEMITEM" : "6ITEM") + n;
    record->wName = getonecolWidth(record->name);
    record->wItem1 = getonecolWidth(record->strItem1);
    record->wItem2 = getonecolWidth(record->strItem2);
    record->wItem3 = getonecolWidth(record->strItem3);
    record->wItem4 = getonecolWidth(record->strItem4);
    record->wItem5 = getonecolWidth(record->strItem5);
    record->wItem6 = getonecolWidth(record->strItem6);
    stocklistlist.push_back(record);
  }
  // The old index pointed into the rows that are about to be replaced. FillRows has to run before
  // the two reloads, which read the rows.
  m_rowidx = -1;
  FillRows();
  reloadTitle();
  reloadContents();
}

void WTListView::paintRow(int64_t row, gfx::Color colour) {
  // A row consists of one cell in each table, so both are coloured or only half the row would
  // change. A table that returns no cell is passed over.
  for (const auto& table : {m_LTableV, m_RTableV})
    if (auto cell = table->cellForRowAtIndexPath(ui::IndexPath(0, row))) cell->setBackgroundColor(colour);
}

void WTListView::clearRows() {
  for (size_t row = 0; row < m_rows.size(); ++row) paintRow(int64_t(row), gfx::Color::clear());
}

void WTListView::tableViewRowTouchBeginAtIndexPath(WTMYUITableView&, const ui::IndexPath& ip) {
  // The other rows are cleared in the same pass, so a highlight left from an earlier touch does
  // not stay beside the new one.
  for (size_t row = 0; row < m_rows.size(); ++row)
    paintRow(int64_t(row), int64_t(row) == ip.row ? gfx::Color::white() : gfx::Color::clear());
}

// A drag is not a choice: the highlight goes and m_rowidx keeps its earlier value.
void WTListView::tableViewRowTouchMoveAtIndexPath(WTMYUITableView&, const ui::IndexPath&) { clearRows(); }

void WTListView::tableViewRowTouchEndAtIndexPath(WTMYUITableView&, const ui::IndexPath& ip) {
  paintRow(ip.row, gfx::Color::clear());
  // While a page loads the rows are about to be replaced, so a tap then does not change the
  // selection.
  if (m_FlipPageType != kLoadingPrevious && m_FlipPageType != kLoadingNext) m_rowidx = int32_t(ip.row);
}

}  // namespace yrk
