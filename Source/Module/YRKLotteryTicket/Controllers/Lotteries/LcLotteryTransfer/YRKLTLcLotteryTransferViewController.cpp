/*
 * Shows the chosen matches with their picks and turns them into an order. The user can mark
 * bankers, delete matches, choose pass modes and set the multiple. The controller holds that
 * state, and bet() bundles its matches and modes for YRKLTLcLotteryTicket, which works out notes,
 * bonus, limits and refusals. A change of matches or bankers runs through reloadNotesAndBonus,
 * which filters the modes, then calculates, then prints. The cell draws one match and asks the
 * controller, as its delegate, before a mark changes. Both order buttons end the editing and pass
 * canOrder before they go on to payment.
 */
#include "YRKLTLcLotteryTransferViewController.h"

#include <algorithm>
#include <cstdlib>

#include "Foundation/Text.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/ScrollView.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSmallControls.h"
#include "YRKLTSportsLotteryCathecticItemView.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTLcLotteryTransferViewController_detail {

constexpr gfx::Color kRule = gfx::Color::fromRGB(226, 226, 226);
constexpr gfx::Color kText = gfx::Color::fromRGB(53, 53, 53);
constexpr gfx::Color kRed = gfx::Color::fromRGB(226, 8, 7);

double screenWidth() { return ui::Screen::main().bounds().width(); }
// Scales a length from a layout 320 points wide to the real screen: w(80) is 80 on a width of 320
// and 100 on a width of 400.
double w(double v) { return v * screenWidth() / 320; }

std::shared_ptr<ui::TextLayer> centred(const gfx::Rect& frame, double size, gfx::Color color) {
  auto layer = YRKLTUIUtil::createTextLayerWithFrame(frame, size, color);
  layer->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
  return layer;
}

// The first two characters of an order label (a weekday), and the rest.
std::pair<std::string, std::string> splitOrder(const std::string& label) {
  size_t at = 0;
  for (int chars = 0; chars < 2 && at < label.size(); ++chars) {
    const unsigned char c = static_cast<unsigned char>(label[at]);
    // The lead byte of a UTF-8 character tells its length. In "周三301" the first two characters
    // take three bytes each, so the cut is at byte 6 and gives "周三" and "301".
    at += c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
  }
  // A character cut short at the end of the label can push the offset past its size, and substr
  // would then throw.
  at = std::min(at, label.size());
  return {label.substr(0, at), label.substr(at)};
}

void toast(const std::string& text, double seconds = 2.0) { ui::ToastCenter::shared().show(text, seconds); }

}  // namespace YRKLTLcLotteryTransferViewController_detail

namespace lct = YRKLTLcLotteryTransferViewController_detail;

// ---------------------------------------------------------------- the row

struct YRKLTLcLotteryTransferCell::ItemRow {
  std::shared_ptr<ui::View> view;
  std::shared_ptr<ui::TextLayer> title;
  // The two options of one bet, side by side, each with its odds and its selected state.
  std::shared_ptr<YRKLTSportsLotteryCathecticItemView> left, right;
};
// Holds the score difference picks as running text, whose height depends on its length, unlike the
// fixed 29 points of an ItemRow.
struct YRKLTLcLotteryTransferCell::TextRow {
  std::shared_ptr<ui::View> view;
  std::shared_ptr<ui::TextLayer> title;
  std::shared_ptr<ui::Label> content;
};

YRKLTLcLotteryTransferCell::YRKLTLcLotteryTransferCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(gfx::Color::clear());
  contentImgView_ = std::make_shared<ui::ImageView>();
  contentImgView_->setBackgroundColor(gfx::Color::white());
  // The mark button lies inside this image view. Image views in UIKit ignore touches by default,
  // and their subviews then get none either.
  contentImgView_->setUserInteractionEnabled(true);
  contentView()->addSubview(contentImgView_);
  dateTextLayer_ = lct::centred({0, 3, 50, 17}, 12, lct::kText);
  orderTextLayer_ = lct::centred({0, 19, 50, 17}, 12, lct::kText);
  homeTextLayer_ = lct::centred({100, 10, 80, 20}, 14, lct::kText);
  awayTextLayer_ = lct::centred({220, 10, 80, 20}, 14, lct::kText);
  auto versus = lct::centred({185, 10, 40, 20}, 13, gfx::Color::fromRGB(255, 0, 0));
  versus->setString("VS");
  for (const auto& l : {dateTextLayer_, orderTextLayer_, homeTextLayer_, awayTextLayer_, versus}) contentImgView_->layer()->addSublayer(l);
  YRKLTUIUtil::ButtonLook look;
  look.title = "胆";
  look.font = gfx::Font::systemFont(13);
  look.titleColor = gfx::Color::fromRGB(95, 95, 95);
  // shared_from_this can't be used in a constructor, so the handler keeps a plain pointer. The
  // button belongs to the cell and must not outlive it.
  auto* self = this;
  markButton_ = YRKLTUIUtil::createButton({55, 7, 20, 20}, [self](ui::Control&, const ui::Event*) { self->onMark(); }, look);
  markButton_->setTitleColor(gfx::Color::white(), ui::ControlState::Selected);
  markButton_->layer()->setBorderWidth(1);
  markButton_->layer()->setBorderColor(lct::kRule);
  markButton_->layer()->setCornerRadius(3);
  contentImgView_->addSubview(markButton_);
  // This rule closes the 35 point header; setMatchModel puts the first bet row at the same y.
  contentImgView_->addSubview(YRKLTUIUtil::viewForColor(lct::kRule, {0, 35, lct::screenWidth() - 8, 1}));
  sepVLine_ = YRKLTUIUtil::viewForColor(lct::kRule, {87, 0, 1, 35});
  contentImgView_->addSubview(sepVLine_);
  // The frame stays empty until setMatchModel knows the height of the content.
  sepVLineBottom_ = YRKLTUIUtil::viewForColor(gfx::Color::fromRGB(207, 207, 207), {});
  contentView()->addSubview(sepVLineBottom_);
  showMarkState();
}

