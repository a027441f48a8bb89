// Gallery pages of the lottery's shared views: the factory's controls (bar items on a bar,
// separators, labels, buttons, fields), the attributed texts with a results grid, the countdown
// and toggle buttons, the empty order list's four types, and the welcome carousel's first and
// last pages.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Foundation/RunLoop.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Layer.h"
#include "UIKit/TextField.h"
#include "YRKLTArtwork.h"
#include "YRKLTAttributedViews.h"
#include "YRKLTCustomTextField.h"
#include "YRKLTSmallControls.h"
#include "YRKLTUIUtil.h"
#include "YRKLTWelcomeView.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace LotteryViewsGallery_test {

using quillon::gallery::galleryViewPage;
using quillon::gallery::themeColor;

// Bar backgrounds, winning marks and the selected toggles share this red, so the bars and the
// highlighted texts on the pages change together with it.
constexpr gfx::Color kLotteryRed = gfx::Color::fromRGB(228, 57, 60);
constexpr gfx::Color kBlue = gfx::Color::fromRGB(40, 110, 220);

// Adds a section heading at height y, 16 in from the left. The parent already holds the label when
// it is returned; the return value lets a caller restyle it, as the cover's caption does with its
// white text.
std::shared_ptr<ui::Label> caption(ui::View& parent, double y, const std::string& text) {
  auto label = YRKLTUIUtil::createLeftAlignLabelWithFrame({16, y, 343, 18}, text, themeColor(15), gfx::Font::systemFont(12));
  parent.addSubview(label);
  return label;
}

// A white panel: the lottery views are drawn for white pages.
std::shared_ptr<ui::View> panel(ui::View& parent, const gfx::Rect& frame) {
  auto view = YRKLTUIUtil::createView(frame, gfx::Color::white());
  // Children of the panel are placed from the panel's own corner, so a y of 8 in a panel at 156
  // lands at 164 on the page.
  parent.addSubview(view);
  return view;
}

// A bar item is not a view, so its custom view is what goes on the bar. Only the origin changes:
// the size the factory gave stays. The item must have a custom view, because it is used without a
// check.
void place(ui::View& parent, const std::shared_ptr<ui::BarButtonItem>& item, double x, double y) {
  auto view = item->customView();
  gfx::Rect f = view->frame();
  f.origin = {x, y};
  view->setFrame(f);
  parent.addSubview(view);
}

