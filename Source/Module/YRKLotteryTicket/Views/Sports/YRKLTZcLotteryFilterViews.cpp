/*
 * Builds the parts of a filter page: a folding row for one condition, a folding row with the list
 * of bankers, and a drawer that slides between two heights and lists the matches. The rows write
 * changes into the shared filter items and match models and pass taps on folding, switching and
 * marking to weakly held delegates. Folding works by clipping: the controls below the title exist
 * but are cut off until the box grows. The banker list and the drawer act as data source and
 * delegate of their own tables, so they must be owned by a shared pointer before they get a game.
 */
#include "YRKLTZcLotteryFilterViews.h"

#include <cmath>
#include <cstdlib>

#include "Foundation/Text.h"
#include "UIKit/PanGestureRecognizer.h"
#include "UIKit/Screen.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"
#include "YRKLTZcLotteryViews.h"

namespace yrk {

namespace YRKLTZcLotteryFilterViews_detail {

constexpr gfx::Color kBrown = gfx::Color::fromRGB(100, 75, 40);
constexpr gfx::Color kSand = gfx::Color::fromRGB(240, 215, 179);
constexpr gfx::Color kRowText = gfx::Color::fromRGB(75, 75, 75);
constexpr gfx::Color kSelectedGround = gfx::Color::fromRGB(54, 54, 54);

double screenWidth() { return ui::Screen::main().bounds().width(); }

YRKLTSportsLotteryImageCache& images() { return YRKLTSportsLotteryImageCache::sharedImageCache(); }
gfx::Image generalResizable(const std::string& name) {
  return images().resizeImageWithName(name, YRKLTSportsLotteryImageCache::imagesFolder());
}
gfx::Image general(const std::string& name) {
  return images().imageWithName(name, YRKLTSportsLotteryImageCache::imagesFolder());
}

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color colour,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  auto l = ui::makeLabel(frame, gfx::Font::systemFont(size), colour, text, alignment);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

// The selected ground takes the cell's bounds at this moment, so the constructors set the frame
// first.
void selectedGround(ui::TableViewCell& cell) {
  auto ground = std::make_shared<ui::View>(cell.bounds());
  ground->setBackgroundColor(kSelectedGround);
  cell.setSelectedBackgroundView(ground);
  cell.setBackgroundColor(gfx::Color::clear());
}

// The rows' box: the buttonbg look, as wide as the screen less the margins of a 320-point row.
std::shared_ptr<ui::ImageView> contentBox(const gfx::Rect& frame) {
  auto box = std::make_shared<ui::ImageView>(frame);
  box->setBackgroundColor(gfx::Color::fromRGB(255, 248, 236));
  box->layer()->setBorderWidth(1);
  box->layer()->setBorderColor(gfx::Color::fromRGB(214, 180, 132));
  box->layer()->setCornerRadius(4);
  box->setUserInteractionEnabled(true);
  // Folding depends on this: whatever lies below the box's current height is cut off instead of
  // drawn over the next row.
  box->setClipsToBounds(true);
  return box;
}
// On a 320-point screen this is 313 and listScale is exactly 1; at 375 it is 368 and the columns
// widen by 365 / 310, about 1.18.
double boxWidth() { return screenWidth() - 7; }
// The banker list's columns are drawn for 310 points and widen with the box.
double listScale() { return (boxWidth() - 3) / 310.0; }

// The tag tells the two bounds apart: 0 for the minimum, 1 for the maximum.
std::shared_ptr<ui::TextField> boundField(const gfx::Rect& frame, int64_t tag) {
  auto f = std::make_shared<ui::TextField>(frame);
  f->setKeyboardType(ui::KeyboardType::NumberPad);
  f->setTag(tag);
  f->setTextAlignment(gfx::TextAlignment::Center);
  f->setTextColor(kBrown);
  f->setFont(gfx::Font::systemFont(14));
  f->setBackgroundColor(gfx::Color::white());
  f->layer()->setBorderWidth(1);
  f->layer()->setBorderColor(kSand);
  return f;
}

// The leading digits of a field's text as a number, 0 without any.
int64_t leadingNumber(const std::string& text) {
  int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
    // Ends the loop before a long input can overflow. The result is at most 10,000,009, which also
    // fits the int used for formatting.
    if (v > 1'000'000) break;
  }
  return v;
}

}  // namespace YRKLTZcLotteryFilterViews_detail

