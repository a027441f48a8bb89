/*
 * Keeps the lists behind the tabs of one lottery's live page and decides when each is asked for,
 * cut from another list or read from disk. Calls that choose a tab, choose a day or refresh end in
 * send(), which attaches a function name and a day number to the request. The reply brings both
 * back through vcMsgCenterProcess() to takeReplies(), which changes the lists and then posts a
 * notification. The in play and not started lists are cut from all_, so they are only as fresh as
 * it is. lastGameId_ names the finished day now wanted, and late results for another day are kept
 * out of end_ by comparing with it.
 */
#include "YRKLTGameLiveHomeController.h"

#include <algorithm>

#include "DLUserManagement.h"
#include "Foundation/Date.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Sandbox.h"
#include "NSDictionary+DLMessageCenter.h"
#include "YRKLTRequestData.h"

namespace yrk {

namespace YRKLTGameLiveHomeController_detail {

// Written into the request by send() and read back by vcMsgCenterProcess(); a reply without a
// function name under the first key is dropped.
constexpr char kFunctionKey[] = "GameLiveFunction";
constexpr char kDayKey[] = "GameLiveDay";

class JcController : public YRKLTGameLiveHomeController {
 public:
  JcController() : YRKLTGameLiveHomeController(121) {}
};

// Looks at the first element only and gives null for a non-array or an empty array. Callers test
// the result, and takeReplies() takes null as a failed reply.
template <class T>
std::shared_ptr<T> firstAs(const fnd::Value& objects) {
  if (!objects.isArray() || objects.count() == 0) return nullptr;
  return objects[0].objectAs<T>();
}

// An empty string stands for both no user object and a user not logged in, so callers need just
// one test.
std::string loggedInUser() {
  auto user = DLUserManagement::sharedPointer();
  return user && user->isLogin() ? user->userId() : std::string();
}

}  // namespace YRKLTGameLiveHomeController_detail

namespace GLC = YRKLTGameLiveHomeController_detail;

YRKLTGameLiveHomeController::YRKLTGameLiveHomeController(int32_t type) : gameLiveType_(type) {}

std::shared_ptr<YRKLTGameLiveHomeController> YRKLTGameLiveHomeController::gameLiveControllerWithType(int32_t type) {
  if (type != 101 && type != 111 && type != 121 && type != 131) return nullptr;
  return CMObject::create<YRKLTGameLiveHomeController>(type);
}

uint32_t YRKLTGameLiveHomeController::serviceOfType(int32_t type) {
  switch (type) {
    case 101: return 203;
    case 111: return 201;
    case 121: return 200;
    case 131: return 202;
    // Reached by a controller built with the default type 0, since the factory refuses types
    // outside the four above.
    default: return 209;
  }
}

std::string YRKLTGameLiveHomeController::archivePath(int32_t type, uint64_t dayId) {
  // Named from the two numbers only: nothing of a reply reaches the path.
  return fnd::Sandbox::documents() + "/GameLiveEnd/" + std::to_string(type) + "_" + std::to_string(dayId);
}

// ---------------------------------------------------------------- requests

void YRKLTGameLiveHomeController::send(const std::string& function, const fnd::Value& data, uint64_t reqTag) {
  // Type 131 stops here: nothing is sent or recorded, and no notification is posted.
  if (!requests()) return;
  const auto text = YRKLTRequestData::groupText(YRKLTRequestData::commonHeader(serviceOfType(gameLiveType_)), data);
  if (!text) return;
  // Recorded after the text has been built, so a request dropped above does not appear in
  // sentFunctions().
  sent_.push_back(function);
  YRKLTRequestData::post(msgCenterName(),
                         YRKLTRequestData::marketRequest(*text, static_cast<int64_t>(reqTag),
                                                         fnd::Value::dictionary({{GLC::kFunctionKey, function},
                                                                                 {GLC::kDayKey, static_cast<int64_t>(reqTag)}})));
}

void YRKLTGameLiveHomeController::doNetRequest_All() {
  // The request type is the game type followed by a three-digit code: 121 * 1000 + 137 = 121137,
  // the number in the name of the reply class that takeReplies() expects.
  send("All",
       fnd::Value::dictionary({{"type", static_cast<int64_t>(gameLiveType_) * 1000 + 137},
                               {"gameType", std::to_string(gameLiveType_)},
                               {"gameStatus", "0"}}),
       0);
}

void YRKLTGameLiveHomeController::doNetRequest_End(uint64_t dayId) {
  // The day goes out twice: as gameId for the query, and as the tag by which takeReplies() knows
  // which day a reply belongs to.
  send("End",
       fnd::Value::dictionary({{"type", static_cast<int64_t>(gameLiveType_) * 1000 + 137},
                               {"gameType", std::to_string(gameLiveType_)},
                               {"gameStatus", "2"},
                               {"gameId", std::to_string(dayId)}}),
       dayId);
}

void YRKLTGameLiveHomeController::doNetRequest_Attention() {
  send("Attention",
       fnd::Value::dictionary({{"type", static_cast<int64_t>(gameLiveType_) * 1000 + 137},
                               {"gameType", std::to_string(gameLiveType_)},
                               {"gameStatus", "4"},
                               {"userid", GLC::loggedInUser()}}),
       0);
}

void YRKLTGameLiveHomeController::doNetRequest_Events() {
  send("Event", fnd::Value::dictionary({{"type", static_cast<int64_t>(gameLiveType_) * 1000 + 138}, {"ticks", ticks_}}),
       ticks_.empty() ? 0 : 1);
}

void YRKLTGameLiveHomeController::doNetRequest_IssueList() {
  // This path skips the "Issue" request and its reply, going straight to doEndGame(), which reads
  // the archive or asks for the day's matches.
  if (gameLiveType_ == 121) {
    // The football lottery's days come from the calendar: yesterday by server time.
    doEndGame(YRKLTGameLiveGameIssueEntity::issueEntityWithDate(
        YRKLTGameLiveUnit::yesterday(YRKLTGameLiveUnit::sharedUnit().serverTime())));
    return;
  }
  send("Issue", fnd::Value::dictionary({{"type", static_cast<int64_t>(gameLiveType_) * 1000 + 140}, {"pageSize", "50"}}), 0);
}

// ---------------------------------------------------------------- tabs

YRKLTGameLiveGameModelPtr YRKLTGameLiveHomeController::gameModel() const {
  // Null is possible for a valid tab too, as long as its list has not been created; status -1
  // falls to the default.
  switch (gameLiveStatus_) {
    case 0: return all_;
    case 1: return ongoing_;
    case 2: return end_;
    case 3: return notStarted_;
    case 4: return attention_;
    default: return nullptr;
  }
}

void YRKLTGameLiveHomeController::post(int64_t id, const fnd::Value& custom, bool error) {
  fnd::Value info = fnd::Value::dictionary({{kGameLiveNotifyId, id},
                                            {kGameLiveNotifyType, static_cast<int64_t>(gameLiveType_)},
                                            {kGameLiveNotifyError, error}});
  if (!custom.isNil()) info.set(kGameLiveNotifyCustom, custom);
  // The block holds a copy of info and not the controller, so the notification still goes out if
  // the controller is released first.
  fnd::DispatchQueue::mainQueue().async(
      [info] { fnd::NotificationCenter::defaultCenter().post(kGameLiveRefreshNotify, nullptr, info); });
}

// Refreshes only lists that already exist. A tab not yet opened has none, and switchToTab() fills
// it when it creates the list. Without all_ the current contents stay.
void YRKLTGameLiveHomeController::extractFromAll(bool ongoing, bool notStarted) {
  if (!all_) return;
  if (ongoing && ongoing_) ongoing_->extractOngoingFromOther(*all_);
  if (notStarted && notStarted_) notStarted_->extractNotStartedFromOther(*all_);
}

void YRKLTGameLiveHomeController::switchToTab(int32_t s) {
  const bool loggedIn = !GLC::loggedInUser().empty();
  // Choosing the current tab again leaves its filter alone, while moving to another tab resets the
  // filter of a list that already exists.
  if (s == gameLiveStatus_) {
    switch (s) {
      case 0:
        if (firstEventRequest_) doNetRequest_All();
        else post(0, fnd::Value(), false);
        break;
      case 1:
      case 3: post(0, fnd::Value(), false); break;
      case 2: post(2, lastGameName_, false); break;
      case 4:
        // Covers a user who opened this tab logged out and has logged in since: the list was not
        // created then, so it is requested now.
        if (!attention_ && loggedIn) {
          attention_ = std::make_shared<YRKLTGameLiveGameModel>();
          doNetRequest_Attention();
        } else {
          post(1, fnd::Value(), false);
        }
        break;
      default: break;
    }
    return;
  }
  gameLiveStatus_ = s;
  switch (s) {
    case 0:
      // firstEventRequest_ also marks all_ as due for a reload: after resetEventRequest() the next
      // visit asks again even though a list exists.
      if (all_ && !firstEventRequest_) {
        all_->resetFilter();
        post(0, fnd::Value(), false);
      } else {
        // An empty list is put in place before the reply, so gameModel() is not null meanwhile and
        // doNewestTimer() starts polling for events.
        if (!all_) all_ = std::make_shared<YRKLTGameLiveGameModel>();
        doNetRequest_All();
      }
      break;
    case 1:
    case 3: {
      // Must be a reference: the list created below has to land in the member, where
      // extractFromAll() looks for it.
      auto& list = s == 1 ? ongoing_ : notStarted_;
      if (list) {
        list->resetFilter();
      } else {
        list = std::make_shared<YRKLTGameLiveGameModel>();
        extractFromAll(s == 1, s == 3);
      }
      post(0, fnd::Value(), false);
      break;
    }
    case 2:
      if (!end_) {
        // No finished day is held yet, so the day list is started; it leads to doEndGame(), which
        // loads a day.
        gameIssueList();
      } else {
        end_->resetFilter();
        post(2, lastGameName_, false);
      }
      break;
    case 4:
      if (loggedIn) {
        if (!attention_) {
          attention_ = std::make_shared<YRKLTGameLiveGameModel>();
          doNetRequest_Attention();
          // Skips the post below, because the reply to the request will post. A logged-out user
          // gets that post at once, with no request.
          break;
        }
        attention_->resetFilter();
      }
      post(1, fnd::Value(), false);
      break;
    default: break;
  }
}

std::shared_ptr<YRKLTGameLiveGameIssueList> YRKLTGameLiveHomeController::gameIssueList() {
  if (!issues_) issues_ = std::make_shared<YRKLTGameLiveGameIssueList>();
  // A list that is loaded or on its way is not asked for twice; after kFailed the next call tries
  // again.
  if (issues_->netStatus != YRKLTGameLiveGameIssueList::kLoaded && issues_->netStatus != YRKLTGameLiveGameIssueList::kLoading) {
    issues_->netStatus = YRKLTGameLiveGameIssueList::kLoading;
    doNetRequest_IssueList();
  }
  return issues_;
}

void YRKLTGameLiveHomeController::doRefresh() {
  switch (gameLiveStatus_) {
    // Goes to the network even if the day is archived; a reply with matches then replaces the
    // archive.
    case 2: doNetRequest_End(lastGameId_); break;
    case 4:
      if (!GLC::loggedInUser().empty()) doNetRequest_Attention();
      break;
    case 0:
    case 1:
    // One request serves all three tabs, since its reply also renews the two lists cut from all_.
    case 3: doNetRequest_All(); break;
    default: break;
  }
}

void YRKLTGameLiveHomeController::doEndGame(const YRKLTGameLiveIssuePtr& issue) {
  if (!issue) return;
  // Set before any loading starts, because both the archive block and takeReplies() compare their
  // day with it.
  lastGameId_ = issue->gameId;
  lastGameName_ = issue->gameName;
  const std::string path = archivePath(gameLiveType_, lastGameId_);
  if (!fnd::fs::isFile(path)) {
    doNetRequest_End(lastGameId_);
    return;
  }
  std::weak_ptr<YRKLTGameLiveHomeController> weak = sharedAs<YRKLTGameLiveHomeController>();
  const uint64_t day = lastGameId_;
  // The file is read off the main queue, but members are touched only in the inner main queue
  // block. The weak pointer lets the controller go away during the read.
  fnd::DispatchQueue::globalQueue().async([weak, path, day] {
    auto list = std::dynamic_pointer_cast<YRKLTGameLiveGameModel>(fnd::unarchiveObjectWithFile(path));
    fnd::DispatchQueue::mainQueue().async([weak, list, day] {
      auto self = weak.lock();
      // If day A is chosen and then day B while A's file is being read, A's list arrives with day
      // != lastGameId_ and is dropped.
      if (!self || self->lastGameId_ != day) return;
      if (!list) {
        // Unreadable or of another shape: asked again, and written again by its reply.
        self->doNetRequest_End(day);
        return;
      }
      self->end_ = list;
      self->post(2, self->lastGameName_, false);
    });
  });
}

void YRKLTGameLiveHomeController::doNewestTimer() {
  if (all_) doNetRequest_Events();
  else ticks_.clear();
}

int64_t YRKLTGameLiveHomeController::indexInModelAll(const YRKLTGameLiveRowPtr& row) const {
  if (!all_) return -1;
  const auto& rows = all_->originalModels();
  // Compares row pointers, not match ids, so a different row object for the same match gives -1.
  const auto it = std::find(rows.begin(), rows.end(), row);
  return it == rows.end() ? -1 : static_cast<int64_t>(it - rows.begin());
}

// ---------------------------------------------------------------- replies

void YRKLTGameLiveHomeController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& message = notification.userInfo;
  if (message.stringFor(kMsgDataSource) != "YRKMarket") return;
  fnd::Value param = YRKLTRequestData::requestParamsOfMessage(message);
  // Falls back to the parameters stored with the request data when the helper yields no
  // dictionary.
  if (!param.isDictionary()) param = message.get(kMsgReqData).get("ReqParam");
  if (!param.isDictionary()) return;
  const std::string function = param[GLC::kFunctionKey].stringValue();
  if (function.empty()) return;
  const uint64_t reqTag = static_cast<uint64_t>(param[GLC::kDayKey].intValue());
  const fnd::Value objects = YRKLTRequestData::replyObjectsOfMessage(message);
  const bool good = objects.isArray() && objects.count() > 0;
  std::weak_ptr<YRKLTGameLiveHomeController> weak = sharedAs<YRKLTGameLiveHomeController>();
  // Parsing is finished by this point; only the change of state waits for the main queue.
  fnd::DispatchQueue::mainQueue().async([weak, function, reqTag, objects, good] {
    if (auto self = weak.lock()) self->takeReplies(function, reqTag, objects, good);
  });
}

