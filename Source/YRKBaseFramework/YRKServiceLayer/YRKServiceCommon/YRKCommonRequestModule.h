#pragma once
// YRKCommonRequestModule: usage statistics and the risk-warning text.
//
// Pages record operations (a function code, optionally with a stock or page code) and measure
// how long some pages stay visible. The records collect in `accountCommList`; on every
// "DLDataManagementHeartBeatNotification" they become one batch of the upload queue, and every
// batch of the queue is sent to the market server as a statistics request (interface 3000,
// subtype 106). A batch leaves the queue only when the server confirms it (a 3000/106 reply);
// unconfirmed batches are sent again on the next heartbeat, and at most five are kept (the
// oldest is dropped first).
//
// Files (keyed archives in the archive folder, Documents unless the options name another):
//   "UserOperationCache"            the operations saved when the application went to the
//                                   background (read back at start)
//   "UserOperationCacheFiveNumList" the upload queue: up to five lists of operations
// A missing or damaged file reads as empty. Writes are atomic.
//
// It also fetches the risk-warning text (interface-text request 2954) once per run.
//
// Threads: recording runs on the main thread, the upload on the heartbeat notification's
// thread (the global high-priority queue) and the answers on that queue too; every list is
// guarded by its own lock, so any thread may call any operation.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "DLMsgCenterModuleBase.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

inline constexpr char kUserOperationCache[] = "UserOperationCache";
inline constexpr char kUserOperationCacheFiveNumList[] = "UserOperationCacheFiveNumList";

// One running (or paused) page duration.
class DurationInfo : public fnd::Object {
  FND_CLASS(DurationInfo)

 public:
  // Seconds since 1970 at which the current counting period began; 0 while paused.
  double starTime() const { return starTime_; }
  void setStarTime(double v) { starTime_ = v; }
  // Seconds accumulated in earlier periods.
  double duration() const { return duration_; }
  void setDuration(double v) { duration_ = v; }
  // Page or stock code recorded with the duration.
  const std::string& code() const { return code_; }
  void setCode(std::string v) { code_ = std::move(v); }
  // Set when counting was stopped because the application went to the background.
  bool needReCount() const { return needReCount_; }
  void setNeedReCount(bool v) { needReCount_ = v; }

 private:
  double starTime_ = 0;
  double duration_ = 0;
  std::string code_;
  bool needReCount_ = false;
};

class YRKCommonRequestModule : public DLMsgCenterModuleBase {
  FND_CLASS(YRKCommonRequestModule)

 public:
  // Function codes of the pages whose durations resume when the application becomes active.
  static constexpr int64_t kStockPageFuncId = 20131;
  static constexpr int64_t kFirstTabFuncId = 20125;
  static constexpr size_t kMaxQueuedBatches = 5;

  // The page in view, as the application shell sees it.
  struct VisiblePage {
    bool isStockPage = false;    // the stock page container is in view
    int64_t selectedTabIndex = -1;  // the root tab bar's selected index (-1: none)
  };

  // What the module reads from the rest of the application; each member has a default.
  struct Options {
    // Folder of the archives (default: the documents folder).
    std::string archiveFolder;
    // The user's name and mobile reported with the statistics (default: the user management's).
    std::function<std::string()> userName;
    std::function<std::string()> userMobile;
    // The application's channel number, sent as terminal (default: the application context's).
    std::function<std::string()> channelNo;
    // The page in view (default: the source the composition root installs, +PageInView.h).
    std::function<VisiblePage()> visiblePage;
  };

  // A module that reads "UserOperationCache" and listens to the heartbeat notification.
  static std::shared_ptr<YRKCommonRequestModule> create(Options options = {});
  static YRKCommonRequestModule& sharedYRKCommonRequestModule();
  static YRKCommonRequestModule& sharedInstance() { return sharedYRKCommonRequestModule(); }

  // Use create(): the heartbeat registration needs the module in a shared_ptr.
  explicit YRKCommonRequestModule(Options options = {});
  ~YRKCommonRequestModule() override;

