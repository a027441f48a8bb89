/*
 * Shows the Poker3 bet pages, numbered 0 to 10, and keeps what is picked on each. Two panels serve
 * all the pages: one of ranks, and one of suits for pages 2 and 4; getCurPanelView() relabels the
 * right one and reloads its picks from theAllData_. A tap comes back as a notification, is stored
 * as a flag and renews the totals, and the bet button checks or fills the picks before it calls
 * the delegate. getPoker3BetData() hands the picks over as nodes, and modifyNode() turns an
 * existing line back into picks. Views must come from make(), which adds the observer, the scroll
 * delegate and the first panel.
 */
#include "YRKLTPoker3BetView.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "YRKLTBallGameRules.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTDigitalTicketData.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTPoker3BetView_detail {

// Each all-in-one item has the tag after its panel's last single item: ranks take 3000 to 3012 and
// suits 3000 to 3003.
constexpr int64_t kAllRank = 3013;
constexpr int64_t kAllSuit = 3004;

// Rounded up so that a fraction of a point does not cut the text. The font size must stay the same
// as in createGameTitle().
double textWidth(const std::string& text) { return std::ceil(gfx::measureText(text, gfx::Font::systemFont(12)).width); }

// The length of a page's flag list: thirteen ranks and the all item make 14, page 1 has twelve
// items and the all item, the suit pages four and the all item, and pages 5 to 10 thirteen ranks
// alone.
size_t flagCount(int page) {
  switch (page) {
    case 0:
    case 3: return 14;
    case 1: return 13;
    case 2:
    case 4: return 5;
    default: return 13;
  }
}

bool suitPage(int page) { return page == 2 || page == 4; }

// Whether the rank panel hides `tag` on `page`.
bool hiddenOn(int page, int64_t tag) {
  if (suitPage(page)) return false;
  // Page 1 has one item fewer, so the thirteenth rank item is hidden there.
  if (tag == 3012) return page == 1;
  if (tag == kAllRank) return page >= 5;
  return false;
}

// The play code an item of `page` carries in the hand-over.
int codeOf(int page, int64_t tag) {
  // The all item's tag depends on the panel: 3004 is the all item among the suits but an ordinary
  // rank on the other pages.
  const bool all = suitPage(page) ? tag == kAllSuit : tag == kAllRank;
  return YRKLTPoker3Util::convertPoker3PageTypeToGameType(page, !all);
}

gfx::Image picture(const std::string& name) { return YRKLTPoker3Pictures::imageNamed(name); }

}  // namespace YRKLTPoker3BetView_detail

namespace P3B = YRKLTPoker3BetView_detail;

// ---- panels ----

YRKLTPoker3SubView::YRKLTPoker3SubView(const gfx::Rect& frame, int pageType) : ui::View(frame), pageType_(pageType) {
  setBackgroundColor(gfx::Color::clear());
}

std::shared_ptr<ui::TextField> YRKLTPoker3SubView::createGameTitle(const gfx::Rect& frame, const std::string& text) {
  auto field = std::make_shared<ui::TextField>(frame);
  field->setText(text);
  field->setFont(gfx::Font::systemFont(12));
  field->setTextColor(gfx::Color::fromRGB(60, 181, 226));
  field->setBackgroundColor(gfx::Color::clear());
  field->layer()->setContents(P3B::picture("poker3GameButtonBG.png").stretchable({18, 23, 18, 23}));
  field->layer()->setContentsGravity(ui::ContentsGravity::Resize);
  // The text starts 5 points in.
  field->setLeftView(std::make_shared<ui::View>(gfx::Rect{0, 0, 5, frame.height()}));
  field->setLeftViewMode(ui::TextFieldViewMode::Always);
  // A caption, never edited: it takes no touches (a disabled field would grey its text).
  field->setUserInteractionEnabled(false);
  return field;
}

std::shared_ptr<ui::TextField> YRKLTPoker3SubView::caption(int64_t tag) const {
  auto it = labels_.find(tag);
  return it == labels_.end() ? nullptr : it->second;
}

// Creates the caption on first use and afterwards only changes its text and frame. Without a y the
// caption keeps its height on the page, so a page switch can change the text alone. The width is
// the text plus 10 points, of which the left inset takes 5.
void YRKLTPoker3SubView::setLabel(int64_t tag, const std::string& text, double x, std::optional<double> y) {
  auto& l = labels_[tag];
  if (!l) {
    l = createGameTitle({x, y.value_or(0), P3B::textWidth(text) + 10, 20}, text);
    l->setTag(tag);
    addSubview(l);
  }
  l->setText(text);
  l->setFrame({x, y.value_or(l->frame().y()), P3B::textWidth(text) + 10, 20});
}

