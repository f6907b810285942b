#pragma once

/// Registers the mission dialog, the target list and result, the hearts and gifts, the
/// achievements and the settings, info and help dialogs with their button handlers, and wires
/// the level's calls into them.
void RegisterMetaDialogComponents();
