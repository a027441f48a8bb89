/*
 * Builds and runs the confirmation pages where a player gathers lottery lines, sets the multiple
 * and the number of issues, and goes on to payment or joint purchase, and opens a game at the
 * right page. A shared base page owns the lines, the two number fields and the bar above the
 * keyboard; small subclasses supply a game's random line, selection page and line text. Lines come
 * from a selection page, a random pick, the lucky numbers or the saved store, and a change to them
 * ends in new totals. The view must be loaded and the game number set before createInfoPage runs,
 * because saved lines and extra controls depend on the game. After a memory warning the view is
 * built again around the lines still held.
 */
#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "UIKit/AlertController.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/Keyboard.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "UIKit/Toast.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTDigitGamePages.h"
#include "YRKLTWelfareAndFastPages.h"
#include "YRKLTDigitalPages.h"
#include "YRKLTOutsideTapRule.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTQuick3Pages.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTRequestData.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTUIUtil.h"
#include "YRKLTSharedState.h"
#include "YRKLTHighProbabilityViewController.h"
#include "YRKTLTIntelligentchaseVC.h"

namespace yrk {

namespace YRKLTDigitalIssuePages_detail {

constexpr gfx::Color kRed = gfx::Color::fromRGB(255, 49, 53);
constexpr gfx::Color kBlue = gfx::Color::fromRGB(30, 134, 207);
constexpr gfx::Color kGrey = gfx::Color::fromRGB(109, 109, 109);

// Joins two runs of the same bold font, the first in red and the second in blue. Callers put the
// space between them into the blue text.
gfx::AttributedString twoColour(const std::string& red, const std::string& blue) {
  gfx::TextAttributes r, b;
  r.font = b.font = gfx::Font::boldSystemFont(13);
  r.foregroundColor = kRed;
  b.foregroundColor = kBlue;
  gfx::AttributedString out(red, r);
  out.append(gfx::AttributedString(blue, b));
  return out;
}

// Splits at commas and keeps empty pieces, so a position always means the same area: "01,02 03,,04
// 05" gives four parts with the third empty, and an empty text gives one empty part. The line
// texts below choose their layout by this count.
std::vector<std::string> parts(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    const size_t at = text.find(',', from);
    out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return out;
    from = at + 1;
  }
}

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color colour,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  auto l = YRKLTUIUtil::createLabelWithFrame(frame, text, colour, gfx::Font::systemFont(size));
  l->setTextAlignment(alignment);
  return l;
}

YRKLTUIUtil::ButtonLook look(const std::string& title, double size, gfx::Color colour,
                             std::optional<gfx::Color> back = std::nullopt, int64_t tag = 0) {
  YRKLTUIUtil::ButtonLook l;
  l.title = title;
  l.font = gfx::Font::systemFont(size);
  l.titleColor = colour;
  l.backColor = back;
  l.tag = tag;
  return l;
}

// These games get the keyboard bar without an amount row, and their stop-after-win choice is shown
// as always on.
bool fastGame(int game) { return game == 204 || game == 205 || game == 207; }

}  // namespace YRKLTDigitalIssuePages_detail

namespace DIP = YRKLTDigitalIssuePages_detail;

// The row must be below the number of lines; it is not checked here.
void YRKTLDigitalTicketsIssueBaseVC::fillLineCell(YRKLTDigitalTicketsBuyCell& cell, size_t row) const {
  const auto& line = *issueResultArray_[row];
  cell.setNumbers(lineText(line));
  cell.setTypeLabelStr(line.priceResultStr);
}

void YRKTLDigitalTicketsIssueBaseVC::initExtendedData() {
  YRKLTIssueListBaseViewController::initExtendedData();
  // -1 means that no line is being edited, so what comes from a selection page counts as a new
  // line.
  selectIndex_ = -1;
}

