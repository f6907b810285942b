#include "common/ProcessValues.hpp"

#include "platform/Log.hpp"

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

void ProcessValues::ResetOnly(const std::string& name, std::function<void()> reset) {
    Add({name, std::move(reset), [] { return std::string("(reset only)"); }, {}});
}

void ProcessValues::ResetAll() {
    for (const Entry& entry : Table()) entry.reset();
}

void ProcessValues::ResetGroup(std::string_view prefix) {
    bool found = false;
    for (const Entry& entry : Table())
        if (std::string_view(entry.name).starts_with(prefix)) {
            entry.reset();
            found = true;
        }
    // A misspelt prefix, or a table not declared yet, would reset nothing in silence.
    if (!found) platform::Log::Error("no process-wide value is declared under \"{}\"", prefix);
}

std::map<std::string, std::string> ProcessValues::Snapshot() {
    std::map<std::string, std::string> snapshot;
    for (const Entry& entry : Table()) snapshot[entry.name] = entry.text();
    return snapshot;
}

const std::vector<ProcessValues::Entry>& ProcessValues::Entries() { return Table(); }
