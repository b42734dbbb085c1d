#include "patch/sqlite/DataTable.h"

DataRow::Cell DataRow::Item(std::string_view column) const {
    const auto found = cells.find(column);
    return found == cells.end() ? Cell() : found->second;
}

void DataTable::AddRow(std::vector<DataRow::Cell> values) {
    if (values.size() != Columns.size())
        throw std::out_of_range("The number of values in the row must match the number of column");
    DataRow& row = Rows.emplace_back();
    for (size_t i = 0; i < values.size(); ++i)
        row.SetItem(Columns[i], std::move(values[i]));
}