// Rows are built once and kept for reuse. setMatchModel hides them all, and asking for one here
// shows it again. A missing row is appended at the end, so indexes have to be asked for in order
// from 0, as setMatchModel does with its counter.
YRKLTLcLotteryTransferCell::ItemRow& YRKLTLcLotteryTransferCell::itemRow(size_t i) {
  if (i < itemRows_.size()) {
    itemRows_[i]->view->setHidden(false);
    return *itemRows_[i];
  }
  auto row = std::make_shared<ItemRow>();
  row->view = std::make_shared<ui::View>();
  row->view->setBackgroundColor(gfx::Color::clear());
  row->view->addSubview(YRKLTUIUtil::viewForColor(lct::kRule, {0, 0, lct::screenWidth(), 1}));
  row->title = lct::centred({0, 9, lct::w(79), 20}, 11, gfx::Color::fromRGB(75, 75, 75));
  row->view->layer()->addSublayer(row->title);
  const auto option = [](const gfx::Rect& frame) {
    auto v = std::make_shared<YRKLTSportsLotteryCathecticItemView>(frame);
    v->setNormalColor(gfx::Color::fromRGB(210, 210, 200));
    v->setSelectedColor(gfx::Color::fromRGB(255, 0, 0));
    // The options show the picks and can't change them here. With interaction off, a touch passes
    // to the table row beneath, and selecting that row leads back to the match choice.
    v->setEnabled(false);
    v->setUserInteractionEnabled(false);
    return v;
  };
  // Left runs from 89 to 203 and right from 203 to 318 in the 320 wide layout, so the two meet
  // without a gap.
  row->left = option({lct::w(89), 1, lct::w(114), 28});
  row->right = option({lct::w(203), 1, lct::w(115), 28});
  row->view->addSubview(row->left);
  row->view->addSubview(row->right);
  contentImgView_->addSubview(row->view);
  itemRows_.push_back(row);
  return *row;
}

// Works like itemRow, with a pool of its own. Its frames are left empty here because they depend
// on the text, which setMatchModel measures.
YRKLTLcLotteryTransferCell::TextRow& YRKLTLcLotteryTransferCell::textRow(size_t i) {
  if (i < textRows_.size()) {
    textRows_[i]->view->setHidden(false);
    return *textRows_[i];
  }
  auto row = std::make_shared<TextRow>();
  row->view = std::make_shared<ui::View>();
  row->view->setBackgroundColor(gfx::Color::clear());
  row->view->addSubview(YRKLTUIUtil::viewForColor(lct::kRule, {0, 0, lct::screenWidth(), 1}));
  row->title = lct::centred({}, 11, gfx::Color::fromRGB(75, 75, 75));
  row->title->setString("胜分差");
  row->view->layer()->addSublayer(row->title);
  row->content = YRKLTUIUtil::createLeftAlignLabelWithFrame({}, "", gfx::Color::fromRGB(255, 0, 0), gfx::Font::systemFont(13));
  // Zero means no limit on the lines, so long picks wrap instead of being cut.
  row->content->setNumberOfLines(0);
  row->content->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  row->view->addSubview(row->content);
  contentImgView_->addSubview(row->view);
  textRows_.push_back(row);
  return *row;
}

// i is the place in the row pool, while left and right are option tags; the two are independent. A
// mixed bet with picks on the total alone uses row 0 with tags 4 and 5.
void YRKLTLcLotteryTransferCell::showItem(size_t i, double y, const std::string& title, uint64_t left, uint64_t right) {
  ItemRow& row = itemRow(i);
  row.view->setFrame({0, y, lct::screenWidth(), 29});
  row.title->setString(title);
  const auto& options = matchModel_->options();
  const auto odds = [&](uint64_t t) {
    // A tag with no option behind it shows "--" rather than reading past the list. Odds of 1.5
    // show as "1.50".
    return t < options.size() ? fnd::format("%.2f", static_cast<double>(options[t]->odds)) : std::string("--");
  };
  row.left->setText(odds(left));
  row.left->setSelected(matchModel_->containsViewTag(left));
  row.right->setText(odds(right));
  row.right->setSelected(matchModel_->containsViewTag(right));
}

