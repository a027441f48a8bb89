#pragma once
// The Poker3 draw views and the selectable items of its bet view.
//
// YRKLTLastPoker3ResultView: the strip at the top of the Poker3 page: "%@期" with the short issue
// of the last draw and its three cards, "%02d期截止" with the issue on sale and a countdown to its
// deadline ("00:00" minutes and seconds of the hour). While the game is on sale (the server time
// and the deadline on one date, from 09:00) the countdown runs on a timer thread of its own that
// ticks twice a second and counts once a second; when it has shown "00:00" and one more second
// passes it stops, the strip shows "%@期开奖中..." without cards, and "kObservePoker3Notification"
// is posted once (from the timer's thread). Off sale the countdown is hidden and the deadline line
// shows the pre-sale text. A last draw without result shows the drawing state too.
// `timeSpace` and `isHalf` are shared by the timer thread and the main thread under the view's
// lock; labels change on the main thread only.
//
// YRKLTRecentPoker3ResultView: the recent draws, a plain table of 30-point rows (one
// YRKLTRecentPoker3ResultCell per announcement), in the server's order.
//
// YRKLTPoker3LotteryView: one draw on one line: three suit pictures with their ranks and the kind
// of hand ("---" shown empty). A result text of another shape changes nothing.
//
// YRKLTPoker3ItemView: one item of the bet view (kind 4 a rank or rank pattern, 5 a suit, 6 the
// wide all item), with its note (play code, bet number, prize, first-item flag) and its missing
// count; a tap toggles it and posts "kNotificationPoker3Item" with the item. Kinds 0 to 2 picture
// the item as cards instead (three middle cards, two middle cards, one big card) and have no
// button: they are chosen by selectItem only.
//
// YRKLTPokerView: a playing card with its rank: kinds 0 and 1 the middle card, 2 the big one, at
// half the picture's pixel size; the rank small at the top left, turned over at the bottom right
// and large across the middle. Another kind has no picture and no size.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "YRKLTLotteryInformationCells.h"
#include "YRKLTPoker3Util.h"
#include "YRKLTQuick3Note.h"

namespace yrk {

class YRKLTInterface204SubType1100;
class YRKLTInterface204SubType1118;

inline constexpr char kNotificationPoker3Item[] = "kNotificationPoker3Item";
inline constexpr char kObservePoker3Notification[] = "kObservePoker3Notification";

class YRKLTLastPoker3ResultView : public ui::View {
  FND_CLASS(YRKLTLastPoker3ResultView)

 public:
  explicit YRKLTLastPoker3ResultView(const gfx::Rect& frame = {});
  ~YRKLTLastPoker3ResultView() override;
  void updateData(const std::shared_ptr<YRKLTInterface204SubType1100>& reply);
  void stopTimer();
  // One tick of the countdown (the timer thread's action).
  void getCountDown();

  double timeSpace() const;
  bool countdownRunning() const;
  const YRKLTPoker3ResultEntity& curData() const { return curData_; }

  std::shared_ptr<ui::Label> periodNumber, deadlineText, deadlineDate;
  std::shared_ptr<ui::ImageView> bgImage[3], preImage[3], countDownClock;
  std::shared_ptr<ui::Label> tailNumber[3];

 private:
  void displayLastestLottery();
  void showDrawing(bool drawing);
  void startTimer();

  YRKLTPoker3ResultEntity curData_;
  mutable std::mutex lock_;
  double timeSpace_ = 0;
  bool isHalf_ = false;
  std::shared_ptr<fnd::Object> countdownThreadTimer_;
};

class YRKLTRecentPoker3ResultView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(YRKLTRecentPoker3ResultView)

 public:
  explicit YRKLTRecentPoker3ResultView(const gfx::Rect& frame = {});
  // The announcement list of a 207118 reply.
  void updateData(const std::vector<std::shared_ptr<YRKLTNumericAnnouncementItem>>& list);
  const std::vector<YRKLTPoker3ResultEntity>& dataArray() const { return dataArray_; }
  std::shared_ptr<ui::TableView> tableView() const { return tableView_; }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 30; }

 private:
  std::shared_ptr<ui::TableView> tableView_;
  std::vector<YRKLTPoker3ResultEntity> dataArray_;
};

class YRKLTPoker3LotteryView : public ui::View {
  FND_CLASS(YRKLTPoker3LotteryView)

 public:
  explicit YRKLTPoker3LotteryView(const gfx::Rect& frame = {});
  void loadPoker3Result(const std::string& result);

  std::shared_ptr<ui::ImageView> suits[3];
  std::shared_ptr<ui::Label> ranks[3], kind;
};

class YRKLTPokerView : public ui::View {
  FND_CLASS(YRKLTPokerView)

 public:
  YRKLTPokerView(const gfx::Point& origin, const std::string& number, gfx::Color color, int type);
  // Kind 7: no picture, no rank.
  explicit YRKLTPokerView(const gfx::Rect& frame = {});
  static std::shared_ptr<YRKLTPokerView> createPokerViewWithOrigin(const gfx::Point& origin, const std::string& number,
                                                                   gfx::Color color, int type);
  int type() const { return type_; }
  std::shared_ptr<ui::ImageView> picture() const { return picture_; }
  // Top left, bottom right (turned by half a turn), middle.
  std::shared_ptr<ui::Label> smallRank, turnedRank, largeRank;

 private:
  int type_ = 7;
  std::shared_ptr<ui::ImageView> picture_;
};

class YRKLTPoker3ItemView : public ui::View {
  FND_CLASS(YRKLTPoker3ItemView)

 public:
  YRKLTPoker3ItemView(const gfx::Rect& frame, int poker3ItemType, const std::string& startNumber,
                      std::optional<gfx::Color> textColor, int64_t amount, bool isFirst, int poker3GameType, int64_t tag);
  void buttonAction();
  void selectItem(int flag);
  bool isSelect() const;
  int countMoney() const;
  void updateMissText(const std::string& text);
  void updateButtonTitle(const std::string& text);
  YRKLTPoker3Node& thePoker3Node() { return node_; }
  const YRKLTPoker3Node& thePoker3Node() const { return node_; }
  int poker3ItemType() const { return type_; }
  std::shared_ptr<ui::Label> missLabel() const { return missLabel_; }
  std::shared_ptr<ui::Button> button() const { return button_; }
  std::string title() const;
  // The card pictures of kinds 0 to 2, left to right.
  const std::vector<std::shared_ptr<YRKLTPokerView>>& cards() const { return cards_; }

 private:
  void refreshLook();
  void addCards(const std::string& startNumber, int poker3GameType);

  int type_ = 4;
  YRKLTPoker3Node node_;
  std::shared_ptr<ui::Button> button_;
  std::shared_ptr<ui::Label> allLabel_, missLabel_;
  std::vector<std::shared_ptr<YRKLTPokerView>> cards_;
};

}  // namespace yrk
