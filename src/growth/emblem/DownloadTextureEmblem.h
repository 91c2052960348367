#pragma once

#include <memory>
#include <string>

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace engine {
class Surface;
}

namespace prxm2 {

/// Shows a small picture from the web on the `Picture` of its object. Another user chooses the address, so
/// nothing about the reply is trusted.
class DownloadTextureEmblem : public Component {
public:
    std::string url;
    std::shared_ptr<Surface> mTex; ///< the downloaded picture
    Ref<Object> mDefaultTex;       ///< shown while there is none; optional

    /// While hidden, it only remembers the address.
    void SetTexture(const std::string& strURL);

private:
    Routine StartDownload();
    void Display(std::shared_ptr<Surface> picture);
};

} // namespace prxm2
