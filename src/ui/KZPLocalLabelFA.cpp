/*
 * Registers the component on top of KZPCtrl, with no fields or handlers of its own.
 */
#include "ui/KZPLocalLabelFA.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {

ENGINE_COMPONENT(KZPLocalLabelFA, KZPCtrl) {}

} // namespace prxm2