void YRKLTPoker3SubView::switchSubView(int pageType) { pageType_ = pageType; }

std::shared_ptr<YRKLTPoker3ItemView> YRKLTPoker3SubView::item(int64_t tag) const {
  auto it = items_.find(tag);
  return it == items_.end() ? nullptr : it->second;
}

// Values are matched by position, the one for tag 3000 first. Without values, or past the end of a
// short list, an item shows "-", so figures of an earlier page do not linger.
void YRKLTPoker3SubView::updateMissData(const std::optional<std::vector<std::string>>& values) {
  for (int64_t tag : itemTags()) {
    const size_t at = static_cast<size_t>(tag - 3000);
    item(tag)->updateMissText(values && at < values->size() ? (*values)[at] : "-");
  }
}

YRKLTPoker3NumberSubView::YRKLTPoker3NumberSubView(const gfx::Rect& frame, int pageType)
    : YRKLTPoker3SubView(frame, pageType) {
  const double s = frame.width();  // the screen's width: the view spans it
  const auto& labels = YRKLTPoker3Util::getCurCommonPanelString(0);
  const auto& titles = YRKLTPoker3Util::betViewNumber(0);
  setLabel(4000, labels[0], 9, 0);
  // Neighbours overlap by 2 points so that their borders fall together. At a width of 320, w is
  // 308 / 4 = 77 and the columns start at 9, 84, 159 and 234; the last ends at 311, leaving 9
  // points on the right too.
  const double w = std::round((s - 12) / 4);
  double x = 9, y = 26, bottom = 0;
  for (int i = 0; i < 13; ++i) {
    // Thirteen items make rows of 4, 4, 4 and 1, starting at y 26, 109, 192 and 275, so the last
    // row ends at 360.
    if (i && i % 4 == 0) {
      x = 9;
      y += 85 - 2;
    }
    auto it = std::make_shared<YRKLTPoker3ItemView>(gfx::Rect{x, y, w, 85}, 4, titles[static_cast<size_t>(i)], gfx::Color::white(),
                                                    6400, i == 0, 1000, 3000 + i);
    items_[3000 + i] = it;
    addSubview(it);
    x += w - 2;
    bottom = y + 85;
  }
  setLabel(4001, labels[1], 9, bottom + 18);
  auto all = std::make_shared<YRKLTPoker3ItemView>(gfx::Rect{9, labels_[4001]->frame().maxY() + 6, s - 18, 55}, 6, "豹子包选",
                                                   gfx::Color::white(), 500, false, 1001, P3B::kAllRank);
  items_[P3B::kAllRank] = all;
  addSubview(all);
  // Comes last because it changes both captions and all the items, which must exist by then. It
  // also puts in the titles and amounts of the page asked for, in place of the starting ones
  // above.
  switchSubView(pageType);
}

// Hidden items are included, so callers that count or hand over picks must leave those out
// themselves.
std::vector<int64_t> YRKLTPoker3NumberSubView::itemTags() const {
  std::vector<int64_t> tags;
  for (int64_t t = 3000; t <= P3B::kAllRank; ++t) tags.push_back(t);
  return tags;
}

void YRKLTPoker3NumberSubView::switchSubView(int p) {
  YRKLTPoker3SubView::switchSubView(p);
  const auto& labels = YRKLTPoker3Util::getCurCommonPanelString(p);
  // A page without captions leaves the panel as it was.
  if (labels.empty()) return;
  setLabel(4000, labels[0], 9);
  labels_[4001]->setHidden(p >= 5);
  // 378 is the end of the fourth row, 360, plus 18. Page 1 has only three rows, so the caption
  // moves up by 85 to 293, and the all item below moves with it from 404 to 319.
  if (p < 5) setLabel(4001, labels[1], 9, p == 1 ? 293 : 378);
  item(3012)->setHidden(p == 1);
  auto all = item(P3B::kAllRank);
  all->setHidden(!(p == 0 || p == 1 || p == 3));
  all->setFrame({all->frame().x(), p == 1 ? 319.0 : 404.0, all->frame().width(), all->frame().height()});
  const auto& titles = YRKLTPoker3Util::betViewNumber(p);
  // Titles are set only if there is one for each flag of the page; otherwise the old ones stay.
  if (titles.size() == P3B::flagCount(p)) {
    size_t next = 0;
    for (int64_t tag = 3000; tag <= P3B::kAllRank && next < titles.size(); ++tag) {
      // Tag 3012 is hidden on page 1 and uses up no title: titles 0 to 11 go to tags 3000 to 3011,
      // and title 12 goes to the all item at 3013.
      if (p == 1 && tag == 3012) continue;
      if (p >= 5 && tag == P3B::kAllRank) break;
      item(tag)->updateButtonTitle(titles[next++]);
    }
  }
  // The same items serve many pages, so their amounts must be renewed on each switch or the bonus
  // line would use another page's prize. The all item's code is the single code plus one.
  const int single = YRKLTPoker3Util::convertPoker3PageTypeToGameType(p, true);
  for (int64_t tag = 3000; tag < P3B::kAllRank; ++tag) item(tag)->thePoker3Node().amount = YRKLTPoker3Util::betViewAmount(single);
  if (p < 5) all->thePoker3Node().amount = YRKLTPoker3Util::betViewAmount(single + 1);
}

