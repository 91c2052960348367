#pragma once

#include "engine/widgets/Label.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The tooltip of item icons, which shows for a second.
class KZPCtrlContext : public KZPCtrl {
public:
    Ref<Label> m_lblText;

    /// For a source that is no item icon it keeps its place and its text.
    void SetContextActive(const Object& source, const std::string& text);

private:
    Routine OnActiveContext();
};

} // namespace prxm2
