#pragma once

class App;

// The diet screens (48, 49, 51, 52, 53), their rows and transition, and SCR_VECCHIA_DIETA.
void register_diet(App& app);