// Builds the whole view in code and can run more than once, since a memory warning drops the view
// while the lines stay. What the player typed and chose is therefore read back from members.
void YRKTLDigitalTicketsIssueBaseVC::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  auto& root = *view();
  root.setBackgroundColor(gfx::Color::white());
  const double w = root.bounds().width(), h = root.bounds().height();
  setTitle(pageTitle());
  setBackToHallButton();
  // The list is filled again while the view is built; buttons of a view that is gone would
  // otherwise stay in it beside the new ones.
  buttons_.clear();
  // Creates a button that reports to onBtnClick with its tag and records it in buttons_, so that
  // its title can be changed later.
  auto button = [this](const gfx::Rect& frame, const std::string& title, int tag, gfx::Color colour,
                       std::optional<gfx::Color> back = std::nullopt) {
    auto b = YRKLTUIUtil::createButton(frame, [this, tag](ui::Control&, const ui::Event*) { onBtnClick(tag); },
                                       DIP::look(title, 14, colour, back, tag));
    buttons_.push_back(b);
    return b;
  };
  header_ = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 41});
  header_->addSubview(button({8, 5, w / 2 - 12, 31}, " 添加自定义号码", 1000, DIP::kRed, gfx::Color::fromRGB(255, 242, 242)));
  header_->addSubview(button({w / 2 + 4, 5, w / 2 - 12, 31}, " 添加机选号码", 1001, DIP::kRed, gfx::Color::fromRGB(255, 242, 242)));
  auto sep = std::make_shared<ui::View>(gfx::Rect{0, 40.5, w, 0.5});
  sep->setBackgroundColor(gfx::Color::fromRGB(223, 223, 223));
  header_->addSubview(sep);

  // What remains after the header (41), the settings strip (93), a gap of 2 and the bottom bar
  // (50). With h = 600 the table gets 414, the strip runs from 457 to 550 and the bar from there
  // to the end.
  const double tableHeight = h - 41 - 93 - 2 - 50;
  table_ = std::make_shared<ui::TableView>(gfx::Rect{0, 41, w, tableHeight});
  attachLineTable();
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setTableFooterView(std::make_shared<ui::View>(gfx::Rect{0, 0, w, 0}));

  footBackView_ = std::make_shared<ui::View>(gfx::Rect{0, 41 + tableHeight + 2, w, 93});
  footBackView_->setBackgroundColor(gfx::Color::fromRGB(246, 246, 246));
  footBackView_->addSubview(DIP::label({10, 6, 70, 20}, "☑ 我已同意", 12, DIP::kGrey));
  footBackView_->addSubview(button({78, 6, 150, 20}, "《用户合买代购协议》", 1002, gfx::Color::fromRGB(40, 110, 220)));
  footBackView_->addSubview(DIP::label({226, 6, 80, 20}, "其中条款", 12, DIP::kGrey));
  // A rebuilt view starts with the texts that receiveLowMemoryWarning put aside; a page loaded for
  // the first time starts with 1.
  timesField_ = numberField({40, 44, 60, 30}, timeTotal_.empty() ? "1" : timeTotal_);
  issueField_ = numberField({w / 2 + 30, 44, 60, 30}, issueTotal_.empty() ? "1" : issueTotal_);
  for (auto& f : {timesField_, issueField_}) f->setDelegate(std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this()));
  // Tagged 7001-7004 so that the rows can move for the append box of big happy.
  const std::pair<const char*, gfx::Rect> words[] = {{"投", {15, 44, 24, 30}}, {"倍", {104, 44, 24, 30}},
                                                     {"投", {w / 2 + 5, 44, 24, 30}}, {"期", {w / 2 + 94, 44, 24, 30}}};
  for (size_t i = 0; i < 4; ++i) {
    auto word = DIP::label(words[i].second, words[i].first, 14, DIP::kGrey);
    word->setTag(7001 + static_cast<int64_t>(i));
    footBackView_->addSubview(word);
  }
  footBackView_->addSubview(timesField_);
  footBackView_->addSubview(issueField_);

  bottomBar_ = std::make_shared<ui::View>(gfx::Rect{0, h - 50, w, 50});
  bottomBar_->setBackgroundColor(gfx::Color::fromRGB(50, 50, 50));
  bottomBar_->addSubview(button({8, 8, 70, 34}, "合买", 1003, gfx::Color::white(), gfx::Color::fromRGB(90, 90, 90)));
  bottomBar_->addSubview(button({w - 78, 8, 70, 34}, "付款", 1004, gfx::Color::white(), DIP::kRed));
  // These are placeholders; getNotsAndMoneyMultiple writes the real totals once the lines are
  // known.
  numberNots_ = DIP::label({84, 6, w - 168, 20}, "0注 1期", 13, gfx::Color::white(), gfx::TextAlignment::Center);
  totalMoney_ = DIP::label({84, 26, w - 168, 18}, "共0元", 13, gfx::Color::fromRGB(255, 200, 80), gfx::TextAlignment::Center);
  bottomBar_->addSubview(numberNots_);
  bottomBar_->addSubview(totalMoney_);
  // The view takes its final height under the navigation bar after loading.
  table_->setAutoresizingMask(ui::AutoresizingMask::FlexibleHeight);
  // The two lower strips keep their distance from the bottom edge and the table above them takes
  // up the change in height.
  footBackView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
  bottomBar_->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{header_, table_, footBackView_, bottomBar_}) root.addSubview(v);
  // The page holds the recognizer, so a strong reference from the recognizer's handler back to the
  // page would keep both alive for good.
  std::weak_ptr<fnd::Object> weak = shared_from_this();
  tapGesture_ = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto page = std::static_pointer_cast<YRKTLDigitalTicketsIssueBaseVC>(weak.lock())) page->textFiledResignFirstResponse();
  });
  tapRule_ = std::make_shared<YRKLTOutsideTapRule>();
  tapGesture_->setDelegate(tapRule_);
  // Off until a field is being edited, so that ordinary taps go to the rows and buttons.
  tapGesture_->setEnabled(false);
  ui::addGestureRecognizer(root, tapGesture_);
  if (keyBackView_) {
    // The settings bar (stop-after-win and its amount) outlives a memory warning: it moves to the
    // new view, closed.
    keyBackView_->setHidden(true);
    root.addSubview(keyBackView_);
    // The button with tag 1006 was created with the bar and not in this pass, so it has to go back
    // into the list cleared above.
    if (auto stop = std::dynamic_pointer_cast<ui::Button>(keyBackView_->viewWithTag(1006))) buttons_.push_back(stop);
  }
  // False on the first load, when createInfoPage does this work after the game number is known. On
  // a later load the number is still held from before.
  if (infoCreated_) {
    // A view built again after a memory warning: the game's controls, the lines and the totals.
    addGameControls();
    table_->reloadData();
    getNotsAndMoneyMultiple();
  }
}

void YRKTLDigitalTicketsIssueBaseVC::viewWillAppear(bool animated) {
  YRKLTIssueListBaseViewController::viewWillAppear(animated);
  auto& center = fnd::NotificationCenter::defaultCenter();
  // The page can appear again without having disappeared in between; dropping the old observer
  // first keeps one keyboard notice from being handled twice.
  if (keyboardToken_) center.removeObserver(keyboardToken_);
  keyboardToken_ = std::make_shared<fnd::Object>();
  std::weak_ptr<fnd::Object> weak = shared_from_this();
  center.addObserver(keyboardToken_, fnd::UIKeyboardDidShowNotification, nullptr, [weak](const fnd::Notification& n) {
    if (auto page = std::static_pointer_cast<YRKTLDigitalTicketsIssueBaseVC>(weak.lock())) page->showCloseKeyBoard(n.userInfo);
  });
  // A keyboard gone some other way leaves no page lifted over nothing.
  center.addObserver(keyboardToken_, fnd::UIKeyboardWillHideNotification, nullptr, [weak](const fnd::Notification&) {
    auto page = std::static_pointer_cast<YRKTLDigitalTicketsIssueBaseVC>(weak.lock());
    if (!page) return;
    page->scrollPageBy(0);
    if (page->doneInKeyboardButton_) page->doneInKeyboardButton_->removeFromSuperview();
  });
}

// The field texts have to be read before the base class handles the warning, because the fields
// may go with the view. loadUIData puts them back.
void YRKTLDigitalTicketsIssueBaseVC::receiveLowMemoryWarning() {
  if (timesField_) timeTotal_ = timesField_->text();
  if (issueField_) issueTotal_ = issueField_->text();
  keyboardType_ = 0;
  YRKLTIssueListBaseViewController::receiveLowMemoryWarning();
}

void YRKTLDigitalTicketsIssueBaseVC::viewWillDisappear(bool animated) {
  // Ending the edit first also takes the key off the window and puts the page back down, while the
  // keyboard observers are still in place.
  textFiledResignFirstResponse();
  // Off screen the page no longer listens, so a keyboard raised by another page does not lift this
  // one.
  if (keyboardToken_) fnd::NotificationCenter::defaultCenter().removeObserver(keyboardToken_);
  keyboardToken_.reset();
  YRKLotteryBaseViewController::viewWillDisappear(animated);
}

void YRKTLDigitalTicketsIssueBaseVC::lotterTypeIdChanged() {
  // Set once a game: a view loaded again sets the same game and keeps the user's choice.
  if (stopRuleGame_ == lotterTypeId_) return;
  stopRuleGame_ = lotterTypeId_;
  // The fast games start with stop-after-win on, the others with it off.
  afterWinStop_ = lotterTypeId_ == 204 || lotterTypeId_ == 205 || lotterTypeId_ == 207;
}

