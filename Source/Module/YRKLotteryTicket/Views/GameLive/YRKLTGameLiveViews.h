#pragma once
// The live scores' row and header views.
//
// YRKLTGameLiveHomeCell / YRKLTGameLiveHomeFootballCell: a match row of the live hall (83 high on
// white, in an 87-point row): order number, kick-off ("MM-dd HH:mm" of a 19-character time, else
// the text whole), the league on its colour, the teams; the football row adds the scores ("-"
// unless the status is 11, 21, 31, 41, 95 or 97), red-card badges (hidden at 0), the half-time
// line ("半场  h:a": current score in the first half, half-time score from 21 on) and the running
// minute ("比赛进行第%@分钟": first half "%d" up to 45, "45+" past it; second half 45 + minutes, "90+"
// past 90; a start later than the server time counts 0) or the state's word. The left part
// toggles the row's event grid through the delegate. Texts are set as plain text.
//
// YRKLTGameLiveHomeEventCell: the event grid under an open row: "比赛事件", the columns "球员",
// "时间", "球员", one line per event (home player left, away right, the icon by code), "暂无事件"
// without events. The grid is 20 n + 52 high for n > 2 events, else 112 (the row max(120, 20 n + 60)).
//
// YRKLTGameLiveHomeNewsView: the score banner ("最新赛况:" and "minute  home  h : a  away", the
// changed side's score in red); a tap opens the match's row, its close button closes it.
//
// YRKLTGameLiveProfileView: the match page's header: both teams with "排名：%@" ("--" when
// empty), kick-off time and state text, then the score "%d  :  %d" and "半场：%d: %d" (competition
// type 1; "-  :   -" for 0, 96, 98, 99) or the "快速投注"/"确定" button (type 0).

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Graphics/AttributedString.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/View.h"
#include "YRKLTGameLiveEntities.h"
#include "YRKLTMatchAnalysisReplies.h"

namespace yrk {

namespace YRKLTGameLiveTexts {
// The running minute of a football match at `serverTime` ("" when it is not in play).
std::string minuteText(const YRKLTGameLiveFootballEntity& match, double serverTime);
// The banner's minute: "%d'" (first half up to 45, "45+" past; second half from the half start
// plus 45 up to 90, "90+" past), from the start to the last update time; "" otherwise.
std::string bannerMinute(const YRKLTGameLiveFootballEntity& match);
std::string stateText(int32_t status);         // the row's words ("未开赛", "中场休息", ...)
std::string profileStateText(int32_t status);  // the header's ("未开始", "上半场正在进行", ...)
}  // namespace YRKLTGameLiveTexts

class YRKLTGameLiveHomeCell;

class YRKLTGameLiveHomeCellDelegate {
 public:
  virtual ~YRKLTGameLiveHomeCellDelegate() = default;
  virtual void gameLiveHomeCellExpand(YRKLTGameLiveHomeCell& cell, bool open) = 0;
};

class YRKLTGameLiveHomeCell : public ui::TableViewCell {
  FND_CLASS(YRKLTGameLiveHomeCell)

 public:
  static constexpr double kHeight = 87;
  explicit YRKLTGameLiveHomeCell(const std::string& reuseIdentifier);
  virtual void setMatchEntity(const YRKLTGameLiveMatchEntityPtr& entity);
  void setExpand(bool open) { leftExpandButton_->setSelected(open); }
  bool expanded() const { return leftExpandButton_->isSelected(); }
  void handleExpandBtn();
  void setDelegate(const std::shared_ptr<YRKLTGameLiveHomeCellDelegate>& d) { delegate_ = d; }
  int64_t indexInModel = -1;

