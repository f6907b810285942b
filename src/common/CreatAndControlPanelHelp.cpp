/*
 * Sets the shared tutorial step back to 0.
 */
#include "common/CreatAndControlPanelHelp.hpp"

void CreatAndControlPanelHelp::ResetStatics() { countClickHelpPanel = 0; }