// Stacks the sections at fixed heights, so making one taller means moving those below it. The bar
// items and buttons get no handler: the page shows how they look, not what a tap does.
ui::ViewPtr factoryPage(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  caption(*root, 8, "导航栏按钮");
  auto bar = YRKLTUIUtil::createView({0, 30, bounds.width(), 44}, kLotteryRed);
  root->addSubview(bar);
  place(*bar, YRKLTUIUtil::createNavBackButtonWithTarget(nullptr), 8, 7);
  auto title = YRKLTUIUtil::createTitleLabelWithTitle("竞彩足球");
  // Centres the title by taking half of its 100 points from the middle: on a page 375 wide it runs
  // from 137.5 to 237.5.
  title->setFrame({bounds.width() / 2 - 50, 7, 100, 30});
  bar->addSubview(title);
  place(*bar, YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitleTag(nullptr, "混合", 1), 46, 7);
  // Measured from the right edge, so the item follows the page's width: x is 286 on a page 375
  // wide.
  place(*bar, YRKLTUIUtil::createNavFilterAndMoreButtonWithTarget(nullptr, nullptr), bounds.width() - 89, 7);

  auto bar2 = YRKLTUIUtil::createView({0, 80, bounds.width(), 44}, kLotteryRed);
  root->addSubview(bar2);
  place(*bar2, YRKLTUIUtil::createNavBackButtonWithTitle("返回", nullptr), 8, 7);
  place(*bar2, YRKLTUIUtil::createNavDoneButtonWithTarget(nullptr), 70, 7);
  // The two shrunk items stand 91 points apart, at 195 and 286 on a page 375 wide.
  place(*bar2, YRKLTUIUtil::createNavShrinkFilterAndMoreButtonWithTarget(nullptr, nullptr), bounds.width() - 180, 7);
  place(*bar2, YRKLTUIUtil::createNavShrinkMoreButtonWithTarget(nullptr, nullptr), bounds.width() - 89, 7);

  caption(*root, 134, "分隔线与标签");
  auto lines = panel(*root, {0, 156, bounds.width(), 96});
  const char* words[] = {"胜", "平", "负"};
  // Columns repeat every 110 points. Labels start at 16, 126 and 236 and are 100 wide; the
  // separators at 121 and 231 fall in the middle of the 10-point gaps. The first label has none
  // before it.
  for (int i = 0; i < 3; ++i) {
    lines->addSubview(YRKLTUIUtil::createLabelWithFrame({16.0 + 110 * i, 8, 100, 36}, words[i], gfx::Color::black(),
                                                        gfx::Font::systemFont(16)));
    if (i > 0) lines->addSubview(YRKLTUIUtil::imageViewForVerticalSeparatorWithFrame({11.0 + 110 * i, 10, 1, 32}));
  }
  lines->addSubview(YRKLTUIUtil::imageViewForHorizonSeparatorWithFrame({16, 50, bounds.width() - 32, 1}));
  lines->addSubview(YRKLTUIUtil::createLeftAlignLabelWithFrame({16, 56, 200, 36}, "周三001 曼联 VS 切尔西",
                                                               gfx::Color::fromRGB(80, 80, 80), gfx::Font::systemFont(14)));
  // This factory gives a layer, not a view, so it joins the panel's layer tree. At 94 and one
  // point high it still lies inside the 96-point panel.
  lines->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({16, 94, bounds.width() - 32, 1}));

  caption(*root, 262, "按钮与输入框");
  auto controls = panel(*root, {0, 284, bounds.width(), 150});
  // The two looks show two ways to fill a button: this one with a background picture, the next
  // with a plain background colour.
  YRKLTUIUtil::ButtonLook bet;
  bet.title = "立即投注";
  bet.font = gfx::Font::systemFont(16);
  bet.titleColor = gfx::Color::white();
  bet.bgImage = YRKLTArtwork::picture("button_BG.png");
  controls->addSubview(YRKLTUIUtil::createButton({16, 12, 130, 38}, nullptr, bet));
  YRKLTUIUtil::ButtonLook plain;
  plain.title = "清空";
  plain.font = gfx::Font::systemFont(15);
  plain.titleColor = kLotteryRed;
  plain.backColor = gfx::Color::fromRGB(245, 245, 245);
  controls->addSubview(YRKLTUIUtil::createButton({162, 12, 90, 38}, nullptr, plain));
  // Shows three pictures, for the numbers 1, 3 and 5 (pips * 2 - 1). They start at 268, 298 and
  // 328, each 24 wide with 6 points between.
  for (int pips = 1; pips <= 3; ++pips)
    controls->addSubview(YRKLTUIUtil::createImageView(
        {268.0 + 30 * (pips - 1), 19, 24, 24}, YRKLTArtwork::picture(YRKLTUIUtil::imageNameByNumber(pips * 2 - 1))));
  auto amount = YRKLTUIUtil::createYRKLTCustomTextField({16, 66, 160, 34}, "10", gfx::Font::systemFont(15),
                                                       gfx::Color::black(), gfx::Image(), 10, 5);
  // The field's outline comes from its layer, which takes the colour and the width separately.
  amount->layer()->setBorderColor(YRKLTUIUtil::kSeparatorColor);
  amount->layer()->setBorderWidth(1);
  controls->addSubview(amount);
  controls->addSubview(YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {184, 66, 120, 34}, "倍", gfx::Color::fromRGB(120, 120, 120), gfx::Font::systemFont(14), gfx::TextAlignment::Left));
  controls->addSubview(YRKLTUIUtil::createImageView({16, 112, 24, 24}, YRKLTUIUtil::circleImageWithColor(kLotteryRed, 24)));
  controls->addSubview(YRKLTUIUtil::createImageView({48, 112, 24, 24}, YRKLTUIUtil::circleImageWithColor(kBlue, 24)));
  // The cover goes in before its caption: later siblings are drawn on top, and the caption at 470
  // lies within the cover's 450 to 510. White text keeps it readable there.
  root->addSubview(YRKLTUIUtil::coverViewWithFrame({0, 450, bounds.width(), 60}));
  caption(*root, 470, "遮罩")->setTextColor(gfx::Color::white());
  return root;
}

