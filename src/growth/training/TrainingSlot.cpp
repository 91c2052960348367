/*
 * Switches the child objects of one camp slot between locked, empty and occupied, and sets its
 * gauge and progress text. Children are looked up by name on each call, and a missing one is
 * skipped.
 */
#include "growth/training/TrainingSlot.h"

#include "engine/base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace prxm2 {

void TrainingSlot::ShowPart(std::string_view name, bool show) const {
    if (Object* part = Part(name))
        part->Show(show);
}

void TrainingSlot::ShowLocked() const {
    ShowPart("sprLock", true);
    for (const std::string_view name : {"Progress", "sprIcon", "sprAdd", "sprGage"})
        ShowPart(name, false);
}

void TrainingSlot::ShowCamp(const TrainingCamp& camp, bool showProgress) const {
    ShowPart("sprLock", false);
    ShowPart("Progress", showProgress);
    ShowPart("sprIcon", camp.HasCamp());
    ShowPart("sprAdd", !camp.HasCamp());
    ShowPart("sprGage", camp.HasCamp());
    // The table row is read only for a slot with a camp, as an empty one has no nation to show.
    if (Object* flag = Part("sprFlag"); flag && camp.HasCamp())
        flag->Require<Sprite>().SetSprite(Format("flag2_{0}", camp.Row().iNation));
    // Resets the gauge to full, so a caller that wants a partial fill has to call SetGauge after
    // ShowCamp.
    SetGauge(1);
}

void TrainingSlot::SetGauge(float fill) const {
    if (Object* gauge = Part("sprGage"))
        gauge->Require<Sprite>().fillAmount = fill;
}

void TrainingSlot::SetProgress(std::string_view text) const {
    if (Object* label = Part("lblProgrees"))
        label->Require<Label>().SetText(text);
}

bool TrainingSlot::IsProgressShown() const {
    const Object* progress = Part("Progress");
    return progress && progress->IsActive();
}

} // namespace prxm2
