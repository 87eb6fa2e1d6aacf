#pragma once
#include "util/ISerializable.h"

#include <array>
#include <vector>

template <class T>
class SaveFields;

// The way goods go between the player's city and a foreign city. -1 in a caravan's "from" or
// "dir" stands for the player's city.
enum TradeDirection { TradeImport = 0, TradeExport = 1 };

// A price table: one row per resource type, each with an import and an export column.
class Price : public ISerializable {
public:
    using Row = std::array<float, 2>;
    // The largest cell a save holds; a cell is never below 0.
    static constexpr double kMaxCell = 1e9;

    // One row {1, 1} per resource type of the script's resource list.
    Price();
    explicit Price(size_t rows);

    // The cell, 0 outside the table.
    float get(int resource, int column) const;
    // Sets the cell; false (nothing changes) outside the table.
    bool set(int resource, int column, float value);
    size_t size() const { return m_vRows.size(); }
    const std::vector<Row>& rows() const { return m_vRows; }

    // Appends a "price" element to the parent: one "priceEl" per row holding both columns.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // Reads the "price" element itself, rows by position; rows beyond the table are ignored.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    static const SaveFields<Price>& saveFields();

private:
    std::vector<Row> m_vRows;
};