void YRKLTLcLotteryTransferCell::setMatchModel(const YRKLTLcLotteryMatchModelPtr& model, int32_t lotteryType) {
  matchModel_ = model;
  // Without a model nothing is drawn, and onMark ignores the button because matchModel_ is null.
  if (!model) return;
  const auto& e = *model->entity();
  // A reused cell may have shown more rows than this match needs, so all go out of sight first and
  // those needed come back through itemRow and textRow.
  for (const auto& r : itemRows_) r->view->setHidden(true);
  for (const auto& r : textRows_) r->view->setHidden(true);
  // Runs down the cell from below the header. A mixed bet with picks on win or lose and on the
  // total puts rows at 35 and 64 and ends at 93. The table takes its row height from
  // YRKLTLcLotteryTicket::rowHeight instead of this sum, so the two have to be kept in step.
  double y = 35;
  size_t item = 0;
  const auto text = [&](double at) {
    TextRow& row = textRow(0);
    const std::string content = model->sfcDesc().value_or("");
    // Both the row and its label take this measured height, and the lambda returns it so that y
    // can move on by the same amount.
    const double h = YRKLTLcLotteryTicket::heightOfContent(content, lct::screenWidth());
    row.view->setFrame({0, at, lct::screenWidth(), h});
    row.content->setFrame({lct::w(90), 1, lct::w(220), h});
    row.title->setFrame({0, h / 2 - 6, lct::w(79), 15});
    row.content->setText(content);
    return h;
  };
  // A line of -5.5 gives "让分(-5.5)"; a missing value leaves the brackets empty.
  const std::string handicap = "让分(" + e.rqs.value_or("") + ")", total = "大小分(" + e.totalScore.value_or("") + ")";
  switch (lotteryType) {
    // In a single game the two options carry tags 0 and 1 whatever the game is. In the mixed game
    // the tags run on across the games, so the handicap has 2 and 3 and the total 4 and 5.
    case LcLotterySf: showItem(item++, y, "胜负", 0, 1); y += 29; break;
    case LcLotteryRfsf: showItem(item++, y, handicap, 0, 1); y += 29; break;
    case LcLotteryDxf: showItem(item++, y, total, 0, 1); y += 29; break;
    case LcLotterySfc: y += text(y); break;
    case LcLotteryHt: {
      bool groups[4] = {false, false, false, false};
      // Sorts the picks into games: tags 0 and 1 win or lose, 2 and 3 handicap, 4 and 5 total, 6
      // and above score difference. Picks 4, 1 and 0 set groups 0 and 2, so each game gets one
      // row, in a fixed order, however many picks it has.
      for (uint64_t t : model->cathectic()) groups[t < 2 ? 0 : t < 4 ? 1 : t < 6 ? 2 : 3] = true;
      if (groups[0]) { showItem(item++, y, "胜负", 0, 1); y += 29; }
      if (groups[1]) { showItem(item++, y, handicap, 2, 3); y += 29; }
      if (groups[2]) { showItem(item++, y, total, 4, 5); y += 29; }
      if (groups[3]) y += text(y);
      break;
    }
    default: break;
  }
  height_ = y;
  const auto [day, number] = lct::splitOrder(e.orderNumberName);
  dateTextLayer_->setString(day);
  orderTextLayer_->setString(number);
  homeTextLayer_->setString(e.homeTeamName);
  awayTextLayer_->setString(e.awayTeamName);
  contentImgView_->setFrame({0, 0, lct::screenWidth(), height_});
  sepVLineBottom_->setFrame({0, height_, lct::screenWidth(), 3});
  sepVLine_->setFrame({87, 0, 1, height_});
  // Rows made after the constructor lie above the vertical rule, so it has to be raised again to
  // run through them.
  contentImgView_->bringSubviewToFront(sepVLine_.get());
  showMarkState();
}

void YRKLTLcLotteryTransferCell::showMarkState() {
  // A cell without a model counts as unmarked, which also covers the call from the constructor.
  const bool on = matchModel_ && matchModel_->mark();
  markButton_->setSelected(on);
  markButton_->setBackgroundColor(on ? lct::kRed : gfx::Color::fromRGB(240, 240, 240));
}

void YRKLTLcLotteryTransferCell::onMark() {
  auto d = delegate_.lock();
  if (!d || !matchModel_) return;
  // The delegate may refuse, so it is asked before anything changes. It is told only after the
  // model holds the new mark, because the controller then recalculates from the marks.
  if (!d->shouldSelectedMark(*this)) return;
  matchModel_->setMark(!matchModel_->mark());
  showMarkState();
  d->didSelectedMark(*this);
}

// Reads back what the cell shows now. Pooled rows that are hidden still hold the texts of an
// earlier match and are skipped.
std::vector<YRKLTLcLotteryTransferCell::Line> YRKLTLcLotteryTransferCell::itemLines() const {
  std::vector<Line> out;
  for (const auto& r : itemRows_)
    if (!r->view->isHidden())
      out.push_back({r->title->string(), r->left->text(), r->right->text(), r->left->isSelected(), r->right->isSelected()});
  return out;
}

// No value means that no text row is shown; an empty string means that one is shown without picks.
std::optional<std::string> YRKLTLcLotteryTransferCell::textLine() const {
  for (const auto& r : textRows_)
    if (!r->view->isHidden()) return r->content->text();
  return std::nullopt;
}

// ---------------------------------------------------------------- the page

YRKLTLcLotteryTicket::Bet YRKLTLcLotteryTransferViewController::bet() const {
  // Made anew at each call from the current fields, so a caller has to ask for it after changing
  // matches or pass modes.
  return {lotteryType_, gameModel_, selectedIndexs_, selectedPassModes_};
}

fnd::Value YRKLTLcLotteryTransferViewController::betDescriptionJson() const {
  return YRKLTLcLotteryTicket::betDescription(bet(), notes_);
}

std::shared_ptr<YRKLTRequestOrderData> YRKLTLcLotteryTransferViewController::orderData() const {
  // notes_ is used as last calculated, so calcNotesAndBonus must have run since the last change to
  // the bet.
  return YRKLTLcLotteryTicket::orderData(bet(), notes_, multiple_);
}

void YRKLTLcLotteryTransferViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  auto& root = *view();
  const double W = root.bounds().width(), H = root.bounds().height();
  setTitle(YRKLTLcLotteryTicket::pageTitle(lotteryType_));
  root.setBackgroundColor(gfx::Color::fromRGB(207, 207, 207));
  std::weak_ptr<YRKLTLcLotteryTransferViewController> weak = sharedAs<YRKLTLcLotteryTransferViewController>();
  // Turns a member function into a button handler. The page owns its buttons, so a strong pointer
  // in the handler would keep the page alive in a circle; the weak one lets a late tap do nothing.
  const auto act = [weak](void (YRKLTLcLotteryTransferViewController::*f)()) {
    return [weak, f](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) ((*self).*f)();
    };
  };
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget(act(&YRKLTLcLotteryTransferViewController::onBack)));

  auto& images = YRKLTSportsLotteryImageCache::sharedImageCache();
  YRKLTUIUtil::ButtonLook more;
  more.title = "继续选择比赛";
  more.titleColor = gfx::Color::fromRGB(125, 78, 0);
  more.font = gfx::Font::font("Helvetica", 15);
  more.bgImage = images.bundleResizeImageWithName("bottom_bg_yellow@2x.png");
  more.backColor = gfx::Color::fromRGB(255, 214, 102);
  auto continueButton = YRKLTUIUtil::createButton({15, 5, W - 30, 27}, act(&YRKLTLcLotteryTransferViewController::onContinue), more);
  continueButton->setBackgroundImage(images.bundleResizeImageWithName("bottom_bg_yellow_selected@2x.png"), ui::ControlState::Highlighted);
  continueButton->layer()->setCornerRadius(3);
  root.addSubview(continueButton);

  // The page's view starts under the navigation bar here, so the status and bar heights of a
  // full-screen view are not taken off again.
  const double panelY = H - 120;
  // The 120 points below the table are the 75 of the panel and 45 of the bar. With H at 460 the
  // table runs from 37 to 340, the panel to 415 and the bar from there down.
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 37, W, panelY - 37});
  tableView_->setBackgroundColor(gfx::Color::white());
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  // On a resize the table takes up the change in height, while the panel and the bar keep their
  // distance to the bottom.
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  tableView_->setDataSource(sharedAs<YRKLTLcLotteryTransferViewController>());
  tableView_->setTableDelegate(sharedAs<YRKLTLcLotteryTransferViewController>());
  root.addSubview(tableView_);

  auto panel = std::make_shared<ui::View>(gfx::Rect{0, panelY, W, 75});
  panel->setBackgroundColor(gfx::Color::white());
  panel->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  panel->layer()->setBorderWidth(2);
  panel->layer()->setBorderColor(gfx::Color::fromRGB(207, 207, 207));
  root.addSubview(panel);
  auto tick = std::make_shared<ui::ImageView>(gfx::Rect{50, 4, 17, 17});
  tick->setImage(images.imageWithName("DigitalBet_check.png", YRKLTUIUtil::digitalBettingImageFolder()));
  panel->addSubview(tick);
  auto agreementLabel = YRKLTUIUtil::createLeftAlignLabelWithFrame({70, 7, 230, 15}, "", gfx::Color::fromRGB(148, 148, 148),
                                                                   gfx::Font::systemFont(11));
  {
    // The agreement's title (characters 4 to 13, with its brackets) in orange, underlined.
    gfx::TextAttributes base;
    base.font = gfx::Font::systemFont(11);
    base.foregroundColor = gfx::Color::fromRGB(148, 148, 148);
    gfx::AttributedString agreement("我已同意《用户合买代购协议》其中条款", base);
    gfx::TextAttributes title;
    title.foregroundColor = gfx::Color::fromRGB(244, 121, 0);
    title.underline = gfx::UnderlineStyle::Single;
    agreement.addAttributes(title, {4, 10});
    agreementLabel->setAttributedText(agreement);
  }
  panel->addSubview(agreementLabel);
  YRKLTUIUtil::ButtonLook clear;
  // An empty button laid over the label, so that a tap on the text opens the agreement.
  panel->addSubview(YRKLTUIUtil::createButton({70, 5, 230, 15}, act(&YRKLTLcLotteryTransferViewController::onAgree), clear));
  YRKLTUIUtil::ButtonLook mode;
  mode.title = "选择过关方式";
  mode.font = gfx::Font::font("Helvetica", 13);
  mode.titleColor = gfx::Color::fromRGB(75, 75, 75);
  mode.backColor = gfx::Color::fromRGB(240, 240, 240);
  selectPassModeBtn_ = YRKLTUIUtil::createButton({20, 38, 110, 25}, act(&YRKLTLcLotteryTransferViewController::showPassModeView), mode);
  selectPassModeBtn_->layer()->setBorderWidth(1);
  selectPassModeBtn_->layer()->setBorderColor(lct::kRule);
  selectPassModeBtn_->layer()->setCornerRadius(3);
  selectPassModeBtn_->setTitleEdgeInsets({0, 5, 0, 5});
  // The title lists the chosen pass modes and can outgrow the button, so its end is cut.
  selectPassModeBtn_->titleLabel()->setLineBreakMode(gfx::LineBreakMode::TruncateTail);
  panel->addSubview(selectPassModeBtn_);
  auto tou = YRKLTUIUtil::createTextLayerWithFrame({160, 43, 30, 20}, "投", 12, gfx::Color::fromRGB(75, 75, 75));
  auto bei = YRKLTUIUtil::createTextLayerWithFrame({280, 43, 30, 20}, "倍", 12, gfx::Color::fromRGB(75, 75, 75));
  panel->layer()->addSublayer(tou);
  panel->layer()->addSublayer(bei);
  multipleField_ = std::make_shared<ui::TextField>(gfx::Rect{185, 38, 90, 25});
  multipleField_->setTextAlignment(gfx::TextAlignment::Center);
  multipleField_->setTextColor(gfx::Color::fromRGB(75, 75, 75));
  multipleField_->setKeyboardType(ui::KeyboardType::NumberPad);
  multipleField_->setBorderStyle(ui::TextBorderStyle::RoundedRect);
  multipleField_->setDelegate(sharedAs<YRKLTLcLotteryTransferViewController>());
  panel->addSubview(multipleField_);

  auto bar = std::make_shared<ui::View>(gfx::Rect{0, H - 45, W, 46});
  bar->setBackgroundColor(gfx::Color::fromRGB(240, 240, 240));
  bar->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  root.addSubview(bar);
  YRKLTUIUtil::ButtonLook joint;
  joint.title = "合买";
  joint.titleColor = gfx::Color::fromRGB(95, 95, 95);
  joint.font = gfx::Font::boldSystemFont(16);
  virudBuyButton_ = YRKLTUIUtil::createButton({7, 7, 64, 32}, act(&YRKLTLcLotteryTransferViewController::onVirudBuy), joint);
  bar->addSubview(virudBuyButton_);
  YRKLTUIUtil::ButtonLook pay;
  pay.title = "付款";
  pay.titleColor = lct::kRed;
  pay.font = gfx::Font::boldSystemFont(16);
  purchaseButton_ = YRKLTUIUtil::createButton({W - 70, 7, 64, 32}, act(&YRKLTLcLotteryTransferViewController::onPurchase), pay);
  bar->addSubview(purchaseButton_);
  bar->addSubview(YRKLTUIUtil::viewForColor(gfx::Color::fromRGB(183, 183, 183), {79, 0, 1, 46}));
  bar->addSubview(YRKLTUIUtil::viewForColor(gfx::Color::fromRGB(183, 183, 183), {W - 79, 0, 1, 46}));
  notesTextLayer_ = lct::centred({80, 6, W - 160, 16}, 13, gfx::Color::fromRGB(95, 95, 95));
  bonusTextLayer_ = lct::centred({80, 24, W - 160, 16}, 12, gfx::Color::fromRGB(130, 130, 130));
  bar->layer()->addSublayer(notesTextLayer_);
  bar->layer()->addSublayer(bonusTextLayer_);

  std::weak_ptr<YRKLTLcLotteryTransferViewController> tapTarget = weak;
  tapRecognizer_ = std::make_shared<ui::TapGestureRecognizer>([tapTarget](ui::GestureRecognizer&) {
    if (auto self = tapTarget.lock()) self->textFiledResignFirstResponse();
  });
  // Off until there is a keyboard or a pass mode view to close, so that ordinary taps reach the
  // rows and buttons.
  tapRecognizer_->setEnabled(false);
  tapRecognizer_->setDelegate(sharedAs<YRKLTLcLotteryTransferViewController>());
  ui::addGestureRecognizer(root, tapRecognizer_);

  // Pass modes already set when the page loads are kept. Otherwise the default for this number of
  // matches is taken, if there is one, and has to be counted before the first print.
  if (selectedPassModes_.empty())
    if (auto first = YRKLTLcLotteryTicket::defaultPassMode(lotteryType_, selectedIndexs_.size())) {
      selectedPassModes_ = {first};
      calcNotesAndBonus();
    }
  printNotesAndBonus();
}