YRKLTPoker3SuitSubView::YRKLTPoker3SuitSubView(const gfx::Rect& frame, int pageType) : YRKLTPoker3SubView(frame, pageType) {
  const double s = frame.width();  // the screen's width: the view spans it
  const auto& labels = YRKLTPoker3Util::getCurCommonPanelString(pageType);
  const int single = YRKLTPoker3Util::convertPoker3PageTypeToGameType(pageType, true);
  setLabel(4000, labels[0], 7, 0);
  // Two columns, again with an overlap of 2 points. At a width of 320, w is 154, so the columns
  // start at 7 and 159.
  const double w = std::round((s - 12) / 2);
  static const char* const letters[] = {"S", "R", "P", "D"};
  double bottom = 0;
  for (int i = 0; i < 4; ++i) {
    // The remainder of i gives the column and the quotient the row: item 3 lies in the second
    // column at y 26 + 83 = 109. The all item then ends at 287, inside the panel's 307.
    const double x = 7 + (i % 2) * (w - 2), y = 26 + (i / 2) * (85 - 2);
    auto it = std::make_shared<YRKLTPoker3ItemView>(gfx::Rect{x, y, w, 85}, 5, letters[i], std::nullopt,
                                                    YRKLTPoker3Util::betViewAmount(single), i == 0, single, 3000 + i);
    items_[3000 + i] = it;
    addSubview(it);
    bottom = y + 85;
  }
  setLabel(4001, "同花顺包选 ∙ 奖金535元", 6, bottom + 12);
  auto all = std::make_shared<YRKLTPoker3ItemView>(gfx::Rect{6, labels_[4001]->frame().maxY() + 6, frame.width() - 15, 55}, 6,
                                                   labels[2], gfx::Color::fromRGB(70, 70, 70),
                                                   YRKLTPoker3Util::betViewAmount(single + 1), false, single + 1, P3B::kAllSuit);
  items_[P3B::kAllSuit] = all;
  addSubview(all);
  switchSubView(pageType);
}

void YRKLTPoker3SuitSubView::switchSubView(int p) {
  YRKLTPoker3SubView::switchSubView(p);
  const auto& labels = YRKLTPoker3Util::getCurCommonPanelString(p);
  // This panel needs three texts: the heading of the singles, the heading of the all item and the
  // all item's own title. With fewer it stays unchanged.
  if (labels.size() < 3) return;
  setLabel(4000, labels[0], 7);
  setLabel(4001, labels[1], 6);
  item(P3B::kAllSuit)->updateButtonTitle(labels[2]);
  const int single = YRKLTPoker3Util::convertPoker3PageTypeToGameType(p, true);
  for (int64_t tag = 3000; tag < P3B::kAllSuit; ++tag) item(tag)->thePoker3Node().amount = YRKLTPoker3Util::betViewAmount(single);
  item(P3B::kAllSuit)->thePoker3Node().amount = YRKLTPoker3Util::betViewAmount(single + 1);
}

// ---- the bet view ----

