/*
 * Shows one channel's news flashes as a table grouped by day, with at most one flash open at a
 * time. reloadData sorts the channel's items into dataList_ by day key and fixes the section order
 * in keys_; the data source methods then read just these two, so section n is keys_[n]. A tap
 * changes selectIndexPath_ and heightOfOpenCell_ before the rows are reloaded, since heights and
 * cells are derived from both. The last section has one extra row for loading more, and a finished
 * request comes back through reloadData, which closes the open flash.
 */
#include "YRKKuaiXunColView.h"

#include <algorithm>

#include "DetailNewsDataItem.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "NewsDataRequest.h"
#include "NewsViewServices.h"
#include "UIKit/Button.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

namespace YRKKuaiXunColView_detail {

namespace M = NewsCellMetrics;

// Groups the times that carry no date. It is a marker and not a caption: its section gets no
// header, so the word is not shown.
constexpr const char* kTodayKey = "today";
constexpr const char* kFlashCellId = "CMNewsKuaiXunTableViewCell";
constexpr const char* kLoadingCellId = "CMLoadingMoreTableViewCell";
constexpr double kHeaderHeight = 20;
// The comments button: the flashes' time blue, outlined like the topic pages' stock buttons.
constexpr double kCommentsButtonWidth = 64;
constexpr double kCommentsButtonHeight = 26;

gfx::Font flashFont() { return gfx::Font::font("Helvetica-Bold", 16); }

// A time of 11 or more UTF-16 units starts with its day: "05-12 09:30" gives "05-12", while
// "09:30" falls under today. timePart splits at the same length, so a time that loses its day in
// the text has it as the section key.
std::string dayKey(const std::string& time) {
  return fnd::text::utf16Length(time) < 11 ? std::string(kTodayKey) : fnd::text::utf16Substring(time, 0, 5);
}

// The time part of a flash: the six characters from the sixth of a long time.
std::string timePart(const std::string& time) {
  // "05-12 09:30" gives " 09:30" with its leading space; a short time is returned whole.
  return fnd::text::utf16Length(time) > 10 ? fnd::text::utf16Substring(time, 5, 6) : time;
}

}  // namespace YRKKuaiXunColView_detail

namespace KXD = YRKKuaiXunColView_detail;

// ---- the flash cell ----

CMNewsKuaiXunTableViewCell::CMNewsKuaiXunTableViewCell(ui::TableViewCellStyle, std::string reuseIdentifier)
    : CMNewsTableViewCellBase(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  textOHLabel_ = std::make_shared<ui::Label>();
  textOHLabel_->setBackgroundColor(gfx::Color::clear());
  // No line limit, so the label can show the full text when the flash is open.
  textOHLabel_->setNumberOfLines(0);
  contentView()->addSubview(textOHLabel_);
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
}

std::string CMNewsKuaiXunTableViewCell::flashText(const DetailNewsDataItem& item) {
  namespace M = NewsCellMetrics;
  // The time must stay in front, because renderCellWithData colours the first characters by the
  // length of timePart. The brackets are added even around an empty title, so the text of an
  // existing flash is never empty.
  return KXD::timePart(M::textOf(item.otime())) + "  [" + M::textOf(item.title()) + "]" + M::textOf(item.summary());
}

// Uses nothing of the cell itself, only the data and the screen width, so the column can ask any
// instance, even a temporary one.
double CMNewsKuaiXunTableViewCell::heightOfText(const fnd::Value& data) const {
  auto item = data.objectAs<DetailNewsDataItem>();
  const std::string text = item ? flashText(*item) : std::string();
  if (text.empty()) return kClosedHeight;
  const double h =
      gfx::measureText(text, KXD::flashFont(), {NewsCellMetrics::screenWidth() - 20, 0}, gfx::LineBreakMode::WordWrap)
          .height;
  // A measured height of 100 gives an open height of 145. Text of up to 56 keeps the closed
  // height, so opening a short flash does not make its text area grow.
  return h > 56 ? h + 45 : kClosedHeight;
}