void YRKLTGameLiveHomeController::takeReplies(const std::string& function, uint64_t reqTag, const fnd::Value& objects,
                                              bool flagGood) {
  auto& unit = YRKLTGameLiveUnit::sharedUnit();
  // Done ahead of the function checks, so any reply that carries such an object sets the server
  // time. An unreadable time is replaced by the device's clock.
  if (auto first = GLC::firstAs<YRKLTSubInterfaceBase>(objects))
    unit.setServerTime(YRKLTGameLiveUnit::dateFromString(first->serverTime()).value_or(fnd::Date::now().timeIntervalSince1970()));
  const auto scores = flagGood ? GLC::firstAs<YRKLTInterface200SubType121137>(objects) : nullptr;
  // A reply object without score data gives empty rows and counts as success; only a missing
  // object is reported as an error.
  const std::vector<std::shared_ptr<YRKLTScoreLiveData>> rows =
      scores && scores->scoreLiveData ? *scores->scoreLiveData : std::vector<std::shared_ptr<YRKLTScoreLiveData>>();
  if (function == "All") {
    if (!scores) return post(0, fnd::Value(), true);
    if (!all_) all_ = std::make_shared<YRKLTGameLiveGameModel>();
    // A selection that differs from the full set means a filter is on. It is copied before
    // parsing, so the user's choice can be put back on the new rows.
    const bool filtered = all_->selectedCompetition() != all_->originalCompetition();
    const std::set<std::string> chosen = all_->selectedCompetition();
    all_->parserFromObjects(rows, gameLiveType_);
    if (filtered) all_->setFilter(chosen);
    extractFromAll(true, true);
    firstEventRequest_ = false;
    return post(0, fnd::Value(), false);
  }
  if (function == "End") {
    if (!scores) {
      if (reqTag != lastGameId_) return;
      // A failed refresh keeps the list if it is of the same day; a list of another day is dropped
      // so that it is not shown under the new day's name.
      if (end_ && end_->gameId != reqTag) end_.reset();
      return post(2, lastGameName_, true);
    }
    auto list = std::make_shared<YRKLTGameLiveGameModel>();
    list->parserFromObjects(rows, gameLiveType_);
    list->gameId = reqTag;
    // An empty day is not archived, so choosing it again asks the network instead of finding an
    // empty file.
    if (!list->originalModels().empty()) {
      const std::string path = archivePath(gameLiveType_, reqTag);
      const std::string folder = fnd::Sandbox::documents() + "/GameLiveEnd";
      // A plain file with the folder's name would stop the directory from being created, so it is
      // removed first.
      if (fnd::fs::exists(folder) && !fnd::fs::isDirectory(folder)) fnd::fs::remove(folder);
      fnd::fs::createDirectories(folder);
      fnd::archiveRootObject(*list, path);
    }
    // Checked after archiving on purpose: a reply for a day the user has left is still stored for
    // later, but does not replace end_.
    if (reqTag != lastGameId_) return;
    end_ = list;
    return post(2, lastGameName_, false);
  }
  if (function == "Attention") {
    if (!scores) return post(1, fnd::Value(), true);
    // The list can be missing here, since doRefresh() sends this request without creating it.
    if (!attention_) attention_ = std::make_shared<YRKLTGameLiveGameModel>();
    attention_->parserFromObjects(rows, gameLiveType_);
    return post(1, fnd::Value(), false);
  }
  if (function == "Event") {
    const auto events = flagGood ? GLC::firstAs<YRKLTInterface200SubType121138>(objects) : nullptr;
    if (!events) return;  // a failed poll is silent; the next one asks with the same cursor
    ticks_ = events->ticks;
    uint16_t mask = all_ && events->data ? all_->updateEvents(*events->data) : 0;
    // Bit 8 is set while any row is in play, even if this poll changed nothing, so such polls are
    // still posted.
    if (all_)
      for (const auto& row : all_->originalModels())
        if (YRKLTGameLiveMatchEntity::inPlay(row->entity->matchStatusId)) mask |= 8;
    if (mask == 0) return;
    if ((mask & 1) && all_)
      for (const auto& row : all_->originalModels()) {
        auto football = std::dynamic_pointer_cast<YRKLTGameLiveFootballEntity>(row->entity);
        // Only football rows with a changed home or away score are queued; the search below keeps
        // a row still waiting from being added twice.
        if (!football || !(football->homeScoreChange() || football->awayScoreChange())) continue;
        if (std::find(eventQueue_.begin(), eventQueue_.end(), row) == eventQueue_.end()) eventQueue_.push_back(row);
      }
    if (mask & 2) extractFromAll(true, true);
    // Runs when an event reply comes before an "All" reply has cleared the flag. Score changes are
    // then not announced: the queue is emptied and bit 1 removed, so a mask of 11 (1 + 2 + 8) is
    // posted as 10.
    if (firstEventRequest_) {
      eventQueue_.clear();
      firstEventRequest_ = false;
      mask &= static_cast<uint16_t>(~1u);
    }
    return post(3, static_cast<int64_t>(mask), false);
  }
  if (function == "Issue") {
    if (!issues_) issues_ = std::make_shared<YRKLTGameLiveGameIssueList>();
    const auto days = flagGood ? GLC::firstAs<YRKLTInterface201SubType111140>(objects) : nullptr;
    if (!days) {
      // No notification is posted on failure; the status alone lets gameIssueList() ask again.
      issues_->netStatus = YRKLTGameLiveGameIssueList::kFailed;
      return;
    }
    issues_->parserFromObject(*days);
    issues_->netStatus = YRKLTGameLiveGameIssueList::kLoaded;
    // Opens the first listed day only if none has been chosen, so a later reply does not override
    // the user's day.
    if (lastGameId_ == 0 && issues_->count() > 0) doEndGame(issues_->issueEntityAtIndex(0));
    return post(4, fnd::Value(), false);
  }
}

}  // namespace yrk
