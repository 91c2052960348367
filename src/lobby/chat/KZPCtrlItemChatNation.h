#pragma once

#include <string>

#include "engine/widgets/Label.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// A row of a list of nations: its place in the list, its code and its name. Nothing fills such a list yet.
class KZPCtrlItemChatNation : public KZPCtrl {
public:
    int index = 0;
    std::string code;
    Ref<Label> m_lblOutput;
};

} // namespace prxm2