// Fills the page for its game once: the game's own controls, then the lines saved under the game's
// number. Callers set the number first, since it is both the store key and the choice of controls.
void YRKTLDigitalTicketsIssueBaseVC::createInfoPage() {
  // Asking for the view makes sure it is loaded, as the controls and the table used below are
  // created with it.
  view();
  // A page that is already filled (more lines handed over) keeps its controls and lines.
  if (infoCreated_) return;
  infoCreated_ = true;
  addGameControls();
  const fnd::Value saved = YRKLTUserDataSave::sharingUserDataSave().getAttribute(std::to_string(lotterTypeId_));
  if (saved.isArray()) {
    for (const auto& d : saved.items()) {
      // An entry that is not a dictionary is skipped, and the rest of the list still loads.
      if (!d.isDictionary()) continue;
      auto line = std::make_shared<YRKLTDigitalIssueData>();
      line->priceResultStr = d["priceResultStr"].stringValue();
      line->selectedNumStr = d["selectedNumStr"].stringValue();
      line->buyType = static_cast<int>(d["buyType"].intValue());
      // Bounded before it is narrowed to int: a negative count becomes 0 and a huge one the
      // largest int, where a plain cast could turn 4294967297 into 1.
      line->selectCount = static_cast<int>(std::clamp<int64_t>(d["selectCount"].intValue(), 0, INT32_MAX));
      issueResultArray_.push_back(line);
    }
  }
  table_->reloadData();
  getNotsAndMoneyMultiple();
}

// Rearranges the settings strip for big happy and the fast games and leaves other games as built.
// It also runs after a view has been rebuilt, so each branch first looks for its own control and
// returns if it is there.
void YRKTLDigitalTicketsIssueBaseVC::addGameControls() {
  const double w = view()->bounds().width();
  if (lotterTypeId_ == 4) {
    if (buttonWithTag(1005)) return;
    footBackView_->addSubview(YRKLTUIUtil::createButton(
        {w - 100, 44, 95, 30}, [this](ui::Control&, const ui::Event*) { onBtnClick(1005); },
        DIP::look(addSelectBall_ ? "☑ 追加投注" : "☐ 追加投注", 13, DIP::kGrey, std::nullopt, 1005)));
    // The button was added a moment ago, so it is the last subview. It is recorded so that
    // onBtnClick can find it by tag 1005 and change its tick.
    buttons_.push_back(std::static_pointer_cast<ui::Button>(footBackView_->subviews().back()));
    // The multiple row at the left edge, the issue row after it, the append box at the right.
    const double xs[] = {5, 92, 118, 204};
    for (int i = 0; i < 4; ++i)
      if (auto word = footBackView_->viewWithTag(7001 + i)) word->setFrame({xs[i], 44, 24, 30});
    timesField_->setFrame({28, 44, 60, 30});
    issueField_->setFrame({140, 44, 60, 30});
  } else if (DIP::fastGame(lotterTypeId_)) {
    for (const ui::ViewPtr& v : footBackView_->subviews())
      if (v->identifier() == "AfterWinStop") return;
    // Both rows narrower, and stop-after-win shown as always on (it has no amount here).
    const double xs[] = {8, 86, 122, 200};
    for (int i = 0; i < 4; ++i)
      if (auto word = footBackView_->viewWithTag(7001 + i)) word->setFrame({xs[i], 44, 24, 30});
    timesField_->setFrame({32, 44, 50, 30});
    issueField_->setFrame({146, 44, 50, 30});
    // The button has no action and is disabled; it just shows the state. Its colour is set for the
    // disabled state as well, and the identifier is what the loop above looks for.
    auto stop = YRKLTUIUtil::createButton({w - 92, 44, 86, 30}, nullptr, DIP::look("☑ 中奖停追", 11, DIP::kGrey));
    stop->setTitleColor(DIP::kGrey, ui::ControlState::Disabled);
    stop->setEnabled(false);
    stop->setIdentifier("AfterWinStop");
    footBackView_->addSubview(stop);
  }
}

// Turns numbers into a line and stores it: a row in the list replaces that line, while -1 puts a
// new one on top.
void YRKTLDigitalTicketsIssueBaseVC::creatIssueResultRowWith(const std::string& numbers, int row, uint64_t notes,
                                                             int buyType) {
  inserIssueDataWithData(makeLineOf(numbers, notes, buyType), row);
}

YRKLTDigitalIssuePtr YRKTLDigitalTicketsIssueBaseVC::makeLineOf(const std::string& numbers, uint64_t notes,
                                                                 int buyType) const {
  return YRKLTBallGames::makeLine(numbers, notes, buyType);
}

std::optional<std::string> YRKTLDigitalTicketsIssueBaseVC::orderBetTypeName() const {
  return YRKLTBallGames::betTypeName(lotterTypeId_, issueResultArray_);
}

std::string YRKTLDigitalTicketsIssueBaseVC::orderBetDescription() const {
  return YRKLTBallGames::betDescription(lotterTypeId_, issueResultArray_, addSelectBall_);
}

// Puts a line into the list and remembers its play, which the next selection page opened for a new
// line starts in.
void YRKTLDigitalTicketsIssueBaseVC::inserIssueDataWithData(const YRKLTDigitalIssuePtr& line, int row) {
  buyType_ = line->buyType;
  selectIndex_ = row;
  // A row past the end counts as new too, so a line whose place no longer exists is added rather
  // than written outside the list.
  const bool added = row < 0 || row >= static_cast<int>(issueResultArray_.size());
  if (added)
    issueResultArray_.insert(issueResultArray_.begin(), line);
  else
    issueResultArray_[static_cast<size_t>(row)] = line;
  // The reload comes before the scroll, because the table must know about the row it is asked to
  // show.
  table_->reloadData();
  // A new line is on top: the list shows it, wherever it was scrolled to.
  if (added)
    table_->scrollToRowAtIndexPath(ui::IndexPath::forRow(0, 0), ui::TableViewScrollPosition::Top, true);
  getNotsAndMoneyMultiple();
}

// Replaces the page's contents with lines chosen elsewhere, on the given issue.
void YRKTLDigitalTicketsIssueBaseVC::creatIssueResultArrayWith(int game, int service,
                                                               const std::vector<YRKLTLuckyNumbers::Line>& lines,
                                                               const std::string& gameId, const std::string& gameName) {
  view();
  setLotterTypeId(game);
  // Dropped before createInfoPage runs, which would otherwise add the saved lines after the ones
  // handed over.
  clearSavedLines();
  serviceType_ = service;
  gameId_ = gameId;
  gameName_ = gameName;
  issueResultArray_.clear();
  for (const auto& line : lines) {
    issueResultArray_.push_back(makeLineOf(line.numbers, line.notes, line.buyType));
    // The play of the last line remains as the page's current play.
    buyType_ = line.buyType;
  }
  createInfoPage();
  // On a page filled earlier createInfoPage returns at once, so the table and the totals are
  // refreshed here as well.
  table_->reloadData();
  getNotsAndMoneyMultiple();
}

