/*
 * Fills the settings from build.xml in the constructor; Get hands out the run's one copy, which
 * UseServer can still change.
 */
#include "core/BuildSettings.h"

#include "engine/base/Files.h"
#include "engine/scene/RunState.h"
#include "engine/xml/Xml.h"

namespace prxm2 {

BuildSettings::BuildSettings() {
    const XmlNode build = ReadXml(AssetPath("build.xml"));
    productName = build.Require("productName");
    version = build.Require("version");
    liveUrl = build.Require("liveUrl");
    qaInternalUrl = build.Require("qaInternalUrl");
    qaExternalUrl = build.Require("qaExternalUrl");
    // The optional entries pass the field's present value as the fallback, so the defaults are the
    // initialisers in the header: not live, the internal QA server, no develop mode.
    isLiveServer = build.Get("isLiveServer", isLiveServer);
    qaServer = build.Get("qaServer", qaServer);
    isDevelopMode = build.Get("isDevelopMode", isDevelopMode);
    supportMail = build.Require("supportMail");
    globalStoreUrl = build.Require("globalStoreUrl");
    oneStoreUrl = build.Require("oneStoreUrl");
    adUnitId = build.Require("adUnitId");
    associationPictureUrl = build.Get("associationPictureUrl", associationPictureUrl);
}

BuildSettings& BuildSettings::Get() {
    return RunState<BuildSettings>();
}

} // namespace prxm2