void CMNewsKuaiXunTableViewCell::renderCellWithData(const fnd::Value& data) {
  CMNewsTableViewCellBase::renderCellWithData(data);
  auto item = data.objectAs<DetailNewsDataItem>();
  if (!item) return;
  // State 1 is open and 0 is closed. The state has to be set before rendering, since the label
  // frame, the separator and later the comments button all follow from changeHeight_.
  if (state_ == 1) changeHeight_ = heightOfText(data);
  if (state_ == 0) changeHeight_ = kClosedHeight;
  const std::string text = flashText(*item);
  if (!text.empty()) {
    // The read colour is looked up at each rendering, so a flash marked read turns grey when its
    // row is reloaded.
    const bool read = NewsCellMetrics::isRead(NewsCellMetrics::textOf(item->Id()));
    gfx::TextAttributes base;
    base.font = KXD::flashFont();
    base.foregroundColor = read ? gfx::Color::fromRGB(121, 121, 121) : NewsCellMetrics::textColor();
    gfx::ParagraphStyle paragraph;
    paragraph.lineSpacing = 5;
    paragraph.lineBreakMode = gfx::LineBreakMode::WordWrap;
    base.paragraphStyle = paragraph;
    gfx::AttributedString attributed(text, base);
    gfx::TextAttributes time;
    time.foregroundColor = gfx::Color::fromRGB(58, 131, 215);
    // Covers exactly the time at the start of flashText, counted in UTF-16 units like the rest of
    // the text handling here.
    attributed.addAttributes(time, {0, fnd::text::utf16Length(KXD::timePart(NewsCellMetrics::textOf(item->otime())))});
    textOHLabel_->setAttributedText(attributed);
    // Leaves 8 points above and 8 below: at a height of 145 the label runs from y 8 to 137.
    textOHLabel_->setFrame({10, 8, NewsCellMetrics::screenWidth() - 20, changeHeight_ - 16});
  }
  // A reused cell may still have its separator where an open flash needed it, so it goes back to
  // the lower edge at each rendering.
  for (const auto& sub : contentView()->subviews()) {
    if (sub->tag() != kSeparatorTag) continue;
    gfx::Rect frame = sub->frame();
    frame.origin.y = changeHeight_ - 0.5;
    sub->setFrame(frame);
  }
}

// ---- the column ----

std::shared_ptr<YRKKuaiXunColView> YRKKuaiXunColView::viewWithType(int64_t type, ui::TableViewStyle style) {
  auto view = CMView::create<YRKKuaiXunColView>();
  view->setBackgroundColor(gfx::Color::clear());
  view->setStyle(style);
  view->setType(type);
  if (view->tableview()) {
    view->tableview()->setDataSource(view);
    view->tableview()->setTableDelegate(view);
    view->tableview()->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  }
  return view;
}

YRKKuaiXunColView::YRKKuaiXunColView(const gfx::Rect& frame) : YRKPageBrowseColView(frame) {}

std::shared_ptr<NewsChannelList> YRKKuaiXunColView::navigationDataListByIndex(int64_t index) {
  return NewsDataRequest::sharedInstance().channelAt(index);
}

void YRKKuaiXunColView::reloadData() {
  // Index paths from before the reload may point to other flashes afterwards, so nothing stays
  // open. {-1, -1} means none: itemAt returns null for it and didSelectRowAtIndexPath tests for
  // the negative row.
  selectIndexPath_ = {-1, -1};
  dataArray_ = navigationDataListByIndex(index_);
  dataList_.clear();
  keys_.clear();
  if (dataArray_) {
    for (const fnd::Value& v : dataArray_->items().items()) {
      auto item = v.objectAs<DetailNewsDataItem>();
      if (!item) continue;
      const std::string key = KXD::dayKey(NewsCellMetrics::textOf(item->otime()));
      // The key is recorded before the line below creates its group, so keys_ holds each day once
      // and has the same entries as dataList_. The at() lookups by section elsewhere depend on
      // this.
      if (!dataList_.count(key)) keys_.push_back(key);
      dataList_[key].push_back(item);
    }
  }
  // Today first, then the days newest first.
  std::stable_sort(keys_.begin(), keys_.end(), [](const std::string& a, const std::string& b) {
    // Today goes before other keys and compares false with itself, as a strict ordering requires.
    // The rest compare as text, so "05-12" comes before "05-11".
    if (a == KXD::kTodayKey || b == KXD::kTodayKey) return a == KXD::kTodayKey && b != KXD::kTodayKey;
    return a > b;
  });
  if (tableview()) tableview()->reloadData();
}

