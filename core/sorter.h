// Rewrites the save files of ".\SAVES\" in date order, newest first, never losing one.
#pragma once

// True when every step succeeded; false with the reason in LastError.
bool SortSaveGames();