namespace ZFV = YRKLTZcLotteryFilterViews_detail;

// ---------------------------------------------------------------- condition row

YRKLTZcLotteryFilterCell::YRKLTZcLotteryFilterCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setFrame({0, 0, ZFV::screenWidth(), kUnfoldedHeight});
  ZFV::selectedGround(*this);
  const double boxW = ZFV::boxWidth();
  // Starts at the folded height of 40; reloadLayout sets the real one once there is an item.
  content_ = ZFV::contentBox({4, 4, boxW, 40});
  contentView()->addSubview(content_);

  titleButton_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, boxW - 63, 40});
  titleButton_->addTarget([this](ui::Control&, const ui::Event*) {
    // The delegate is locked on each tap, so after it is gone the tap simply does nothing.
    if (auto d = delegate_.lock()) d->didExpandCell(*this);
  }, ui::ControlEvents::TouchUpInside);
  separator_ = std::make_shared<ui::View>(gfx::Rect{5, 39, boxW - 10, 1});
  separator_->setBackgroundColor(ZFV::kSand);
  titleLabel_ = ZFV::label({25, 10, 65, 20}, "", 14, ZFV::kBrown);
  indicator_ = std::make_shared<ui::ImageView>(gfx::Rect{5, 12, 15, 15});
  indicator_->setImage(ZFV::general("collapse@2x.png"));
  rangeLabel_ = ZFV::label({90, 10, 160, 20}, "", 13, gfx::Color::fromRGB(226, 8, 7), gfx::TextAlignment::Center);
  switch_ = std::make_shared<ui::Switch>(gfx::Rect{boxW - 73, 5, 60, 30});
  switch_->addTarget([this](ui::Control&, const ui::Event*) {
    if (auto d = delegate_.lock()) d->didEnableCell(*this, *switch_);
  }, ui::ControlEvents::ValueChanged);
  // The order matters, as later views lie on top. The title button covers the labels to take their
  // taps, and the switch comes last because the button reaches 10 points into it: with a box of
  // 313 the button ends at 250 and the switch starts at 240.
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{separator_, titleLabel_, indicator_, rangeLabel_, titleButton_, switch_})
    content_->addSubview(v);

  content_->addSubview(ZFV::label({25, 55, 40, 20}, "最小值", 13, ZFV::kBrown));
  content_->addSubview(ZFV::label({25, 90, 40, 20}, "最大值", 13, ZFV::kBrown));
  // Makes one stepper button and hangs it into the box. The tag is copied into the handler, so
  // onMaxMin learns both the bound and the direction from it.
  auto stepper = [this](const gfx::Rect& frame, bool plus, int64_t tag) {
    auto b = std::make_shared<ui::Button>(frame);
    b->setImage(ZFV::images().imageWithName(plus ? "icon_more@2x.png" : "icon_less@2x.png",
                                       YRKLTSportsLotteryImageCache::imagesFolder("SportsLottery")));
    b->setTag(tag);
    b->addTarget([this, tag](ui::Control&, const ui::Event*) { onMaxMin(tag); }, ui::ControlEvents::TouchUpInside);
    content_->addSubview(b);
    return b;
  };
  // The rows at y 50 and 85 lie below the folded height of 40 and inside the unfolded 125.
  minDec_ = stepper({100, 50, 25, 25}, false, kMinDec);
  minInc_ = stepper({215, 50, 25, 25}, true, kMinInc);
  maxDec_ = stepper({100, 85, 25, 25}, false, kMaxDec);
  maxInc_ = stepper({215, 85, 25, 25}, true, kMaxInc);
  minField_ = ZFV::boundField({135, 50, 70, 25}, 0);
  maxField_ = ZFV::boundField({135, 85, 70, 25}, 1);
  content_->addSubview(minField_);
  content_->addSubview(maxField_);
}

// A tag other than the three listed gives the button that lowers the minimum.
std::shared_ptr<ui::Button> YRKLTZcLotteryFilterCell::stepButton(int64_t tag) const {
  switch (tag) {
    case kMaxInc: return maxInc_;
    case kMaxDec: return maxDec_;
    case kMinInc: return minInc_;
    default: return minDec_;
  }
}

