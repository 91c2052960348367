/*
 * Builds a demo screen from gallery.xml in one language and fills it with made-up rows.
 * ShowGallery reads the language's strings, sets the text direction and the localizer, and then
 * loads the layout, since labels get their text through that localizer. The Gallery component
 * expected on the root fills its list in Fill() and answers the clicks, the slider and the drop.
 */
#include "tests/gallery/Gallery.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Draggable.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "engine/xml/Layouts.h"
#include "tests/support/TestRun.h"

namespace engine {
namespace {

/// One language's column of strings.txt.
StringMap<std::string> ReadStrings(std::string_view language) {
    const std::vector<std::string> lines =
        Split(Trim(ReadFile(TestFile("gallery/strings.txt")).value_or("")), '\n');
    const std::vector<std::string> header = Split(lines.front(), '\t');
    // An index equal to header.size() means that the language is not in the header line, which is
    // refused before a cell is read.
    const size_t column = std::ranges::find(header, language) - header.begin();
    if (column == header.size())
        ThrowBadValue(language, "a language of the gallery");
    StringMap<std::string> strings;
    for (const std::string& line : lines) {
        const std::vector<std::string> cells = Split(line, '\t');
        // The header line goes through this loop as well and leaves one extra entry. at() throws
        // when a line has no cell for this column.
        strings["gallery/" + cells.front()] = cells.at(column);
    }
    return strings;
}

class Gallery : public Component {
public:
    Ref<Object> m_rows;
    Ref<Object> m_rowTemplate;
    Ref<Object> m_popup;
    Ref<DropDown> m_camera;
    Ref<Slider> m_volume;
    Ref<Label> m_lblVolume;
    Ref<Label> m_lblToast;
    Ref<Draggable> m_kit;

    void Fill(const StringMap<std::string>& strings, int rows) {
        const std::vector<std::string> names = Split(strings.at("gallery/names"), ',');
        GetObject().FindDescendant("btnTab1")->Require<Toggle>().SetValue(true);
        m_camera->SetItems(Split(strings.at("gallery/cameras"), ','));
        for (int index = 0; index < rows; ++index) {
            Object& row = m_rows->AddClone(*m_rowTemplate);
            row.SetName(std::to_string(index));
            row.FindDescendant("kit")->Require<Sprite>().SetSprite(Format("Uniform{0}", index % 32 + 1));
            row.FindDescendant("name")->Require<Label>().SetText(names[index % names.size()]);
            // The product is taken modulo 90000 before the subtraction, so the worth stays above
            // 8000: row 29 gives 91930 % 90000 = 1930 and shows 96,070.
            row.FindDescendant("worth")->Require<Label>().SetText(
                Format("{0:n0} SP", 98000 - index * 3170 % 90000));
            row.FindDescendant("ability")->Require<Label>().SetText(
                Format("{0:0.0}", 92.4f - index % 20 * 1.7f));
            row.Show();
        }
    }

    void OnClickPlay() { m_popup->Show(); }
    void OnClickExit() { m_popup->Hide(); }
    void OnVolume() { m_lblVolume->SetText(Format("{0:0}%", m_volume->Value() * 100)); }

    // Targets other than the locker are ignored. The locker's first child must carry a Sprite.
    void OnDropKit() {
        for (Object* target : m_kit->Targets()) {
            if (target->Name() == "locker") {
                target->Child(0).Require<Sprite>().SetSprite("Uniform90");
                m_lblToast->Show();
            }
        }
    }
};

ENGINE_COMPONENT(Gallery, Component) {
    ENGINE_FIELDS(m_rows, m_rowTemplate, m_popup, m_camera, m_volume, m_lblVolume, m_lblToast, m_kit);
    ENGINE_HANDLERS(OnClickPlay, OnClickExit, OnVolume, OnDropKit);
}

} // namespace

Object& ShowGallery(std::string_view language, int rows) {
    const StringMap<std::string> strings = ReadStrings(language);
    Canvas::SetRightToLeft(language == "ar");
    // The lambda keeps its own copy of the strings, because the localizer stays set after this
    // function has returned.
    Layouts::SetLocalizer(
        [strings](Label& label, std::string_view key) { label.SetText(strings.at(std::string(key))); });
    Object& root =
        Layouts::LoadText(ReadFile(TestFile("gallery/gallery.xml")).value_or(""), Scenes::Active());
    root.Require<Gallery>().Fill(strings, rows);
    return root;
}

} // namespace engine
