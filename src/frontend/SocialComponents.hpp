#pragma once

/// Registers the map's friends layer (login, inbox, friend list, friends event, markers).
void RegisterSocialComponents();