YRKLTPoker3BetView::YRKLTPoker3BetView(const gfx::Rect& frame, int type) : CMView(frame), page_(type) {
  // Each page has its own flags under its number as text, so picks made on one page are still
  // there after a visit to another.
  for (int p = 0; p <= 10; ++p) theAllData_[std::to_string(p)] = std::vector<int>(P3B::flagCount(p), 0);
  const double w = frame.width(), h = frame.height();
  const double s = frame.width();  // the screen's width: the view spans it
  setBackgroundColor(gfx::Color::clear());
  auto trend = YRKLTUIUtil::createButton({w - 88, 40, 88, 35}, [this](ui::Control&, const ui::Event*) { onButton(8003); },
                                         YRKLTUIUtil::ButtonLook{"走势分析", gfx::Font::systemFont(15), gfx::Color::fromRGB(8, 67, 23),
                                                                 std::nullopt, P3B::picture("poker3HistoryResultBtn.png"),
                                                                 gfx::Image(), 8003});
  // Added before bgView_ and so covered by it. The button comes into view when scrollView() slides
  // the background down.
  addSubview(trend);

  bgView_ = std::make_shared<ui::View>(bounds());
  bgView_->setBackgroundColor(gfx::Color::clear());
  bgView_->addSubview(YRKLTUIUtil::createImageView(bounds(), P3B::picture("poker3MainBG.png")));
  addSubview(bgView_);
  // Starts at 15 and is h - 62 high, so it ends at h - 47, where the bottom bar begins.
  scroll_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 15, w, h - 62});
  scroll_->setBackgroundColor(gfx::Color::clear());
  bgView_->addSubview(scroll_);

  // Lies over the lowest 20 points of the scrolling area, just above the bar, and is hidden while
  // there is no bonus to tell.
  priceBackView_ = std::make_shared<ui::View>(gfx::Rect{0, h - 67, w, 20});
  priceBackView_->setBackgroundColor(gfx::Color::fromRGB(0, 0, 0, 0.6));
  priceBackView_->setHidden(true);
  priceInfoLabel_ = YRKLTUIUtil::createLabelWithFrame({0, 0, w, 20}, "", gfx::Color::white(), gfx::Font::systemFont(12));
  priceInfoLabel_->setBackgroundColor(gfx::Color::clear());
  priceInfoLabel_->setTextAlignment(gfx::TextAlignment::Center);
  priceBackView_->addSubview(priceInfoLabel_);
  bgView_->addSubview(priceBackView_);

  auto bar = YRKLTUIUtil::createImageView({0, h - 47, w, 47}, P3B::picture("poker3Buttom.png"));
  // Image views ignore touches by default, and the buttons inside the bar would then get none.
  bar->setUserInteractionEnabled(true);
  auto clear = YRKLTUIUtil::createButton({10, 6, 61, 34}, [this](ui::Control&, const ui::Event*) { onButton(8000); },
                                         YRKLTUIUtil::ButtonLook{"清空", gfx::Font::systemFont(18), gfx::Color::white(), std::nullopt,
                                                                 P3B::picture("poker3Clear.png"), gfx::Image(), 8000});
  clear->setBackgroundImage(P3B::picture("poker3ClearHighLight.png"), ui::ControlState::Highlighted);
  auto bet = YRKLTUIUtil::createButton({w - 77, 4, 67, 39}, [this](ui::Control&, const ui::Event*) { onButton(8001); },
                                       YRKLTUIUtil::ButtonLook{"下注", gfx::Font::systemFont(18), gfx::Color::white(), std::nullopt,
                                                               P3B::picture("poker3Bet.png"), gfx::Image(), 8001});
  bet->setBackgroundImage(P3B::picture("poker3BetHighLight.png"), ui::ControlState::Highlighted);
  selectCountLabel_ = YRKLTUIUtil::createLabelWithFrame({(s - 100) / 2, 1, 100, 23}, "已选0注", gfx::Color::fromRGB(74, 157, 187),
                                                        gfx::Font::systemFont(13));
  selectTotalMoneyLabel_ = YRKLTUIUtil::createLabelWithFrame({(s - 100) / 2, 20, 100, 23}, "共0元",
                                                             gfx::Color::fromRGB(200, 202, 201), gfx::Font::systemFont(14));
  for (auto& l : {selectCountLabel_, selectTotalMoneyLabel_}) {
    l->setBackgroundColor(gfx::Color::clear());
    l->setTextAlignment(gfx::TextAlignment::Center);
  }
  bar->addSubview(clear);
  bar->addSubview(bet);
  bar->addSubview(selectCountLabel_);
  bar->addSubview(selectTotalMoneyLabel_);
  bgView_->addSubview(bar);

  auto toggle = YRKLTUIUtil::createButton({(s - 50) / 2, 0, 50, 25}, [this](ui::Control&, const ui::Event*) { onButton(8002); },
                                          YRKLTUIUtil::ButtonLook{std::nullopt, std::nullopt, std::nullopt, gfx::Color::clear(),
                                                                  gfx::Image(), gfx::Image(), 8002});
  // A clear button at the top edge, added after the scroll view because the two overlap between y
  // 15 and 25 and the tap has to reach the button.
  bgView_->addSubview(toggle);

  // The swipes sit on the background, so they move with it. setPanelsScroll() decides whether they
  // or the panel's own scrolling receive a stroke.
  recognizer1_ = std::make_shared<ui::SwipeGestureRecognizer>([this](ui::GestureRecognizer&) { swipedUp(); });
  recognizer1_->setDirection(ui::SwipeGestureRecognizerDirection::Up);
  recognizer2_ = std::make_shared<ui::SwipeGestureRecognizer>([this](ui::GestureRecognizer&) { scrollView(true); });
  recognizer2_->setDirection(ui::SwipeGestureRecognizerDirection::Down);
  ui::addGestureRecognizer(*bgView_, recognizer1_);
  ui::addGestureRecognizer(*bgView_, recognizer2_);
}

