#pragma once
// YRKLTSportsResultBaseViewController: the frame of the sports results pages (football by day,
// Beijing single match by issue, basketball by day). It builds the skeleton and the shared
// plumbing; the pages fill in their menus, requests and rows.
//
// Skeleton (loadUIData; the view starts under the navigation bar, so the view's height stands
// for screen height - 44 - status bar):
//   left bar button   the lottery back button: pops the page (backAction)
//   background        255, 231, 197
//   title             a NewTitleView with the drop-down arrow "DigitalBet_dropdown.png" (digital
//                     betting pictures), this page its delegate; a tap calls titleViewClick
//                     (the play menu, below)
//   listView          plain, clear, no separators, at (4.5, 30, W - 9, height - 40); this page
//                     its data source and delegate
//   empty view        loadRequestFailView: "requestFail.png" 75 x 75 at ((W - 85) / 2, 100) and
//                     "暂无开奖信息" (255, 128, 42; system 12, centred) at (0, 190, W - 10, 30);
//                     it lies under the clear list at the list's frame, hidden until
//                     showEmptyView(true)
//   rightBarV         the right bar button item's custom view (zero frame until setRightItem
//                     makes it 87 x 30 holding the 80 x 30 rightButton)
//   headerView        clear, zero frame, for the pages' header rows
//   betButton         (0, height - 32, W, 32), orange, white centred title; the pages title it,
//                     tag it and wire it
// Without a page's own rows the list shows one empty row, 1 high, that ignores taps.
//
// Plays. A page names its plays (playList: title and play id, in menu order); they become the
// title's menu (titleArray). showPlayTitle puts the current play's title, with the arrow, in
// the bar; a tap on the title opens the menu (tag 2199) under the bar, the current play marked;
// a play picked there is asked for (askForPlay, the page's request) and titles the page.
// The pages' common pieces: addColumnHeader (curCell, the header row at (5, y, W - 10, 30)),
// setUpRightButton (an empty right item, system 10, white, whose tap calls onRightItem) and
// setUpBetButton (the bet button's title, tag and identifier; a tap calls betAction).
//
// Requests and replies. sendResultRequest shows the indicator (animated, not dimmed) and sends
// one lottery request (tag 1000). Every reply message of the page (a failure too) hands its
// reply objects to matchingSubInterResponseData on the data layer's thread and then, on the
// main queue, hides the indicator. A request that gets no message at all ends its indicator
// kReplyTimeOut seconds after it went out (the application clock): replyTimedOut hides it and
// gives the title its touches back (a page may have taken them while its request was out).
// A page that goes while its request is out is not called back.
//
// Rows shared by the pages: resultRow builds (or reuses) a grid row of the given column shares:
// reuse identifiers "Cell01" for odd rows and "Cell00" for even ones, odd rows 254, 253, 246,
// even rows white, 25 high, a 1-point line along its foot in 255, 239, 216; columnHeader builds
// the header row (255, 247, 227, a line at y 29). bracketed writes a text followed by a
// handicap in brackets: a positive number gets "+" and red (223, 40, 6), a negative one blue
// (60, 81, 162), the bracket part only; no number (or 0) leaves the text alone.
//
// Dates. The result days are read, shown and sent in one time zone, UTC, the zone in which the
// calendar places its days, so a person west of UTC asks for the day the button shows
// (dayOfName, dayButtonText, dayRequestText; latestDayIndex picks the newest day of a reply).
//
// What a test reads: titleV(), listView(), emptyView(), rightBarV(), rightButton(),
// headerView(), betButton(), titleArray(), isEmptyViewShown(). Main thread, but for the reply
// hooks.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Date.h"
#include "Graphics/AttributedString.h"
#include "Graphics/Image.h"
#include "NewTitleView.h"
#include "UIKit/Button.h"
#include "UIKit/TableView.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTAttributedViews.h"
#include "YRKLTMenus.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTSportsResultBaseViewController : public YRKLotteryBaseViewController,
                                            public ui::TableViewDataSource,
                                            public ui::TableViewDelegate,
                                            public TitlePopMenuViewDelegate {
  FND_CLASS(YRKLTSportsResultBaseViewController)

 public:
  static constexpr gfx::Color kBackground = gfx::Color::fromRGB(255, 231, 197);
  static constexpr char kEmptyText[] = "暂无开奖信息";
  static constexpr gfx::Color kEmptyTextColor = gfx::Color::fromRGB(255, 128, 42);
  static constexpr double kBetHeight = 32;
  static constexpr double kRowHeight = 25;
  static constexpr int64_t kCoverTag = 3838238;
  static constexpr int64_t kTitleMenuTag = 2199;
  // How long a request may stay without any answer before its indicator ends.
  static constexpr double kReplyTimeOut = 7;
  static constexpr gfx::Color kGridLine = gfx::Color::fromRGB(255, 239, 216);
  static constexpr gfx::Color kOddRow = gfx::Color::fromRGB(254, 253, 246);
  static constexpr gfx::Color kHeaderRow = gfx::Color::fromRGB(255, 247, 227);
  static constexpr gfx::Color kPlusColor = gfx::Color::fromRGB(223, 40, 6);
  static constexpr gfx::Color kMinusColor = gfx::Color::fromRGB(60, 81, 162);

  ~YRKLTSportsResultBaseViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void receiveLowMemoryWarning() override;

  // ---- the skeleton ----
  std::shared_ptr<ui::View> loadRequestFailView();
  // rightButton (80 x 30, `tag`, touch-up `action`, the title both as the normal title and as
  // its label's text) at the left of rightBarV, which becomes 87 x 30.
  void setRightItem(const std::string& title, gfx::Color titleClr, gfx::Color highlightClr, const gfx::Image& bgImage,
                    const gfx::Image& highlightBGImage, const gfx::Font& font, std::function<void()> action,
                    int64_t itemTag);
  // The title without a code line; the index is not used.
  void setTitleWithIndex(int64_t index, const std::string& title);
  // An empty clear footer, so that no lines show below the last row.
  static void setExtraCellLineHidden(ui::TableView& table);
  // The play menu under the bar (nothing without plays).
  void titleViewClick() override;
  void titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& title) override;
  void setCurTitleView(const std::shared_ptr<NewTitleView>& titleView) override {
    YRKLotteryBaseViewController::setCurTitleView(titleView);
  }
  std::shared_ptr<NewTitleView> curTitleView() override { return titleV_; }
  // A tap on the status bar: the list back to its top.
  void statusBarWindowClick();
  void backAction();
  void showEmptyView(bool shown);
  bool isEmptyViewShown() const;

  // ---- plays ----
  struct Play {
    const char* title;
    int64_t id;
  };
  // The page's plays, in menu order (none here).
  virtual const std::vector<Play>& playList() const;
  // Asks for the results of `play` with the page's current selection (nothing here).
  virtual void askForPlay(uint64_t) {}
  // The right bar button's and the bet button's taps (nothing here).
  virtual void onRightItem() {}
  virtual void betAction(ui::Control&) {}

  // ---- requests ----
  void sendResultRequest(const fnd::Value& header, const fnd::Value& data);
  // The full request header of the football and single-match results: "service", "channelNum",
  // "isSecret" "0", "client" "54", "clientVersion", "apiVersion" "1.0".
  static fnd::Value fullRequestHeader(const std::string& service);
  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  virtual void replyTimedOut();
  int requestsSent() const { return requestsSent_; }
  // Reply messages taken (counted on the main queue, after the page's reply hook ran).
  int repliesHandled() const { return repliesHandled_; }

  // ---- the placeholder list (the pages replace it) ----
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 1.0; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {}

  // ---- rows ----
  static std::shared_ptr<YRKLTAttributedCell> resultRow(ui::TableView& table, int64_t row,
                                                        const std::vector<double>& shares, double width);
  static std::shared_ptr<YRKLTAttributedCell> columnHeader(const gfx::Rect& frame, const std::vector<std::string>& titles,
                                                           const std::vector<double>& shares);
  // `text` and, for a handicap h other than 0, " (+h)" / " (h)" coloured (withBlank false: no
  // blank before the bracket).
  static gfx::AttributedString bracketed(const std::string& text, const std::string& handicap, bool withBlank = true);
  static gfx::AttributedString plain(const std::string& text, std::optional<gfx::Color> color = std::nullopt);

  // ---- days ----
  // Midnight UTC of a day name "yyyy-MM-dd"; empty for any other text.
  static std::optional<fnd::Date> dayOfName(const std::string& name);
  static std::string dayButtonText(fnd::Date day);   // "yyyy.MM.dd"
  static std::string dayRequestText(fnd::Date day);  // "yyyy/MM/dd"
  // The newest day of `days` (of several equal, the last in order) and its index; 1 January
  // 1970 and no index when no day has a date.
  struct LatestDay {
    fnd::Date day{0};
    std::optional<size_t> index;
  };
  static LatestDay latestDayIndex(const std::vector<std::shared_ptr<YRKLTSportsAnnouncementInfo>>& days);

  const std::shared_ptr<NewTitleView>& titleV() const { return titleV_; }
  const std::shared_ptr<ui::TableView>& listView() const { return listView_; }
  const std::shared_ptr<ui::View>& emptyView() const { return emptyView_; }
  const std::shared_ptr<ui::View>& rightBarV() const { return rightBarV_; }
  const std::shared_ptr<ui::Button>& rightButton() const { return rightButton_; }
  const std::shared_ptr<ui::View>& headerView() const { return headerView_; }
  const std::shared_ptr<ui::Button>& betButton() const { return betButton_; }
  const std::vector<std::string>& titleArray() const { return titleArray_; }
  int64_t currentGameTypeId() const { return currentGameTypeId_; }
  uint64_t currentTypeId() const { return currentTypeId_; }
  int64_t currentPlayTypeIndex() const { return currentPlayTypeIndex_; }
  const std::shared_ptr<YRKLTAttributedCell>& curCell() const { return curCell_; }

 protected:
  // Moves the list (and the empty view under it).
  void setListFrame(const gfx::Rect& frame);
  // The play menu of titleArray under the title, the current index marked.
  void showTitleMenu(const gfx::Rect& frame, int64_t selected);
  // The dimming cover over the page (tag 3838238); a tap on it calls `onTap`.
  void addCover(std::function<void()> onTap);
  void removeCover();
  void showPlayTitle();
  void addColumnHeader(double y, const std::vector<std::string>& titles, const std::vector<double>& shares);
  void setUpRightButton(int64_t tag);
  void setUpBetButton(const std::string& title, int64_t tag, const std::string& identifier);
  // Drops the header row (low memory).
  void releaseColumnHeader();

  std::vector<std::string> titleArray_;
  int64_t currentGameTypeId_ = 0;
  uint64_t currentTypeId_ = 0;
  int64_t currentPlayTypeIndex_ = 0;
  std::shared_ptr<YRKLTAttributedCell> curCell_;

 private:
  void armReplyTimeOut();

  std::shared_ptr<NewTitleView> titleV_;
  std::shared_ptr<ui::TableView> listView_;
  std::shared_ptr<ui::View> emptyView_;
  std::shared_ptr<ui::View> rightBarV_;
  std::shared_ptr<ui::Button> rightButton_;
  std::shared_ptr<ui::View> headerView_;
  std::shared_ptr<ui::Button> betButton_;
  int requestsSent_ = 0;
  int repliesHandled_ = 0;
};

void registerSportsResultBasePage(fnd::ClassRegistry& registry);

}  // namespace yrk
