#pragma once

#include <span>
#include <string>

#include "engine/base/Color.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class CMessageBase;
class KZPEmblemData;

/// Draws a club's emblem. Layouts place one by including common/emblem.xml.
class KZPCtrlEmblem : public KZPCtrl {
public:
    Color clrBG = kWhite;
    Color clrSybol = kBlack;
    std::string szName;

    /// Draws the emblem code that begins at that field.
    void SetEmblem(std::span<const std::string> szEmblemParam, int startIndex);
    void SetEmblem(const CMessageBase& record, int startIndex);

    /// Changes the shape alone, which stays unpainted until `ApplyPreview`.
    void SetEmblemPreview(std::string_view szEmblemParam);
    void ApplyPreview();

private:
    void Replace(const Object& emblemTemplate, std::string_view symbol);

    Ref<KZPEmblemData> m_drawn;
};

} // namespace prxm2