// The observer and the delegate need a shared pointer to the view, which does not exist while the
// constructor runs, so they are set here. The block holds the view weakly, so the notification
// centre does not keep it alive.
std::shared_ptr<YRKLTPoker3BetView> YRKLTPoker3BetView::make(const gfx::Rect& frame, int type) {
  auto view = CMView::create<YRKLTPoker3BetView>(frame, type);
  std::weak_ptr<YRKLTPoker3BetView> weak = view;
  fnd::NotificationCenter::defaultCenter().addObserver(view, kNotificationPoker3Item, nullptr, [weak](const fnd::Notification& n) {
    auto self = weak.lock();
    auto item = std::dynamic_pointer_cast<YRKLTPoker3ItemView>(n.object);
    if (self && item) self->itemTapped(*item);
  });
  view->scroll_->setAlwaysBounceVertical(true);
  view->scroll_->setDelegate(view);
  view->getCurPanelView();
  return view;
}

YRKLTPoker3BetView::~YRKLTPoker3BetView() { fnd::NotificationCenter::defaultCenter().removeObserver(this); }

// Brings the screen in line with page_. Panels are built on first use and then kept. The panel
// must be relabelled before its items are selected and the totals worked out, because the totals
// read the amounts that switchSubView() sets.
void YRKLTPoker3BetView::getCurPanelView() {
  const double w = bounds().width();
  if (P3B::suitPage(page_)) {
    if (!panelSuit_) {
      panelSuit_ = std::make_shared<YRKLTPoker3SuitSubView>(gfx::Rect{0, 0, w, 307}, page_);
      scroll_->addSubview(panelSuit_);
    }
    curPanel_ = panelSuit_;
  } else {
    // Each height is the end of the last item plus 40 points: 404 + 55 + 40 = 499 with the all
    // item under four rows, 319 + 55 + 40 = 414 on page 1, and 360 + 40 = 400 without an all item.
    const double h = page_ == 0 || page_ == 3 ? 499 : page_ == 1 ? 414 : 400;
    if (!panelNumber_) {
      panelNumber_ = std::make_shared<YRKLTPoker3NumberSubView>(gfx::Rect{0, 0, w, h}, page_);
      scroll_->addSubview(panelNumber_);
    }
    panelNumber_->setFrame({0, 0, w, h});
    curPanel_ = panelNumber_;
  }
  // Either panel may not have been built yet, hence the checks.
  if (panelNumber_) panelNumber_->setHidden(curPanel_ != panelNumber_);
  if (panelSuit_) panelSuit_->setHidden(curPanel_ != panelSuit_);
  scroll_->setContentSize(curPanel_->frame().size);
  curPanel_->switchSubView(page_);
  const auto& flags = theAllData_[std::to_string(page_)];
  for (int64_t tag : curPanel_->itemTags()) {
    const size_t at = indexOf(tag);
    // The panel still carries the previous page's selection, so every item is set on or off.
    // Hidden items and those without a flag are switched off and cannot carry a pick over.
    const bool on = !P3B::hiddenOn(page_, tag) && at < flags.size() && flags[at] == 1;
    curPanel_->item(tag)->selectItem(on ? 1 : 0);
  }
  updateCurPageWithMissData();
  updateAmountDisplay();
}

