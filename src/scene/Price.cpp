/*
 * Holds an import and an export factor for each resource and converts the table to and from XML.
 * Rows are matched to resources purely by position, so the order of the resource list gives a
 * saved table its meaning. Reads and writes outside the table are turned away without touching
 * memory.
 */
#include "scene/Price.h"

#include "script/ScriptReaders.h"
#include "util/SaveFields.h"

#include <cmath>

// The row count is taken from the resource list at this moment; a table made while the list is
// empty has no rows.
Price::Price() : Price(g_resourceNames.size()) {}

// Factors start at 1, which leaves a product unchanged.
Price::Price(size_t rows) : m_vRows(rows, Row{1.f, 1.f}) {}

// An unknown resource or column yields 0, which makes any product it enters 0 as well.
float Price::get(int resource, int column) const {
    if (resource < 0 || size_t(resource) >= m_vRows.size() || column < 0 || column > 1) return 0.f;
    return m_vRows[size_t(resource)][size_t(column)];
}

bool Price::set(int resource, int column, float value) {
    if (resource < 0 || size_t(resource) >= m_vRows.size() || column < 0 || column > 1) return false;
    m_vRows[size_t(resource)][size_t(column)] = value;
    return true;
}

namespace {
// Older saves kept one column per row: "type" named it and "value" held it. Rows now carry
// both columns as "import" and "export", and keep "type" and "value" (the export column) so
// that the form stays readable by what read it before.
void saveRows(Price& price, tinyxml2::XMLElement* element) {
    for (const Price::Row& row : price.rows()) {
        tinyxml2::XMLElement* x = element->GetDocument()->NewElement("priceEl");
        x->SetAttribute("type", 1);
        x->SetAttribute("value", savefields::format(SaveFormat::Float, row[1]).c_str());
        x->SetAttribute("import", savefields::format(SaveFormat::Float, row[0]).c_str());
        x->SetAttribute("export", savefields::format(SaveFormat::Float, row[1]).c_str());
        element->InsertEndChild(x);
    }
}

float readCell(const tinyxml2::XMLElement* x, const char* name) {
    return float(savefields::readNumber(x, name, SaveFormat::Float, 0.0, Price::kMaxCell));
}

// Reading stops at the table's last row, and rows the element lacks keep the values they had.
void loadRows(Price& price, tinyxml2::XMLElement* element) {
    int n = 0;
    for (tinyxml2::XMLElement* x = element->FirstChildElement("priceEl"); x && size_t(n) < price.size();
         x = x->NextSiblingElement("priceEl"), ++n) {
        // One of the two attributes is enough to mark the newer form, and then both cells are
        // read.
        if (x->Attribute("import") || x->Attribute("export")) {
            price.set(n, TradeImport, readCell(x, "import"));
            price.set(n, TradeExport, readCell(x, "export"));
            continue;
        }
        // The older form fills one column and leaves the other alone: type 1 with value 1.5 sets
        // only the export cell. A missing type means column 0, and a missing value is stored as 0.
        const int type = x->Attribute("type") ? int(savefields::readNumber(x, "type", SaveFormat::Int, 0, 1)) : 0;
        price.set(n, type, x->Attribute("value") ? readCell(x, "value") : 0.f);
    }
}
} // namespace

const SaveFields<Price>& Price::saveFields() {
    using F = SaveFields<Price>;
    static const F fields("price", "A price table: one row per resource type, in resource order.", [](F& f) {
        f.part("priceEl",
               "one per resource type: `import` and `export` (floats ≥ 0), the two columns; `type` (1) "
               "and `value` (the export column) as older saves held one column; rows beyond the "
               "resource list are ignored",
               &saveRows, &loadRows);
    });
    return fields;
}

bool Price::save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* x = document.NewElement("price");
    saveFields().save(*this, x);
    parent->InsertEndChild(x);
    return true;
}

// Expects the price element itself, not its parent; null changes nothing and still returns true.
bool Price::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    if (element) saveFields().load(*this, element);
    return true;
}
