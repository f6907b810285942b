#pragma once

/// Registers the factory's components and their handlers with the component list.
void RegisterFactoryComponents();

/// Puts every process-wide value of the factory back as at start-up.
void ResetFactoryStatics();
