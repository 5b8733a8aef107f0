#include "core/save_registry.h"

#include <algorithm>

namespace aisle {
namespace {

struct Entry {
    SaveOrder order;
    std::string name;
    SaveRegistry::Step step;
};

// A function-local static, made when the first owner adds its step from its registration function.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

void SaveRegistry::Add(SaveOrder order, std::string name, Step step) {
    Remove(name);
    auto& entries = Entries();
    auto at = std::upper_bound(entries.begin(), entries.end(), order,
                               [](SaveOrder o, const Entry& e) { return o < e.order; });
    entries.insert(at, Entry{order, std::move(name), std::move(step)});
}

void SaveRegistry::Remove(std::string_view name) {
    std::erase_if(Entries(), [&](const Entry& e) { return e.name == name; });
}

void SaveRegistry::RunAll(bool isForce) {
    // A step may add or remove steps; it runs on a copy of the list.
    const std::vector<Entry> entries = Entries();
    for (const Entry& e : entries)
        if (e.step) e.step(isForce);
}

std::vector<std::string> SaveRegistry::Names() {
    std::vector<std::string> names;
    for (const Entry& e : Entries())
        names.push_back(e.name);
    return names;
}

} // namespace aisle
