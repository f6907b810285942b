#include "common/ProcessValues.hpp"


namespace {
std::vector<ProcessValues::Entry>& Table() {
    static std::vector<ProcessValues::Entry> table;
    return table;
}
}  // namespace

void ProcessValues::Add(Entry entry) {
    for (Entry& known : Table())
        if (known.name == entry.name) {
            // Declared again (a second start-up in one process): the newer declaration holds.
            known = std::move(entry);
            return;
        }
    Table().push_back(std::move(entry));
}

void ProcessValues::ResetAll() {
    for (const Entry& entry : Table()) entry.reset();
}

std::map<std::string, std::string> ProcessValues::Snapshot() {
    std::map<std::string, std::string> snapshot;
    for (const Entry& entry : Table()) snapshot[entry.name] = entry.text();
    return snapshot;
}

const std::vector<ProcessValues::Entry>& ProcessValues::Entries() { return Table(); }