// Gives the whole string one font and one colour, so pieces with different looks are built
// separately and then appended.
gfx::AttributedString styled(const std::string& s, gfx::Color colour, double size = 14) {
  gfx::TextAttributes a;
  a.font = gfx::Font::systemFont(size);
  a.foregroundColor = colour;
  return gfx::AttributedString(s, a);
}

// Joins a grey head in 14 points and a coloured tail in 15 into one string, so a view aligns the
// two as a single text.
gfx::AttributedString twoTone(const std::string& head, const std::string& tail, gfx::Color tailColour) {
  gfx::AttributedString s = styled(head, gfx::Color::fromRGB(60, 60, 60));
  s.append(styled(tail, tailColour, 15));
  return s;
}

ui::ViewPtr attributedPage(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  caption(*root, 8, "多色标签");
  auto labels = panel(*root, {0, 30, bounds.width(), 76});
  auto draw = std::make_shared<YRKLTAttributedLabel>(gfx::Rect{16, 6, 343, 30});
  draw->setText("开奖号码 03 11 17 24 28 31 + 09");
  // Ranges are a start and a length counted in characters, not bytes. The four Chinese characters
  // and a space fill 0 to 4, so (5, 17) covers "03" to "31", (25, 2) covers "09", and the bold
  // font's (5, 22) runs from the first number to the end. The text must be set first, since
  // setText drops earlier ranges.
  draw->setColor(kLotteryRed, 5, 17);
  draw->setColor(kBlue, 25, 2);
  draw->setFont(gfx::Font::boldSystemFont(16), 5, 22);
  labels->addSubview(draw);
  auto prize = std::make_shared<YRKLTAttributedLabel>(gfx::Rect{16, 40, 343, 30});
  prize->setText("恭喜您中奖 1,280 元，请查收");
  // The amount "1,280" starts at index 6, after five characters and a space, and is 5 long. Colour
  // and underline go on the same range and add up.
  prize->setColor(kLotteryRed, 6, 5);
  prize->setStyle(1, 6, 5);
  labels->addSubview(prize);

  caption(*root, 116, "对齐方式");
  auto aligned = panel(*root, {0, 138, bounds.width(), 120});
  // Each row shows one placement: a left inset, a right inset, neither (centred), and neither with
  // vertical centring off, which puts the text at the top.
  const struct {
    double left, right;
    bool centre;
    const char* text;
  } rows[] = {{12, 0, true, "左对齐，左边距 12"}, {0, 12, true, "右对齐，右边距 12"}, {0, 0, true, "居中"}, {0, 0, false, "顶端对齐"}};
  // Rows are 26 high and start every 29 points, at 4, 33, 62 and 91, so the last ends at 117
  // inside the 120-point panel.
  for (size_t i = 0; i < 4; ++i) {
    auto view = std::make_shared<YRKLTAttributedStringView>(gfx::Rect{16, 4.0 + 29 * i, bounds.width() - 32, 26});
    view->setBackgroundColor(gfx::Color::fromRGB(250, 246, 238));
    // The insets must come before the string: the alignment is written into the string when it
    // arrives, and later insets would not change it.
    view->setLeftOffset(rows[i].left, rows[i].right, rows[i].centre);
    view->setAttributedString(twoTone(rows[i].text, " 1.85", kLotteryRed));
    aligned->addSubview(view);
  }

  caption(*root, 268, "赛果表格");
  // Each entry is left inset, right inset, share of the width and the centring flag. The shares
  // add up to 1. The last column's right inset of 8 makes its text right-aligned.
  std::vector<AttributedCellEntity> columns = {{0, 0, 0.22, true}, {0, 0, 0.38, true}, {0, 0, 0.2, true}, {0, 8, 0.2, true}};
  const char* data[][4] = {{"周三001", "曼联 VS 切尔西", "2:1", "胜"},
                           {"周三002", "巴萨 VS 皇马", "1:1", "平"},
                           {"周三003", "拜仁 VS 多特", "0:2", "负"}};
  // Rows start at 290, 326 and 362 and are 36 high, so they touch and read as one table. The live
  // row at 398 continues it.
  for (size_t r = 0; r < 3; ++r) {
    auto cell = std::make_shared<YRKLTAttributedCell>(ui::TableViewCellStyle::Default, "grid", columns, gfx::Color::white(),
                                                      gfx::Rect{0, 290.0 + 36 * r, bounds.width(), 36});
    // The columns leave one point free at the top and beside each other, so the cell's background
    // shows through there as part of the grid.
    cell->setBackgroundColor(YRKLTAttributedCell::kGridColor);
    // Chosen by row index, so it must keep the order of the data above: win in red, draw in grey,
    // loss in blue.
    const gfx::Color result = r == 0 ? kLotteryRed : r == 1 ? gfx::Color::fromRGB(60, 60, 60) : kBlue;
    cell->updateData({styled(data[r][0], gfx::Color::fromRGB(120, 120, 120), 12), styled(data[r][1], gfx::Color::black()),
                      styled(data[r][2], kLotteryRed, 15), styled(data[r][3], result, 15)});
    root->addSubview(cell);
  }
  auto live = std::make_shared<YRKLTAttributedCell>(ui::TableViewCellStyle::Default, "live", columns, gfx::Color::white(),
                                                    gfx::Rect{0, 398, bounds.width(), 36});
  live->setBackgroundColor(YRKLTAttributedCell::kGridColor);
  // Column 2 is the two-line one. Its text has exactly one line break, so it splits into "1:0" and
  // "半场1:0". Those lines are plain labels with their own font and colour, so the attributes given
  // here do not reach them.
  live->updateDataForLive({styled("周三004", gfx::Color::fromRGB(120, 120, 120), 12), styled("阿森纳 VS 热刺", gfx::Color::black()),
                           styled("1:0\n半场1:0", gfx::Color::black()), styled("进行中", kLotteryRed, 13)},
                          2);
  root->addSubview(live);

  caption(*root, 446, "自上而下绘制");
  auto top = std::make_shared<YRKLTAttributedView>(gfx::Rect{16, 468, bounds.width() - 32, 44});
  top->setBackgroundColor(gfx::Color::white());
  top->setText(twoTone("奖池滚存 ", "1,205,883,201 元", kLotteryRed));
  root->addSubview(top);
  return root;
}

