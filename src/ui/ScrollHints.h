#pragma once

#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

/// Flashes a cover at the end at which the scroll view on its object has come to rest.
class KZPCtrlScrollCover : public KZPCtrl {
public:
    Ref<Sprite> m_sprCoverUpper;
    Ref<Sprite> m_sprCoverLower;

    void OnCreate() override { m_scroll = GetObject().Require<ScrollView>(); }
    void OnFrame() override;

private:
    Ref<ScrollView> m_scroll;
};

/// Fades the sprite on its object out as a list nears one end, to tell that more lies that way.
class ScrollBarMarker : public Component {
public:
    Ref<KZPCtrlList> m_ctrlView;
    Ref<ScrollBar> m_ctrlScrollbar;
    bool isDownSide = true;

    void OnStart() override { m_srpIcon = GetObject().Require<Sprite>(); }
    void OnShow() override;
    void OnFrame() override;

private:
    Ref<Sprite> m_srpIcon;
};

} // namespace prxm2