// Puts five random lines in the place of one, or on top if the row is not in the list. With four
// lines and row 2, that line goes and the new ones take rows 2 to 6, eight lines in all.
void YRKTLDigitalTicketsIssueBaseVC::creatFiveRandomSelected(int row, int buyType) {
  // Set before the lines are made, so that a game whose random line follows the page's play makes
  // lines of this one.
  buyType_ = buyType;
  selectIndex_ = row;
  size_t at = 0;
  if (row >= 0 && row < static_cast<int>(issueResultArray_.size())) {
    issueResultArray_.erase(issueResultArray_.begin() + row);
    at = static_cast<size_t>(row);
  }
  for (int i = 0; i < 5; ++i)
    issueResultArray_.insert(issueResultArray_.begin() + static_cast<std::ptrdiff_t>(at), getRandmSelected());
  getNotsAndMoneyMultiple();
  table_->reloadData();
}

// A random line is always new, never a replacement, hence row -1.
void YRKTLDigitalTicketsIssueBaseVC::addRandomSelected() {
  inserIssueDataWithData(getRandmSelected(), -1);
  getNotsAndMoneyMultiple();
}

// The caller must pass a row that exists; erasing past the end is undefined.
void YRKTLDigitalTicketsIssueBaseVC::eraseLine(size_t row) {
  issueResultArray_.erase(issueResultArray_.begin() + static_cast<std::ptrdiff_t>(row));
}

// Collects what the price depends on from the lines and the two fields as they stand now. Notes
// are summed in 64 bits, and a negative count adds nothing.
YRKLTDigitalOrderMath YRKTLDigitalTicketsIssueBaseVC::orderMath() const {
  YRKLTDigitalOrderMath math;
  for (const auto& line : issueResultArray_) math.notes += static_cast<uint64_t>(std::max(line->selectCount, 0));
  math.multiple = fieldValue(timesField_);
  math.issues = fieldValue(issueField_);
  math.append = addSelectBall_;
  return math;
}

void YRKTLDigitalTicketsIssueBaseVC::alertButtonClicked(ui::AlertView& alert, int64_t) {
  // The alert with tag 113 leads to a new selection whichever of its buttons was pressed.
  if (alert.tag() == 113) jumpToSelectPage();
}

// The single entry for the page's buttons, told apart by tag: 1000 and 1001 add lines, 1002 shows
// the agreement, 1003 and 1004 lead to joint purchase and payment, 1005 and 1006 are the tick
// boxes.
void YRKTLDigitalTicketsIssueBaseVC::onBtnClick(int tag) {
  // Reports the use of a button under a number that depends on the game, the first of the pair for
  // joint purchase and the second for payment. A game not in the table reports nothing.
  auto stat = [this](bool pay) {
    static const std::map<int, std::pair<int, int>> ids = {{1, {4516, 4609}}, {2, {4503, 4605}}, {3, {4560, 4611}},
                                                           {4, {4506, 4606}}, {5, {4520, 4610}}, {6, {4558, 4612}},
                                                           {7, {4559, 4613}}, {204, {4533, 4608}}};
    auto it = ids.find(lotterTypeId_);
    if (it != ids.end()) YRKCommonRequestModule::sharedInstance().addOperationItem(pay ? it->second.second : it->second.first);
  };
  auto self = std::static_pointer_cast<ui::ViewController>(shared_from_this());
  switch (tag) {
    case 1000: jumpToSelectPage(); break;
    case 1001: addRandomSelected(); break;
    case 1002: {
      // The joint-purchase agreement, a page of the plans module found by name.
      textFiledResignFirstResponse();
      auto nav = navigationController();
      if (auto agreement = YRKLTRedirectHandler::makePage("YRKLTHMProtocolViewController"); agreement && nav)
        nav->pushViewController(agreement, true);
      break;
    }
    case 1003:
      // Closing the keyboard first also turns an empty or zero field into 1, so the check and the
      // order text read usable values.
      textFiledResignFirstResponse();
      if (!isLegalBuyData()) return;
      stat(false);
      // For game 204 this button opens the chase planner; the other games go on to the joint
      // purchase.
      if (lotterTypeId_ == 204) {
        openIntelligentChase();
        break;
      }
      jumpToNextPayController(getRequestOrderStrWith(" "), serviceType_, 1, self);
      break;
    case 1004:
      textFiledResignFirstResponse();
      stat(true);
      handOrderToPayment("", 0);
      break;
    case 1005: {
      addSelectBall_ = !addSelectBall_;
      // The append choice is part of the order's price, so the totals are worked out again before
      // the tick changes.
      getNotsAndMoneyMultiple();
      if (auto b = buttonWithTag(1005)) b->setTitle(addSelectBall_ ? "☑ 追加投注" : "☐ 追加投注");
      break;
    }
    case 1006:
      afterWinStop_ = !afterWinStop_;
      // The amount field and both preset strips are created together in getkeyboardToolBar, so
      // testing the field covers the strips. Switching off empties the amount and closes the
      // keyboard; switching on without an amount puts in 1000.
      if (!afterWinStop_ && stopField_) {
        stopField_->setText("");
        issueSegments_->setHidden(true);
        timesSegments_->setHidden(true);
        textFiledResignFirstResponse();
      } else if (stopField_ && fieldValue(stopField_) < 1) {
        stopField_->setText("1000");
      }
      refreshStopRow();
      break;
    default: break;
  }
}

void YRKTLDigitalTicketsIssueBaseVC::openIntelligentChase() {
  auto nav = navigationController();
  if (!nav) return;
  // One multiple of the order wins at least 6 yuan more than it costs.
  auto chase = CMViewController::create<YRKTLTIntelligentchaseVC>();
  // The count is capped before it is narrowed to 32 bits. Half the largest value is 1073741823, so
  // even twice the count still fits.
  const auto notes = static_cast<int32_t>(std::min<uint64_t>(orderMath().notes, INT32_MAX / 2));
  chase->getRequestData(getRequestOrderStrWith(" "), lotterTypeId_, gameId_, gameName_, notes, serviceType_, 6);
  nav->pushViewController(chase, true);
}

void YRKTLDigitalTicketsIssueBaseVC::jumpToSelectPage() { presentSelection(nullptr, -1); }

void YRKTLDigitalTicketsIssueBaseVC::openLine(size_t row) {
  // A row outside the list opens nothing.
  if (row >= issueResultArray_.size()) return;
  presentSelection(issueResultArray_[row].get(), static_cast<int>(row));
}