// Without a channel there is nothing to ask for, so it counts as fully loaded.
bool YRKKuaiXunColView::allLoaded() const { return !dataArray_ || dataArray_->isAllLoadWithNavigationIndex(1); }

bool YRKKuaiXunColView::isLoadingRow(const ui::IndexPath& indexPath) const {
  if (keys_.empty() || indexPath.section != static_cast<int64_t>(keys_.size()) - 1) return false;
  const size_t count = dataList_.at(keys_[static_cast<size_t>(indexPath.section)]).size();
  // The loading row is one past the last flash of the last section: with 12 flashes in rows 0 to
  // 11 it is row 12. numberOfRowsInSection and loadMore use the same position and must change
  // together with this.
  return count != 0 && indexPath.row == static_cast<int64_t>(count);
}

// Returns null for the loading row, for "none open" and for positions outside the current lists,
// so callers test the result rather than the index path.
std::shared_ptr<DetailNewsDataItem> YRKKuaiXunColView::itemAt(const ui::IndexPath& indexPath) const {
  if (indexPath.section < 0 || indexPath.section >= static_cast<int64_t>(keys_.size())) return nullptr;
  const auto& items = dataList_.at(keys_[static_cast<size_t>(indexPath.section)]);
  if (indexPath.row < 0 || indexPath.row >= static_cast<int64_t>(items.size())) return nullptr;
  return items[static_cast<size_t>(indexPath.row)];
}

int64_t YRKKuaiXunColView::numberOfSectionsInTableView(ui::TableView&) { return static_cast<int64_t>(keys_.size()); }

int64_t YRKKuaiXunColView::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section < 0 || section >= static_cast<int64_t>(keys_.size())) return 0;
  const int64_t count = static_cast<int64_t>(dataList_.at(keys_[static_cast<size_t>(section)]).size());
  const bool last = section == static_cast<int64_t>(keys_.size()) - 1;
  // Adds the loading row to the last section only, 13 rows for 12 flashes.
  return count + (last && count > 0 ? 1 : 0);
}

ui::TableViewCellPtr YRKKuaiXunColView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  // Must come first: itemAt finds no flash for this row, and it would be drawn as an empty flash
  // cell.
  if (isLoadingRow(indexPath))
    return CMNewsTableViewCellBase::reusableCellWithIdentifier<CMLoadingMoreTableViewCell>(
        KXD::kLoadingCellId, table, ui::TableViewCellStyle::Default);
  auto cell = CMNewsTableViewCellBase::reusableCellWithIdentifier<CMNewsKuaiXunTableViewCell>(
      KXD::kFlashCellId, table, ui::TableViewCellStyle::Default, [](ui::TableViewCell& made) {
        const double w = NewsCellMetrics::screenWidth();
        auto line = std::make_shared<ui::View>(gfx::Rect{10, 85.5, w - 10, 0.5});
        // The tag is how renderCellWithData and layoutCommentsButton find this line again; both
        // move it from the position given here.
        line->setTag(CMNewsKuaiXunTableViewCell::kSeparatorTag);
        line->setBackgroundColor(gfx::Color::fromRGB(208, 213, 218));
        made.contentView()->addSubview(line);
      });
  // The order matters: the state decides the height that rendering computes, and the button is
  // placed by that height and moves the separator that rendering has just set.
  cell->setState(indexPath == selectIndexPath_ ? 1 : 0);
  auto item = itemAt(indexPath);
  cell->renderCellWithData(item ? fnd::Value(item) : fnd::Value());
  layoutCommentsButton(*cell, item && indexPath == selectIndexPath_);
  return cell;
}

