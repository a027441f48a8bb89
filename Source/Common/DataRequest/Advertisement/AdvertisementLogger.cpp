/*
 * Keeps a slot's log record on disk and renders it as a text report. logger() reads the record
 * back or makes a new one, each setter changes one field and calls archive(), and archive() writes
 * the whole record again. Reads and writes of the archive share one process-wide mutex, held for a
 * single read or a single write. The report joins the record's own fields with slot data and
 * pictures that the caller passes in or the shared factory supplies.
 */
#include "AdvertisementLogger.h"

#include <mutex>

#include "ADDataItem2988.h"
#include "ADDataSubItem2988.h"
#include "AdvertisementFactory.h"
#include "Foundation/Text.h"
#include "KeyedArchiver.h"

namespace yrk {

namespace AdvertisementLogger_detail {

// Allocated on first use and never deleted, so the mutex can still be locked while static objects
// are being destroyed at exit.
std::mutex& archiveLock() {
  static auto* m = new std::mutex();
  return *m;
}

}  // namespace AdvertisementLogger_detail

std::string AdvertisementLogger::archiveKey(int64_t pcode) { return "AdvertisementLogger_" + std::to_string(pcode); }

std::shared_ptr<AdvertisementLogger> AdvertisementLogger::logger(int64_t pcode, const std::string& folder) {
  const std::string dir = folder.empty() ? KeyedArchiver::defaultArchiveDirectory() : folder;
  static std::once_flag registered;
  // The class has to be registered before the first read, so that the stored object can be
  // rebuilt; call_once makes concurrent first callers wait until that is done.
  std::call_once(registered, [] { fnd::ClassRegistry::shared().add<AdvertisementLogger>(); });
  std::shared_ptr<AdvertisementLogger> logger;
  {
    std::lock_guard lock(AdvertisementLogger_detail::archiveLock());
    // The cast yields null for an archived object of another class, which then leads to a new
    // logger just as an absent one does.
    logger = std::dynamic_pointer_cast<AdvertisementLogger>(
        KeyedArchiver::unarchiverObjectWithKeyDirectory(archiveKey(pcode), dir));
  }
  if (!logger) {
    logger = std::make_shared<AdvertisementLogger>();
    logger->pcode_ = pcode;
  }
  // The folder is not among the encoded fields, so it is set after every load; otherwise archive()
  // would fall back to the default directory.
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

std::string AdvertisementLogger::description() const {
  auto& factory = AdvertisementFactory::sharedInstance();
  return report(factory.getAdversitment2988DataByPcode(pcode_), factory.getAdversitment2988PicDataByPcode(pcode_));
}

std::string AdvertisementLogger::report(const std::shared_ptr<ADDataItem2988>& slot, const fnd::Value& pictures) const {
  const std::string end = "\r\n\r\n";
  std::string out;
  out += fnd::format("广告位:%ld", pcode_) + end;
  out += fnd::format("websock推送广告位版本号:%ld", int64_t(slot ? slot->slotVersion() : 0)) + end;
  out += "图片下载地址:" + end;
  // Stocks of a stock slot and the user card of a personal slot have no pictures or links: only
  // advertisements are listed, under their place in the slot.
  const fnd::Value list = slot ? slot->dataList() : fnd::Value::array();
  // The index i also selects the picture and gives the printed number, so a skipped entry still
  // uses up its number: advertisements at 0 and 2 print as 1 and 3.
  for (size_t i = 0; i < list.count(); ++i) {
    auto adv = list.at(i).objectAs<ADDataSubItem2988>();
    if (!adv) continue;
    const auto urls = adv->imageUrls();
    // At most three addresses are listed, all under the advertisement's number: the second one
    // with five addresses gives three lines starting with 2.
    for (size_t j = 0; j < urls.size() && j < 3; ++j) out += fnd::format("%ld  %@", int64_t(i + 1), urls[j]) + end;
    const fnd::Value picture = pictures.at(i);
    out += fnd::format("图片大小  %ld", int64_t(picture.isData() ? picture.bytes().size() : 0)) + end;
  }
  out += "跳转链接:" + end;
  // A second pass puts the links under their own heading, with the same numbers as the pictures
  // above.
  for (size_t i = 0; i < list.count(); ++i) {
    auto adv = list.at(i).objectAs<ADDataSubItem2988>();
    if (adv) out += fnd::format("%ld:%@", int64_t(i + 1), adv->callurl()) + end;
  }
  out += fnd::format("图片下载状态:%ld(0:未开始,1:开始,2:完成)", downLoadState_) + end;
  out += fnd::format("图片未下载完成原因:%@", reasonImgNotDownLoad_) + end;
  out += fnd::format("广告未更新原因:%@", reasonAdverNotUpdate_) + end;
  return out;
}

void AdvertisementLogger::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  // These keys are the stored format and must stay the same as those in initWithCoder.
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
