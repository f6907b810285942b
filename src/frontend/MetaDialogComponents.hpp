#pragma once

/// Registers the mission dialog, the target list and result, the hearts and gifts, the
/// achievements and the settings, info and help dialogs with their button handlers.
void RegisterMetaDialogComponents();