// The open flash's comments button sits in the band under its text (the separator below the
// band); a reused cell that is not the open one hides it.
void YRKKuaiXunColView::layoutCommentsButton(CMNewsKuaiXunTableViewCell& cell, bool open) {
  auto button = std::dynamic_pointer_cast<ui::Button>(cell.contentView()->viewWithTag(kCommentsButtonTag));
  // Without a comments callback no button is created, and didSelectRowAtIndexPath adds no band to
  // the row height either.
  if (!open || !openComments_) {
    if (button) button->setHidden(true);
    return;
  }
  // Created when a cell first shows an open flash, then found by its tag and reused.
  if (!button) {
    const gfx::Color blue = gfx::Color::fromRGB(58, 131, 215);
    button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setTag(kCommentsButtonTag);
    button->setTitle("评论");
    button->titleLabel()->setFont(gfx::Font::systemFont(14));
    button->titleLabel()->setTextAlignment(gfx::TextAlignment::Center);
    button->setTitleColor(blue);
    button->setBackgroundColor(gfx::Color::clear());
    button->layer()->setCornerRadius(KXD::kCommentsButtonHeight / 2);
    button->layer()->setBorderWidth(1);
    button->layer()->setBorderColor(blue);
    // The button lives inside the column's own table, so a strong reference would keep the column
    // alive through its cells.
    std::weak_ptr<YRKKuaiXunColView> weak = sharedAs<YRKKuaiXunColView>();
    button->addTarget(
        [weak](ui::Control&, const ui::Event*) {
          auto self = weak.lock();
          if (!self || !self->openComments_) return;
          // Shown on the open flash only: its thread is the one asked for.
          if (auto item = self->itemAt(self->selectIndexPath_))
            self->openComments_(NewsCellMetrics::textOf(item->Id()), NewsCellMetrics::textOf(item->title()));
        },
        ui::ControlEvents::TouchUpInside);
    cell.contentView()->addSubview(button);
  }
  const double w = NewsCellMetrics::screenWidth();
  // The button starts where the text area ends. For a text height of 145 its top is at y 145 and
  // the separator moves to 145 + kCommentsBandHeight - 0.5, the lower edge of the row height that
  // didSelectRowAtIndexPath worked out.
  button->setFrame({w - 10 - KXD::kCommentsButtonWidth, cell.changeHeight(), KXD::kCommentsButtonWidth,
                    KXD::kCommentsButtonHeight});
  button->setHidden(false);
  if (auto line = cell.contentView()->viewWithTag(CMNewsKuaiXunTableViewCell::kSeparatorTag)) {
    gfx::Rect frame = line->frame();
    frame.origin.y = cell.changeHeight() + kCommentsBandHeight - 0.5;
    line->setFrame(frame);
  }
}

std::optional<double> YRKKuaiXunColView::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (isLoadingRow(indexPath)) return CMLoadingMoreTableViewCell::kRowHeight;
  // Relies on heightOfOpenCell_ having been computed for this very row before the table asks.
  if (indexPath == selectIndexPath_) return heightOfOpenCell_;
  return CMNewsKuaiXunTableViewCell::kClosedHeight;
}

std::optional<double> YRKKuaiXunColView::heightForHeaderInSection(ui::TableView&, int64_t section) {
  if (section < 0 || section >= static_cast<int64_t>(keys_.size())) return 0.0;
  // Has to agree with viewForHeaderInSection, which gives no view in the cases that are 0 here.
  return keys_[static_cast<size_t>(section)] == KXD::kTodayKey ? 0.0 : KXD::kHeaderHeight;
}

ui::ViewPtr YRKKuaiXunColView::viewForHeaderInSection(ui::TableView&, int64_t section) {
  if (section < 0 || section >= static_cast<int64_t>(keys_.size()) || keys_[static_cast<size_t>(section)] == KXD::kTodayKey)
    return nullptr;
  const double w = NewsCellMetrics::screenWidth();
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, w, KXD::kHeaderHeight});
  header->setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));
  auto label = std::make_shared<ui::Label>(gfx::Rect{20, 0, 100, KXD::kHeaderHeight});
  label->setBackgroundColor(gfx::Color::clear());
  // Black, not the lists' theme ink: the band keeps its light grey on every theme.
  label->setTextColor(gfx::Color::black());
  label->setFont(gfx::Font::systemFont(13));
  label->setText(keys_[static_cast<size_t>(section)]);
  header->addSubview(label);
  auto line = std::make_shared<ui::View>(gfx::Rect{10, 19.5, w - 10, 0.5});
  line->setBackgroundColor(gfx::Color::fromRGB(208, 213, 218));
  header->addSubview(line);
  return header;
}