void YRKLTZcLotteryFilterCell::setFilterItem(const YRKLTZcLotteryFilterItemPtr& item) {
  // Only the title depends on which item it is. The rest is refreshed on each call, so setting the
  // same item again shows its changed values.
  if (item != item_) {
    item_ = item;
    titleLabel_->setText(item ? item->title() : "");
  }
  // Null clears the title but leaves the old numbers, and onMaxMin then ignores the steppers.
  if (!item_) return;
  minField_->setText(fnd::format("%d", static_cast<int>(item_->min())));
  maxField_->setText(fnd::format("%d", static_cast<int>(item_->max())));
  rangeLabel_->setText(fnd::format("%d - %d", static_cast<int>(item_->min()), static_cast<int>(item_->max())));
  reloadLayout();
  switch_->setOn(item_->enable());
}

// Reads item_ without a test, so an item must be set first.
void YRKLTZcLotteryFilterCell::reloadLayout() {
  const bool folded = item_->collapse();
  content_->setFrame({4, 4, ZFV::boxWidth(), folded ? 40.0 : 125.0});
  // The range stands in for the two fields while they are folded away, and only for a condition
  // that is switched on.
  rangeLabel_->setHidden(!folded || !item_->enable());
  separator_->setHidden(folded);
  // A quarter turn marks the unfolded state; the default transform turns the arrow back.
  indicator_->setTransform(folded ? gfx::AffineTransform() : gfx::AffineTransform::rotation(M_PI / 2));
}

void YRKLTZcLotteryFilterCell::onMaxMin(int64_t tag) {
  if (!item_) return;
  const bool minimum = tag == kMinInc || tag == kMinDec;
  ui::TextField& other = minimum ? *maxField_ : *minField_;
  // A value still being typed in the other field is settled first. If that field holds on to the
  // edit, the step is dropped.
  if (other.isEditing()) {
    other.resignFirstResponder();
    if (other.isEditing()) return;  // its value was refused: it stays in edit
  }
  ui::TextField& field = minimum ? *minField_ : *maxField_;
  // Steps from the text and not from the item, so a number typed but not yet taken over counts:
  // "12" and plus hand 13 to the item. An empty field counts as 0.
  const int64_t v = ZFV::leadingNumber(field.text());
  const int64_t step = (tag == kMinInc || tag == kMaxInc) ? 1 : -1;
  if (minimum) item_->setMin(v + step);
  else item_->setMax(v + step);
  // Reads the bound back from the item, so the field shows what the item holds and not what was
  // asked for.
  field.setText(fnd::format("%d", static_cast<int>(minimum ? item_->min() : item_->max())));
}

// ---------------------------------------------------------------- banker list

YRKLTZcLotteryFilterMarkItemCell::YRKLTZcLotteryFilterMarkItemCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  // Columns are given for a width of 310 and multiplied by k: order 0 to 50, home 90 to 150, VS to
  // 180, away to 240, options to 310.
  const double k = ZFV::listScale();
  setFrame({0, 0, 310 * k, kHeight});
  ZFV::selectedGround(*this);
  orderLabel_ = ZFV::label({0, 0, 50 * k, 30}, "", 14, ZFV::kRowText, gfx::TextAlignment::Center);
  homeLabel_ = ZFV::label({90 * k, 0, 60 * k, 30}, "", 14, ZFV::kRowText, gfx::TextAlignment::Right);
  auto vs = ZFV::label({150 * k, 0, 30 * k, 30}, "VS", 14, ZFV::kRowText, gfx::TextAlignment::Center);
  awayLabel_ = ZFV::label({180 * k, 0, 60 * k, 30}, "", 14, ZFV::kRowText, gfx::TextAlignment::Left);
  optionLabel_ = ZFV::label({240 * k, 0, 70 * k, 30}, "", 14, ZFV::kRowText, gfx::TextAlignment::Center);
  // Only the position is scaled; the button stays 20 by 20, so its round image is not stretched.
  markButton_ = std::make_shared<ui::Button>(gfx::Rect{60 * k, 4, 20, 20});
  markButton_->setTitle("胆");
  markButton_->titleLabel()->setFont(gfx::Font::systemFont(13));
  markButton_->setTitleColor(gfx::Color::fromRGB(163, 130, 79));
  markButton_->setTitleColor(gfx::Color::white(), ui::ControlState::Selected);
  markButton_->setBackgroundImage(ZFV::general("dan_normal@2x.png"));
  markButton_->setBackgroundImage(ZFV::general("dan_selected@2x.png"), ui::ControlState::Selected);
  markButton_->addTarget([this](ui::Control&, const ui::Event*) { onMark(); }, ui::ControlEvents::TouchUpInside);
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{orderLabel_, homeLabel_, vs, awayLabel_, optionLabel_, markButton_})
    contentView()->addSubview(v);
}

