/*
 * Lists a dictionary of stock values as a two-column table, and also builds a separate news row
 * cell. A page jump or a setter supplies the detail and initExtendedData loads the labels;
 * loadUIData then makes the table, which calls back for the row count and the cells. Counting
 * prunes the detail dictionary and drawing indexes into what is left, so the count has to run
 * before cells are asked for. The news cell shares just the label helper with the page.
 */
#include "NewsNewStocksDetailViewController.h"

#include "Foundation/Bundle.h"
#include "Foundation/PropertyList.h"
#include "ThemeAddition.h"
#include "UIKit/Screen.h"

namespace yrk {

namespace NewsNewStocksDetailViewController_detail {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

// Strings pass through and numbers are formatted, so 12.5 reads "12.5". Anything else gives an
// empty string, which the row count takes as nothing to show.
std::string text(const fnd::Value& dict, const fnd::Value& key) {
  const fnd::Value v = dict[key.stringValue()];
  if (v.isString()) return v.str();
  if (v.isNumber()) return v.stringValue();
  return {};
}

std::shared_ptr<ui::Label> label(gfx::Color colour, double size, gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  return ui::makeLabel({}, gfx::Font::systemFont(size), colour, {}, alignment);
}

}  // namespace NewsNewStocksDetailViewController_detail

namespace NNSD = NewsNewStocksDetailViewController_detail;

// A missing or malformed file ends as an empty dictionary, so callers can index and count the
// result without a check; the page then has no rows.
fnd::Value NewsNewStocksDetailViewController::readTitles() {
  const auto path = fnd::Bundle::main().pathForResource("newstockconfig", "plist");
  if (!path) return fnd::Value::dictionary();
  const fnd::Value root = fnd::plist::readFile(*path);
  return root.isDictionary() ? root : fnd::Value::dictionary();
}

void NewsNewStocksDetailViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle(kTitle);
  setShowNav(true);
  bindNavigationPage(this);
  newsTitleDic_ = readTitles();
}

void NewsNewStocksDetailViewController::applyJumpArguments(const fnd::Value& arguments) {
  // The detail is copied, and an argument that is no dictionary leaves the present one in place.
  if (arguments["newsStockDic"].isDictionary()) newsStockDic_ = arguments["newsStockDic"].copy();
}

void NewsNewStocksDetailViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  view()->setBackgroundColor(gfx::Color::fromRGB(17, 20, 26));
  myTableView_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::Plain);
  myTableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  myTableView_->setSeparatorInset({});
  myTableView_->setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));
  myTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  auto self = sharedAs<NewsNewStocksDetailViewController>();
  myTableView_->setDataSource(self);
  myTableView_->setTableDelegate(self);
  view()->addSubview(myTableView_);
  NNSD::CNI::setBackBtn(*this);
}

void NewsNewStocksDetailViewController::receiveLowMemoryWarning() {
  YRKStockBaseViewController::receiveLowMemoryWarning();
  // Labels are read in initExtendedData and not in loadUIData, so a view loaded after this finds
  // both dictionaries empty.
  newsTitleDic_ = fnd::Value::dictionary();
  newsStockDic_ = fnd::Value::dictionary();
  myTableView_.reset();
}

int64_t NewsNewStocksDetailViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // Asking for the count changes the page's state: dropped keys are gone from newsStockDic_ and do
  // not return if labels are set later. A detail of six keys with one unlabelled and one blank
  // value shrinks to four.
  fnd::Value reduced = fnd::Value::dictionary();
  for (const fnd::Value& key : newsStockDic_.keys()) {
    if (NNSD::text(newsTitleDic_, key).empty() || NNSD::text(newsStockDic_, key).empty()) continue;
    reduced.set(key.stringValue(), newsStockDic_[key.stringValue()]);
  }
  newsStockDic_ = reduced;
  return int64_t(std::min(newsStockDic_.count(), newsTitleDic_.count()));
}