// Opens the game's selection page, with a line's picks for editing or empty for a new line.
void YRKTLDigitalTicketsIssueBaseVC::presentSelection(const YRKLTDigitalIssueData* line, int row) {
  // Kept until the selection page answers: it tells which line the confirmed picks replace, with
  // -1 for a new one.
  selectIndex_ = row;
  auto page = makeSelectionPage();
  if (!page) return;
  // An edited line sets both play and picks. Without one the page starts in the play used last,
  // and a buyType_ of 0 leaves the page's own first play.
  if (line) page->creatSelectResultDataWithBuyIssueData(*line);
  else if (buyType_) page->buyTypeData().buyType = buyType_;
  auto nav = std::make_shared<ui::NavigationController>(page);
  // Presented from the navigation controller when there is one, so that the new page covers the
  // bar as well.
  auto host = navigationController() ? std::static_pointer_cast<ui::ViewController>(navigationController())
                                     : std::static_pointer_cast<ui::ViewController>(shared_from_this());
  host->presentViewController(nav, true);
}

// Writes the lines in their order under the keys that createInfoPage reads back. The selectFlag
// entry is constant and is not read there.
fnd::Value YRKTLDigitalTicketsIssueBaseVC::savedLinesValue() const {
  fnd::Value list = fnd::Value::array();
  for (const auto& line : issueResultArray_) {
    list.append(fnd::Value::dictionary({{"priceResultStr", line->priceResultStr},
                                        {"selectedNumStr", line->selectedNumStr},
                                        {"selectCount", int64_t{line->selectCount}},
                                        {"buyType", int64_t{line->buyType}},
                                        {"selectFlag", int64_t{0}}}));
  }
  return list;
}

// Opens the page on the lines saved last time and then asks for the current issue, since saved
// lines carry none.
void YRKTLDigitalTicketsIssueBaseVC::openSaved(int game, int service) {
  fnd::DispatchQueue::mainQueue().after(0.5, [] { ui::ToastCenter::shared().show("这是您上次保存的号码"); });
  view();
  serviceType_ = service;
  // The game number stands in as the issue's id until the reply brings the real one.
  gameId_ = std::to_string(game);
  setLotterTypeId(game);
  createInfoPage();
  requestHomeInfo();
}

// The request type is the game number times 1000 plus 100, so game 5 asks with 5100. serviceType_
// must be set before, as it goes into the header.
void YRKTLDigitalTicketsIssueBaseVC::requestHomeInfo() {
  // The game's service and the channel are all the issue request carries in its header.
  doReqLotteryNormalData(YRKLTRequestData::shortHeader(static_cast<uint32_t>(serviceType_)),
                         fnd::Value::dictionary({{"type", int64_t{lotterTypeId_} * 1000 + 100}}));
}

void YRKTLDigitalTicketsIssueBaseVC::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto home = std::dynamic_pointer_cast<YRKLTInterface204SubType1100>(reply);
  // Other replies are ignored: it has to be the issue reply, type 100, of one of the services 204
  // to 206.
  if (!home || home->optType() != 100 || home->service() < 204 || home->service() > 206) return;
  std::weak_ptr<fnd::Object> weak = shared_from_this();
  // The page's members are changed on the main queue, where the rest of the page uses them. The
  // block holds the reply strongly and the page weakly, so a page closed in the meantime is simply
  // passed over.
  fnd::DispatchQueue::mainQueue().async([weak, home] {
    auto page = std::static_pointer_cast<YRKTLDigitalTicketsIssueBaseVC>(weak.lock());
    if (!page || !home->model) return;
    page->gameName_ = home->model->gameName;
    page->gameId_ = home->model->gameId;
    page->awardPool_ = home->drawInfoDic["GlobalSurplus"].intValue();
  });
}

// ---- settings ----

double YRKTLDigitalTicketsIssueBaseVC::barHeight() const { return DIP::fastGame(lotterTypeId_) ? 62 : 111; }

// Moves the whole content by shifting the origin of the view's bounds. The value is absolute, not
// added to the last one, so 0 puts the page back and repeated calls do not add up.
void YRKTLDigitalTicketsIssueBaseVC::scrollPageBy(double by) {
  if (!isViewLoaded()) return;
  const gfx::Rect b = view()->bounds();
  view()->setBounds({b.x(), by, b.width(), b.height()});
}

bool YRKTLDigitalTicketsIssueBaseVC::textFieldShouldBeginEditing(ui::TextField& field) {
  // The bar and its preset strips are created on first use, so this has to come before they are
  // shown or hidden.
  getkeyboardToolBar();
  if (&field == timesField_.get()) keyboardType_ = 1;
  if (&field == issueField_.get()) keyboardType_ = 2;
  // Each of the two fields shows its own presets, 1 for the multiple and 2 for the issues. The
  // stop amount has none, so while it is edited the strip stays as it was.
  if (keyboardType_ && (&field == timesField_.get() || &field == issueField_.get())) {
    timesSegments_->setHidden(keyboardType_ != 1);
    issueSegments_->setHidden(keyboardType_ != 2);
  }
  keyBackView_->setHidden(false);
  field.setEnabled(true);
  // The keyboard's notice corrects this once it shows.
  if (keyboardHeight_ > 0) scrollPageBy(barHeight() + keyboardHeight_);
  // Held off while the touch that starts the editing is under way, so that this touch does not
  // close the keyboard again; textFieldDidBeginEditing switches it on.
  tapGesture_->setEnabled(false);
  return true;
}

void YRKTLDigitalTicketsIssueBaseVC::textFieldDidBeginEditing(ui::TextField& field) {
  // The whole value is selected, so the first digit typed replaces it; once more after the touch
  // that began the editing has put its caret.
  field.selectAll();
  std::weak_ptr<fnd::Object> weak = field.shared_from_this();
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto f = std::static_pointer_cast<ui::TextField>(weak.lock());
    if (f && f->isFirstResponder()) f->selectAll();
  });
  tapGesture_->setEnabled(true);
}