void YRKLTLcLotteryTransferViewController::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  // Dismissing rather than just dropping the view carries its chosen modes over to the page.
  dismissPassModeView();
}

void YRKLTLcLotteryTransferViewController::calcNotesAndBonus() {
  const auto b = bet();
  // A type outside this range leaves notes_ and bonus_ as they were. The test relies on the order
  // of the lottery type constants.
  if (lotteryType_ < LcLotterySf || lotteryType_ > LcLotteryHt) return;
  notes_ = YRKLTLcLotteryTicket::notes(b);
  bonus_ = YRKLTLcLotteryTicket::bonus(b);
}

void YRKLTLcLotteryTransferViewController::printNotesAndBonus() {
  // The field stands for all the widgets printed here: loadUIData has made every one of them by
  // its first print. Before that there is nothing to write to.
  if (!multipleField_) return;
  multipleField_->setText(std::to_string(multiple_));
  notesTextLayer_->setString(YRKLTLcLotteryTicket::notesText(notes_, multiple_));
  bonusTextLayer_->setString(YRKLTLcLotteryTicket::bonusText(bonus_, multiple_));
  selectPassModeBtn_->setTitle(YRKLTLcLotteryTicket::passModeTitle(selectedPassModes_));
}

void YRKLTLcLotteryTransferViewController::reloadNotesAndBonus() {
  // Fewer matches or another banker can change which modes are possible. The filter has to come
  // first, because notes and bonus are worked out from the modes it leaves.
  selectedPassModes_ = YRKLTLcLotteryTicket::filterModes(bet());
  calcNotesAndBonus();
  printNotesAndBonus();
}

// ---- pass modes

