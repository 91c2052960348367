#pragma once

#include <string>

#include "core/Prelude.h"

namespace prxm2 {

enum class eQAServer { Internal, External };

/// The settings of the build, from assets/build.xml. They are read on first use.
struct BuildSettings {
    BuildSettings();

    static BuildSettings& Get();

    /// Makes this the base URL, whichever server the switches choose.
    void UseServer(const std::string& baseUrl) { liveUrl = qaInternalUrl = qaExternalUrl = baseUrl; }

    std::string productName;
    std::string version;

    std::string liveUrl;
    std::string qaInternalUrl;
    std::string qaExternalUrl;

    bool isLiveServer = false;
    eQAServer qaServer = eQAServer::Internal;
    bool isDevelopMode = false;

    std::string supportMail;
    std::string globalStoreUrl;
    std::string oneStoreUrl;
    std::string adUnitId;
    std::string
        associationPictureUrl; ///< an association's picture while it has none, without a scheme; may be empty
};

} // namespace prxm2