void YRKTLDigitalTicketsIssueBaseVC::showCloseKeyBoard(const fnd::Value& userInfo) {
  // A page that is not on a window has nothing to lift and no window for the key.
  if (!isViewLoaded() || !view()->window()) return;
  const gfx::Rect begin = ui::rectFromValue(userInfo[fnd::UIKeyboardFrameBeginUserInfoKey]);
  gfx::Rect end = ui::rectFromValue(userInfo[fnd::UIKeyboardFrameEndUserInfoKey]);
  keyboardHeight_ = begin.height();
  // If the notice gives no usable end frame, the begin frame serves to place the key.
  if (end.height() <= 0) end = begin;
  // Created at the first keyboard and reused; closing the keyboard just takes it off the window.
  if (!doneInKeyboardButton_) {
    std::weak_ptr<fnd::Object> weak = shared_from_this();
    YRKLTUIUtil::ButtonLook l = DIP::look("完成", 17, gfx::Color::fromRGB(30, 30, 30), gfx::Color::fromRGB(210, 213, 219));
    doneInKeyboardButton_ = YRKLTUIUtil::createButton({0, 0, 106, 53}, [weak](ui::Control&, const ui::Event*) {
      if (auto page = std::static_pointer_cast<YRKTLDigitalTicketsIssueBaseVC>(weak.lock())) page->textFiledResignFirstResponse();
    }, l);
  }
  // At the number pad's bottom-left corner, in front of the window.
  doneInKeyboardButton_->setFrame({end.x(), end.maxY() - 53, 106, 53});
  view()->window()->addSubview(doneInKeyboardButton_);
  // The page rises by bar and keyboard together. A game with the amount row and a keyboard of 216
  // points gives 111 + 216 = 327.
  const double D = barHeight() + keyboardHeight_;
  if (D > 0) {
    getkeyboardToolBar();
    keyBackView_->setHidden(false);
    // The type is neither 1 nor 2 when editing began in the stop amount, and then the strips are
    // left alone.
    if (keyboardType_ == 1 || keyboardType_ == 2) {
      timesSegments_->setHidden(keyboardType_ != 1);
      issueSegments_->setHidden(keyboardType_ != 2);
    }
    scrollPageBy(D);
  } else {
    scrollPageBy(0);
    doneInKeyboardButton_->removeFromSuperview();
  }
}

// Creates the bar above the keyboard once and adds it to the view; later calls just bring the stop
// row up to date. Its layout depends on the game, so the game number must be set before the first
// edit.
void YRKTLDigitalTicketsIssueBaseVC::getkeyboardToolBar() {
  const bool fast = DIP::fastGame(lotterTypeId_);
  const double w = view()->bounds().width();
  if (!keyBackView_) {
    // 62 points hold the preset strip alone, and 111 the strip plus the 49 point row for the stop
    // amount above it.
    const double height = barHeight();
    // Just under the page's bottom edge: it comes into sight above the keyboard as the page
    // rides up by the bar's height and the keyboard's.
    keyBackView_ = std::make_shared<ui::View>(gfx::Rect{0, view()->bounds().height(), w, height});
    keyBackView_->setBackgroundColor(gfx::Color::fromRGB(236, 236, 236));
    keyBackView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
    // Makes one strip of three presets, for the issues or for the multiple. Both lie in the same
    // place and start hidden, and the field being edited decides which one shows.
    auto segments = [&](bool issues) {
      std::vector<std::string> titles;
      for (int i = 0; i < 3; ++i) titles.push_back(YRKLTChaseInput::presetTitle(issues, i, lotterTypeId_, awardPool_));
      // Two-line titles for the chase lengths and the pool's multiple; a tap always writes its
      // value, even into a field emptied since the preset was chosen.
      auto s = CustomSegmentControl::initWithFrame(
          {0, fast ? 0.0 : 49.0, w, 62}, titles, gfx::Color::fromRGB(246, 246, 246), {},
          {gfx::Color::fromRGB(51, 51, 51), DIP::kRed}, 16, gfx::Image(), gfx::Image(), gfx::Color::fromRGB(220, 220, 220),
          false, gfx::Color::fromRGB(220, 220, 220));
      for (int i = 0; i < 3; ++i)
        if (auto b = s->buttonAtIndex(i)) {
          b->titleLabel()->setNumberOfLines(2);
          b->titleLabel()->setTextAlignment(gfx::TextAlignment::Center);
        }
      s->selectNone();
      s->setIsNeedEventWhenTouchSame(true);
      s->setHidden(true);
      s->addTargetAction([this, issues](CustomSegmentControl& c) {
        rdlSegmentAction(issues, static_cast<int>(c.selectedSegmentIndex()));
      });
      keyBackView_->addSubview(s);
      return s;
    };
    issueSegments_ = segments(true);
    timesSegments_ = segments(false);
    // Just these games get a stop amount; for the fast ones stopField_ stays null, which is why
    // other methods test it before use.
    if (!fast) {
      keyBackView_->addSubview(YRKLTUIUtil::createButton(
          {8, 9, 30, 30}, [this](ui::Control&, const ui::Event*) { onBtnClick(1006); },
          DIP::look("☐", 18, DIP::kRed, std::nullopt, 1006)));
      buttons_.push_back(std::static_pointer_cast<ui::Button>(keyBackView_->subviews().back()));
      keyBackView_->addSubview(DIP::label({40, 9, 80, 30}, "累计中出>=", 13, DIP::kGrey));
      stopField_ = numberField({120, 9, 80, 30}, "");
      stopField_->setDelegate(std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this()));
      keyBackView_->addSubview(stopField_);
      keyBackView_->addSubview(DIP::label({202, 9, 80, 30}, " 停止追号", 13, DIP::kGrey));
    }
    view()->addSubview(keyBackView_);
  }
  refreshStopRow();
}

// Brings tick, amount and field into line with afterWinStop_. When it is on, an empty amount or
// one below 1 becomes 1000; when it is off, the field is disabled and grey.
void YRKTLDigitalTicketsIssueBaseVC::refreshStopRow() {
  if (!stopField_) return;
  if (afterWinStop_ && fieldValue(stopField_) < 1) stopField_->setText("1000");
  if (auto b = buttonWithTag(1006)) b->setTitle(afterWinStop_ ? "☑" : "☐");
  stopField_->setEnabled(afterWinStop_);
  stopField_->setBackgroundColor(afterWinStop_ ? gfx::Color::white() : gfx::Color::fromRGB(220, 220, 220));
}

bool YRKTLDigitalTicketsIssueBaseVC::textFieldShouldChangeCharactersInRangeReplacementString(
    ui::TextField& field, gfx::TextRange range, const std::string& replacement) {
  using YRKLTChaseInput::Field;
  // A field that is neither the multiple nor the issues is taken as the stop amount, the third
  // field that has this page as its delegate.
  const Field kind = &field == timesField_.get() ? Field::Multiple : &field == issueField_.get() ? Field::Issue : Field::StopAmount;
  // The delegate is asked before the edit happens, so these figures still come from the old texts;
  // the range and the replacement carry the change itself.
  const auto math = orderMath();
  const auto r = YRKLTChaseInput::shouldChange(kind, field.text(), range.location, range.length, replacement,
                                               lotterTypeId_, math.notes, math.issues,
                                               issueSegments_ ? static_cast<int>(issueSegments_->selectedSegmentIndex()) : -1);
  // The rule can write the text itself, and an edit in one field can also change the number of
  // issues. The returned flag then decides whether the typed characters go in as well.
  if (r.setText) field.setText(*r.setText);
  if (r.issueText) issueField_->setText(*r.issueText);
  // An edit of the stop amount falls to the issues' strip, like an edit of the issues.
  auto segments = kind == Field::Multiple ? timesSegments_ : issueSegments_;
  // Showing a preset as chosen without writing its value.
  if (segments && r.highlight) {
    if (*r.highlight < 0) segments->selectNone();
    else segments->setSelectedSegmentIndex(*r.highlight, true);
  }
  if (segments && r.selectPreset) segments->setSelectedSegmentIndex(*r.selectPreset, true);
  return r.allow;
}