// Overrides nothing, so the toggle buttons get the base delegate's own answers.
class NoVeto : public ToggleButtonDelegate {};

ui::ViewPtr countdownPage(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  caption(*root, 8, "倒计时");
  auto box = panel(*root, {0, 30, bounds.width(), 60});
  box->addSubview(YRKLTUIUtil::createLeftAlignLabelWithFrame({16, 12, 120, 36}, "距截止还剩", gfx::Color::fromRGB(80, 80, 80),
                                                             gfx::Font::systemFont(15)));
  auto label = std::make_shared<YRKLTCountdownLabel>(gfx::Rect{116, 12, 140, 36});
  label->setFont(gfx::Font::boldSystemFont(22));
  label->setTextColor(kLotteryRed);
  box->addSubview(label);
  // The two times are 1:02:05 apart and the first tick already takes a second off, so the page
  // shows 01:02:04. The third argument is the format, needed here because the strings carry a
  // date.
  label->setStartTimeEndTime("2026-12-28 12:00:00", "2026-12-28 13:02:05", "yyyy-MM-dd HH:mm:ss");
  label->startCountdown();
  // The first tick comes at once; the page shows it (later ticks belong to the timer's thread).
  fnd::RunLoop::main().runUntil([&] { return !label->text().empty(); }, 5);
  // Stops the timer once the first text has arrived, so that later ticks do not change the page
  // between two runs.
  label->endCountdown();

  caption(*root, 100, "过关方式");
  auto modes = panel(*root, {0, 122, bounds.width(), 100});
  // Static, so the delegate outlives this function however loosely the buttons hold it.
  static auto delegate = std::make_shared<NoVeto>();
  const char* names[] = {"单关", "2串1", "3串1", "3串4", "4串11", "5串26"};
  // Three buttons to a row, 116 apart across and 44 down: i = 4 lands at x 132, y 56.
  for (int i = 0; i < 6; ++i) {
    auto button = YRKLTToggleButton::toggleButtonWithFrameColorsBorder(
        {16.0 + 116 * (i % 3), 12.0 + 44 * (i / 3), 106, 34}, delegate, gfx::Font::systemFont(14), gfx::Color::black(),
        gfx::Color::white(), gfx::Color::white(), kLotteryRed, gfx::Color::fromRGB(210, 210, 210), 1);
    button->textLabel()->setText(names[i]);
    // Selects "2串1" and "3串4", so both rows show the two states side by side.
    if (i == 1 || i == 3) button->setSelected(true);
    modes->addSubview(button);
  }
  caption(*root, 232, "分组标题");
  auto headers = panel(*root, {0, 254, bounds.width(), 90});
  auto open = std::make_shared<YRKLTTableSectionHeaderView>(gfx::Rect{0, 0, bounds.width(), 40}, "方案详情");
  headers->addSubview(open);
  auto closed = std::make_shared<YRKLTTableSectionHeaderView>(gfx::Rect{0, 44, bounds.width(), 40}, "选号详情");
  // The first header keeps its initial open arrow; this one is turned to the closed position, so
  // both can be compared.
  closed->setArrowDirection(false);
  headers->addSubview(closed);
  return root;
}