void YRKLTZcLotteryFilterMarkItemCell::setMatchModel(const YRKLTZcLotteryMatchModelPtr& match) {
  // Stored before the null test, so after null the old texts remain but onMark has no match to
  // change.
  match_ = match;
  if (!match) return;
  // Going through a number drops leading zeros: "01" shows as "1". A text without digits shows as
  // 0.
  orderLabel_->setText(std::to_string(std::strtoll(match->entity().orderNumber.c_str(), nullptr, 10)));
  homeLabel_->setText(match->entity().homeName);
  awayLabel_->setText(match->entity().awayName);
  optionLabel_->setText(YRKLTZcLotteryTransferCell::optionsText(*match));
  // A match without chosen options cannot become a banker, so its button is hidden.
  markButton_->setHidden(match->cathectic().empty());
  markButton_->setSelected(match->isMark());
}

void YRKLTZcLotteryFilterMarkItemCell::onMark() {
  auto d = delegate_.lock();
  // The question comes before the button flips, because shouldSelectedMark reads the button's
  // present state. Without a delegate the mark changes freely.
  if (!match_ || (d && !d->shouldSelectedMark(*this))) return;
  markButton_->setSelected(!markButton_->isSelected());
  // The button's new state is written to the model, so the next count of bankers includes it.
  match_->setMark(markButton_->isSelected());
}

YRKLTZcLotteryFilterMarkCell::YRKLTZcLotteryFilterMarkCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setFrame({0, 0, ZFV::screenWidth(), kUnfoldedHeight});
  ZFV::selectedGround(*this);
  content_ = ZFV::contentBox({4, 6, ZFV::boxWidth(), 39});
  contentView()->addSubview(content_);
  content_->addSubview(ZFV::label({25, 4, 65, 30}, "定胆", 14, ZFV::kBrown));
  indicator_ = std::make_shared<ui::ImageView>(gfx::Rect{5, 12, 15, 15});
  indicator_->setImage(ZFV::general("collapse@2x.png"));
  content_->addSubview(indicator_);
  titleButton_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, ZFV::boxWidth(), 39});
  titleButton_->addTarget([this](ui::Control&, const ui::Event*) {
    if (auto d = delegate_.lock()) d->didExpandMarkCell(*this);
  }, ui::ControlEvents::TouchUpInside);
  // Added last, over the label and the arrow, so a tap anywhere on the title bar reaches it.
  content_->addSubview(titleButton_);
}

void YRKLTZcLotteryFilterMarkCell::setGameEntity(const YRKLTZcLotteryGameEntityPtr& game) {
  game_ = game;
  // The first game builds the list and unfolds the row; later calls only reload. game_ is replaced
  // before that, as the reload reads its rows from it.
  if (markTable_) {
    markTable_->reloadData();
    return;
  }
  const double k = ZFV::listScale();
  auto header = std::make_shared<ui::View>(gfx::Rect{1, 40, 310 * k, 30});
  header->setBackgroundColor(gfx::Color::fromRGB(237, 217, 185));
  // The same 310-point columns as in the item rows; the header sits outside the table and does not
  // scroll with it.
  const struct {
    const char* title;
    double x, w;
  } columns[] = {{"场次", 0, 50}, {"设胆", 50, 45}, {"对阵", 95, 135}, {"选项", 240, 70}};
  for (const auto& c : columns)
    header->addSubview(ZFV::label({c.x * k, 0, c.w * k, 30}, c.title, 13, ZFV::kRowText, gfx::TextAlignment::Center));
  content_->addSubview(header);
  markTable_ = std::make_shared<ui::TableView>(gfx::Rect{0, 70, 310 * k, 420});
  markTable_->setBackgroundColor(gfx::Color::clear());
  markTable_->setAllowsSelection(false);
  markTable_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  markTable_->setBounces(false);
  // Needs the cell to be held by a shared pointer already, which is not yet so in the constructor;
  // that is one reason the table is built here.
  auto self = sharedAs<YRKLTZcLotteryFilterMarkCell>();
  markTable_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  markTable_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  content_->addSubview(markTable_);
  // The box clips, so the header and the list become visible only with this larger height.
  content_->setFrame({4, 6, ZFV::boxWidth(), 489});
  indicator_->setTransform(gfx::AffineTransform::rotation(M_PI / 2));
}