void YRKTLDigitalTicketsIssueBaseVC::rdlSegmentAction(bool issues, int segment) {
  // A negative index means that no preset is chosen, so there is no value to write.
  if (segment < 0) return;
  const int64_t value = YRKLTChaseInput::presetValue(issues, segment, lotterTypeId_, awardPool_);
  (issues ? issueField_ : timesField_)->setText(std::to_string(value));
}

// Ends the editing and undoes what its start set up: the bar is hidden, the key leaves the window,
// the page comes back down and the tap recognizer goes off. It also runs when nothing is being
// edited, so parts created on demand are tested first.
void YRKTLDigitalTicketsIssueBaseVC::textFiledResignFirstResponse() {
  getNotsAndMoneyMultiple();
  for (auto& f : {timesField_, issueField_, stopField_})
    if (f) f->resignFirstResponder();
  // An empty or zero multiple or issue count becomes 1, the least an order can have. The stop
  // amount is left as typed.
  for (auto& f : {timesField_, issueField_})
    if (f && fieldValue(f) <= 0) f->setText("1");
  if (keyBackView_) keyBackView_->setHidden(true);
  keyboardType_ = 0;
  if (doneInKeyboardButton_) doneInKeyboardButton_->removeFromSuperview();
  scrollPageBy(0);
  if (tapGesture_) tapGesture_->setEnabled(false);
}

// The plain form, the line's numbers in red; games with separate areas bring their own version.
gfx::AttributedString YRKTLDigitalTicketsIssueBaseVC::lineText(const YRKLTDigitalIssueData& line) const {
  gfx::TextAttributes a;
  a.font = gfx::Font::systemFont(13);
  a.foregroundColor = DIP::kRed;
  return gfx::AttributedString(line.selectedNumStr, a);
}

// ---- the games ----

void YRKLTDoubleColorBallIssueVC::loadUIData() {
  // The base builds the controls first and the game number follows. When the view is built again
  // it is the same number, so lotterTypeIdChanged leaves the player's stop choice alone.
  YRKTLDigitalTicketsIssueBaseVC::loadUIData();
  setLotterTypeId(2);
}

YRKLTDigitalIssuePtr YRKLTDoubleColorBallIssueVC::getRandmSelected() const {
  return YRKLTBallGames::makeLine(YRKLTBallGames::randomLine(lotterTypeId()), 1, YRKLTBallGames::normalPlay(lotterTypeId()));
}

std::shared_ptr<YRKLTDigitalTicketBaseViewController> YRKLTDoubleColorBallIssueVC::makeSelectionPage() const {
  return CMViewController::create<YRKLTDoubleColorBallViewConTroller>();
}

gfx::AttributedString YRKLTDoubleColorBallIssueVC::lineText(const YRKLTDigitalIssueData& line) const {
  // Play 16 has two areas: "01 02,03" shows 01 02 in red and 03 in blue. Play 17 has three and
  // puts the first in brackets: "01,02 03,04" becomes (01)02 03 and 04. Another play, or a wrong
  // number of areas, gives an empty text.
  const auto p = DIP::parts(line.selectedNumStr);
  if (line.buyType == 16 && p.size() == 2) return DIP::twoColour(p[0], " " + p[1]);
  if (line.buyType == 17 && p.size() == 3) return DIP::twoColour(fnd::format("(%@)%@", p[0], p[1]), " " + p[2]);
  return DIP::twoColour("", "");
}

void YRKLTSevenHappyBetIssueVC::loadUIData() {
  YRKTLDigitalTicketsIssueBaseVC::loadUIData();
  setLotterTypeId(3);
}

YRKLTDigitalIssuePtr YRKLTSevenHappyBetIssueVC::getRandmSelected() const {
  // One note in play 20, the play that lineText shows in plain red.
  return YRKLTBallGames::makeLine(YRKLTBallGames::randomLine(3), 1, 20);
}

std::shared_ptr<YRKLTDigitalTicketBaseViewController> YRKLTSevenHappyBetIssueVC::makeSelectionPage() const {
  return CMViewController::create<YRKLTSeVenHappyLotteryViewController>();
}

gfx::AttributedString YRKLTSevenHappyBetIssueVC::lineText(const YRKLTDigitalIssueData& line) const {
  // Normal lines in red; banker lines "(bankers)drags" in the plain text colour; a line of
  // another play (or a banker line without its two areas) shows only its price text.
  if (line.buyType == 20) return YRKTLDigitalTicketsIssueBaseVC::lineText(line);
  const auto p = DIP::parts(line.selectedNumStr);
  // At least two areas are needed, because both are read by position below.
  if (line.buyType != 21 || p.size() < 2) return gfx::AttributedString();
  gfx::TextAttributes plain;
  plain.font = gfx::Font::systemFont(13);
  plain.foregroundColor = gfx::Color::black();
  return gfx::AttributedString(fnd::format("(%@)%@", p[0], p[1]), plain);
}

void YRKLTBigHappyBetlIssueVC::loadUIData() {
  YRKTLDigitalTicketsIssueBaseVC::loadUIData();
  setLotterTypeId(4);
}

YRKLTDigitalIssuePtr YRKLTBigHappyBetlIssueVC::getRandmSelected() const {
  return YRKLTBallGames::makeLine(YRKLTBallGames::randomLine(4), 1, 18);
}

std::shared_ptr<YRKLTDigitalTicketBaseViewController> YRKLTBigHappyBetlIssueVC::makeSelectionPage() const {
  return CMViewController::create<YRKLTBigHappyBetViewController>();
}

gfx::AttributedString YRKLTBigHappyBetlIssueVC::lineText(const YRKLTDigitalIssueData& line) const {
  const auto p = DIP::parts(line.selectedNumStr);
  if (line.buyType == 18 && p.size() == 2) return DIP::twoColour(p[0], " " + p[1]);
  // Four areas, of which the first and third go in brackets and may be empty. "01,02 03,,04 05"
  // shows (01)02 03 in red and 04 05 in blue, with no empty pair of brackets.
  if (line.buyType == 19 && p.size() == 4) {
    const std::string red = (p[0].empty() ? "" : "(" + p[0] + ")") + p[1];
    const std::string blue = " " + (p[2].empty() ? "" : "(" + p[2] + ")") + p[3];
    return DIP::twoColour(red, blue);
  }
  return DIP::twoColour("", "");
}

