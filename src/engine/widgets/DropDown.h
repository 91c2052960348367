#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// A button that opens a list of choices, and whose label shows the chosen one.
class DropDown : public Component {
public:
    Event change; ///< with the new index, when the choice really changed

    const std::vector<std::string>& Items() const { return m_items; }

    /// Chooses the first, without raising the event.
    void SetItems(const std::vector<std::string>& items);

    /// -1 when there are no items.
    int Selected() const { return m_selected; }
    void Select(int index);
    void SelectQuietly(int index);

    void OnClick() override;
    void OnHide() override { Close(); }

private:
    void AddRows(Object& grid);
    void PlaceList(Object& list) const;
    void Close();

    std::vector<std::string> m_items;
    int m_selected = -1;
    Ref<Object> m_open;
};

} // namespace engine
