#pragma once

/// Names every process-wide value for scripts and tests (`get NAME`, `set NAME VALUE`).
class ExposedValues final {
public:
    static void RegisterAll();
};