// Turns a tag into its place in the page's flags. On page 1 tag 3012 has none and the all item
// takes 12; on pages 0 and 3 the all item takes 13. SIZE_MAX means no flag and fails the callers'
// test against the list's size.
size_t YRKLTPoker3BetView::indexOf(int64_t tag) const {
  if (tag == P3B::kAllRank && !P3B::suitPage(page_)) return page_ == 1 ? 12 : page_ >= 5 ? SIZE_MAX : 13;
  if (page_ == 1 && tag == 3012) return SIZE_MAX;
  return static_cast<size_t>(tag - 3000);
}

void YRKLTPoker3BetView::switchPoker3GamePage(int page) {
  // Pages outside 0 to 10 have no flags, so they are refused before page_ changes.
  if (page < 0 || page > 10) return;
  page_ = page;
  getCurPanelView();
  if (isHalf_) scrollView(false);
}

void YRKLTPoker3BetView::itemTapped(const YRKLTPoker3ItemView& item) {
  // The notification is not tied to one view, so an item of another bet view or of the panel not
  // in use can arrive here. Comparing the object itself, not just its tag, keeps such taps out of
  // this page's flags.
  if (!curPanel_ || curPanel_->item(item.tag()).get() != &item) return;
  auto& flags = theAllData_[std::to_string(page_)];
  const size_t at = indexOf(item.tag());
  // The item has changed its own state by now, and the flag copies it.
  if (flags.size() == P3B::flagCount(page_) && at < flags.size()) flags[at] = item.isSelect() ? 1 : 0;
  updateAmountDisplay();
}

// Up to page 5 each pick is one note. From page 6 on several ranks together make a note, so the
// number of notes is worked out from the number of picks.
int YRKLTPoker3BetView::getCurCount() const {
  const auto& flags = theAllData_.at(std::to_string(page_));
  const int m = static_cast<int>(std::count(flags.begin(), flags.end(), 1));
  if (page_ >= 6) return static_cast<int>(YRKLTPoker3Util::getCountForSelect(page_, m));
  return m;
}

void YRKLTPoker3BetView::updateAmountDisplay() {
  const int n = getCurCount();
  selectCountLabel_->setText(fnd::format("已选%d注", n));
  selectTotalMoneyLabel_->setText(fnd::format("共%d元", 2 * n));
  // A set, so equal prizes count once: two pairs at 88 yuan give 88, not 176, as one draw hits
  // only one of them. Different prizes are added, for a single item and the all item that covers
  // it.
  std::set<int> prizes;
  for (int64_t tag : curPanel_->itemTags())
    if (auto it = curPanel_->item(tag); it && !it->isHidden() && it->countMoney() > 0) prizes.insert(it->countMoney());
  int64_t a = 0;
  for (int p : prizes) a += p;
  const int64_t c = n;
  // Any-four to any-six win when every drawn rank is among the m chosen: C(m - d, k - d) notes
  // for d distinct ranks drawn, the fewest for three (C(m - 3, k - 3)), the most for a triple
  // (C(m - 1, k - 1)). The other pages name what one winning note pays.
  int64_t fewest = a, most = a;
  // Page 8 is any-four, so k = 8 - 4. With m = 5 chosen, the fewest winning notes are C(2, 1) = 2
  // and the most C(4, 3) = 4, so the line runs from twice to four times the prize. With m = k both
  // are 1 and one figure is shown.
  if (page_ >= 8) {
    const auto& flags = theAllData_.at(std::to_string(page_));
    const int m = static_cast<int>(std::count(flags.begin(), flags.end(), 1)), k = page_ - 4;
    fewest = a * static_cast<int64_t>(YRKLTBallGames::combinations(m - 3, k - 3));
    most = a * static_cast<int64_t>(YRKLTBallGames::combinations(m - 1, k - 1));
  }
  std::string text;
  // The profit is the bonus less 2 yuan for each note bought, winning or not, so it can be
  // negative.
  if (c > 0 && fewest != most) {
    text = fnd::format("若中奖：奖金%d至%d元，盈利%d至%d元", fewest, most, fewest - 2 * c, most - 2 * c);
  } else if (c > 0) {
    text = fnd::format("若中奖：奖金%d元，盈利%d元", fewest, fewest - 2 * c);
  }
  priceInfoLabel_->setText(text);
  priceBackView_->setHidden(text.empty());
}

// The reply is kept, not just shown, because each page switch reads its own list from it. A null
// reply turns the figures into dashes.
void YRKLTPoker3BetView::updateData(const std::shared_ptr<YRKLTInterface204SubType1100>& reply) {
  theCurData_ = reply;
  updateCurPageWithMissData();
}

