#pragma once

#include "engine/json/Json.h"
#include "tables/TableCache.h"

#include <functional>
#include <ranges>
#include <type_traits>
#include <vector>

/// Rows that a case puts into the tables in place of the sample world's, and the sample rows back when it ends: the
/// tables stay loaded for the whole process, and the next case there reads them too.
class KeptRows {
public:
    KeptRows() = default;
    KeptRows(const KeptRows&) = delete;
    KeptRows& operator=(const KeptRows&) = delete;
    ~KeptRows() {
        for (const auto& undo : std::views::reverse(undos))
            undo();
    }

    /// Puts `row`, or no row, under `key`.
    template <class Row>
    void Set(TableCache<uint32_t, Row>& table, uint32_t key, std::type_identity_t<Shared<Row>> row) {
        const bool held = table.ContainsKeyWithCache(key);
        undos.emplace_back([&table, key, held, before = held ? table.Find(key) : Shared<Row>()] {
            if (held)
                table.Set(key, before);
            else
                table.Remove(key);
        });
        table.Set(key, row);
    }

    /// A copy of the row under `key`, lists and all, which stands in for it: to change as the case needs.
    template <class Row>
    Shared<Row> Change(TableCache<uint32_t, Row>& table, uint32_t key) {
        auto copy = Json::Read<Shared<Row>>(Json::Write(table.Find(key)));
        Set(table, key, copy);
        return copy;
    }

private:
    std::vector<std::function<void()>> undos;
};