  // ---- operations ----
  // Records `funcId` with the current time and an empty code when the code is above 0.
  void addOperationItem(int64_t funcId);
  void addOperationItemCode(int64_t funcId, std::string_view code);
  // Records one use: nothing when funcId <= 0 and `code` is empty; else the first record with
  // the same function code (as int16) and code gets the new time and one more use, or a new
  // record with use count 1 is appended.
  void addOperationItemTimeCode(int64_t funcId, int32_t time, std::string_view code);
  // The function code of the web page in view (0: none).
  void setWebMainOperation(int64_t funcId);
  int64_t webMainFunc() const;
  // Records `code` under the web page's function code, when one is set.
  void addWebOperationItem(std::string_view code);

  // ---- durations (only one counts at a time) ----
  void resumeCountOneDuration(int64_t funcId);
  // Starts or resumes the duration of `funcId` (with `code`) and pauses every other.
  void resumeCountOneDurationCode(int64_t funcId, std::string_view code);
  void suspendCountOneDuration(int64_t funcId);
  void suspendCountOtherDuration(int64_t funcId);
  // Records the duration of `funcId` (all its periods; see the .cpp) and forgets it.
  void endCountDuration(int64_t funcId);
  // Records every duration (all periods) and forgets them; the running one is marked to be
  // resumed by resumeCountWhenBecomeActive.
  void endCountAllDuration();
  void resumeCountWhenBecomeActive();

  // ---- archives ----
  // Archives a non-empty accountCommList as "UserOperationCache".
  void saveLocalAnialysis();
  // Appends `operations` to the upload queue (dropping the oldest batch when five are queued)
  // and saves the queue.
  void addUserOperationCache(const fnd::Value& operations);
  // Archives a non-empty queue; removes the archive of an empty one.
  void saveUserOperationCache(const fnd::Value& queue);
  // The upload queue (a new array; empty when there is none or the archive is damaged).
  fnd::Value getUserOperationCache() const;

  // ---- upload ----
  // The heartbeat action: the recorded operations become a batch of the upload queue and every
  // queued batch is sent.
  void _doPostUserOperations();
  // Local time of day as hour * 10000 + minute * 100 + second.
  static int32_t _getCurTimeVal();

  // ---- risk warning ----
  // Calls `completion` with the risk-warning text: at once from memory when it was fetched
  // before, else after a successful 2954 request (on the main queue). Not called on errors or
  // an empty text.
  void requestRiskWarningTextWithCompetition(std::function<void(const std::string&)> completion);
  // The paragraph of a one-card markup document ("<card title=...><p>...</p></card>"), with
  // every "<br/>" removed. A text without the paragraph markers is answered whole.
  static std::string parseWMLData(std::string_view text);

  // ---- properties ----
  std::string riskWarningText() const;
  void setRiskWarningText(std::string text);
  // A copy of the recorded operations (subType103Item objects).
  fnd::Value accountCommList() const;
  // A copy of the durations by function code.
  std::map<int64_t, std::shared_ptr<DurationInfo>> durationInfos() const;
  const std::string& archiveFolder() const { return archiveFolder_; }

 private:
  void startListening();
  // Appends a duration record (whole seconds as use count) to accountCommList.
  void appendDurationRecord(int64_t funcId, const DurationInfo& info);
  fnd::Value loadArchivedList(const std::string& name) const;
  bool saveArchivedList(const std::string& name, const fnd::Value& list) const;
  void removeArchive(const std::string& name) const;
  void removeQueuedBatch(const fnd::Value& batch);

  Options options_;
  std::string archiveFolder_;

  mutable std::mutex listMutex_;  // accountCommList_
  fnd::Value accountCommList_;
  mutable std::mutex durationMutex_;  // durationInfos_
  std::map<int64_t, std::shared_ptr<DurationInfo>> durationInfos_;
  mutable std::mutex queueMutex_;  // the upload queue and its archive
  mutable std::mutex stateMutex_;  // webMainFunc_, riskWarningText_
  int64_t webMainFunc_ = 0;
  std::string riskWarningText_;

  std::shared_ptr<fnd::Object> heartBeatToken_;
};

}  // namespace yrk