void YRKLTPoker3BetView::updateCurPageWithMissData() {
  std::optional<std::vector<std::string>> values;
  // Without a last draw or a list, `values` stays empty and every item shows "-".
  if (theCurData_ && !theCurData_->drawInfoDic["Result"].stringValue().empty() && theCurData_->missList) {
    // Pages 5 to 10 share the list at index 5.
    const size_t entry = static_cast<size_t>(std::min(page_, 5));
    if (entry < theCurData_->missList->size()) {
      values.emplace();
      const auto& list = (*theCurData_->missList)[entry]->value;
      if (list.isArray())
        for (const auto& v : list.items()) values->push_back(v.stringValue());
      // Page 1's list has no value for the hidden tag 3012, but the panel reads by tag. The filler
      // before the last value moves the all item's figure from 12 to 13, where tag 3013 looks for
      // it.
      if (page_ == 1 && values->size() >= 2) values->insert(values->end() - 1, "0");
    }
  }
  curPanel_->updateMissData(values);
}

// Page 6 needs two ranks and page 10 six. No pick at all passes, because onButton() then chooses
// at random; only a started but incomplete choice is refused, with a message.
bool YRKLTPoker3BetView::checkBetView() {
  if (page_ < 6) return true;
  const int k = page_ - 4;
  int picked = 0;
  for (int64_t tag = 3000; tag <= 3012; ++tag) picked += curPanel_->item(tag)->isSelect() ? 1 : 0;
  if (picked >= 1 && picked < k) {
    ui::ToastCenter::shared().show(fnd::format("最少选择%d项", k));
    return false;
  }
  return true;
}

// Changes the item and its flag together, so the pick survives a page switch. A tag the panel
// lacks is ignored. The totals are not renewed here: modifyNode() does that once after its picks.
void YRKLTPoker3BetView::setItem(int64_t tag, bool on) {
  auto it = curPanel_->item(tag);
  if (!it) return;
  it->selectItem(on ? 1 : 0);
  auto& flags = theAllData_[std::to_string(page_)];
  const size_t at = indexOf(tag);
  if (at < flags.size()) flags[at] = on ? 1 : 0;
}

void YRKLTPoker3BetView::randomPick() {
  if (page_ >= 6) {
    // Ranks count from 1 and tags from 3000, hence 2999 + r. Page 8 gets four ranks, just enough
    // for one note.
    for (int r : YRKLTPoker3Util::randomNums(page_ - 4)) setItem(2999 + r, true);
    return;
  }
  // The all item is left out of the random choice. On a suit page an order of 9, 6, 3 skips 9 and
  // 6, which are above 4, and picks 3, tag 3002.
  const int count = P3B::suitPage(page_) ? 4 : page_ == 1 ? 12 : 13;
  const auto r = YRKLTPoker3Util::randomNums(13);
  // The first of a random order of the ranks that falls among the items.
  for (int v : r)
    if (v <= count) {
      setItem(2999 + v, true);
      return;
    }
}

void YRKLTPoker3BetView::onButton(int tag) {
  switch (tag) {
    case 8000: clearSelected(); break;
    // The order matters: an incomplete choice stops here, an empty one is filled, and only then is
    // the delegate called, so it finds picks to collect.
    case 8001: {
      if (!checkBetView()) return;
      if (getCurCount() == 0) randomPick();
      if (auto d = delegate_.lock()) d->lotteryBettingBuy(*this);
      break;
    }
    case 8002: scrollView(!isHalf_); break;
    case 8003:
      if (auto d = delegate_.lock()) d->betPoker3View(*this, 3);
      break;
    default: break;
  }
}

void YRKLTPoker3BetView::clearSelected() {
  // Clears the page on show only; the flags of the other pages stay.
  for (int64_t tag : curPanel_->itemTags()) curPanel_->item(tag)->selectItem(0);
  auto& flags = theAllData_[std::to_string(page_)];
  std::fill(flags.begin(), flags.end(), 0);
  if (isHalf_) scrollView(false);
  updateAmountDisplay();
}

// isHalf_ changes at once, before the slide ends, so scroll events during the 0.7 seconds already
// see the new state. The 300 points uncover what lies behind the background.
void YRKLTPoker3BetView::scrollView(bool down) {
  isHalf_ = down;
  auto bg = bgView_;
  const gfx::Rect target{0, down ? 300.0 : 0.0, bg->frame().width(), bg->frame().height()};
  ui::View::animate(0.7, [bg, target] { bg->setFrame(target); });
}

