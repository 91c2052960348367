#pragma once

#include <string>

#include "core/tables/GameTables.h"

namespace prxm2 {

/// The table of the footballers' looks as its reader reads it back: the header, then one line for each look
/// in the table's order, each line after a "\r\n". A look gives its nine named columns and then one column
/// for each of the model's `morphCount` morphs, empty where the morph is at 0 or not in use.
std::string WritePlayerCustomizeTable(const GameTables& tables, int morphCount);

/// Writes the data store's looks over the file from which it reads them, in UTF-16. False, with the error
/// logged and the old file left whole, when that fails.
bool SavePlayerCustomizeTable(const GameTables& tables, int morphCount);

} // namespace prxm2
