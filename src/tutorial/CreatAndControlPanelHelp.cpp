/*
 * Sets the shared tutorial step counter back to 0.
 */
#include "tutorial/CreatAndControlPanelHelp.hpp"

void CreatAndControlPanelHelp::ResetStatics() { countClickHelpPanel = 0; }