// The four types one under the other, each as wide as the page.
ui::ViewPtr noDataPage(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  // On the 880-point page each type gets 220 points; the views are 218 high, which leaves a
  // 2-point strip between neighbours.
  const double h = bounds.height() / 4;
  for (int type = 0; type < 4; ++type) {
    auto view = std::make_shared<NODataView>(gfx::Rect{0, h * type, bounds.width(), h - 2}, type);
    view->setBackgroundColor(gfx::Color::white());
    view->updateView(type);
    root->addSubview(view);
  }
  return root;
}

// The welcome carousel over the page, at `page`.
std::function<ui::ViewPtr(const gfx::Rect&)> welcomeAt(int64_t page) {
  // The page number is captured by value because the function runs after welcomeAt has returned.
  // The page's bounds are not used: the welcome view brings its own size.
  return [page](const gfx::Rect&) -> ui::ViewPtr {
    auto welcome = YRKLTWelcomeView::defautlWelcomeView();
    welcome->refreshView();
    // Pages lie side by side, each as wide as the view, so page 3 of a view 375 wide is at offset
    // 1125.
    welcome->setContentOffset({welcome->bounds().width() * double(page), 0});
    return welcome;
  };
}

QUILLON_GALLERY_PAGE(LotteryViews, FactoryControls, galleryViewPage(factoryPage));
QUILLON_GALLERY_PAGE(LotteryViews, AttributedTexts, galleryViewPage(attributedPage));
QUILLON_GALLERY_PAGE(LotteryViews, CountdownAndToggles, galleryViewPage(countdownPage));
// Taller than the other pages, because four views share the height.
QUILLON_GALLERY_PAGE_SIZED(LotteryViews, NoDataViews, 375, 880, galleryViewPage(noDataPage));
QUILLON_GALLERY_PAGE(LotteryViews, WelcomeFirstPage, galleryViewPage(welcomeAt(0)));
// Page numbers start at 0, so 3 is the fourth page.
QUILLON_GALLERY_PAGE(LotteryViews, WelcomeLastPage, galleryViewPage(welcomeAt(3)));

}  // namespace LotteryViewsGallery_test
}  // namespace yrk
