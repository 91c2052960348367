/*
 * Downloads a picture and puts it on the object's Picture, with a default object shown whenever
 * there is none. SetTexture stores the address and restarts the routine, which clears the old
 * picture, fetches the new one and shows it only if it passes the limits on bytes and size.
 */
#include "growth/emblem/DownloadTextureEmblem.h"

#include "engine/Engine.h"
#include "engine/base/Unicode.h"
#include "engine/draw/Image.h"
#include "engine/http/Http.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Picture.h"

namespace prxm2 {
namespace {

constexpr const char* kDownload = "StartDownload";
// 512 × 1024, or 524288 bytes.
constexpr size_t kMaxBytes = 512 << 10;
constexpr int kMinWidth = 9;
constexpr int kMaxWidth = 128;
constexpr int kMaxHeight = 1024;

bool IsWebAddress(std::string_view address) {
    const std::string lower = ToLower(address);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::shared_ptr<Surface> DecodeIfSmall(std::string_view bytes) {
    const std::optional<Size> size = PeekImageSize(bytes);
    // The size is read before decoding, so an oversized picture is never unpacked. The limits are
    // inclusive: a width of 9 or 128 passes, 8 or 129 does not.
    if (!size || size->x < kMinWidth || size->x > kMaxWidth || size->y > kMaxHeight)
        return nullptr;
    std::optional<Image> image = DecodeImage(bytes);
    return image ? std::make_shared<Surface>(std::move(*image)) : nullptr;
}

} // namespace

void DownloadTextureEmblem::SetTexture(const std::string& strURL) {
    url = strURL;
    // Stops a download still under way, so that a late reply for the previous address cannot
    // replace the new picture.
    StopRoutines(kDownload);
    StartRoutine(StartDownload(), kDownload);
}

Routine DownloadTextureEmblem::StartDownload() {
    Display(nullptr);
    if (!IsWebAddress(url))
        co_return;
    const auto download = Engine::Http().Send({.url = url, .maxReplyBytes = kMaxBytes});
    co_await Until([&] { return download->IsDone(); });
    // After a failed request the default stays, as it does when DecodeIfSmall returns null.
    if (download->result == HttpResult::Success)
        Display(DecodeIfSmall(download->body));
}

void DownloadTextureEmblem::Display(std::shared_ptr<Surface> picture) {
    mTex = std::move(picture);
    GetObject().Require<Picture>().surface = mTex;
    if (mDefaultTex)
        mDefaultTex->Show(!mTex);
}

ENGINE_COMPONENT(DownloadTextureEmblem, Component) {
    ENGINE_FIELDS(url, mDefaultTex);
}

} // namespace prxm2
