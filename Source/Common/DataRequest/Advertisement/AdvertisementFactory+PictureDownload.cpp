// The picture side of the advertisement factory: which slots need new pictures after a merge,
// fetching one picture per advertisement (sized by device model) and the preview through the
// picture pool, storing the slot's picture list, and the back-off of failed downloads.

#include <algorithm>
#include <cmath>
#include <mutex>

#include "ADDataItem2988.h"
#include "ADDataSubItem2988.h"
#include "AdvertisementFactory.h"
#include "AdvertisementLogger.h"
#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Url.h"
#include "WMDAdvertiseInfo2988.h"
#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

namespace AdvertisementFactory_PictureDownload_detail {

int64_t codeOf(const std::string& text) { return YRKWebMarketResponseDataBase::integerOf(fnd::Value(text)); }

std::string keyWithCode(const char* prefix, int64_t pcode) { return prefix + std::to_string(static_cast<int32_t>(pcode)); }

// The models that take the largest of three sizes.
constexpr const char* kLargePictureModels[] = {"iPhone5,2", "iPhone6,2", "iPhone7,2",
                                               "iPhone7,1", "iPhone8,1", "iPhone8,2"};

// Blocking downloads and archive writes run here, away from the main queue.
fnd::DispatchQueue& pictureQueue() { return fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::Low); }

}  // namespace AdvertisementFactory_PictureDownload_detail

namespace APD = AdvertisementFactory_PictureDownload_detail;

// A list of exactly three sizes gives index 2 to the listed large models and index 0 to other
// models; a list of any other length gives its first entry. An empty text means there is nothing
// to fetch.
std::string AdvertisementFactory::pictureUrlFor(const fnd::Value& imgList) const {
  if (!imgList.isArray() || imgList.count() == 0) return "";
  size_t index = 0;
  if (imgList.count() == 3) {
    const std::string model = deviceName();
    for (const char* large : APD::kLargePictureModels)
      if (model == large) index = 2;
  }
  const fnd::Value url = imgList.at(index);
  return url.isString() ? url.str() : "";
}

// Looks up with find, so asking about an unknown slot adds no entry to retries_.
int AdvertisementFactory::retryCount(int64_t pcode) const {
  auto it = retries_.find(pcode);
  return it == retries_.end() ? 0 : it->second.attempts;
}

// Starts downloads for slots whose code and vs pair is absent from the old list. If the old list
// has slots 3 and 5 at "a" and the new one has 3 at "a" and 5 at "b", only 5 is fetched. Without
// an old list, each slot counts as changed.
void AdvertisementFactory::_downLoadAdverPicDataToLocal(const std::shared_ptr<WMDAdvertiseInfo2988>& oldList) {
  auto data = advertisementData();
  const fnd::Value slots = data->dataList();
  for (const fnd::Value& entry : slots.items()) {
    auto slot = entry.objectAs<ADDataItem2988>();
    if (!slot) continue;
    const int64_t code = APD::codeOf(slot->pcode());
    bool unchanged = false;
    if (oldList) {
      for (const fnd::Value& was : oldList->dataList().items()) {
        auto old = was.objectAs<ADDataItem2988>();
        if (old && APD::codeOf(old->pcode()) == code && old->vs() == slot->vs()) unchanged = true;
      }
    }
    if (unchanged) continue;
    // A changed slot starts its downloads afresh.
    auto& retry = retries_[code];
    // Clears the back-off but leaves inFlight alone, so a running download of the same version is
    // still recognised by openDownLoadThread.
    retry.attempts = 0;
    retry.pending = false;
    openDownLoadThread(slot);
  }
}

