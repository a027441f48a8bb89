#include "AdvertisementLogger.h"

#include <mutex>

#include "KeyedArchiver.h"

namespace yrk {

namespace AdvertisementLogger_detail {

std::mutex& archiveLock() {
  static auto* m = new std::mutex();
  return *m;
}

}  // namespace AdvertisementLogger_detail

std::string AdvertisementLogger::archiveKey(int64_t pcode) { return "AdvertisementLogger_" + std::to_string(pcode); }

std::shared_ptr<AdvertisementLogger> AdvertisementLogger::logger(int64_t pcode, const std::string& folder) {
  const std::string dir = folder.empty() ? KeyedArchiver::defaultArchiveDirectory() : folder;
  static std::once_flag registered;
  std::call_once(registered, [] { fnd::ClassRegistry::shared().add<AdvertisementLogger>(); });
  std::shared_ptr<AdvertisementLogger> logger;
  {
    std::lock_guard lock(AdvertisementLogger_detail::archiveLock());
    logger = std::dynamic_pointer_cast<AdvertisementLogger>(
        KeyedArchiver::unarchiverObjectWithKeyDirectory(archiveKey(pcode), dir));
  }
  if (!logger) {
    logger = std::make_shared<AdvertisementLogger>();
    logger->pcode_ = pcode;
  }
  logger->folder_ = dir;
  return logger;
}

void AdvertisementLogger::upDateDownLoadState(int64_t state) {
  downLoadState_ = state;
  archive();
}

void AdvertisementLogger::upReason_adverNotUpdate(std::string reason) {
  reasonAdverNotUpdate_ = std::move(reason);
  archive();
}

void AdvertisementLogger::upReason_imgNotDownLoad(std::string reason) {
  reasonImgNotDownLoad_ = std::move(reason);
  archive();
}

bool AdvertisementLogger::archive() const {
  const std::string dir = folder_.empty() ? KeyedArchiver::defaultArchiveDirectory() : folder_;
  std::lock_guard lock(AdvertisementLogger_detail::archiveLock());
  return KeyedArchiver::archiverObjectWithKeyDirectory(*this, archiveKey(pcode_), dir);
}

void AdvertisementLogger::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("LogPcode", fnd::Value(pcode_));
  coder.encode("LogDownLoadState", fnd::Value(downLoadState_));
  coder.encode("reason_imgNotDownLoad", fnd::Value(reasonImgNotDownLoad_));
  coder.encode("reason_adverNotUpdate", fnd::Value(reasonAdverNotUpdate_));
}

void AdvertisementLogger::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  pcode_ = coder.decodeInt("LogPcode");
  downLoadState_ = coder.decodeInt("LogDownLoadState");
  reasonImgNotDownLoad_ = coder.decodeString("reason_imgNotDownLoad");
  reasonAdverNotUpdate_ = coder.decodeString("reason_adverNotUpdate");
}

}  // namespace yrk
