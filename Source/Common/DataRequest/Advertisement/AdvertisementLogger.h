#pragma once
// AdvertisementLogger: per advertisement slot, the state of its picture download (0 not
// started, 1 started, 2 done) and the last reasons why its pictures were not downloaded and
// why the slot was not updated ("2次版本号相同" for a stale WebSocket push; empty after an
// update). The advertisement factory writes it while merging slots and downloading pictures;
// the picture views read the download state to tell a picture on its way from a missing one.
//
// One logger per slot is a keyed archive "AdvertisementLogger_<code>" (keys "LogPcode",
// "LogDownLoadState", "reason_imgNotDownLoad", "reason_adverNotUpdate") in the archive folder
// given (default: Documents/KeyedArchiver); every change stores it at once.
//
// `description` is the slot's diagnostic report: what the server last sent for the slot (its
// WebSocket version, the picture URLs and links of its advertisements, the size of each stored
// picture), the download state and the two reasons, every line ended by "\r\n\r\n". The slot
// record and pictures come from the shared advertisement factory (AdvertisementFactory::
// slotReport renders the same report with a given factory's data).
//
// A logger is a value read fresh from its archive by each `logger` call; calls for one slot
// may come from the picture download's queue and the main thread, so reads and writes of the
// archive go through a process-wide lock.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Object.h"

namespace yrk {

class ADDataItem2988;

class AdvertisementLogger : public fnd::Object, public fnd::Coding {
  FND_CLASS(AdvertisementLogger)

 public:
  enum DownLoadState : int64_t { kNotStarted = 0, kStarted = 1, kDone = 2 };
  static constexpr const char* kStaleVersionReason = "2次版本号相同";

  AdvertisementLogger() = default;

  // The stored logger of the slot, or a new one with that code and state 0 (stored only once
  // it changes).
  static std::shared_ptr<AdvertisementLogger> logger(int64_t pcode, const std::string& folder = {});
  // "AdvertisementLogger_<code>".
  static std::string archiveKey(int64_t pcode);

  int64_t pcode() const { return pcode_; }
  int64_t downLoadState() const { return downLoadState_; }
  const std::string& reason_imgNotDownLoad() const { return reasonImgNotDownLoad_; }
  const std::string& reason_adverNotUpdate() const { return reasonAdverNotUpdate_; }

  void upDateDownLoadState(int64_t state);
  void upReason_adverNotUpdate(std::string reason);
  void upReason_imgNotDownLoad(std::string reason);
  bool archive() const;

  // The report with this logger's state and the slot record and stored pictures of the shared
  // advertisement factory.
  std::string description() const override;
  // The report with this logger's state, `slot` (none: a slot without advertisements) and the
  // slot's stored pictures (one entry per advertisement).
  std::string report(const std::shared_ptr<ADDataItem2988>& slot, const fnd::Value& pictures) const;

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

 private:
  int64_t pcode_ = 0;
  int64_t downLoadState_ = kNotStarted;
  std::string reasonImgNotDownLoad_;
  std::string reasonAdverNotUpdate_;
  std::string folder_;
};

}  // namespace yrk