// Starts the picture round of one slot: workers fill a shared list, the group's end returns to the
// main queue, pictureDownloadEnded stores the list and finishPictures announces it or plans a
// retry. retries_ has no lock here and the later steps touch it on the main queue, so calls belong
// there too.
void AdvertisementFactory::openDownLoadThread(const std::shared_ptr<ADDataItem2988>& slot) {
  if (!slot) return;
  const int64_t code = APD::codeOf(slot->pcode());
  // Slots of another viewtype do not wait for pictures and are announced at once.
  if (APD::codeOf(slot->viewtype()) != 1) {
    postFinish(code);
    return;
  }
  auto& retry = retries_[code];
  if (retry.inFlight && *retry.inFlight == slot->vs()) return;  // the same pictures are on their way
  // Marked before any work is queued, so a second call for this version returns above. A call for
  // a different version passes and replaces the mark.
  retry.inFlight = slot->vs();
  AdvertisementLogger::logger(code, archiveFolder_)->upDateDownLoadState(AdvertisementLogger::kStarted);

  std::vector<std::string> urls;
  // Stops at the first entry of another type, which keeps urls[i] in step with entry i. If the
  // third of four entries is unreadable, urls has 2 elements while the picture list below still
  // has 4, the last two empty.
  for (const fnd::Value& entry : slot->dataList().items()) {
    auto adv = entry.objectAs<ADDataSubItem2988>();
    if (!adv) break;
    urls.push_back(pictureUrlFor(adv->img()));
  }
  const bool withPreview = slot->hasPreview() && !slot->preview().empty();
  if (withPreview) setDoneAutoPreView(false, code);

  // One entry for every entry of the slot, fetched or not: the completeness test compares the
  // stored list with the slot's whole list, so a shorter one would be fetched again forever.
  auto pictures = std::make_shared<std::vector<fnd::Bytes>>(std::max(urls.size(), slot->dataList().count()));
  // Counter, list and lock are shared pointers because the queued blocks outlive this call.
  auto failures = std::make_shared<size_t>(0);
  auto lock = std::make_shared<std::mutex>();
  auto group = fnd::DispatchGroup::create();
  // The blocks hold the factory weakly, so a running download does not keep it alive. Downloader
  // and folder are copied, so the preview block needs no factory at all.
  std::weak_ptr<AdvertisementFactory> weak = sharedAs<AdvertisementFactory>();
  auto downloader = downloader_;
  const std::string folder = archiveFolder_;
  if (withPreview) {
    const std::string previewUrl = slot->preview();
    // The preview joins the group, so the round waits for it, but its failure is not counted: a
    // missing or too small answer leaves the stored preview as it was.
    group->async(APD::pictureQueue(), [downloader, previewUrl, folder, code] {
      auto bytes = downloader->fetch(previewUrl, AdvertisementDownloader::kMaxPictureBytes);
      if (!bytes || bytes->size() < kMinPictureBytes) return;
      fnd::fs::createDirectories(folder);
      fnd::archiveRootObject(fnd::Value::data(std::move(*bytes)),
                             fnd::fs::joinPath(folder, APD::keyWithCode("YRKAdvertise2988PreviewData_pcode", code)));
    });
  }
  for (size_t i = 0; i < urls.size(); ++i) {
    const std::string url = urls[i];
    // An entry without an address keeps its empty place in the list and does not count as a
    // failure.
    if (url.empty()) continue;
    group->async(APD::pictureQueue(), [weak, url, i, pictures, failures, lock] {
      auto self = weak.lock();
      std::optional<fnd::Bytes> bytes = self ? self->_adverDataInImgPoolWithUrl(url) : std::nullopt;
      // Taken after the fetch, so downloads run side by side and the lock covers just the shared
      // list and counter.
      std::lock_guard guard(*lock);
      if (bytes && bytes->size() >= kMinPictureBytes) (*pictures)[i] = std::move(*bytes);
      else ++*failures;
    });
  }
  const std::string vs = slot->vs();
  group->notify(APD::pictureQueue(), [weak, code, vs, pictures, failures, lock] {
    size_t failed;
    {
      std::lock_guard guard(*lock);
      failed = *failures;
    }
    // Back to the main queue, since pictureDownloadEnded reads and changes retries_.
    fnd::DispatchQueue::mainQueue().async([weak, code, vs, pictures, failed] {
      if (auto self = weak.lock()) self->pictureDownloadEnded(code, vs, pictures, failed);
    });
  });
}

void AdvertisementFactory::pictureDownloadEnded(int64_t pcode, const std::string& vs,
                                                std::shared_ptr<std::vector<fnd::Bytes>> pictures, size_t failures) {
  auto& retry = retries_[pcode];
  // Clears the mark only if it still names this version; if a newer download has replaced it, that
  // one must stay marked as running.
  if (retry.inFlight == vs) retry.inFlight.reset();
  // A newer version of the slot came meanwhile: its own download stores its pictures.
  auto current = getAdversitment2988DataByPcode(pcode);
  if (!current || current->vs() != vs) return;
  std::weak_ptr<AdvertisementFactory> weak = sharedAs<AdvertisementFactory>();
  const std::string path =
      fnd::fs::joinPath(archiveFolder_, APD::keyWithCode("YRKAdvertise2988PicData_pcode", pcode));
  const std::string folder = archiveFolder_;
  // The file is written off the main queue, and finishPictures is queued only afterwards, so
  // whoever hears the announcement finds the list already stored.
  APD::pictureQueue().async([weak, pcode, vs, pictures, failures, path, folder] {
    fnd::Value list = fnd::Value::array();
    // Failed pictures are appended as empty data, which keeps positions and count equal to the
    // slot's entries.
    for (auto& bytes : *pictures) list.append(fnd::Value::data(std::move(bytes)));
    fnd::fs::createDirectories(folder);
    fnd::archiveRootObject(list, path);
    fnd::DispatchQueue::mainQueue().async([weak, pcode, vs, failures] {
      if (auto self = weak.lock()) self->finishPictures(pcode, vs, failures);
    });
  });
}