void YRKKuaiXunColView::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  if (isLoadingRow(indexPath)) {
    if (!allLoaded()) loadMore();
    return;
  }
  auto item = itemAt(indexPath);
  if (!item) return;
  auto& request = NewsDataRequest::sharedInstance();
  auto cell = std::dynamic_pointer_cast<CMNewsKuaiXunTableViewCell>(table.cellForRowAtIndexPath(indexPath));
  // A row without a visible cell is measured by a temporary one, with the same result. The value
  // is also computed when the tap closes the flash, where it is not used.
  heightOfOpenCell_ = cell ? cell->heightOfText(fnd::Value(item)) : CMNewsKuaiXunTableViewCell().heightOfText(fnd::Value(item));
  if (openComments_) heightOfOpenCell_ += kCommentsBandHeight;
  // Called when a flash opens, not when it closes. The captures by reference are fine because it
  // runs only within this method.
  const auto count = [&] {
    auto& services = NewsViewServices::shared();
    if (services.countOperation)
      services.countOperation(YRKWebMarketResponseDataBase::integerOf(item->countId()), NewsCellMetrics::textOf(item->Id()));
  };
  std::vector<ui::IndexPath> reload;
  // Three cases: a tap on the open flash closes it, a tap with none open opens one, and a tap on
  // another flash closes the first and opens the second. A flash is marked read when it closes,
  // before the reload, so that its row is redrawn in grey.
  if (indexPath == selectIndexPath_) {
    selectIndexPath_ = {-1, -1};
    request.markRead(NewsCellMetrics::textOf(item->Id()));
    reload = {indexPath};
  } else if (selectIndexPath_.row < 0) {
    selectIndexPath_ = indexPath;
    count();
    reload = {indexPath};
  } else {
    count();
    const ui::IndexPath previous = selectIndexPath_;
    if (auto closed = itemAt(previous)) request.markRead(NewsCellMetrics::textOf(closed->Id()));
    selectIndexPath_ = indexPath;
    // Both rows change height and content, so both are reloaded.
    reload = {previous, indexPath};
  }
  // Runs after the selection is updated, because the height and cell methods compare their index
  // path with selectIndexPath_.
  table.reloadRowsAtIndexPaths(reload);
}

void YRKKuaiXunColView::loadMore() {
  if (keys_.empty() || !tableview()) return;
  const int64_t section = static_cast<int64_t>(keys_.size()) - 1;
  const int64_t row = static_cast<int64_t>(dataList_[keys_.back()].size());
  auto cell = std::dynamic_pointer_cast<CMLoadingMoreTableViewCell>(tableview()->cellForRowAtIndexPath({section, row}));
  // A loading row that isn't on screen has no cell, and then no request is sent.
  if (!cell) return;
  if (allLoaded()) {
    cell->endLoading();
    return;
  }
  cell->beginLoading();
  // The request object is shared and may outlive the column, so its callbacks hold the column
  // weakly and do nothing once it is gone.
  std::weak_ptr<YRKKuaiXunColView> weak = sharedAs<YRKKuaiXunColView>();
  NewsDataRequest::sharedInstance().requestNavigationMoreNewsWithIndex(
      index_,
      [weak](const fnd::Value&) {
        if (auto self = weak.lock()) self->reloadData();
      },
      {},
      [weak, cell](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        // The row may have moved by then: the one now shown takes the state.
        const int64_t s = static_cast<int64_t>(self->keys_.size()) - 1;
        auto shown = s >= 0 && self->tableview()
                         ? std::dynamic_pointer_cast<CMLoadingMoreTableViewCell>(self->tableview()->cellForRowAtIndexPath(
                               {s, static_cast<int64_t>(self->dataList_[self->keys_.back()].size())}))
                         : nullptr;
        // Falls back to the cell that began loading when no loading row is visible now.
        auto target = shown ? shown : cell;
        if (self->allLoaded())
          target->endLoading();
        else
          target->stopLoading();
      });
}

void YRKKuaiXunColView::scrollViewDidScroll(ui::ScrollView& view) { UIScrollView_LoadingFunc::loadingScrollViewDidScroll(view); }

void YRKKuaiXunColView::scrollViewDidEndDragging(ui::ScrollView& view, bool) {
  UIScrollView_LoadingFunc::loadingScrollViewDidEndDragging(view);
  auto* table = dynamic_cast<ui::TableView*>(&view);
  // Without sections there is no loading row, so the release can't start a request.
  if (!table || keys_.empty()) return;
  // True once the list is dragged past its end: content 1000 high in a frame of 400 gives a limit
  // of 600, so an offset of 601 loads more. Content shorter than the frame makes the limit
  // negative, so a release at offset 0 loads as well.
  if (view.contentOffset().y > view.contentSize().height - view.frame().height()) loadMore();
}

}  // namespace yrk