void YRKLTLcLotteryTransferViewController::showPassModeView() {
  // A non-null passModeView_ is the sign that the view is open, so a second tap doesn't stack
  // another one.
  if (passModeView_) return;
  auto& root = *view();
  const double W = root.bounds().width(), H = root.bounds().height();
  std::vector<int64_t> types;
  // The mixed game hands over each game type it contains; any other lottery hands over just its
  // own.
  if (lotteryType_ == LcLotteryHt && gameModel_)
    for (int32_t t : gameModel_->gameTypes()) types.push_back(t);
  else
    types.push_back(lotteryType_);
  passModeView_ = YRKLTPassModeView::make(selectedPassModes_, selectedIndexs_.size(), bet().danCount(), types, H - 50 - 70);
  passModeView_->setDelegate(sharedAs<YRKLTLcLotteryTransferViewController>());
  overlay_ = YRKLTUIUtil::coverViewWithFrame({0, 0, W, H - 75 + 28});
  overlay_->setAlpha(0);
  root.addSubview(overlay_);
  std::weak_ptr<YRKLTLcLotteryTransferViewController> weak = sharedAs<YRKLTLcLotteryTransferViewController>();
  YRKLTUIUtil::ButtonLook close;
  close.title = "收  起";
  close.titleColor = gfx::Color::fromRGB(113, 87, 51);
  close.font = gfx::Font::systemFont(14);
  close.backColor = gfx::Color::fromRGB(240, 240, 240);
  // The cover hides the button that opened the view, so this one is laid exactly over it. The
  // rectangle has to be converted because that button sits in the panel and this one in the page:
  // with H at 460 its y is 340 + 38 = 378.
  closePassModeBtn_ = YRKLTUIUtil::createButton(
      selectPassModeBtn_->convertRectToView(selectPassModeBtn_->bounds(), &root),
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->dismissPassModeView();
      },
      close);
  closePassModeBtn_->layer()->setBorderWidth(1);
  closePassModeBtn_->layer()->setBorderColor(lct::kRule);
  closePassModeBtn_->layer()->setCornerRadius(3);
  closePassModeBtn_->setAlpha(0);
  root.addSubview(closePassModeBtn_);
  // The animation holds its own pointers, since dismissPassModeView may reset the members before
  // it ends.
  ui::ViewPtr overlay = overlay_, closeButton = closePassModeBtn_;
  ui::View::animate(0.5, [overlay, closeButton] {
    overlay->setAlpha(1);
    closeButton->setAlpha(1);
  });
  if (const auto& content = passModeView_->contentView()) {
    root.addSubview(content);
    const double h = content->frame().height();
    // Rises in two steps. With H at 460 and a content height of 200 it goes to y = 190 first, then
    // 30 points further to 160, where its bottom edge is 18 points above the close button.
    ui::View::animate(0.3, [content, H, h] { content->setFrame({content->frame().x(), H - 50 - h - 20, content->frame().width(), h}); },
                      [content, H, h](bool) {
                        ui::View::animate(0.1, [content, H, h] {
                          content->setFrame({content->frame().x(), H - 50 - h - 50, content->frame().width(), h});
                        });
                      });
  }
  // From here a tap outside the mode buttons and scroll areas closes the view.
  if (tapRecognizer_) tapRecognizer_->setEnabled(true);
}

void YRKLTLcLotteryTransferViewController::dismissPassModeView() {
  if (!passModeView_) return;
  // The modes have to be read before passModeView_ is reset below. Notes and bonus are only
  // printed here; passModeViewDidChangePassMode is where they are calculated after a change.
  selectedPassModes_ = passModeView_->selectedPassModes();
  printNotesAndBonus();
  // These copies keep the views alive through the fade. The members can then be reset at once,
  // which allows the view to be opened anew before the old one has gone.
  std::vector<ui::ViewPtr> views = {overlay_, closePassModeBtn_};
  if (passModeView_->contentView()) views.push_back(passModeView_->contentView());
  ui::View::animate(
      0.3,
      [views] {
        for (const auto& v : views) v->setAlpha(0);
      },
      [views](bool) {
        for (const auto& v : views) v->removeFromSuperview();
      });
  passModeView_.reset();
  overlay_.reset();
  closePassModeBtn_.reset();
  // The tap recognizer also serves the keyboard, so it stays on while the multiple is being
  // edited. textFieldDidEndEditing makes the opposite check.
  if (tapRecognizer_ && !(multipleField_ && multipleField_->isFirstResponder())) tapRecognizer_->setEnabled(false);
}

void YRKLTLcLotteryTransferViewController::textFiledResignFirstResponse() {
  // Ending the editing first lets textFieldDidEndEditing settle the multiple. It leaves the
  // recognizer on while the mode view is open, and dismissPassModeView then turns it off.
  if (multipleField_ && multipleField_->isFirstResponder()) multipleField_->resignFirstResponder();
  if (passModeView_) dismissPassModeView();
}

std::optional<bool> YRKLTLcLotteryTransferViewController::gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer&,
                                                                                              const ui::Touch& touch) {
  if (!passModeView_) return true;
  // Climbs from the touched view through its parents. Inside a toggle button or a scroll view the
  // touch belongs to the mode view; taking it here would close the view when a mode is tapped.
  for (ui::ViewPtr v = touch.view(); v; v = v->superview())
    if (std::dynamic_pointer_cast<YRKLTToggleButton>(v) || std::dynamic_pointer_cast<ui::ScrollView>(v)) return false;
  return true;
}

void YRKLTLcLotteryTransferViewController::passModeViewDidChangePassMode(YRKLTPassModeView&,
                                                                         const std::vector<LotteryPassModePtr>& modes) {
  selectedPassModes_ = modes;
  calcNotesAndBonus();
  printNotesAndBonus();
}

// ---- the multiple

bool YRKLTLcLotteryTransferViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    ui::TextField& field, gfx::TextRange range, const std::string& replacement) {
  const std::string& text = field.text();
  // The range is turned into byte offsets before the string is cut. With "12" in the field,
  // replacing the one character at position 1 with "5" gives "15".
  const size_t from = fnd::text::utf8Offset(text, range.location), to = fnd::text::utf8Offset(text, range.location + range.length);
  const std::string wouldBe = text.substr(0, std::min(from, text.size())) + replacement + text.substr(std::min(to, text.size()));
  for (char c : wouldBe)
    if (c < '0' || c > '9') return false;  // digits only, whatever the keyboard sends
  // More than seven digits count as over the limit without being parsed, so a long paste can't
  // overflow the number. Empty text gives 0, which is allowed while typing; textFieldDidEndEditing
  // raises it to 1.
  const uint64_t value = wouldBe.size() > 7 ? YRKLTLcLotteryTicket::kMaxMultiple + 1 : std::strtoull(wouldBe.c_str(), nullptr, 10);
  if (value <= YRKLTLcLotteryTicket::kMaxMultiple) {
    multiple_ = value;
    // printNotesAndBonus would also set the field's text, which the field is about to change
    // itself once this returns true.
    notesTextLayer_->setString(YRKLTLcLotteryTicket::notesText(notes_, multiple_));
    bonusTextLayer_->setString(YRKLTLcLotteryTicket::bonusText(bonus_, multiple_));
    return true;
  }
  // The field is set to the maximum directly, and false at the end keeps the typed text from being
  // added to it.
  field.setText(std::to_string(YRKLTLcLotteryTicket::kMaxMultiple));
  lct::toast(fnd::format("最大%d倍", static_cast<int64_t>(YRKLTLcLotteryTicket::kMaxMultiple)));
  multiple_ = YRKLTLcLotteryTicket::kMaxMultiple;
  notesTextLayer_->setString(YRKLTLcLotteryTicket::notesText(notes_, multiple_));
  bonusTextLayer_->setString(YRKLTLcLotteryTicket::bonusText(bonus_, multiple_));
  return false;
}

// The keyboard would cover the multiple: the page rises while it is edited.
void YRKLTLcLotteryTransferViewController::textFieldDidBeginEditing(ui::TextField&) {
  if (tapRecognizer_) tapRecognizer_->setEnabled(true);
  ui::ViewPtr root = view();
  // textFieldDidEndEditing moves the page back by the same distance; a change to one needs the
  // same change to the other, or the page ends up displaced.
  ui::View::animate(0.4, [root] { root->setFrame(root->frame().offsetBy(0, -216)); });
}

void YRKLTLcLotteryTransferViewController::textFieldDidEndEditing(ui::TextField& field) {
  // An open pass mode view still needs taps to close it.
  if (tapRecognizer_ && !passModeView_) tapRecognizer_->setEnabled(false);
  ui::ViewPtr root = view();
  ui::View::animate(0.2, [root] { root->setFrame(root->frame().offsetBy(0, 216)); });
  uint64_t value = std::strtoull(field.text().c_str(), nullptr, 10);
  // Both an empty field and "0" end up here, since an order needs a multiple of at least one.
  if (value == 0) {
    field.setText("1");
    lct::toast("至少一倍");
    value = 1;
  }
  // Field, notes and bonus are then printed from the settled value, which also removes leading
  // zeros: "007" becomes "7".
  multiple_ = std::min(value, YRKLTLcLotteryTicket::kMaxMultiple);
  printNotesAndBonus();
}

// ---- bankers and deletions

bool YRKLTLcLotteryTransferViewController::shouldSelectedMark(YRKLTLcLotteryTransferCell& cell) {
  // Taking a mark away is allowed without a look at the limit. Otherwise a banker could no longer
  // be removed once the limit is reached.
  if (cell.matchModel() && cell.matchModel()->mark()) return true;
  const uint64_t limit = YRKLTLcLotteryTicket::maxDanCount(bet());
  // With a limit of 2, a second banker passes because one is set so far, and a third is refused
  // with a message.
  if (bet().danCount() >= limit) {
    lct::toast(fnd::format("最多可设%d个胆", static_cast<int64_t>(limit)));
    return false;
  }
  return true;
}

// The cell has already changed the mark in the model, so the count made here includes it.
void YRKLTLcLotteryTransferViewController::didSelectedMark(YRKLTLcLotteryTransferCell&) { reloadNotesAndBonus(); }

void YRKLTLcLotteryTransferViewController::transferCellDeleteAtIndexPath(YRKLTLcLotteryTransferCell&, const ui::IndexPath& ip) {
  if (ip.row >= 0) deleteMatchAt(static_cast<size_t>(ip.row));
}

void YRKLTLcLotteryTransferViewController::deleteMatchAt(size_t row) {
  // At least two matches have to stay. editingStyleForRowAtIndexPath uses the same bound, so the
  // delete control isn't offered where this would refuse.
  if (row >= selectedIndexs_.size() || selectedIndexs_.size() <= 2) return;
  if (auto m = gameModel_ ? gameModel_->matchModelAtOrigIndexPath(selectedIndexs_[row]) : nullptr) {
    // The match leaves this list but stays in gameModel_, so its picks and its mark have to be
    // cleared there as well.
    m->clearCathectic();
    m->setMark(false);
  }
  // The index goes before the table is told, since a UIKit table compares its row count with the
  // data source after a deletion and the two must agree.
  selectedIndexs_.erase(selectedIndexs_.begin() + static_cast<std::ptrdiff_t>(row));
  if (tableView_) tableView_->deleteRowsAtIndexPaths({{0, static_cast<int64_t>(row)}});
  reloadNotesAndBonus();
}

// ---- ordering

bool YRKLTLcLotteryTransferViewController::canOrder() {
  // An open mode view with a choice is closed first, so that its modes count for the check. One
  // without a choice stays open for the user to pick from.
  if (passModeView_ && !passModeView_->selectedPassModes().empty()) dismissPassModeView();
  // The result is the text of the refusal; no value means that the order can go on.
  const auto refusal = YRKLTLcLotteryTicket::canOrder(bet(), notes_, multiple_);
  if (!refusal) return true;
  lct::toast(*refusal, 2.0);
  // If no pass mode is chosen, the message is followed by the view where one can be picked, unless
  // it is open already.
  if (selectedPassModes_.empty() && !passModeView_) showPassModeView();
  return false;
}