// Taking a mark away is always allowed. A new one needs fewer than kMostBankers marked matches:
// with one less than the limit it passes, at the limit it is refused. Without a game nothing can
// be marked.
bool YRKLTZcLotteryFilterMarkCell::shouldSelectedMark(YRKLTZcLotteryFilterMarkItemCell& cell) {
  if (cell.markButton()->isSelected()) return true;
  if (!game_ || !game_->matchModels()) return false;
  size_t marked = 0;
  for (const auto& m : *game_->matchModels()) marked += m->isMark();
  return marked < kMostBankers;
}

int64_t YRKLTZcLotteryFilterMarkCell::numberOfRowsInSection(ui::TableView&, int64_t) {
  return game_ && game_->matchModels() ? static_cast<int64_t>(game_->matchModels()->size()) : 0;
}

ui::TableViewCellPtr YRKLTZcLotteryFilterMarkCell::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = std::dynamic_pointer_cast<YRKLTZcLotteryFilterMarkItemCell>(
      table.dequeueReusableCellWithIdentifier("ZcFilterMarkItem"));
  if (!cell) {
    cell = std::make_shared<YRKLTZcLotteryFilterMarkItemCell>("ZcFilterMarkItem");
    // Set only on a new cell; a reused one was made here too and still has it.
    cell->setDelegate(std::static_pointer_cast<YRKLTZcLotteryFilterMarkItemCellDelegate>(sharedAs<YRKLTZcLotteryFilterMarkCell>()));
  }
  // game_ is not tested here, because without a game the row count is 0 and the table has no row
  // to ask for.
  cell->setMatchModel(game_->matchModelAtIndex(static_cast<size_t>(path.row)));
  return cell;
}

// ---------------------------------------------------------------- drawer

YRKLTZcLotteryFilterCathecticView::YRKLTZcLotteryFilterCathecticView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::white());
  const double W = ZFV::screenWidth();
  toggle_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, W, kHandleHeight});
  auto& home = ZFV::images();
  // The selected state means the drawer is up, so it shows the arrow down, and the normal state
  // the arrow up.
  toggle_->setImage(home.homeResizeImageWithName("moreUp.png"));
  toggle_->setImage(home.homeResizeImageWithName("moreDown.png"), ui::ControlState::Selected);
  toggle_->setTitle("选号详情");
  toggle_->setTitleColor(gfx::Color::fromRGB(185, 75, 35));
  toggle_->titleLabel()->setFont(gfx::Font::systemFont(14));
  toggle_->setTitleEdgeInsets({20, 0, 0, 20});
  toggle_->setImageEdgeInsets({0, 150, 20, 150});
  toggle_->addTarget([this](ui::Control&, const ui::Event*) { onToggle(); }, ui::ControlEvents::TouchUpInside);
  addSubview(toggle_);

  const gfx::Rect screen = ui::Screen::main().bounds();
  const double status = std::min(screen.width(), 20.0);
  // 420 points high, or on a low screen what is left after the bar, the status strip and the
  // handle, so the last rows can still be scrolled into view.
  table_ = std::make_shared<ui::TableView>(
      gfx::Rect{0, kHandleHeight, W, std::min(420.0, screen.height() - 44 - status - kHandleHeight)});
  table_->setBounces(false);
  table_->setAllowsSelection(false);
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, W, kRowHeight});
  header->setBackgroundColor(gfx::Color::fromRGB(216, 83, 32));
  const struct {
    const char* title;
    double x, w;
  } columns[] = {{"场次", 0, 70}, {"对阵", 70, 150}, {"选项", 230, 80}};
  for (const auto& c : columns)
    header->addSubview(ZFV::label({c.x, 0, c.w, kRowHeight}, c.title, 14, gfx::Color::white(), gfx::TextAlignment::Center));
  // As the table's own header view it scrolls away with the rows, unlike the header of the banker
  // list.
  table_->setTableHeaderView(header);
  addSubview(table_);

}