  const std::shared_ptr<ui::Button>& leftExpandButton() const { return leftExpandButton_; }
  const std::shared_ptr<ui::Label>& homeTeamLabel() const { return homeTeamLabel_; }
  const std::shared_ptr<ui::Label>& awayTeamLabel() const { return awayTeamLabel_; }
  const std::shared_ptr<ui::Label>& homeScoreLabel() const { return homeScoreLabel_; }
  const std::shared_ptr<ui::Label>& awayScoreLabel() const { return awayScoreLabel_; }
  const std::shared_ptr<ui::Label>& startTimeLabel() const { return startTimeLabel_; }
  const std::shared_ptr<ui::Label>& competitionField() const { return competitionField_; }
  void layoutSubviews() override;

 protected:
  virtual void willExpand(bool) {}
  // True where the row shows the scores itself (the base row leaves them empty).
  virtual bool showsScores() const { return false; }
  // Hidden or shown: the row is drawn again when that changes (a change of a view's visibility
  // alone asks for no drawing).
  void setShown(ui::View& view, bool shown);
  std::shared_ptr<ui::View> content_;
  std::shared_ptr<ui::Button> leftExpandButton_;
  std::shared_ptr<ui::Label> orderNumberLabel_, startTimeLabel_, competitionField_, homeTeamLabel_, awayTeamLabel_,
      homeScoreLabel_, awayScoreLabel_;
  std::weak_ptr<YRKLTGameLiveHomeCellDelegate> delegate_;
  std::array<std::shared_ptr<ui::View>, 2> lines_;
};

class YRKLTGameLiveHomeFootballCell : public YRKLTGameLiveHomeCell {
  FND_CLASS(YRKLTGameLiveHomeFootballCell)

 public:
  explicit YRKLTGameLiveHomeFootballCell(const std::string& reuseIdentifier);
  void setMatchEntity(const YRKLTGameLiveMatchEntityPtr& entity) override;
  const std::shared_ptr<ui::Label>& halfScoreLabel() const { return halfScoreLabel_; }
  const std::shared_ptr<ui::Label>& runTimeLabel() const { return runTimeLabel_; }
  const std::shared_ptr<ui::View>& homeRedCardView() const { return homeRedCardView_; }
  const std::shared_ptr<ui::View>& awayRedCardView() const { return awayRedCardView_; }
  const std::shared_ptr<ui::View>& angleView() const { return angleView_; }

 protected:
  void willExpand(bool open) override;
  bool showsScores() const override { return true; }

 private:
  std::shared_ptr<ui::View> homeRedCardView_, awayRedCardView_, angleView_;
  std::shared_ptr<ui::Label> homeRedCardLabel_, awayRedCardLabel_, halfScoreLabel_, runTimeLabel_;
};

// A small arrow of arrowColor pointing right, its flat side on the left; clear background.
class YRKLTCollapseViewArrow : public ui::View {
  FND_CLASS(YRKLTCollapseViewArrow)

 public:
  explicit YRKLTCollapseViewArrow(const gfx::Rect& frame = {});
  void drawWithColor(gfx::Color c);
  gfx::Color arrowColor() const { return arrowColor_; }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  gfx::Color arrowColor_ = gfx::Color::clear();
};

class YRKLTGameLiveHomeEventGird : public ui::View {
  FND_CLASS(YRKLTGameLiveHomeEventGird)

 public:
  explicit YRKLTGameLiveHomeEventGird(const gfx::Rect& frame = {});
  void setEventList(const YRKLTGameLiveEventListPtr& list);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  size_t rowCacheSize() const { return rows_.size(); }
  // The rows in view (each: the minute text and the player text, with the side).
  struct Shown {
    std::string time, player;
    bool home;
    int32_t code;
  };
  std::vector<Shown> shownRows() const;

 private:
  YRKLTGameLiveEventListPtr list_;
  std::vector<std::shared_ptr<ui::View>> rows_;
};

class YRKLTGameLiveHomeEventCell : public ui::TableViewCell {
  FND_CLASS(YRKLTGameLiveHomeEventCell)

