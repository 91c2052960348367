/*
 * Joins the steps of loading: a file or a text is parsed, expanded and then built by a Builder
 * made for that one call.
 */
#include "engine/xml/Layouts.h"

#include "engine/scene/RunState.h"
#include "engine/xml/Builder.h"
#include "engine/xml/Expand.h"

namespace engine {

Object& Layouts::Load(const std::string& file, Object& parent) {
    return Builder().Build(ExpandLayout(LayoutFile(file)), parent);
}

Object& Layouts::LoadText(std::string_view xml, Object& parent) {
    // "layout" takes the place of a file name in messages, as in "layout:3".
    return Builder().Build(ExpandLayout(ParseXml(xml, "layout")), parent);
}

void Layouts::ApplyStyle(Object& object, std::string_view styles) {
    Builder().Restyle(object, styles);
}

void Layouts::SetLocalizer(Localizer localizer) {
    RunState<Layouts>().m_localizer = std::move(localizer);
}

void Layouts::Localize(Label& label, std::string_view key) {
    const Localizer& localizer = RunState<Layouts>().m_localizer;
    // SetLocalizer has to run before the first label is localized.
    if (!localizer)
        throw DataError("there is no string table");
    localizer(label, key);
}

} // namespace engine