// Ends a round on the main queue. One failed picture is enough to hold back the announcement and
// send the whole slot through openDownLoadThread again.
void AdvertisementFactory::finishPictures(int64_t pcode, const std::string& vs, size_t failures) {
  auto logger = AdvertisementLogger::logger(pcode, archiveFolder_);
  auto& retry = retries_[pcode];
  if (failures == 0) {
    retry.attempts = 0;
    logger->upReason_imgNotDownLoad("");
    // Set before postFinish, because checkImageAdverDownLoadComplete asks for this state and a
    // listener may call it straight away.
    logger->upDateDownLoadState(AdvertisementLogger::kDone);
    postFinish(pcode);
    return;
  }
  // Not downloaded: nothing is announced, and the slot is fetched again after a back-off.
  logger->upReason_imgNotDownLoad(fnd::format("%ld张图片下载失败", int64_t(failures)));
  logger->upDateDownLoadState(AdvertisementLogger::kNotStarted);
  // Failures are counted per version; a new vs starts again from zero.
  if (retry.vs != vs) {
    retry.vs = vs;
    retry.attempts = 0;
  }
  ++retry.attempts;
  // With maxRetries at 3, the first three failures each plan a retry and the fourth ends here.
  if (retry.attempts > options_.maxRetries) {
    CMLOG(CMLogLevelInfo, "advertisement slot %@: pictures not downloaded after %@ attempts", pcode,
          int64_t(retry.attempts));
    retry.pending = true;  // no more attempts until the slot changes
    return;
  }
  // The wait doubles up to a cap: with a retryDelay of 5 and a maxRetryDelay of 30, attempts 1 to
  // 4 wait 5, 10, 20 and 30 seconds, the last cut from 40.
  const double delay =
      std::min(options_.retryDelay * std::pow(2.0, double(retry.attempts - 1)), options_.maxRetryDelay);
  // While this is set, checkImageAdverDownLoadComplete does not start a download of its own, so
  // polling cannot cut the wait short.
  retry.pending = true;
  std::weak_ptr<AdvertisementFactory> weak = sharedAs<AdvertisementFactory>();
  fnd::DispatchQueue::mainQueue().after(delay, [weak, pcode, vs] {
    auto self = weak.lock();
    if (!self) return;
    auto& r = self->retries_[pcode];
    if (r.vs != vs) return;  // the slot changed meanwhile and started afresh
    r.pending = false;
    // The slot is looked up again, because it may have been removed or replaced during the wait.
    auto slot = self->getAdversitment2988DataByPcode(pcode);
    if (slot && slot->vs() == vs) self->openDownLoadThread(slot);
  });
}

// Tells whether the slot's pictures are ready and, if not, starts the download unless a back-off
// is running. Matching counts are not enough, because a failed round also stores a full-length
// list with empty places; the logger's state tells the two apart.
bool AdvertisementFactory::checkImageAdverDownLoadComplete(int64_t pcode) {
  auto slot = getAdversitment2988DataByPcode(pcode);
  const fnd::Value pictures = getAdversitment2988PicDataByPcode(pcode);
  const bool complete = slot && pictures.isArray() && slot->dataList().count() == pictures.count() &&
                        AdvertisementLogger::logger(pcode, archiveFolder_)->downLoadState() == AdvertisementLogger::kDone;
  if (complete) return true;
  auto it = retries_.find(pcode);
  const bool waiting = it != retries_.end() && it->second.pending;
  if (slot && !waiting) openDownLoadThread(slot);
  return false;
}

// Answers a picture from the pool or, failing that, from the network, and pools what it fetched. A
// retry of a slot therefore finds the pictures that succeeded earlier in the pool and downloads
// just the rest.
std::optional<fnd::Bytes> AdvertisementFactory::_adverDataInImgPoolWithUrl(const std::string& url) const {
  // The slash is not among the kept characters, so the whole address becomes a single file name
  // rather than a path of folders.
  const std::string name = fnd::percentEncodeKeeping(url, "-._~");
  const std::string path = fnd::fs::joinPath(poolFolder_, name);
  const fnd::Value pooled = fnd::unarchiveValueWithFile(path);
  // Checked again on reading: only picture-sized data within the bound is taken from the pool.
  if (pooled.isData() && pooled.bytes().size() >= kMinPictureBytes &&
      pooled.bytes().size() <= AdvertisementDownloader::kMaxPictureBytes) {
    return pooled.bytes();
  }
  auto bytes = downloader_->fetch(url, AdvertisementDownloader::kMaxPictureBytes);
  // An undersized answer is not pooled but is still returned; openDownLoadThread checks the size
  // again and counts it as a failure.
  if (bytes && bytes->size() >= kMinPictureBytes) {
    fnd::fs::createDirectories(poolFolder_);
    fnd::archiveRootObject(fnd::Value::data(*bytes), path);
  }
  return bytes;
}

}  // namespace yrk
