/*
 * Builds a dimmed overlay with a white card, fills its table with the changes of one match, and
 * shows or hides the whole. The longer setShowView stores the history and the texts, turns the
 * overlay on, and lets reloadData copy the history into rows_ and size the card to it. The table
 * then reads rows_ through numberOfRowsInSection and cellForRowAtIndexPath. Closing parks the card
 * above the top edge and empties rows_. Instances have to come from initWithFrame, because build
 * makes the widgets that the other methods use.
 */
#include "YRKLTLcLotteryScoreChangeListView.h"

#include "UIKit/ImageView.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTLcLotteryScoreChangeListView_detail {
constexpr gfx::Color kLine = gfx::Color::fromRGB(200, 190, 180);
// Bottom edge at -160 + 159 = -1, just above the overlay's top. The x and width equal those of the
// open card, so it moves straight down and up.
constexpr gfx::Rect kParked{25, -160, 270, 159};
std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, const gfx::Font& font, gfx::Color color) {
  return YRKLTUIUtil::createLabelWithFrame(frame, text, color, font);
}
}  // namespace YRKLTLcLotteryScoreChangeListView_detail

namespace lcs = YRKLTLcLotteryScoreChangeListView_detail;

YRKLTLcLotteryScoreChangeListCell::YRKLTLcLotteryScoreChangeListCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setBackgroundColor(gfx::Color::clear());
  auto selected = std::make_shared<ui::View>(gfx::Rect{});
  selected->setBackgroundColor(gfx::Color::fromRGB(54, 54, 54));
  setSelectedBackgroundView(selected);
  rqsLabel_ = YRKLTUIUtil::createLabelWithFrame({0, 0, 50, 20}, "", gfx::Color::gray(), gfx::Font::systemFont(14));
  rqsLabel_->setTextAlignment(gfx::TextAlignment::Right);
  imageView1_ = std::make_shared<ui::ImageView>(gfx::Rect{52, 2, 10, 15});
  timeLabel_ = YRKLTUIUtil::createLeftAlignLabelWithFrame({80, 0, 150, 20}, "", gfx::Color::gray(), gfx::Font::systemFont(14));
  contentView()->addSubview(rqsLabel_);
  contentView()->addSubview(imageView1_);
  contentView()->addSubview(timeLabel_);
}

// build calls shared_from_this, which needs a shared_ptr that already owns the view, so it can't
// run in the constructor.
std::shared_ptr<YRKLTLcLotteryScoreChangeListView> YRKLTLcLotteryScoreChangeListView::initWithFrame(const gfx::Rect& frame) {
  auto view = std::make_shared<YRKLTLcLotteryScoreChangeListView>(frame);
  view->build();
  return view;
}

YRKLTLcLotteryScoreChangeListView::YRKLTLcLotteryScoreChangeListView(const gfx::Rect& frame) : ui::View(frame) {}

void YRKLTLcLotteryScoreChangeListView::build() {
  setBackgroundColor(gfx::Color::black().withAlpha(0.6));
  // Hidden and fully transparent matches showView_ being false, so the first opening has something
  // to fade in from.
  setHidden(true);
  setAlpha(0);
  contentView_ = std::make_shared<ui::View>(lcs::kParked);
  contentView_->setBackgroundColor(gfx::Color::white());
  contentView_->layer()->setCornerRadius(3);
  contentView_->setClipsToBounds(true);
  addSubview(contentView_);
  const gfx::Font bold = gfx::Font::boldSystemFont(20);
  homeLabel_ = lcs::label({15, 10, 100, 30}, "", bold, gfx::Color::black());
  awayLabel_ = lcs::label({155, 10, 100, 30}, "", bold, gfx::Color::black());
  contentView_->addSubview(homeLabel_);
  contentView_->addSubview(lcs::label({115, 10, 40, 30}, "VS", bold, gfx::Color::black()));
  contentView_->addSubview(awayLabel_);
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{15, 45, 240, 97});
  tableView_->setRowHeight(20);
  tableView_->layer()->setBorderWidth(1);
  tableView_->layer()->setBorderColor(lcs::kLine);
  tableView_->setSeparatorColor(lcs::kLine);
  tableView_->setSeparatorInset({});
  tableView_->setBounces(false);
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, 240, 22});
  isTotalLabel_ = lcs::label({0, 0, 70, 22}, "让分", gfx::Font::systemFont(14), lcs::kLine);
  header->addSubview(isTotalLabel_);
  header->addSubview(lcs::label({80, 0, 160, 22}, "更新时间", gfx::Font::systemFont(14), lcs::kLine));
  header->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({0, 21, 240, 1}, lcs::kLine));
  tableView_->setTableHeaderView(header);
  tableView_->setDataSource(std::static_pointer_cast<YRKLTLcLotteryScoreChangeListView>(shared_from_this()));
  tableView_->setTableDelegate(std::static_pointer_cast<YRKLTLcLotteryScoreChangeListView>(shared_from_this()));
  contentView_->addSubview(tableView_);
}