// Scrolling and swipes are switched opposite ways, so after this call a vertical stroke has one
// receiver.
void YRKLTPoker3BetView::setPanelsScroll(bool on) {
  scroll_->setScrollEnabled(on);
  // The panels' drag recogniser goes with their scrolling, so that a stroke reaches the swipes.
  if (auto pan = scroll_->panGestureRecognizer()) pan->setEnabled(on);
  recognizer1_->setEnabled(!on);
  recognizer2_->setEnabled(!on);
}

void YRKLTPoker3BetView::swipedUp() {
  scrollView(false);
  setPanelsScroll(true);
}

void YRKLTPoker3BetView::scrollViewDidScroll(ui::ScrollView& view) {
  // Only a pull of 30 points or more beyond the top opens the view, and not when it is open
  // already. Ordinary scrolling has offsets above -30 and returns here.
  if (&view != scroll_.get() || isHalf_ || view.contentOffset().y > -30) return;
  scrollView(true);
  setPanelsScroll(false);
}

// Lists the picks of the current page in tag order, whatever number is passed in. Other pages'
// picks are not included.
std::vector<std::pair<std::string, std::shared_ptr<YRKLTPoker3Node>>> YRKLTPoker3BetView::getPoker3BetData(int) {
  std::vector<std::pair<std::string, std::shared_ptr<YRKLTPoker3Node>>> out;
  for (int64_t tag : curPanel_->itemTags()) {
    auto it = curPanel_->item(tag);
    if (!it || P3B::hiddenOn(page_, tag) || it->thePoker3Node().getTotalMoney() <= 0) continue;
    auto& node = it->thePoker3Node();
    // The code and number are worked out at the hand-over because an item's node is reused from
    // page to page.
    node.thePoker3GameType = P3B::codeOf(page_, tag);
    node.betNumber = YRKLTPoker3Util::getbetNumberWithGameType(node.thePoker3GameType, tag);
    // A copy is handed over, so later taps on the item do not alter a line already taken.
    out.emplace_back(std::to_string(tag), std::make_shared<YRKLTPoker3Node>(node));
  }
  return out;
}

void YRKLTPoker3BetView::modifyNode(const YRKLTDigitalIssueData* line) {
  // Without a line, or with a code outside the Poker3 range, no pick changes and only the totals
  // are renewed.
  if (!line || line->buyType < YRKLTPoker3Util::kFirstCode || line->buyType > YRKLTPoker3Util::kLastCode) {
    updateAmountDisplay();
    return;
  }
  // page_ is not changed here, so the caller must have switched to the line's page first. The
  // line's picks are added to those the page already holds.
  getCurPanelView();
  const int code = line->buyType;
  if (YRKLTPoker3Util::isAllCode(code)) {
    // Codes 1005 and 1009 are the all items of the two suit pages; the other all codes belong to
    // the rank panel.
    setItem(code == 1005 || code == 1009 ? P3B::kAllSuit : P3B::kAllRank, true);
  } else if (code == 1004 || code == 1008) {
    size_t from = 0;
    const std::string& text = line->selectedNumStr;
    while (from <= text.size()) {
      const size_t at = std::min(text.find(' ', from), text.size());
      // Suits come back as an index from 0, so they are added to 3000, unlike the ranks below. A
      // word that is no suit gives an empty text and is skipped.
      const std::string idx = YRKLTPoker3Util::convertWithPokerSuit(text.substr(from, at - from), false);
      if (!idx.empty()) setItem(3000 + std::atoi(idx.c_str()), true);
      from = at + 1;
    }
  } else {
    size_t from = 0;
    const std::string& text = line->selectedNumStr;
    while (from < text.size()) {
      const size_t at = std::min(text.find(' ', from), text.size());
      const std::string word = text.substr(from, at - from);
      // The first card of a word names its item: "AA" gives "A". Ten is the one rank with two
      // characters, so it is tested first, or it would be cut to "1".
      const std::string head = word.rfind("10", 0) == 0 ? "10" : word.substr(0, std::min<size_t>(1, word.size()));
      const int r = std::atoi(YRKLTPoker3Util::convertWithPokerNumber(head).value_or("0").c_str());
      // An unknown card becomes 0 and falls outside the range, so it picks nothing.
      if (r >= 1 && r <= 13) setItem(2999 + r, true);
      from = at + 1;
    }
  }
  updateAmountDisplay();
}

}  // namespace yrk
