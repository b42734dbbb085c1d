#pragma once

#include "engine/json/Json.h"
#include "tables/KeyedTable.h"

/// How to make the rows of one record type, for code that does not know the type. Any thread may use it.
struct RowFormat {
    const TypeInfo& (*type)();
    /// From one JSON object. Throws JsonError.
    RowPointer (*readOne)(std::string_view json);
    /// From a JSON array, leaving out its nulls. Throws JsonError.
    std::vector<RowPointer> (*readAll)(std::string_view json);

    template <class Row>
    static RowFormat Of() {
        return {.type = []() -> const TypeInfo& { return Row::StaticType(); },
                .readOne = [](std::string_view json) -> RowPointer { return Json::Read<Shared<Row>>(json).Pointer(); },
                .readAll =
                    [](std::string_view json) {
                        std::vector<RowPointer> rows;
                        for (const Shared<Row>& row : Json::Read<std::vector<Shared<Row>>>(json))
                            if (row)
                                rows.push_back(row.Pointer());
                        return rows;
                    }};
    }
};
