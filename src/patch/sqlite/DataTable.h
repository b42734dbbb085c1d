#pragma once

#include "engine/Prelude.h"

#include <variant>

/// The values of one result row by column name.
class DataRow {
public:
    /// The first alternative is NULL.
    using Cell = std::variant<std::monostate, int32_t, double, std::string, std::vector<uint8_t>>;

    /// NULL for a name that the row does not hold.
    Cell Item(std::string_view column) const;
    void SetItem(const std::string& column, Cell value) { cells[column] = std::move(value); }

    /// Zero or empty when the cell is of another type.
    template <class T>
    T As(std::string_view column) const {
        const Cell cell = Item(column);
        return std::holds_alternative<T>(cell) ? std::get<T>(cell) : T();
    }

private:
    std::map<std::string, Cell, std::less<>> cells;
};

/// The whole result of a query, untyped.
struct DataTable {
    int32_t Count() const { return static_cast<int32_t>(Rows.size()); }
    const DataRow& Item(int32_t index) const { return Rows.at(index); }
    /// One value for each column; of two columns with one name the row keeps the last.
    void AddRow(std::vector<DataRow::Cell> values);

    std::vector<std::string> Columns;
    std::vector<DataRow> Rows;
};