// ---- opening a game ----

namespace YRKLTDigitalGames {

void styleLotteryBar(ui::ViewController& page) {
  auto nav = page.navigationController();
  // A page outside a navigation controller has no bar to colour and is left as it is.
  if (!nav || !nav->navigationBar()) return;
  const auto& bar = nav->navigationBar();
  bar->setTranslucent(false);
  bar->setBarTintColor(gfx::Color::fromRGB(228, 8, 8));
  bar->setTitleTextColor(gfx::Color::white());
}

ui::ViewControllerPtr savedIssuePage(int game) {
  switch (game) {
    // The second argument, 205, is the service number that the three ball games share; the case
    // 205 further down is a game number.
    case 2: return YRKTLDigitalTicketsIssueBaseVC::directCreatIssueController<YRKLTDoubleColorBallIssueVC>(2, 205);
    case 3: return YRKTLDigitalTicketsIssueBaseVC::directCreatIssueController<YRKLTSevenHappyBetIssueVC>(3, 205);
    case 4: return YRKTLDigitalTicketsIssueBaseVC::directCreatIssueController<YRKLTBigHappyBetlIssueVC>(4, 205);
    case 1:
    case 204: return YRKLTWelfareAndFastPages::savedIssuePage(game);
    case 205: return YRKLTBettingListQuick3ViewController::savedPage();
    default: return YRKLTDigitGamePages::savedIssuePage(game);
  }
}

// Opens a game where the player left off: saved lines lead to the confirmation page, pushed on the
// given controller, otherwise the selection page is presented over it. The result is the page
// itself, not the controller around it, and null if nothing was opened.
ui::ViewControllerPtr openGame(int game, const std::shared_ptr<ui::NavigationController>& nav) {
  // A game without an entry in pageNames is refused here, even one that savedIssuePage has a case
  // for, such as 205.
  if (!nav || pageNames(game).first.empty()) return nullptr;
  if (auto issue = savedIssuePage(game)) {
    nav->pushViewController(issue, true);
    return issue;
  }
  // Games 2, 3 and 4 have their selection pages here, 1 and 204 come from the welfare and fast
  // games, and the others from the digit games.
  ui::ViewControllerPtr selection;
  if (game == 2) selection = CMViewController::create<YRKLTDoubleColorBallViewConTroller>();
  else if (game == 3) selection = CMViewController::create<YRKLTSeVenHappyLotteryViewController>();
  else if (game == 4) selection = CMViewController::create<YRKLTBigHappyBetViewController>();
  else if (game == 1 || game == 204) selection = YRKLTWelfareAndFastPages::selectionPage(game);
  else selection = YRKLTDigitGamePages::selectionPage(game);
  nav->presentViewController(std::make_shared<ui::NavigationController>(selection), true);
  return selection;
}

// Asks what to do with the lines on leaving. Clearing and saving run the caller's functions;
// cancel has no action, so page and lines stay as they are.
void presentLeaveLinesSheet(ui::ViewController& page, std::function<void()> clear, std::function<void()> save) {
  auto sheet = ui::AlertController::make("返回购彩大厅将清空所有投注号码", "", ui::AlertController::Style::ActionSheet);
  sheet->addAction(ui::AlertAction::make("清除号码", ui::AlertAction::Style::Destructive, [clear](ui::AlertAction&) { clear(); }));
  sheet->addAction(ui::AlertAction::make("保存号码", ui::AlertAction::Style::Default, [save](ui::AlertAction&) { save(); }));
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertAction::Style::Cancel));
  sheet->view()->setTag(300);
  // The sheet comes from the navigation controller if there is one, otherwise from the page
  // itself.
  auto nav = page.navigationController();
  (nav ? std::static_pointer_cast<ui::ViewController>(nav) : std::static_pointer_cast<ui::ViewController>(page.shared_from_this()))
      ->presentViewController(sheet, true);
}

// Gives the class names of a game's selection page and confirmation page, in that order. An empty
// pair marks a game unknown here, which openGame relies on.
std::pair<std::string, std::string> pageNames(int game) {
  switch (game) {
    case 2: return {"YRKLTDoubleColorBallViewConTroller", "YRKLTDoubleColorBallIssueVC"};
    case 3: return {"YRKLTSeVenHappyLotteryViewController", "YRKLTSevenHappyBetIssueVC"};
    case 4: return {"YRKLTBigHappyBetViewController", "YRKLTBigHappyBetlIssueVC"};
    case 5: return {"YRKLTRankThreeViewController", "YRKLTRankThreeIssueViewController"};
    case 6: return {"YRKLTRankFiveViewController", "YRKLTRankFiveIssueViewController"};
    case 7: return {"YRKLTSevenStarTicketsViewConTroller", "YRKLTSevenStarIssueViewController"};
    case 1: return {"YRKLTWelFareTickets3DViewController", "YRKLTWelFare3DIssueViewController"};
    case 204: return {"YRKLTElevnSelectFiveViewController", "YRKLTElevnSelectFiveIssueViewController"};
    default: return {};
  }
}

// Enters the pages with their parent classes so that they can be created by name. The names given
// by pageNames are of use for that only if the classes are registered.
void registerDigitalPageClasses(fnd::ClassRegistry& registry) {
  registry.add<YRKLTDoubleColorBallViewConTroller, YRKLTDigitalTicketBaseViewController>();
  registry.add<YRKLTSeVenHappyLotteryViewController, YRKLTDoubleColorBallViewConTroller>();
  registry.add<YRKLTBigHappyBetViewController, YRKLTDoubleColorBallViewConTroller>();
  registry.add<YRKLTDoubleColorBallIssueVC, YRKTLDigitalTicketsIssueBaseVC>();
  registry.add<YRKLTSevenHappyBetIssueVC, YRKLTDoubleColorBallIssueVC>();
  registry.add<YRKLTBigHappyBetlIssueVC, YRKLTDoubleColorBallIssueVC>();
  YRKLTDigitGamePages::registerDigitGamePageClasses(registry);
  YRKLTWelfareAndFastPages::registerPageClasses(registry);
  YRKTLTIntelligentchase::registerPageClasses(registry);
  YRKLTQuick3Pages::registerPageClasses(registry);
  // Quick3's ranking, which its bet page shows by name.
  registry.add<YRKLTHighProbabilityViewController, YRKLotteryBaseViewController>();
}

}  // namespace YRKLTDigitalGames

}  // namespace yrk
