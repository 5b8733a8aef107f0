/*
 * Keeps one program-wide list of named field sets that can be written to JSON or reset together.
 * Registration fills the list, and the dump and the reset walk it in that order.
 */
#include "platform/static_holders.h"

#include "platform/type_registration.h"

#include <vector>

namespace aisle {

Json StaticHolderFields::Write() const {
    Json out = Json::object();
    for (const auto& e : entries_)
        out[e.name] = e.write();
    return out;
}

void StaticHolderFields::Reset() const {
    for (const auto& e : entries_)
        e.reset();
}

namespace {
std::vector<std::pair<std::string, StaticHolderFields>>& Holders() {
    // Built on first use, so a registration that runs during static initialisation finds it ready.
    static std::vector<std::pair<std::string, StaticHolderFields>> holders;
    return holders;
}
} // namespace

void RegisterStaticHolder(std::string name, std::function<void(StaticHolderFields&)> declare) {
    StaticHolderFields fields;
    declare(fields);
    for (auto& h : Holders())
        if (h.first == name) {
            // A repeated name replaces the fields in place, so a holder is listed once and keeps
            // its position.
            h.second = std::move(fields);
            return;
        }
    Holders().emplace_back(std::move(name), std::move(fields));
}

Json DumpStaticHolders() {
    Json out = Json::object();
    for (const auto& [name, fields] : Holders())
        out[name] = fields.Write();
    return out;
}

void ResetStaticHolders() {
    for (const auto& [name, fields] : Holders())
        fields.Reset();
}

} // namespace aisle
