#pragma once

// Connects the persistence framework to the program's windows: failed statements write red
// lines to the message log, the query helper and the code generator show the program's dialogs,
// and long reads show the hourglass. Called once at start-up, before any data access object exists.
void LigaPersistenciaAJanelas();