void YRKLTLcLotteryScoreChangeListView::setShowView(bool show, const std::string& homeTeam, const std::string& awayTeam,
                                                    const YRKLTLcLotteryChangeListPtr& list, uint64_t matchId,
                                                    bool isTotal) {
  // The state is stored before the short setShowView runs, since hiding there drops changeList_
  // again. If the overlay is already open, that call returns at once, and reloadData alone brings
  // in the new match's rows.
  changeList_ = list;
  matchId_ = matchId;
  homeLabel_->setText(homeTeam);
  awayLabel_->setText(awayTeam);
  isTotalLabel_->setText(isTotal ? "总分" : "让分");
  setShowView(show);
  reloadData();
}

void YRKLTLcLotteryScoreChangeListView::setShowView(bool show) {
  // A repeated call with the same state starts no second animation.
  if (show == showView_) return;
  showView_ = show;
  auto self = std::static_pointer_cast<YRKLTLcLotteryScoreChangeListView>(shared_from_this());
  if (show) {
    setHidden(false);
    ui::View::animate(0.3, [self] { self->setAlpha(1); });
    return;
  }
  ui::View::animate(
      0.2,
      [self] {
        self->setAlpha(0);
        self->contentView_->setFrame(lcs::kParked);
      },
      [self](bool) {
        // If the overlay is opened again within the 0.2 seconds, showView_ is true by now and the
        // view has to stay visible.
        if (!self->showView_) self->setHidden(true);
      });
  // The rows go at once, while the card is still sliding out.
  changeList_.reset();
  rows_.clear();
  tableView_->reloadData();
}

void YRKLTLcLotteryScoreChangeListView::reloadData() {
  // No history gives an empty list. Row count and cells both read rows_, so they agree with each
  // other between reloads.
  rows_ = changeList_ ? changeList_->changeList() : std::vector<std::shared_ptr<YRKLTLcLotteryChangeListItem>>{};
  const size_t n = rows_.size();
  // Height of the row area: 20 for no row or one, 60 for three, 100 from five upward.
  const double a = n == 0 ? 20 : n <= 5 ? 20.0 * static_cast<double>(n) : 100;
  const double H = bounds().height();
  auto self = std::static_pointer_cast<YRKLTLcLotteryScoreChangeListView>(shared_from_this());
  ui::View::animate(
      0.2,
      [self, a, H] {
        // The table starts at 45 and adds its 22 point header to the rows, which leaves 17 points
        // below it in the card. Three rows give a = 60, a card of 144 and a table of 82; in a view
        // 480 high the card's y is (480 - 144) / 2 = 168.
        self->contentView_->setFrame({25, (H - (a + 84)) / 2, 270, a + 84});
        self->tableView_->setFrame({15, 45, 240, a + 22});
      },
      [self](bool) { self->tableView_->reloadData(); });
  tableView_->reloadData();
}

void YRKLTLcLotteryScoreChangeListView::touchesEnded(const ui::TouchSet& touches, const ui::Event* event) {
  ui::View::touchesEnded(touches, event);
  setShowView(false);
}

int64_t YRKLTLcLotteryScoreChangeListView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(rows_.size());
}

ui::TableViewCellPtr YRKLTLcLotteryScoreChangeListView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = std::dynamic_pointer_cast<YRKLTLcLotteryScoreChangeListCell>(table.dequeueReusableCellWithIdentifier("ChangeListCell"));
  if (!cell) cell = std::make_shared<YRKLTLcLotteryScoreChangeListCell>("ChangeListCell");
  // A row that rows_ no longer has gets a cell without new content instead of a read past the end.
  if (ip.row < 0 || static_cast<size_t>(ip.row) >= rows_.size()) return cell;
  const auto& item = rows_[static_cast<size_t>(ip.row)];
  cell->rqsLabel()->setText(item->data);
  cell->timeLabel()->setText(item->time);
  auto& images = YRKLTSportsLotteryImageCache::sharedImageCache();
  if (item->trend == 1) {
    cell->rqsLabel()->setTextColor(gfx::Color::fromRGB(215, 10, 0));
    cell->imageView()->setImage(images.sportsLotteryImageWithName("uparrow@2x.png"));
  } else if (item->trend == -1) {
    cell->rqsLabel()->setTextColor(gfx::Color::fromRGB(60, 80, 160));
    cell->imageView()->setImage(images.sportsLotteryImageWithName("downarrow@2x.png"));
  } else if (item->trend == 0) {
    // A reused cell may still carry the color and arrow of its former row, so a line that didn't
    // move resets both.
    cell->rqsLabel()->setTextColor(gfx::Color::gray());
    cell->imageView()->setImage({});
  }
  return cell;
}

}  // namespace yrk