// Both setters call this, so the order in which they are used does not matter; the recognizer is
// made once.
void YRKLTZcLotteryFilterCathecticView::installPan() {
  // The drawer takes its drag once it lives in a shared pointer.
  if (pan_) return;
  pan_ = std::make_shared<ui::PanGestureRecognizer>([this](ui::GestureRecognizer& g) {
    auto& pan = static_cast<ui::PanGestureRecognizer&>(g);
    switch (pan.state()) {
      case ui::GestureRecognizerState::Began: panBegan(); break;
      case ui::GestureRecognizerState::Changed: {
        const double dy = pan.translationInView(superview().get()).y;
        // Set back to zero after each reading, so dy is the way since the last event. Without it,
        // readings of 10 and then 25 would move the drawer by 35 instead of 25.
        pan.setTranslation({0, 0}, superview().get());
        panChanged(dy);
        break;
      }
      case ui::GestureRecognizerState::Ended:
      // A cancelled drag is finished like an ended one, so the drawer does not stop halfway.
      case ui::GestureRecognizerState::Cancelled: panEnded(); break;
      default: break;
    }
  });
  ui::addGestureRecognizer(*this, pan_);
}

void YRKLTZcLotteryFilterCathecticView::setTopBoundBottomBound(uint64_t top, uint64_t bottom) {
  installPan();
  // An empty or reversed range is ignored and the old bounds stay; std::clamp in panChanged needs
  // the lower bound first.
  if (bottom <= top) return;
  topBound_ = top;
  bottomBound_ = bottom;
  // Taken from where the drawer stands now, so its frame should be set before the bounds.
  atTop_ = std::llround(frame().origin.y) == static_cast<long long>(top);
}

void YRKLTZcLotteryFilterCathecticView::setGameEntity(const YRKLTZcLotteryGameEntityPtr& game) {
  game_ = game;
  installPan();
  auto self = sharedAs<YRKLTZcLotteryFilterCathecticView>();
  table_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  table_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  table_->reloadData();
}

void YRKLTZcLotteryFilterCathecticView::moveTo(double y, bool animated) {
  gfx::Rect f = frame();
  f.origin.y = y;
  if (!animated) {
    setFrame(f);
    return;
  }
  // The animation holds the drawer weakly: it does not keep it alive, and if the drawer is gone
  // the block does nothing.
  auto weak = std::weak_ptr<ui::View>(sharedAs<ui::View>());
  ui::View::animate(kDuration, [weak, f] {
    if (auto v = weak.lock()) v->setFrame(f);
  });
}

void YRKLTZcLotteryFilterCathecticView::onToggle() {
  // The button's state leads here: it flips first, and the target follows from it.
  toggle_->setSelected(!toggle_->isSelected());
  atTop_ = toggle_->isSelected();
  moveTo(static_cast<double>(atTop_ ? topBound_ : bottomBound_), true);
}

void YRKLTZcLotteryFilterCathecticView::panBegan() { panStart_ = std::llround(frame().origin.y); }

void YRKLTZcLotteryFilterCathecticView::panChanged(double dy) {
  const double y = std::clamp(frame().origin.y + dy, static_cast<double>(topBound_), static_cast<double>(bottomBound_));
  // Not animated, so the drawer stays under the finger.
  moveTo(y, false);
}

void YRKLTZcLotteryFilterCathecticView::panEnded() {
  const double d = frame().origin.y - static_cast<double>(panStart_);
  // Measured from where the drag began. Further down than kSnap goes to the bottom, and a short
  // move up falls back to the bottom. A move up of kSnap or more goes to the top, as does a move
  // down of at most kSnap, including no move at all.
  atTop_ = !(d > kSnap || (d > -kSnap && d < 0));
  moveTo(static_cast<double>(atTop_ ? topBound_ : bottomBound_), true);
  // Brings the button in line with the drag, so the next tap moves the drawer to the other end.
  toggle_->setSelected(atTop_);
}

int64_t YRKLTZcLotteryFilterCathecticView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return game_ && game_->matchModels() ? static_cast<int64_t>(game_->matchModels()->size()) : 0;
}

ui::TableViewCellPtr YRKLTZcLotteryFilterCathecticView::cellForRowAtIndexPath(ui::TableView& table,
                                                                            const ui::IndexPath& path) {
  auto cell = std::dynamic_pointer_cast<YRKLTZcLotteryTransferCell>(table.dequeueReusableCellWithIdentifier("ZcFilterMarkItemCell"));
  // A new row is made only when the table has none to reuse; its texts come from the match set
  // below.
  if (!cell) cell = std::make_shared<YRKLTZcLotteryTransferCell>(101, "ZcFilterMarkItemCell");
  cell->setMatchModel(game_->matchModelAtIndex(static_cast<size_t>(path.row)));
  return cell;
}

}  // namespace yrk