ui::TableViewCellPtr NewsNewStocksDetailViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                             const ui::IndexPath& indexPath) {
  auto cell = table.dequeueReusableCellWithIdentifier("NewsStockDetailCell");
  // A dequeued cell already has its colours and separator, and adding the line again would stack
  // views. The line ends at 43.2 + 0.8 = 44, the row height.
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Value1, "NewsStockDetailCell");
    cell->setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    auto line = std::make_shared<ui::View>(gfx::Rect{0, 43.2, ui::Screen::main().bounds().width(), 0.8});
    line->setBackgroundColor(gfx::Color::fromRGB(219, 220, 220));
    cell->contentView()->addSubview(line);
  }
  const auto keys = newsStockDic_.keys();
  // The sign is tested before the cast, since a negative row would turn into a huge size_t. A row
  // out of range still returns a cell, with its texts untouched.
  if (indexPath.row >= 0 && size_t(indexPath.row) < keys.size()) {
    const fnd::Value& key = keys[size_t(indexPath.row)];
    if (!key.stringValue().empty()) {
      if (auto left = cell->textLabel()) {
        left->setText(NNSD::text(newsTitleDic_, key));
        left->setTextAlignment(gfx::TextAlignment::Left);
        left->setTextColor(gfx::Color::fromRGB(172, 172, 172));
        left->setFont(gfx::Font::systemFont(13));
      }
      if (auto right = cell->detailTextLabel()) {
        right->setText(NNSD::text(newsStockDic_, key));
        right->setTextAlignment(gfx::TextAlignment::Right);
        right->setTextColor(gfx::Color::black());
        right->setFont(gfx::Font::systemFont(14));
      }
    }
  }
  return cell;
}

void NewsNewStocksDetailViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  table.deselectRowAtIndexPath(indexPath, false);
}

// ---- the plain news row ----

CMNewsTableViewCell::CMNewsTableViewCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setBackgroundColor(gfx::Color::clear());
  auto selected = std::make_shared<ui::View>();
  ThemeAddition::setThemeBackgroundColor(selected, 17);
  setSelectedBackgroundView(selected);
  titleLabel_ = NNSD::label(gfx::Color::white(), 15);
  titleLabel_->setNumberOfLines(0);
  titleLabel_->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  contentLabel_ = NNSD::label(kSubColor, 13);
  contentLabel_->setNumberOfLines(2);
  dateLabel_ = NNSD::label(kSubColor, 12, gfx::TextAlignment::Right);
  moreLabel_ = NNSD::label(gfx::Color{0.964, 0.596, 0.294}, 16, gfx::TextAlignment::Center);
  // This label alone gets a frame here, 40 wide and centred on the screen: x is 167.5 at 375
  // points. The others wait for the frame setters.
  moreLabel_->setFrame({ui::Screen::main().bounds().width() / 2 - 20, 5, 40, 20});
  moreLabel_->setText("更多");
  moreLabel_->setHidden(true);
  answerNum_ = NNSD::label(gfx::Color{0.63, 0.63, 0.63}, 12);
  broseNum_ = NNSD::label(gfx::Color{0.63, 0.63, 0.63}, 12, gfx::TextAlignment::Center);
  for (const auto& l : {titleLabel_, contentLabel_, dateLabel_, moreLabel_, answerNum_, broseNum_})
    contentView()->addSubview(l);
}

void CMNewsTableViewCell::setAllLabelGray() {
  // The reply and browse counts and the more mark keep their colours.
  for (const auto& l : {titleLabel_, contentLabel_, dateLabel_}) l->setTextColor(gfx::Color::gray());
}

void CMNewsTableViewCell::recoverColor() {
  // These must match the constructor's colours, as nothing saves them when the row is greyed.
  titleLabel_->setTextColor(gfx::Color::white());
  contentLabel_->setTextColor(kSubColor);
  dateLabel_->setTextColor(kSubColor);
}

}  // namespace yrk