void YRKLTLcLotteryTransferViewController::onPurchase() {
  // Ending the editing runs textFieldDidEndEditing, which turns an empty or zero multiple into 1
  // before canOrder reads it. onVirudBuy needs the same order of steps.
  if (multipleField_) multipleField_->resignFirstResponder();
  if (!canOrder()) return;
  int64_t statistic = 4534;
  // The lottery type decides nothing but the number that is recorded; the way to payment is the
  // same for all.
  switch (lotteryType_) {
    case LcLotterySf: statistic = 4548; break;
    case LcLotteryRfsf: statistic = 4549; break;
    case LcLotterySfc: statistic = 4551; break;
    case LcLotteryDxf: statistic = 4550; break;
    case LcLotteryHt: statistic = 4552; break;
    default: break;
  }
  YRKCommonRequestModule::sharedInstance().addOperationItem(statistic);
  jumpToNextPayController(orderData(), 202, 0, sharedAs<ui::ViewController>());
}

void YRKLTLcLotteryTransferViewController::onVirudBuy() {
  if (multipleField_) multipleField_->resignFirstResponder();
  if (!canOrder()) return;
  YRKCommonRequestModule::sharedInstance().addOperationItem(4553);
  // Differs from the call in onPurchase in the third argument alone, 1 here and 0 there.
  jumpToNextPayController(orderData(), 202, 1, sharedAs<ui::ViewController>());
}

void YRKLTLcLotteryTransferViewController::onContinue() {
  // No value for the match means that the user goes back without aiming at one;
  // didSelectRowAtIndexPath passes the tapped match instead. Both hand over the current list, with
  // deletions applied.
  if (auto d = delegate_.lock()) d->backToLottery(std::nullopt, selectedIndexs_);
}

void YRKLTLcLotteryTransferViewController::onBack() {
  // Nothing is left or cleared yet; alertButtonClicked goes on from the user's answer.
  showAlterWith("返回购彩大厅将清空所有已选的号码", "取消", "确定", kBackAlertTag);
}

void YRKLTLcLotteryTransferViewController::onAgree() {
  if (multipleField_) multipleField_->resignFirstResponder();
  // The agreement page is looked up by its class name at run time, so there is no compile-time tie
  // to it. If the class isn't registered or the page has no navigation controller, the tap does
  // nothing.
  auto& registry = fnd::ClassRegistry::shared();
  if (!registry.contains("YRKLTHMProtocolViewController") || !navigationController()) return;
  if (auto page = registry.createAs<ui::ViewController>("YRKLTHMProtocolViewController"))
    navigationController()->pushViewController(page, true);
}

void YRKLTLcLotteryTransferViewController::alertButtonClicked(ui::AlertView& alert, int64_t index) {
  // The tag picks out the alert that onBack raised. Any button but the one at index 1 leaves the
  // page as it is.
  if (alert.tag() != kBackAlertTag || index != 1) return;
  // Within a navigation controller the whole stack is dismissed; otherwise the page dismisses
  // itself.
  ui::ViewControllerPtr host = navigationController() ? std::static_pointer_cast<ui::ViewController>(navigationController())
                                                      : sharedAs<ui::ViewController>();
  host->dismissViewController(true);
}

// ---- table

int64_t YRKLTLcLotteryTransferViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(selectedIndexs_.size());
}

ui::TableViewCellPtr YRKLTLcLotteryTransferViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = std::dynamic_pointer_cast<YRKLTLcLotteryTransferCell>(table.dequeueReusableCellWithIdentifier("LcTransferCell"));
  if (!cell) cell = std::make_shared<YRKLTLcLotteryTransferCell>("LcTransferCell");
  // Set on each pass, because the cell may be newly made and without a delegate its mark button
  // does nothing.
  cell->setDelegate(sharedAs<YRKLTLcLotteryTransferViewController>());
  // The sign is tested before the cast, since a negative row would turn into a huge unsigned
  // number.
  if (ip.row >= 0 && static_cast<size_t>(ip.row) < selectedIndexs_.size() && gameModel_)
    cell->setMatchModel(gameModel_->matchModelAtOrigIndexPath(selectedIndexs_[static_cast<size_t>(ip.row)]), lotteryType_);
  return cell;
}

std::optional<double> YRKLTLcLotteryTransferViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  // A row without a match or a game model gets no height, so it takes up no space in the table.
  if (ip.row < 0 || static_cast<size_t>(ip.row) >= selectedIndexs_.size() || !gameModel_) return 0.0;
  auto m = gameModel_->matchModelAtOrigIndexPath(selectedIndexs_[static_cast<size_t>(ip.row)]);
  return m ? YRKLTLcLotteryTicket::rowHeight(lotteryType_, *m, lct::screenWidth()) : 0.0;
}

ui::TableViewCellEditingStyle YRKLTLcLotteryTransferViewController::editingStyleForRowAtIndexPath(ui::TableView&,
                                                                                                  const ui::IndexPath&) {
  // With three matches a row can be deleted; with the two that then remain the control is gone.
  return selectedIndexs_.size() > 2 ? ui::TableViewCellEditingStyle::Delete : ui::TableViewCellEditingStyle::None;
}

void YRKLTLcLotteryTransferViewController::commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle style,
                                                              const ui::IndexPath& ip) {
  if (style == ui::TableViewCellEditingStyle::Delete && ip.row >= 0) deleteMatchAt(static_cast<size_t>(ip.row));
}

void YRKLTLcLotteryTransferViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (ip.row < 0 || static_cast<size_t>(ip.row) >= selectedIndexs_.size()) return;
  // Selecting a row sends the user back to that match, with the whole list alongside.
  if (auto d = delegate_.lock()) d->backToLottery(selectedIndexs_[static_cast<size_t>(ip.row)], selectedIndexs_);
}

}  // namespace yrk
