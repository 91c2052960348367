#pragma once

#include <memory>
#include <string>

#include "engine/base/UrlForm.h"
#include "net/records/eKZPMessage.h"

namespace prxm2 {

struct tWebServerMessage {
    eKZPMessage iMessage;
    std::string url;
    UrlForm sendData;
};

/// One request. Two with the same content are still told apart, by their address.
using ServerRequest = std::shared_ptr<const tWebServerMessage>;

} // namespace prxm2
