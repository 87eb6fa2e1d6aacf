/*
 * Copies, saves and loads what a walker's visit fills. One field table drives both saving and
 * loading, and the need type decides whether the supplier and the carried goods take part. The
 * goods are an owned inventory, so copies clone it and loading replaces it.
 */
#include "object/FillInfos.h"

#include "inventory/InventorySystem.h"
#include "util/SaveFields.h"

#include <tinyxml2.h>

using namespace tinyxml2;

FillInfos::~FillInfos() { delete limit; }

FillInfos::FillInfos(const FillInfos& other)
    : needType(other.needType), objFrom(other.objFrom), limit(other.limit ? other.limit->clone() : nullptr) {}

FillInfos& FillInfos::operator=(const FillInfos& other) {
    // Without this test a self-assignment would delete the inventory and then clone the deleted
    // one.
    if (this == &other) return *this;
    delete limit;
    needType = other.needType;
    objFrom = other.objFrom;
    limit = other.limit ? other.limit->clone() : nullptr;
    return *this;
}

const SaveFields<FillInfos>& FillInfos::saveFields() {
    // Only a distribution (need 8) names its supplier and what the visitor carries.
    const auto distributes = [](const FillInfos& infos) { return infos.needType == 8; };
    // The table is built on the first call and kept for the program's run. The two functions for
    // the limit therefore hold the distributes test by value: a reference to the local would
    // dangle once this call returns.
    static const SaveFields<FillInfos> fields(
        "fillType", "What a walker's visit fills.", [&](SaveFields<FillInfos>& f) {
            f.child("needType",
                    [](SaveFields<FillInfos>& c) {
                        c.number("needType", &FillInfos::needType, 0, SaveFields<FillInfos>::kAny);
                    })
                .child("objFrom",
                       [](SaveFields<FillInfos>& c) {
                           c.number("objFrom", &FillInfos::objFrom, -1, SaveFields<FillInfos>::kAny, "an object index");
                       })
                .onlyIf(distributes, "for a distribution (needType 8)")
                .part(
                    "limit", "an `<inventorySystem>` in a `<limit>`; only for a distribution that carries goods",
                    [distributes](FillInfos& infos, savefields::SaveOut& out) {
                        if (!distributes(infos) || !infos.limit) return;
                        savefields::SaveOut xLimit = out.child("limit");
                        infos.limit->write(xLimit);
                    },
                    [distributes](FillInfos& infos, XMLElement* e) {
                        XMLElement* xLimit = e->FirstChildElement("limit");
                        // The test reads needType, so that field must be loaded before this one.
                        // Without a limit element the present inventory is left as it is.
                        if (!distributes(infos) || !xLimit) return;
                        delete infos.limit;
                        // A fresh inventory is filled, so no goods held before the load remain.
                        infos.limit = new InventorySystem();
                        infos.limit->load(*e->GetDocument(), xLimit);
                    });
        });
    return fields;
}

bool FillInfos::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    savefields::SaveOut out(element);
    write(out);
    return true;
}

void FillInfos::write(savefields::SaveOut& out) { saveFields().save(*this, out); }

bool FillInfos::load(XMLDocument&, XMLElement* element) {
    saveFields().load(*this, element);
    return true;
}
