#pragma once

#include "ui/KZPCtrlList.h"

namespace prxm2 {

/// The list's row of that name, made from the template if it has none yet.
template <typename Row>
Row& KeyedRow(KZPCtrlList& list, const Object& pattern, const std::string& key) {
    Object* row = list.GetListItem(key);
    if (!row) {
        row = &list.AddItem(pattern);
        row->SetName(key);
    }
    return row->Require<Row>();
}

} // namespace prxm2
