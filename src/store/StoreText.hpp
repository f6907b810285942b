#pragma once

#include <string>

/// A text of the store from the general tables, in Vietnamese or English as the caller decides (the
/// store's warning and its counters each follow their own reading of the profile's language).
std::string StoreText(const char* key, bool vietnamese);
