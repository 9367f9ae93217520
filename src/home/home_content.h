#pragma once

class App;

// Registers home's content screens (articles, tips, gift pages, resources, information page,
// video channel opener), their rows, the hidden debug entry and the app grid routine.
void registerHomeContent(App& app);
