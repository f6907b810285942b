#pragma once

/// Registers the store's components and their handlers with the component list.
void RegisterStoreComponents();

/// Answers the calls the town makes into the store (advertising customers, hiring and training).
void AnswerStoreCalls();
