#pragma once

/// Names the state of the mission dialog, the target list, the result, the gifts, the
/// achievements and the help book for the script driver's get (and set where marked).
void ExposeMetaDialogValues();
