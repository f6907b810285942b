#pragma once

/// Registers the town's and the village's components and their handlers with the component list.
void RegisterTownComponents();

/// Answers the calls the level makes into the town (a game Sunday, the village's way back).
void AnswerTownCalls();

/// A new mission starts: the town's data, lottery price and village clock belong to the old one.
void ForgetTownOfPlay();
