#pragma once
// The live hall's data controllers, one per lottery: 121 football lottery (YRKLTGameLiveHomeJcController,
// service 200; its finished days come from the calendar, no day list is asked), 111 single match
// (Bd, 201), 101 pools (Zc, 203), 131 basketball (Lc, 202: basketball rows, sends nothing).
//
// A controller keeps the lists of the five tabs (0 all, 1 in play, 2 finished day, 3 not started,
// 4 followed; -1 none yet), sends the score (×137), event (×138, after the "ticks" cursor), and
// day (×140) requests itself over 3004, merges replies into its lists by match id, queues the
// rows whose score changed for the hall's banner (oldest first, each once), and archives the
// finished days it receives with at least one match.
//
// Replies come on the message centre's queue; each is applied on the main queue before
// "GameLiveRefreshNotify" is posted there (user info "GameLiveNotifyId" 0 all/in play/not
// started ready, 1 followed, 2 finished day (custom: its name), 3 events (custom: the change
// mask), 4 day list; "GameLiveNotifyType" the game type; "GameLiveNotifyError"), so the page
// always reads lists that no other thread is changing.
//
// Archives: Documents/GameLiveEnd/"<type>_<day id>", the file name made from the two numbers
// only. A file that is unreadable, or no list of rows, is not used: the day is asked again.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMView.h"
#include "Foundation/NotificationCenter.h"
#include "YRKLTGameLiveEntities.h"

namespace yrk {

inline constexpr char kGameLiveRefreshNotify[] = "GameLiveRefreshNotify";
inline constexpr char kGameLiveNotifyId[] = "GameLiveNotifyId";
inline constexpr char kGameLiveNotifyType[] = "GameLiveNotifyType";
inline constexpr char kGameLiveNotifyCustom[] = "GameLiveNotifyCustom";
inline constexpr char kGameLiveNotifyError[] = "GameLiveNotifyError";

class YRKLTGameLiveHomeController : public CMObject {
  FND_CLASS(YRKLTGameLiveHomeController)

 public:
  enum class Cell { Football, Basketball };
  // A new controller for 101, 111, 121 or 131; none for any other type.
  static std::shared_ptr<YRKLTGameLiveHomeController> gameLiveControllerWithType(int32_t type);
  static uint32_t serviceOfType(int32_t type);
  static std::string archivePath(int32_t type, uint64_t dayId);

  void switchToTab(int32_t status);
  YRKLTGameLiveGameModelPtr gameModel() const;
  std::shared_ptr<YRKLTGameLiveGameIssueList> gameIssueList();
  void doRefresh();
  void doEndGame(const YRKLTGameLiveIssuePtr& issue);
  void doNewestTimer();
  Cell cell() const { return gameLiveType_ == 131 ? Cell::Basketball : Cell::Football; }
  int64_t indexInModelAll(const YRKLTGameLiveRowPtr& row) const;
  void resetEventRequest() { firstEventRequest_ = true; }
  int32_t gameLiveStatus() const { return gameLiveStatus_; }
  int32_t gameLiveType() const { return gameLiveType_; }
  std::vector<YRKLTGameLiveRowPtr>& eventQueue() { return eventQueue_; }
  const std::string& lastGameName() const { return lastGameName_; }
  uint64_t lastGameId() const { return lastGameId_; }
  const std::string& ticks() const { return ticks_; }
  bool firstEventRequest() const { return firstEventRequest_; }
  YRKLTGameLiveGameModelPtr allList() const { return all_; }
  YRKLTGameLiveGameModelPtr finishedList() const { return end_; }
  // What went out, in order: the function ids ("All", "End", "Attention", "Event", "Issue").
  const std::vector<std::string>& sentFunctions() const { return sent_; }

  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  // A reply set as it arrives (tests hand them in directly): function id, parsed objects, flag.
  void takeReplies(const std::string& function, uint64_t reqTag, const fnd::Value& objects, bool good);

  explicit YRKLTGameLiveHomeController(int32_t type = 0);

 private:
  void send(const std::string& function, const fnd::Value& data, uint64_t reqTag);
  void doNetRequest_All();
  void doNetRequest_End(uint64_t dayId);
  void doNetRequest_Attention();
  void doNetRequest_Events();
  void doNetRequest_IssueList();
  void post(int64_t id, const fnd::Value& custom, bool error);
  void extractFromAll(bool ongoing, bool notStarted);
  bool requests() const { return gameLiveType_ != 131; }

  int32_t gameLiveStatus_ = -1;
  int32_t gameLiveType_ = 0;
  YRKLTGameLiveGameModelPtr all_, ongoing_, end_, notStarted_, attention_;
  std::shared_ptr<YRKLTGameLiveGameIssueList> issues_;
  std::vector<YRKLTGameLiveRowPtr> eventQueue_;
  std::string ticks_ = "0";
  uint64_t lastGameId_ = 0;
  std::string lastGameName_;
  bool firstEventRequest_ = true;
  std::vector<std::string> sent_;
};

}  // namespace yrk