 public:
  explicit YRKLTGameLiveHomeEventCell(const std::string& reuseIdentifier);
  void setEventList(const YRKLTGameLiveEventListPtr& list);
  static double rowHeight(size_t events) { return std::max(120.0, 20.0 * static_cast<double>(events) + 60); }
  static double gridHeight(size_t events) { return events > 2 ? 20.0 * static_cast<double>(events) + 52 : 112; }
  const std::shared_ptr<YRKLTGameLiveHomeEventGird>& grid() const { return grid_; }

 private:
  std::shared_ptr<YRKLTGameLiveHomeEventGird> grid_;
};

class YRKLTGameLiveHomeNewsViewDelegate {
 public:
  virtual ~YRKLTGameLiveHomeNewsViewDelegate() = default;
  virtual void closeNews() {}
  virtual void openNews() {}
};

class YRKLTGameLiveHomeNewsView : public ui::View {
  FND_CLASS(YRKLTGameLiveHomeNewsView)

 public:
  static std::shared_ptr<YRKLTGameLiveHomeNewsView> create(const gfx::Rect& frame);
  explicit YRKLTGameLiveHomeNewsView(const gfx::Rect& frame = {});
  void setMessageWithTime(const std::string& minute, const std::string& homeTeam, const std::string& awayTeam,
                          int homeScore, int awayScore, bool isHome, bool isAway);
  void setDelegate(const std::shared_ptr<YRKLTGameLiveHomeNewsViewDelegate>& d) { delegate_ = d; }
  const std::shared_ptr<ui::Label>& messageLabel() const { return messageLabel_; }
  const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
  const std::shared_ptr<ui::Button>& body() const { return body_; }

 private:
  void build();
  std::weak_ptr<YRKLTGameLiveHomeNewsViewDelegate> delegate_;
  std::shared_ptr<ui::Label> messageLabel_;
  std::shared_ptr<ui::Button> closeButton_, body_;
};

class YRKLTGameLiveProfileView;

class GameLiveProfileViewDelegate {
 public:
  virtual ~GameLiveProfileViewDelegate() = default;
  virtual void GameLiveProfileViewClick(YRKLTGameLiveProfileView&, int32_t state) {}
};

class YRKLTGameLiveProfileView : public ui::View {
  FND_CLASS(YRKLTGameLiveProfileView)

 public:
  static std::shared_ptr<YRKLTGameLiveProfileView> create(const gfx::Rect& frame, int32_t competitionType);
  YRKLTGameLiveProfileView(const gfx::Rect& frame, int32_t competitionType);
  void upData(const YRKLTSportsMatchInfo& info);
  void fastBetClick();
  void setProfileDelegate(const std::shared_ptr<GameLiveProfileViewDelegate>& d) { delegate_ = d; }
  int32_t isBtnState() const { return isBtnState_; }
  int32_t competitionType() const { return competitionType_; }
  const std::shared_ptr<ui::Label>& scoreLabel() const { return scoreLabel_; }
  const std::shared_ptr<ui::Label>& halfFieldLabel() const { return halfFieldLabel_; }
  const std::shared_ptr<ui::Label>& stateLabel() const { return stateLabel_; }
  const std::shared_ptr<ui::Label>& leftLabel2() const { return leftLabel2_; }
  const std::shared_ptr<ui::Button>& fastBetBtn() const { return fastBetBtn_; }

 private:
  void build();
  int32_t competitionType_;
  int32_t isBtnState_ = 1;
  std::weak_ptr<GameLiveProfileViewDelegate> delegate_;
  std::shared_ptr<ui::Label> leftLabel1_, leftLabel2_, rightLabel1_, rightLabel2_, timeLabel_, stateLabel_, scoreLabel_,
      halfFieldLabel_;
  std::shared_ptr<ui::View> homeImageView_, awayImageView_;
  std::shared_ptr<ui::Button> fastBetBtn_;
};

}  // namespace yrk
