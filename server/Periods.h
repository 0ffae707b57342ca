#pragma once

#include "platform/services/Sqlite.h"

namespace orvane {

// Makes the indexes that a period's best are read through, where the board lacks them.
void indexForPeriods(Sqlite& database);

// The names and scores of the best since then, the best first; of equal scores the earlier comes first. However old
// or many the scores, and however far ahead of the clock, a read looks at no more rows than it must.
std::vector<Sqlite::Row> bestSince(Sqlite& database, std::int64_t board, std::int64_t since);

} // namespace orvane
