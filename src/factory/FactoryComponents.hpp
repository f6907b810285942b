#pragma once

/// Registers the factory's components and their handlers with the component list.
void RegisterFactoryComponents();
